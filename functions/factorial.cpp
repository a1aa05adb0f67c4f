// SPDX-License-Identifier: GPL-3.0-or-later
// x! and the gamma function.

#include <cmath>
#include <limits>

#include "functions/scientific.h"
#include "numeric/rounded_arithmetic.h"

namespace tallix {

// Whole to 14 digits, so a value that only looks whole is refused; 171! no
// longer fits a double. Non-integers are refused rather than sent to gamma.
double Factorial(double x) {
    if (!(x >= 0.0 && x <= 170.0)) return ErrorValue();
    if (RoundTo14Digits(SubtractRounded(x, std::trunc(x))) != 0.0) return ErrorValue();
    double product = 1.0;
    for (double factor = 2.0; factor <= x; factor += 1.0) product *= factor;
    return product;
}

// exp(lgamma(x)) with the sign of gamma. The sign is the one lgamma_r reports,
// taken from where x lies: gamma is negative exactly between -1 and 0, -3 and
// -2, and so on, that is where floor(x) is odd. The standard library's lgamma
// gives no sign, and this needs no platform extension.
double Gamma(double x) {
    if (x == 0.0) return std::numeric_limits<double>::quiet_NaN();
    if (x < 0.0 && x == std::trunc(x)) return 0.0;  // the poles, and -∞
    const double magnitude = std::exp(std::lgamma(x));
    const bool negative = x < 0.0 && std::fmod(std::floor(x), 2.0) != 0.0;
    return negative ? -magnitude : magnitude;
}

}  // namespace tallix
