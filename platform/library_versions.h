// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The versions of the libraries the program runs with, as they report
// themselves (the loaded library, not the headers it was built against).

#include <string>

namespace tallix::platform {

std::string SqliteVersion();
std::string IcuVersion();

}  // namespace tallix::platform
