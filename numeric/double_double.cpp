// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/double_double.h"

#include <cstdint>
#include <cstdlib>

#include "numeric/decimal_digits.h"

namespace tallix {

namespace {

// Exact while 10^k fits in a double's 53 bits (k ≤ 22), then one rounding a
// step, far below the digits kept.
DoubleDouble PowerOfTen(int k) {
    DoubleDouble power = 1.0;
    DoubleDouble square = 10.0;
    for (; k > 0; k >>= 1) {
        if ((k & 1) != 0) power = power * square;
        square = square * square;
    }
    return power;
}

constexpr int kWidestExponent = 300;

}  // namespace

DoubleDouble TimesPowerOfTen(DoubleDouble v, int exponent) {
    return exponent >= 0 ? v * PowerOfTen(exponent) : v / PowerOfTen(-exponent);
}

DoubleDouble ShortestDecimalValue(double x, int unit) {
    if (!std::isfinite(x) || x == 0.0) return x;
    const DecimalDigits d = ShortestDigits(x);
    // At most 17 digits: the integer they spell fits in 64 bits, and in the
    // two halves exactly.
    int64_t digits = 0;
    for (char c : d.Digits()) digits = digits * 10 + (c - '0');
    const double high = static_cast<double>(digits);
    const DoubleDouble integer(high, static_cast<double>(digits - static_cast<int64_t>(high)));
    const int scale = d.exponent - d.length - unit;
    if (std::abs(scale) > kWidestExponent) return TimesPowerOfTen(x, -unit);
    const DoubleDouble magnitude = TimesPowerOfTen(integer, scale);
    return d.negative ? -magnitude : magnitude;
}

}  // namespace tallix
