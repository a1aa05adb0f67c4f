// One binary operator applied to Y (left) and X (right). Dates, units and
// integers each bring their own arithmetic; this file only routes to it.

#include <cmath>

#include "engine/evaluate.h"
#include "engine/records.h"
#include "format/format.h"
#include "functions/dates.h"
#include "functions/integer_ops.h"
#include "functions/scientific.h"
#include "functions/units.h"
#include "functions/word_type.h"

namespace tallix {

namespace {

struct Operands {
    double y;
    ValueTag yTag;
    double x;
    ValueTag xTag;
};

using IntegerOp = double (*)(double, ValueTag, double, ValueTag);

TaggedValue WithDates(FunctionCode plainOp, const Operands& o) {
    switch (plainOp) {
    case code::kAdd: return DateAdd(o.y, o.yTag, o.x, o.xTag);
    case code::kSubtract: return DateSubtract(o.y, o.yTag, o.x, o.xTag);
    default: return {ErrorValue(), kPlainNumber};  // dates only add and subtract
    }
}

TaggedValue WithUnits(FunctionCode op, Operands o) {
    const ValueTag tag = DropWordType(CombineTags(op, o.yTag, o.y, o.xTag, o.x));
    switch (op) {
    case code::kAdd: return {o.y + o.x, tag};
    case code::kSubtract: return {SubtractRounded(o.y, o.x), tag};
    case code::kMultiply: return {o.y * o.x, tag};
    default: return {o.y / o.x, tag};
    }
}

TaggedValue Arithmetic(FunctionCode op, const Operands& o) {
    if (IsDateOperation(o.yTag, o.xTag)) return WithDates(op, o);
    return WithUnits(op, o);
}

TaggedValue IntegerArithmetic(FunctionCode twin, const Operands& o) {
    constexpr FunctionCode kTwinOffset = code::kIntAdd - code::kAdd;
    if (IsDateOperation(o.yTag, o.xTag)) return WithDates(twin - kTwinOffset, o);
    IntegerOp op = IntAdd;
    switch (twin) {
    case code::kIntSubtract: op = IntSubtract; break;
    case code::kIntMultiply: op = IntMultiply; break;
    case code::kIntDivide: op = IntDivide; break;
    default: break;
    }
    return {op(o.y, o.yTag, o.x, o.xTag), DefaultWordType()};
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
    case code::kDivide: return Arithmetic(code, o);
    case code::kIntAdd:
    case code::kIntSubtract:
    case code::kIntMultiply:
    case code::kIntDivide: return IntegerArithmetic(code, o);
    case code::kPercentTotal: return Plain(o.x / o.y * 100.0);
    case code::kDeltaPercent: return Plain(SubtractRounded(o.x, o.y) / o.y * 100.0);
    case code::kPower: return Plain(std::pow(o.y, o.x));
    case code::kXRootY: return Plain(std::pow(o.y, 1.0 / o.x));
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
    case code::kRotr:
    default: return Shift(IntRotateRight, o);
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
