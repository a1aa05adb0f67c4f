// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scientific functions of ExecuteFunction and the helpers other parts share.

namespace tallix {

// π as acos(-1) gives it.
double Pi();
// Angles between the angle mode and radians.
double ToRadians(double x);
double FromRadians(double x);
// Whether X is an angle whose sine (cosine) is exactly 0 in degrees or grads;
// never in radians, and never while hyp is pending.
bool SinIsExactZero();
bool CosIsExactZero();
// The square and cube roots, and y's x-th root pow(y, 1 / x): exact when the
// radicand's decimal form is a perfect power (∛27 is 3, not 3.0000000000000004).
double SquareRoot(double x);
double CubeRoot(double x);
double RootOf(double y, double x);
// x! of a whole x from 0 to 170; ErrorValue otherwise.
double Factorial(double x);
// The gamma function: NaN at 0, 0 at the negative integers and at -∞.
double Gamma(double x);

}  // namespace tallix
