// SPDX-License-Identifier: GPL-3.0-or-later
// The rounding works on the shortest decimal digits, as the display does:
// the grid of the larger operand is a power of ten, which binary cannot hold,
// so the difference is rounded on its digit string and read back as the
// double nearest to the rounded decimal.

#include "numeric/rounded_arithmetic.h"

#include <algorithm>
#include <cmath>

#include "numeric/decimal_digits.h"

namespace tallix {

namespace {

constexpr int kKeptDigits = 14;

// The difference of a and b, computed in binary, rounded at the coarser of two
// places: its own 14th significant digit, and the 14th significant digit of
// the larger operand. One rounding at that place, not one after the other,
// which could round up twice (0.45 to 0.5, then to 1).
double RoundDifference(double a, double b, double difference) {
    if (!std::isfinite(difference) || difference == 0.0) return difference;
    const double larger = std::max(std::fabs(a), std::fabs(b));
    const DecimalDigits d = ShortestDigits(difference);
    // With 0.D × 10^E the n-th digit stands for 10^(E − n), so the larger
    // operand's 14th digit is the difference's digit number `kept`.
    const int kept = std::min(kKeptDigits, d.exponent - ShortestExponent(larger) + kKeptDigits);
    if (kept < 0) return 0.0;  // below half a unit of the grid
    if (kept >= d.length) return difference;
    const DecimalDigits rounded = RoundDigitString(d, kept);
    // All digits dropped: the cancellation was complete, and the result is a
    // plain zero, not a negative one.
    return rounded.length == 0 ? 0.0 : DigitsToDouble(rounded);
}

}  // namespace

double RoundTo14Digits(double x) {
    const DecimalDigits d = ShortestDigits(x);
    // Shortest digits read back to x itself, so a value that already fits
    // needs no second conversion.
    if (!d.BeginsWithDigit() || d.length <= kKeptDigits) return x;
    return DigitsToDouble(RoundDigitString(d, kKeptDigits));
}

double SubtractRounded(double a, double b) { return RoundDifference(a, b, a - b); }

double AddRounded(double a, double b) {
    const bool oppositeSigns = a != 0.0 && b != 0.0 && std::signbit(a) != std::signbit(b);
    return oppositeSigns ? RoundDifference(a, -b, a + b) : a + b;
}

}  // namespace tallix
