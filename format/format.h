// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one formatter from value and tag to text, the text parser and display
// rounding. Engine text always uses "." as radix and "e" before an exponent.

#include <optional>
#include <string>
#include <string_view>

#include "core/records.h"
#include "core/value_tags.h"
#include "numeric/decimal_digits.h"

namespace tallix {

struct FormattedText {
    bool ok = false;  // false: the value cannot be shown (the caller shows "error")
    std::string text;
};

// A value with its tag as the display shows it in the current settings.
FormattedText FormatValue(double value, ValueTag tag, bool omitTrailingPoint);
// Decimal text in the configured display format with digit setting n (0 = All).
FormattedText FormatDecimal(double value, int n);
// The value rounded as the display would show it with digit setting n.
double RoundToDisplay(double value, int n);
// Reads as much of the text as forms a number; never fails.
double ParseEntryText(std::string_view text, ValueTag wordTypeTag);
// Pasted text read as a number in the display's radix and radix character:
// the whole text must be one (nothing when it is not), as the calculator
// copies it or as a spreadsheet or a web page gives it: a sign, grouping that
// matches the display's, a trailing point, spaces around.
std::optional<double> ParsePastedText(std::string_view text, ValueTag wordTypeTag);
// Digit grouping and the comma radix, for the display only.
std::string DecorateNumberText(std::string_view text, ValueTag tag, bool commaRadix);

// ---- the same with every setting passed in ----------------------------------
// The functions above read their settings from the records; these take them
// as values, so that a grid of settings can be checked without global state.

struct NumberFormat {
    DisplayFormat format = DisplayFormat::Standard;
    int digits = 0;  // the digit setting n: 0 All, k + 1 for k digits
    NumberBase base = NumberBase::Decimal;
    ValueTag wordType = tag::kS32;  // the configured integer word type
    bool show = false;              // the show key is in effect
    bool wholeBinary = false;       // every group of a binary value, as the clipboard takes it
};

// The settings of the records: config1, the number base and the show flag.
NumberFormat CurrentNumberFormat();

// A value in the decimal or an integer form; the date form is FormatValue's.
FormattedText FormatValueAs(double value, ValueTag tag, bool omitTrailingPoint, const NumberFormat& format);
FormattedText FormatNumber(double value, ValueTag tag, bool omitTrailingPoint, const NumberFormat& format);
FormattedText FormatDecimalAs(double value, DisplayFormat format, int n);
// The binary, octal or hexadecimal form; FormatNumber sends decimal elsewhere,
// and this treats every base other than binary and octal as hexadecimal.
FormattedText FormatIntegerAs(double value, ValueTag tag, bool omitTrailingPoint, const NumberFormat& format);

double ParseEntryTextAs(std::string_view text, NumberBase base, ValueTag wordTypeTag);
std::optional<double> ParsePastedTextAs(std::string_view text, NumberBase base, ValueTag wordTypeTag, bool commaRadix);

struct Decoration {
    bool commaRadix = false;
    bool decimalBase = true;  // grouping and zero stripping apply in decimal only
    bool entering = false;    // an entry's typed zeros are never stripped
    bool stripZeros = false;  // digit setting All, or the show flag
};

std::string DecorateNumberTextAs(std::string_view text, ValueTag tag, const Decoration& decoration);

}  // namespace tallix
