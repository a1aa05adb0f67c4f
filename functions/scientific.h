#pragma once
// The scientific functions of ExecuteFunction and the helpers other parts share.

namespace tallix {

// The engine's error result: positive infinity.
double ErrorValue();
double ToRadians(double x);
double FromRadians(double x);
bool SinIsExactZero();
bool CosIsExactZero();
double Factorial(double x);

}  // namespace tallix
