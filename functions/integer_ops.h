// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Integer arithmetic in the word types, wrapping to the width.

#include "core/function_codes.h"
#include "core/value_tags.h"

namespace tallix {

double IntAnd(double y, ValueTag yTag, double x, ValueTag xTag);
double IntOr(double y, ValueTag yTag, double x, ValueTag xTag);
double IntXor(double y, ValueTag yTag, double x, ValueTag xTag);
double IntAdd(double y, ValueTag yTag, double x, ValueTag xTag);
double IntSubtract(double y, ValueTag yTag, double x, ValueTag xTag);
double IntMultiply(double y, ValueTag yTag, double x, ValueTag xTag);
double IntDivide(double y, ValueTag yTag, double x, ValueTag xTag);
double IntShiftLeft(double y, ValueTag yTag, double x, ValueTag xTag);
double IntShiftRight(double y, ValueTag yTag, double x, ValueTag xTag);
double IntShiftRightArith(double y, ValueTag yTag, double x, ValueTag xTag);
double IntRotateRight(double y, ValueTag yTag, double x, ValueTag xTag);
double IntNot(double x, ValueTag xTag);
double IntNegate(double x, ValueTag xTag);

// The word-type keys 167..172, integer rnd (179) and not (137), for ExecuteFunction.
bool ExecuteIntegerFunction(FunctionCode code);
// Integer +/- (178) outside a decimal entry: X negated in its word type.
void IntegerNegateX();

}  // namespace tallix
