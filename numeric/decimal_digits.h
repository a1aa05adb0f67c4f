// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The decimal form every number text is built from: the shortest digit string
// that reads back to the same double, rounded half up on the digits themselves
// so that what is shown is the rounding of what the user would have typed.

#include <array>
#include <string_view>

namespace tallix {

// The magnitude is 0.D × 10^exponent: 12.5 is "125" with exponent 2, 0.005 is
// "5" with exponent -2, zero is "0" with exponent 1. For infinity and NaN the
// digits are the words "Infinity" and "NaN", so they do not begin with a digit.
struct DecimalDigits {
    static constexpr int kCapacity = 24;
    std::array<char, kCapacity> digits{};
    int length = 0;
    int exponent = 1;
    bool negative = false;

    std::string_view Digits() const { return {digits.data(), static_cast<size_t>(length)}; }
    bool BeginsWithDigit() const { return length > 0 && digits[0] >= '0' && digits[0] <= '9'; }
};

// The shortest round-trip digits of x, with its sign (negative zero included).
DecimalDigits ShortestDigits(double x);

// The exponent of ShortestDigits(x) alone, for a finite x, without making the
// digits where it can.
int ShortestExponent(double x);

// Rounds to k significant digits, half up with carry; trailing zeros are then
// stripped. k at or above the length leaves the digits untouched; k of 0 gives
// "1" one place up when the dropped digit is 5 or more, else no digits at all.
DecimalDigits RoundDigitString(DecimalDigits d, int k);

// The double nearest to the digits (0 when there are none).
double DigitsToDouble(const DecimalDigits& d);

// Text to double, correctly rounded, reading as much of the text as forms a
// number ("." radix, "e" exponent) and ignoring the rest; 0 when nothing does.
// Out of range it gives an infinity or a zero of the sign read, as strtod does.
double DecimalTextToDouble(std::string_view text);

}  // namespace tallix
