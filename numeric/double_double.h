// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A number held as the unevaluated sum of two doubles, hi + lo with |lo| at
// most half a unit in the last place of hi: about 32 significant digits, from
// plain double operations, the same on every compiler. Sums and products are
// the error-free transformations of Knuth (two-sum) and of the fused
// multiply-add (two-product); a quotient is refined once by Newton's step.

#include <cmath>

namespace tallix {

struct DoubleDouble {
    double hi;
    double lo;

    // Trivial, so that a record holding it is a plain byte copy.
    DoubleDouble() = default;
    constexpr DoubleDouble(double value) : hi(value), lo(0.0) {}  // NOLINT: every double is one exactly
    constexpr DoubleDouble(double high, double low) : hi(high), lo(low) {}

    double ToDouble() const { return hi + lo; }
    bool IsFinite() const { return std::isfinite(hi) && std::isfinite(lo); }
};

namespace double_double_detail {

// a + b as hi + lo exactly, whatever the magnitudes.
inline DoubleDouble TwoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// a + b as hi + lo exactly, when |a| ≥ |b|.
inline DoubleDouble QuickTwoSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

inline DoubleDouble TwoProduct(double a, double b) {
    const double p = a * b;
    return {p, std::fma(a, b, -p)};
}

}  // namespace double_double_detail

inline DoubleDouble operator-(DoubleDouble a) { return {-a.hi, -a.lo}; }

inline DoubleDouble operator+(DoubleDouble a, DoubleDouble b) {
    using namespace double_double_detail;
    const DoubleDouble high = TwoSum(a.hi, b.hi);
    const DoubleDouble low = TwoSum(a.lo, b.lo);
    DoubleDouble sum = QuickTwoSum(high.hi, high.lo + low.hi);
    return QuickTwoSum(sum.hi, sum.lo + low.lo);
}

inline DoubleDouble operator-(DoubleDouble a, DoubleDouble b) { return a + -b; }

inline DoubleDouble operator*(DoubleDouble a, DoubleDouble b) {
    using namespace double_double_detail;
    const DoubleDouble p = TwoProduct(a.hi, b.hi);
    return QuickTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

inline DoubleDouble operator/(DoubleDouble a, DoubleDouble b) {
    using namespace double_double_detail;
    const double q1 = a.hi / b.hi;
    if (!std::isfinite(q1) || b.hi == 0.0) return q1;
    // The remainder a − q1·b, divided once more, gives the low part.
    const DoubleDouble r = a - b * DoubleDouble(q1);
    const double q2 = r.hi / b.hi;
    const DoubleDouble r2 = r - b * DoubleDouble(q2);
    const double q3 = r2.hi / b.hi;
    const DoubleDouble q = QuickTwoSum(q1, q2);
    return q + DoubleDouble(q3);
}

inline DoubleDouble& operator+=(DoubleDouble& a, DoubleDouble b) { return a = a + b; }
inline DoubleDouble& operator-=(DoubleDouble& a, DoubleDouble b) { return a = a - b; }

// The square root: the double root refined by one Newton step. Negative
// operands give NaN, as std::sqrt does.
inline DoubleDouble Sqrt(DoubleDouble a) {
    if (a.hi <= 0.0 || !a.IsFinite()) return std::sqrt(a.hi);
    const double root = std::sqrt(a.hi);
    const DoubleDouble residual = a - double_double_detail::TwoProduct(root, root);
    return double_double_detail::QuickTwoSum(root, residual.hi / (2.0 * root));
}

}  // namespace tallix

namespace tallix {

// v · 10^exponent; exact while 10^|exponent| fits in 53 bits, else rounded
// as the other operations are.
DoubleDouble TimesPowerOfTen(DoubleDouble v, int exponent);

// The number that the shortest decimal digits of x spell (what a user typed
// to get x), rather than x's binary value: 0.1 is 0.1 to 32 digits, not
// 0.1000000000000000055…; counted in units of 10^unit (0.1 in units of 10^-1
// is exactly 1). Infinities and NaN are x; beyond 10^±300 of the unit, x's
// binary value.
DoubleDouble ShortestDecimalValue(double x, int unit = 0);

}  // namespace tallix
