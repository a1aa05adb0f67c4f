// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every function code is called and what it does, in words: the keypad's
// tooltips and the user guide's key tables read this one table.

#include <array>
#include <string_view>

#include "core/function_codes.h"

namespace tallix {

struct FunctionName {
    FunctionCode code;
    std::string_view name;  // the full name ("Store to register")
    std::string_view does;  // one sentence saying what the key does
};

// Row c describes code c.
extern const std::array<FunctionName, kFunctionCodeCount> kFunctionNames;

// The row of a defined code, or nullptr for codes outside 0..251.
inline const FunctionName* FindFunctionName(FunctionCode code) {
    if (code < 0 || code >= kFunctionCodeCount) return nullptr;
    return &kFunctionNames[static_cast<size_t>(code)];
}

}  // namespace tallix
