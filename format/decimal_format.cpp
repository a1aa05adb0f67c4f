// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal text in the four display formats. Every form starts from the
// shortest digits rounded to the 12 significant digits the display can hold.

#include <algorithm>

#include "format/format.h"
#include "format/text_buffer.h"

namespace tallix {

namespace {

constexpr int kShownDigits = 12;
constexpr int kMaxDigitSetting = 13;  // k + 1 for k = 12 places

void PadDigits(DecimalDigits& d, int length) {
    while (d.length < std::min(length, DecimalDigits::kCapacity)) d.digits[static_cast<size_t>(d.length++)] = '0';
}

// Scientific and Engineering: one (or, in Engineering, up to three) digits
// before the point and an exponent that Engineering keeps a multiple of 3.
TextBuffer ExponentForm(const DecimalDigits& shortest, DecimalDigits d, int n, bool engineering) {
    if (n != 0) {
        n = std::min(n, kShownDigits);
        d = RoundDigitString(shortest, n);
    }
    const int g = engineering ? ((d.exponent - 1) % 3 + 3) % 3 : 0;
    PadDigits(d, g + 1);
    PadDigits(d, n);
    const std::string_view digits = d.Digits();
    const size_t whole = static_cast<size_t>(g) + 1;
    TextBuffer text;
    text.Append(digits.substr(0, whole));
    text.Push('.');
    text.Append(digits.substr(whole));
    text.Push('e');
    text.AppendInt(d.exponent - 1 - g);
    return text;
}

// Standard and Fixed: the digits around a point with n - 1 places after it,
// or with the places the digits need (Fixed with All: at most 12).
TextBuffer PointForm(const DecimalDigits& shortest, DecimalDigits d, int n, bool fixed) {
    int t = 0;
    if (n != 0) {
        if (d.exponent + n - 1 > kShownDigits) n = kShownDigits + 1 - d.exponent;
        if (d.length >= d.exponent + n) d = RoundDigitString(shortest, shortest.exponent + n - 1);
        t = 1 - n;
    } else {
        if (fixed && d.length > d.exponent + kShownDigits) {
            d = RoundDigitString(shortest, shortest.exponent + kShownDigits);
        }
        t = d.length - (kShownDigits + 1);
    }
    if (d.exponent <= t) {
        d.digits[0] = '0';
        d.length = 1;
        d.exponent = 1;
    }
    // Zeros in front until the point has a digit before it, zeros behind
    // until the integer part is complete.
    TextBuffer digits;
    digits.Repeat('0', static_cast<size_t>(std::max(0, 1 - d.exponent)));
    digits.Append(d.Digits());
    const size_t integerDigits = static_cast<size_t>(std::max(d.exponent, 1));
    if (digits.Size() < integerDigits) digits.Repeat('0', integerDigits - digits.Size());
    TextBuffer text;
    text.Append(digits.View().substr(0, integerDigits));
    text.Push('.');
    text.Append(digits.View().substr(integerDigits));
    if (n != 0 && text.Size() < integerDigits + static_cast<size_t>(n)) {
        text.Repeat('0', integerDigits + static_cast<size_t>(n) - text.Size());
    }
    return text;
}

}  // namespace

FormattedText FormatDecimalAs(double value, DisplayFormat format, int n) {
    n = std::clamp(n, 0, kMaxDigitSetting);
    const DecimalDigits shortest = ShortestDigits(value);
    if (!shortest.BeginsWithDigit()) return {};
    const DecimalDigits d = RoundDigitString(shortest, kShownDigits);

    const bool pointFormat = format == DisplayFormat::Standard || format == DisplayFormat::Fixed;
    if (pointFormat && d.exponent > kShownDigits) format = DisplayFormat::Scientific;
    if (format == DisplayFormat::Standard) {
        const int t = n != 0 ? 1 - n : d.length - (kShownDigits + 1);
        if (d.exponent <= t) format = DisplayFormat::Scientific;
    }

    const TextBuffer body = format == DisplayFormat::Scientific || format == DisplayFormat::Engineering
                                ? ExponentForm(shortest, d, n, format == DisplayFormat::Engineering)
                                : PointForm(shortest, d, n, format == DisplayFormat::Fixed);
    FormattedText result{true, {}};
    // Negative zero is zero: a sign alone in front of it says nothing true.
    if (shortest.negative && value != 0.0) result.text.push_back('-');
    result.text.append(body.View());
    return result;
}

FormattedText FormatDecimal(double value, int n) { return FormatDecimalAs(value, ConfiguredDisplayFormat(), n); }

double RoundToDisplay(double value, int n) {
    SetEntryFlag(entry_flag::kShowMode, false);
    const FormattedText shown = FormatDecimal(value, n);
    return shown.ok ? DecimalTextToDouble(shown.text) : value;
}

}  // namespace tallix
