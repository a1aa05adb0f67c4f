// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a whole file so that it is either the new text or what it was:
// the text goes to a new file in the same folder, which then takes the
// target's name. A failed write leaves no half file behind.

#include <optional>
#include <string>
#include <string_view>

namespace tallix::platform {

// Nothing when path now holds contents; otherwise why not, as the system
// says it ("Permission denied").
std::optional<std::string> ReplaceFile(const std::string& path, std::string_view contents);

}  // namespace tallix::platform
