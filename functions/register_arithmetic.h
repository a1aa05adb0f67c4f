// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arithmetic keys typed after a register prefix and the memory keys M+ and
// M-: one operation on a register (or M) and a value, with dates, units and
// the integer twins handled by the function library.

#include "core/function_codes.h"
#include "functions/dates.h"

namespace tallix {

// 22..25 and their integer twins 180..183.
bool IsRegisterArithmeticKey(FunctionCode code);

// The operators, STO and the memory keys take a difference (and a sum of
// opposite signs) rounded as SubtractRounded does; RCL leaves it as computed.
enum class Difference { Rounded, Exact };

// left op right, where op is a register arithmetic key.
TaggedValue RegisterArithmetic(FunctionCode op, TaggedValue left, TaggedValue right, Difference difference);

}  // namespace tallix
