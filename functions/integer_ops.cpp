// Placeholder until this part is built: it claims no key and computes nothing.
#include "functions/integer_ops.h"

namespace tallix {
double IntAnd(double, ValueTag, double, ValueTag) { return 0; }
double IntOr(double, ValueTag, double, ValueTag) { return 0; }
double IntXor(double, ValueTag, double, ValueTag) { return 0; }
double IntAdd(double, ValueTag, double, ValueTag) { return 0; }
double IntSubtract(double, ValueTag, double, ValueTag) { return 0; }
double IntMultiply(double, ValueTag, double, ValueTag) { return 0; }
double IntDivide(double, ValueTag, double, ValueTag) { return 0; }
double IntShiftLeft(double, ValueTag, double, ValueTag) { return 0; }
double IntShiftRight(double, ValueTag, double, ValueTag) { return 0; }
double IntShiftRightArith(double, ValueTag, double, ValueTag) { return 0; }
double IntRotateRight(double, ValueTag, double, ValueTag) { return 0; }
double IntNot(double, ValueTag) { return 0; }
double IntNegate(double, ValueTag) { return 0; }
bool ExecuteIntegerFunction(FunctionCode) { return false; }
void IntegerNegateX() {}
}  // namespace tallix
