// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Key sequences for the key-path benchmarks. Each workload ends where it can
// start again, so cycling through it keeps the state from drifting.

#include "core/function_codes.h"

namespace tallix::bench {

namespace c = code;

// 12.5 × 3.75 + 1e3 − 42 = , then the same again on the result.
inline constexpr FunctionCode kTyping[] = {
    1, 2,          c::kPoint,    5, c::kMultiply, 3,          c::kPoint, 7, 5, c::kAdd, 1, c::kEEX, 3, c::kSubtract, 4,
    2, c::kEquals, c::kMultiply, 2, c::kEquals,   c::kClearX,
};

// The same sum as RPN keys it. The infix keys would leave a level behind in
// every round and grow the stack's values until they overflow.
inline constexpr FunctionCode kTypingRpn[] = {
    1, 2,       c::kPoint, 5, c::kEnter,    3, c::kPoint,    7,          5, c::kMultiply, 1, c::kEEX,
    3, c::kAdd, 4,         2, c::kSubtract, 2, c::kMultiply, c::kClearX,
};

// Every value stays finite: 0.5 in degrees through the trigonometric, log and
// power keys, a power finished by =, a hyperbolic sine, polar and back, x!, Γx.
inline constexpr FunctionCode kScientific[] = {
    0,          c::kPoint,     5,         c::kSin,    c::kCos,        c::kTan,   c::kAtan,
    c::kLn,     c::kExp,       c::kSqrt,  c::kSquare, c::kReciprocal, c::kPower, 3,
    c::kEquals, c::kHyp,       c::kSin,   2,          c::kToRec,      c::kToPol, c::kLog,
    c::kExp10,  c::kFactorial, c::kGamma, c::kClearX,
};

// 360 N, 200000 PV, −1200 PMT, 0 FV, then I/YR solves for the rate. The solve
// starts from the stored rate, so CLf first: each round searches from 0 as a
// new problem does, not from the answer of the round before.
inline constexpr FunctionCode kFinancialSolve[] = {
    c::kClearFinancial, 3,       6, 0,      c::kN,   2, 0, 0, 0, 0, 0, c::kPV, 1, 2, 0, 0,
    c::kChangeSign,     c::kPMT, 0, c::kFV, c::kIYR,
};

// EFF% of a nominal 12 % a year compounded monthly, again and again: the
// conversion reads I/YR and P/YR and changes neither, so nothing drifts.
inline constexpr FunctionCode kNominalRate[] = {1, 2, c::kIYR};
inline constexpr FunctionCode kEffectiveRate[] = {c::kEffPercent};
// Statistics keys with little typing between them: the four example points
// entered with Σ+, every result, then the points taken out again with Σ-,
// back to no data.
inline constexpr FunctionCode kStatistics[] = {
    2,
    c::kEnter,
    1,
    c::kSigmaPlus,
    4,
    c::kEnter,
    2,
    c::kSigmaPlus,
    5,
    c::kEnter,
    3,
    c::kSigmaPlus,
    8,
    c::kEnter,
    4,
    c::kSigmaPlus,
    c::kMeanX,
    c::kMeanY,
    c::kMeanXW,
    c::kStdDev,
    c::kPopStdDev,
    5,
    c::kEstimateY,
    9,
    c::kEstimateX,
    2,
    c::kEnter,
    1,
    c::kSigmaMinus,
    4,
    c::kEnter,
    2,
    c::kSigmaMinus,
    5,
    c::kEnter,
    3,
    c::kSigmaMinus,
    8,
    c::kEnter,
    4,
    c::kSigmaMinus,
    c::kClearX,
};

}  // namespace tallix::bench
