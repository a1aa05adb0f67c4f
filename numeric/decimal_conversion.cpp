// SPDX-License-Identifier: GPL-3.0-or-later
// Both directions of the decimal conversion go through <charconv>: its results
// are correctly rounded and do not depend on the process locale.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

#include "numeric/decimal_digits.h"

namespace tallix {

namespace {

constexpr std::string_view kInfinityWord = "Infinity";
constexpr std::string_view kNanWord = "NaN";

void SetWord(DecimalDigits& d, std::string_view word) {
    std::copy(word.begin(), word.end(), d.digits.begin());
    d.length = static_cast<int>(word.size());
    d.exponent = 0;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The exponent of the text's first significant digit, 0.D × 10^result, taken
// from a span that std::from_chars accepted as a number. Only its sign is
// needed (to tell overflow from underflow), so huge exponents saturate.
long MagnitudeExponent(std::string_view number) {
    size_t i = (!number.empty() && number[0] == '-') ? 1 : 0;
    long integerDigits = 0;
    long leadingZeros = 0;
    bool significant = false;
    bool afterPoint = false;
    for (; i < number.size(); ++i) {
        const char c = number[i];
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        if (!IsDigit(c)) break;
        if (!afterPoint) ++integerDigits;
        if (c != '0') significant = true;
        if (!significant) ++leadingZeros;
    }
    long exponent = 0;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        const bool negative = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '-' || number[i] == '+')) ++i;
        constexpr long kSaturated = 1000000;
        for (; i < number.size() && IsDigit(number[i]); ++i) {
            exponent = std::min(exponent * 10 + (number[i] - '0'), kSaturated);
        }
        if (negative) exponent = -exponent;
    }
    return integerDigits - leadingZeros + exponent;
}

// Up to 15 decimal digits make an integer below 2^53, and a power of ten up
// to 10^22 is a double too, both exact: the quotient of the two, rounded once
// by the division, is then the double nearest to the text, which is what
// from_chars gives, without its general algorithm. This takes a text that is
// an optional minus and up to 15 digits with at most one point: what a typed
// entry is at most keys.
std::optional<double> ShortDecimalText(std::string_view text) {
    constexpr size_t kExactDigits = 15;
    static constexpr std::array<double, kExactDigits + 1> kPowersOfTen = {
        1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
    };
    const bool negative = !text.empty() && text[0] == '-';
    const std::string_view number = text.substr(negative ? 1 : 0);
    // Summed in unsigned arithmetic, which a text too long for this way may
    // wrap harmlessly before it is turned down.
    uint64_t digits = 0;
    size_t i = 0;
    const auto takeDigits = [&] {
        for (; i < number.size() && IsDigit(number[i]); ++i)
            digits = digits * 10 + static_cast<uint64_t>(number[i] - '0');
    };
    takeDigits();
    size_t fractionDigits = 0;
    const bool point = i < number.size() && number[i] == '.';
    if (point) {
        const size_t fractionStart = ++i;
        takeDigits();
        fractionDigits = i - fractionStart;
    }
    const size_t count = number.size() - (point ? 1 : 0);
    if (i != number.size() || count == 0 || count > kExactDigits) return std::nullopt;
    const double magnitude = static_cast<double>(digits) / kPowersOfTen[fractionDigits];
    return negative ? -magnitude : magnitude;
}

}  // namespace

DecimalDigits ShortestDigits(double x) {
    DecimalDigits d;
    d.negative = std::signbit(x);
    if (std::isnan(x)) {
        SetWord(d, kNanWord);
        return d;
    }
    if (std::isinf(x)) {
        SetWord(d, kInfinityWord);
        return d;
    }
    // Scientific form "d.ddde±XX": the digits around the point are D, and the
    // exponent of 0.D is one more than the printed one.
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, std::fabs(x), std::chars_format::scientific);
    const char* p = text;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') d.digits[static_cast<size_t>(d.length++)] = *p;
    }
    int printedExponent = 0;
    if (p != end) {
        ++p;
        const bool negativeExponent = *p == '-';
        ++p;
        for (; p != end; ++p) printedExponent = printedExponent * 10 + (*p - '0');
        if (negativeExponent) printedExponent = -printedExponent;
    }
    d.exponent = printedExponent + 1;
    return d;
}

// From 1 to 10^22 every power of ten is a double. For a double x with
// 10^k <= x < 10^(k+1), its shortest digits read back as x, so they lie within
// half a unit of x; 10^(k+1), a double of its own, lies beyond that, and so
// does 10^k unless it is x. The digits are then in [10^k, 10^(k+1)) and their
// exponent is k + 1: the count of powers at or below x.
int ShortestExponent(double x) {
    static constexpr std::array<double, 23> kExactPowers = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
    };
    const double magnitude = std::fabs(x);
    if (magnitude >= kExactPowers.front() && magnitude < kExactPowers.back()) {
        return static_cast<int>(std::upper_bound(kExactPowers.begin(), kExactPowers.end(), magnitude) -
                                kExactPowers.begin());
    }
    return ShortestDigits(x).exponent;
}

double DigitsToDouble(const DecimalDigits& d) {
    if (d.length == 0) return d.negative ? -0.0 : 0.0;
    char text[DecimalDigits::kCapacity + 16];
    char* p = text;
    if (d.negative) *p++ = '-';
    p = std::copy(d.digits.begin(), d.digits.begin() + d.length, p);
    *p++ = 'e';
    p = std::to_chars(p, text + sizeof text, d.exponent - d.length).ptr;
    return DecimalTextToDouble(std::string_view(text, static_cast<size_t>(p - text)));
}

double DecimalTextToDouble(std::string_view text) {
    if (const std::optional<double> value = ShortDecimalText(text)) return *value;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::invalid_argument) return 0.0;
    if (ec == std::errc::result_out_of_range) {
        const std::string_view number(text.data(), static_cast<size_t>(end - text.data()));
        const double magnitude = MagnitudeExponent(number) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return (!number.empty() && number[0] == '-') ? -magnitude : magnitude;
    }
    return value;
}

}  // namespace tallix
