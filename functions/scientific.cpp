// Placeholder until this part is built: it claims no key and computes nothing.
#include "functions/scientific.h"

#include <limits>

#include "engine/stages.h"

namespace tallix {
double ErrorValue() { return std::numeric_limits<double>::infinity(); }
double ToRadians(double x) { return x; }
double FromRadians(double x) { return x; }
bool SinIsExactZero() { return false; }
bool CosIsExactZero() { return false; }
double Factorial(double) { return ErrorValue(); }
bool ExecuteFunction(FunctionCode) { return false; }
}  // namespace tallix
