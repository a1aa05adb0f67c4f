#pragma once
// The one formatter from value and tag to text, the text parser and display
// rounding. Engine text always uses "." as radix and "e" before an exponent.

#include <string>
#include <string_view>

#include "engine/value_tags.h"

namespace tallix {

struct FormattedText {
    bool ok = false;   // false: the value cannot be shown (the caller shows "error")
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
// Digit grouping and the comma radix, for the display only.
std::string DecorateNumberText(std::string_view text, ValueTag tag, bool commaRadix);

// Rounding to 14 significant digits, and a difference taken that way: used
// wherever a cancellation would show.
double RoundTo14Digits(double x);
double SubtractRounded(double a, double b);

}  // namespace tallix
