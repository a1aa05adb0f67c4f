// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The error result and the rounded arithmetic that every layer shares: the
// keys, the scientific, date, financial and statistical functions. Plain
// numbers only; nothing here formats or reads a setting.

#include <limits>

namespace tallix {

// The engine's error result: positive infinity, shown as "error".
inline double ErrorValue() { return std::numeric_limits<double>::infinity(); }

// x rounded half up to 14 significant digits of its shortest decimal form;
// an infinity or a NaN is returned as it is.
double RoundTo14Digits(double x);

// a − b as a desk calculator takes it: the binary difference rounded at the
// 14th significant digit of the larger operand, and to 14 significant digits
// of its own. Where the operands cancel, what lies below the operands' 14th
// digit is the residue of binary fractions (0.1 + 0.2 − 0.3), never data;
// where they do not cancel this is RoundTo14Digits(a − b). Infinities and
// NaN pass through.
// That holds for the user's own values (the keys' operands, registers, the
// digits of a typed value): the intermediates of a computation carry digits
// below the 14th that are data, and are combined in full precision instead.
double SubtractRounded(double a, double b);

// a + b; with operands of opposite signs the sum is the same cancellation as
// a difference and is rounded as SubtractRounded(a, −b) is.
double AddRounded(double a, double b);

}  // namespace tallix
