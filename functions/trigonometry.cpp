// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions/trigonometry.h"

#include <cmath>

#include "core/records.h"
#include "core/stack.h"
#include "functions/scientific.h"
#include "numeric/rounded_arithmetic.h"

namespace tallix {

namespace {

bool Hyperbolic() { return EntryFlag(entry_flag::kHypPending); }

// The full turn of the angle mode; radians have no turn that a double can hit
// exactly, so they get none and never give an exact zero.
double FullTurn() {
    switch (CurrentAngleMode()) {
    case AngleMode::Degrees: return 360.0;
    case AngleMode::Grads: return 400.0;
    default: return 0.0;
    }
}

double RightAngle() {
    switch (CurrentAngleMode()) {
    case AngleMode::Degrees: return 90.0;
    case AngleMode::Grads: return 100.0;
    default: return Pi() * 0.5;
    }
}

// Two results replace X and Y at once, so an Enter marker waiting for the
// next operator has nothing left to mark.
void RemoveEnterMarker() {
    if (TopOp() == code::kEnter) PopOp();
}

}  // namespace

double Pi() { return std::acos(-1.0); }

double ToRadians(double x) {
    switch (CurrentAngleMode()) {
    case AngleMode::Degrees: return (Pi() * x) * 0.005555555555555556;
    case AngleMode::Grads: return (Pi() * x) * 0.005;
    default: return x;
    }
}

double FromRadians(double x) {
    switch (CurrentAngleMode()) {
    case AngleMode::Degrees: return (x / Pi()) * 180.0;
    case AngleMode::Grads: return (x / Pi()) * 200.0;
    default: return x;
    }
}

// fmod keeps the sign of X, so the remainders of whole and half turns either
// way are 0 and plus or minus half a turn.
bool SinIsExactZero() {
    const double turn = FullTurn();
    if (Hyperbolic() || turn == 0.0) return false;
    const double r = std::fmod(X(), turn);
    return r == 0.0 || std::fabs(r) == turn / 2.0;
}

bool CosIsExactZero() {
    const double turn = FullTurn();
    if (Hyperbolic() || turn == 0.0) return false;
    const double r = std::fabs(std::fmod(X(), turn));
    return r == turn / 4.0 || r == turn * 3.0 / 4.0;
}

double SineKey(double x) {
    if (Hyperbolic()) return std::sinh(x);
    if (SinIsExactZero()) return 0.0;
    return std::sin(ToRadians(x));
}

double CosineKey(double x) {
    if (Hyperbolic()) return std::cosh(x);
    if (CosIsExactZero()) return 0.0;
    return std::cos(ToRadians(x));
}

double TangentKey(double x) {
    if (Hyperbolic()) return std::tanh(x);
    if (CosIsExactZero()) return ErrorValue();
    if (SinIsExactZero()) return 0.0;
    return std::tan(ToRadians(x));
}

double ArcSineKey(double x) {
    if (Hyperbolic()) return std::asinh(x);
    return FromRadians(std::asin(x));
}

double ArcCosineKey(double x) {
    if (Hyperbolic()) return std::acosh(x);
    if (x == 0.0) return RightAngle();
    return FromRadians(std::acos(x));
}

double ArcTangentKey(double x) {
    if (Hyperbolic()) return std::atanh(x);
    return FromRadians(std::atan(x));
}

void ToRectangular() {
    SaveLastX();
    const double radius = X();
    const double angle = ToRadians(Y());
    SetX(std::cos(angle) * radius);
    SetY(std::sin(angle) * radius);
    RemoveEnterMarker();
}

// The angle is the plain arctangent of y / x, between minus and plus a right
// angle: the quadrant is not resolved.
void ToPolar() {
    SaveLastX();
    const double x = X();
    const double y = Y();
    SetX(std::sqrt(y * y + x * x));
    SetY(FromRadians(std::atan(y / x)));
    RemoveEnterMarker();
}

}  // namespace tallix
