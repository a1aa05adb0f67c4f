// SPDX-License-Identifier: GPL-3.0-or-later
// One binary operator applied to Y (left) and X (right). Dates, units and
// integers each bring their own arithmetic; this file only routes to it.

#include <cmath>

#include "core/records.h"
#include "engine/evaluate.h"
#include "functions/integer_ops.h"
#include "functions/register_arithmetic.h"
#include "functions/scientific.h"
#include "functions/word_type.h"
#include "numeric/rounded_arithmetic.h"

namespace tallix {

namespace {

struct Operands {
    double y;
    ValueTag yTag;
    double x;
    ValueTag xTag;
};

using IntegerOp = double (*)(double, ValueTag, double, ValueTag);

// + - × ÷ and their integer twins: the same arithmetic as the register keys
// (h.mmss read as hours, plain results untyped).
TaggedValue Arithmetic(FunctionCode code, const Operands& o) {
    return RegisterArithmetic(code, {o.y, o.yTag}, {o.x, o.xTag}, Difference::Rounded);
}

TaggedValue Bitwise(IntegerOp op, const Operands& o) { return {op(o.y, o.yTag, o.x, o.xTag), DefaultWordType()}; }

// Shifts and rotations keep the width of the value being shifted.
TaggedValue Shift(IntegerOp op, const Operands& o) { return {op(o.y, o.yTag, o.x, o.xTag), WordTypeOf(o.yTag)}; }

TaggedValue Plain(double value) { return {value, kPlainNumber}; }

TaggedValue Compute(FunctionCode code, const Operands& o) {
    switch (code) {
    case code::kAdd:
    case code::kSubtract:
    case code::kMultiply:
    case code::kDivide:
    case code::kIntAdd:
    case code::kIntSubtract:
    case code::kIntMultiply:
    case code::kIntDivide: return Arithmetic(code, o);
    case code::kPercentTotal: return Plain(o.x / o.y * 100.0);
    case code::kDeltaPercent: return Plain(SubtractRounded(o.x, o.y) / o.y * 100.0);
    case code::kPower: return Plain(std::pow(o.y, o.x));
    case code::kXRootY: return Plain(RootOf(o.y, o.x));
    case code::kMod: return Plain(std::fmod(o.y, o.x));
    case code::kCombinations:
        return Plain(1.0 / Factorial(o.x) / Factorial(SubtractRounded(o.y, o.x)) * Factorial(o.y));
    case code::kPermutations: return Plain(Factorial(o.y) / Factorial(SubtractRounded(o.y, o.x)));
    case code::kAnd: return Bitwise(IntAnd, o);
    case code::kOr: return Bitwise(IntOr, o);
    case code::kXor: return Bitwise(IntXor, o);
    case code::kShiftLeft: return Shift(IntShiftLeft, o);
    case code::kShiftRight: return Shift(IntShiftRight, o);
    case code::kAsr: return Shift(IntShiftRightArith, o);
    case code::kRotr: return Shift(IntRotateRight, o);
    default: return Plain(ErrorValue());  // no operator: never pending, so never reached
    }
}

}  // namespace

OperatorClass ClassOf(FunctionCode code) {
    switch (code) {
    case code::kAdd:
    case code::kSubtract:
    case code::kIntAdd:
    case code::kIntSubtract: return OperatorClass::Additive;
    case code::kMultiply:
    case code::kDivide:
    case code::kIntMultiply:
    case code::kIntDivide: return OperatorClass::Multiplicative;
    case code::kPercentTotal:
    case code::kDeltaPercent:
    case code::kPower:
    case code::kMod:
    case code::kCombinations:
    case code::kPermutations:
    case code::kAnd:
    case code::kOr:
    case code::kXor:
    case code::kShiftLeft:
    case code::kShiftRight:
    case code::kAsr:
    case code::kRotr:
    case code::kXRootY: return OperatorClass::High;
    default: return OperatorClass::None;
    }
}

bool ApplyOperator(FunctionCode code) {
    if (!IsBinaryOperator(code)) return false;
    SaveLastX();
    const TaggedValue result = Compute(code, {Y(), YTag(), X(), XTag()});
    // The percentages of RPN leave the base in Y for the next percentage.
    const bool keepBase = (code == code::kPercentTotal || code == code::kDeltaPercent) && ModeFlag(mode_flag::kRpn);
    if (!keepBase) Drop();
    SetX(result.value);
    SetXTag(result.tag);
    return true;
}

}  // namespace tallix
