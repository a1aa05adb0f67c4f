// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which keys print on the tape, and how: one table over the function codes.

#include <string_view>

#include "core/function_codes.h"

namespace tallix {

enum class TapeKind : uint8_t {
    Silent,    // entry, stack moves, modes, prefixes themselves: nothing
    Clear,     // ends the expression being recorded without a line
    Operator,  // RPN: Y op X = r; infix: part of the expression
    Equals,    // ends the expression: ... = r
    OpenParen,
    CloseParen,
    Function,        // name X = r (inside an expression: part of the operand)
    Constant,        // name = r (a new value, no operand)
    Conversion,      // X → X' (unit, time unit, word type)
    Financial,       // store-or-compute: name ← X when typed, name = r when computed
    FinancialStore,  // always stores: name ← X
    Memory,          // name ← M
    MemoryRecall,    // name = X
};

TapeKind TapeKindOf(FunctionCode code);
// The key's name as the tape prints it.
std::string_view TapeName(FunctionCode code);

}  // namespace tallix
