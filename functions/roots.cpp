// SPDX-License-Identifier: GPL-3.0-or-later
// √x, ∛x and x√y, exact where the radicand is a perfect power. The library's
// roots may miss by a unit in the last place (cbrt(27) is 3.0000000000000004
// with glibc), which a subtraction or a comparison would then show; a root
// whose 14-digit rounding raised back gives exactly the radicand's decimal
// form is that rounding.

#include <cmath>
#include <cstdint>

#include "functions/scientific.h"
#include "numeric/decimal_digits.h"
#include "numeric/rounded_arithmetic.h"

namespace tallix {

namespace {

// 0.D × 10^E read as the integer D and its power of ten, 10^(E − length).
struct ScaledInteger {
    uint64_t digits = 0;
    int64_t scale = 0;
    bool negative = false;
};

// Shortest digits hold at most 17 digits, so the integer fits 64 bits.
ScaledInteger ScaledIntegerOf(double x) {
    const DecimalDigits d = ShortestDigits(x);
    ScaledInteger s;
    for (char c : d.Digits()) s.digits = s.digits * 10 + static_cast<uint64_t>(c - '0');
    s.scale = d.exponent - d.length;
    s.negative = d.negative;
    return s;
}

// Whether root^index is exactly the decimal value of x. Shortest digits end in
// a digit other than 0, so neither integer is a multiple of ten, and neither is
// a power of the root's: the two are equal only when the integers and the
// powers of ten both are.
bool RaisesTo(double root, int64_t index, double x) {
    const ScaledInteger r = ScaledIntegerOf(root);
    const ScaledInteger v = ScaledIntegerOf(x);
    const bool negativePower = r.negative && index % 2 != 0;
    if (negativePower != v.negative) return false;
    if (r.scale * index != v.scale) return false;
    if (r.digits == 1) return v.digits == 1;
    uint64_t power = 1;
    for (int64_t i = 0; i < index; ++i) {
        if (power > v.digits / r.digits) return false;
        power *= r.digits;
    }
    return power == v.digits;
}

double Corrected(double root, int64_t index, double x) {
    if (!std::isfinite(root) || root == 0.0) return root;
    const double rounded = RoundTo14Digits(root);
    return RaisesTo(rounded, index, x) ? rounded : root;
}

// Above a few hundred no radicand but 1 has an exact root (a power of ten of
// the root would pass 10^±340); the bound keeps the index an integer type can
// hold, with room for the scale product of the check.
constexpr double kLargestIndex = 1 << 30;

bool IsOddInteger(double x) { return std::fabs(std::fmod(x, 2.0)) == 1.0; }

}  // namespace

double SquareRoot(double x) { return Corrected(std::sqrt(x), 2, x); }

double CubeRoot(double x) { return Corrected(std::cbrt(x), 3, x); }

// A negative radicand has a real root only for an odd integer index: the
// negated root of its magnitude, as ∛x takes it. Any other index leaves it to
// pow, whose not-a-number shows as "error".
double RootOf(double y, double x) {
    if (y < 0.0 && IsOddInteger(x)) return -RootOf(-y, x);
    const double root = std::pow(y, 1.0 / x);
    const bool integerIndex = x >= 2.0 && x <= kLargestIndex && x == std::trunc(x);
    return integerIndex ? Corrected(root, static_cast<int64_t>(x), y) : root;
}

}  // namespace tallix
