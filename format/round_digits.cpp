#include <algorithm>

#include "format/decimal_digits.h"
#include "format/format.h"

namespace tallix {

DecimalDigits RoundDigitString(DecimalDigits d, int k) {
    k = std::max(k, 0);
    if (k >= d.length) return d;
    const bool roundUp = d.digits[static_cast<size_t>(k)] >= '5';
    d.length = k;
    if (roundUp) {
        int i = k - 1;
        for (; i >= 0 && d.digits[static_cast<size_t>(i)] == '9'; --i) d.digits[static_cast<size_t>(i)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else {
            // The carry ran through every kept digit: they are all zeros now
            // and would be stripped below, so the result is a single "1".
            d.digits[0] = '1';
            d.length = 1;
            ++d.exponent;
        }
    }
    while (d.length > 1 && d.digits[static_cast<size_t>(d.length - 1)] == '0') --d.length;
    return d;
}

double RoundTo14Digits(double x) {
    constexpr int kKeptDigits = 14;
    const DecimalDigits d = ShortestDigits(x);
    // Shortest digits read back to x itself, so a value that already fits
    // needs no second conversion.
    if (!d.BeginsWithDigit() || d.length <= kKeptDigits) return x;
    return DigitsToDouble(RoundDigitString(d, kKeptDigits));
}

double SubtractRounded(double a, double b) { return RoundTo14Digits(a - b); }

}  // namespace tallix
