// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The trigonometric keys with their hyperbolic forms, and the coordinate
// conversions between polar and rectangular form.

namespace tallix {

// sin, cos, tan and their inverses of x in the angle mode, or the hyperbolic
// functions while hyp is pending. Exact zeros come from X's exact angle.
double SineKey(double x);
double CosineKey(double x);
double TangentKey(double x);
double ArcSineKey(double x);
double ArcCosineKey(double x);
double ArcTangentKey(double x);

// →rec: angle in Y, radius in X, to x in X and y in Y.
void ToRectangular();
// →pol: y in Y, x in X, to the radius in X and the angle in Y.
void ToPolar();

}  // namespace tallix
