// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "numeric/decimal_digits.h"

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

}  // namespace tallix
