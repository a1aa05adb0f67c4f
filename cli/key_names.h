// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key names of tallix-cli: the names and aliases of the function-code table.

#include <optional>
#include <string>
#include <string_view>

#include "frontend/key_codes.h"

namespace tallix::cli {

// The code of a key name or alias (case-sensitive, exact), or nothing.
std::optional<FunctionCode> CodeOfKeyName(std::string_view name);

// The table as --keys prints it: a header, then one tab-separated row per
// code (code, name, alias, label).
std::string KeyTable();

}  // namespace tallix::cli
