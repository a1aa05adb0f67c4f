// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions/register_arithmetic.h"

#include "functions/integer_ops.h"
#include "functions/units.h"
#include "functions/word_type.h"
#include "numeric/rounded_arithmetic.h"

namespace tallix {

namespace {

constexpr FunctionCode kIntegerTwinOffset = code::kIntAdd - code::kAdd;

bool IsIntegerTwin(FunctionCode op) { return op >= code::kIntAdd && op <= code::kIntDivide; }

// Dates only add and subtract; every other operation on a date has no meaning.
TaggedValue DateArithmetic(FunctionCode plainOp, TaggedValue left, TaggedValue right) {
    switch (plainOp) {
    case code::kAdd: return DateAdd(left.value, left.tag, right.value, right.tag);
    case code::kSubtract: return DateSubtract(left.value, left.tag, right.value, right.tag);
    default: return {ErrorValue(), kPlainNumber};
    }
}

// Each operand keeps its own tag, from which the integer functions read it into the default word
// type; a zero divisor gives ErrorValue.
double IntegerArithmetic(FunctionCode plainOp, TaggedValue left, TaggedValue right) {
    switch (plainOp) {
    case code::kAdd: return IntAdd(left.value, left.tag, right.value, right.tag);
    case code::kSubtract: return IntSubtract(left.value, left.tag, right.value, right.tag);
    case code::kMultiply: return IntMultiply(left.value, left.tag, right.value, right.tag);
    case code::kDivide: return IntDivide(left.value, left.tag, right.value, right.tag);
    default: return ErrorValue();
    }
}

TaggedValue UnitArithmetic(FunctionCode plainOp, TaggedValue left, TaggedValue right, Difference difference) {
    double l = left.value;
    double r = right.value;
    // The switch computes with l and r as this call leaves them, so it must stay first.
    const ValueTag tag = CombineTags(plainOp, left.tag, l, right.tag, r);
    const bool rounded = difference == Difference::Rounded;
    switch (plainOp) {
    case code::kAdd: return {rounded ? AddRounded(l, r) : l + r, tag};
    case code::kSubtract: return {rounded ? SubtractRounded(l, r) : l - r, tag};
    case code::kMultiply: return {l * r, tag};
    // A zero divisor is not tested: IEEE division gives an infinity, or NaN for 0 / 0.
    case code::kDivide: return {l / r, tag};
    default: return {ErrorValue(), kPlainNumber};
    }
}

}  // namespace

// StoreRegister and RecallRegister treat a code refused here as a plain store or recall.
bool IsRegisterArithmeticKey(FunctionCode code) {
    return (code >= code::kAdd && code <= code::kDivide) || IsIntegerTwin(code);
}

TaggedValue RegisterArithmetic(FunctionCode op, TaggedValue left, TaggedValue right, Difference difference) {
    const bool integer = IsIntegerTwin(op);
    const FunctionCode plainOp = integer ? op - kIntegerTwinOffset : op;
    // Tested before the integer case, so an integer key on a date still does date arithmetic;
    // plainOp is already reduced for that.
    if (IsDateOperation(left.tag, right.tag)) return DateArithmetic(plainOp, left, right);
    // The tag names the type the result was reduced to, whatever tags the operands had.
    if (integer) return {IntegerArithmetic(plainOp, left, right), DefaultWordType()};
    return UnitArithmetic(plainOp, left, right, difference);
}

}  // namespace tallix
