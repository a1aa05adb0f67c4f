// Placeholder until this part is built: it claims no key and computes nothing.
#include "format/format.h"

namespace tallix {
FormattedText FormatValue(double, ValueTag, bool) { return {}; }
FormattedText FormatDecimal(double, int) { return {}; }
double RoundToDisplay(double value, int) { return value; }
double ParseEntryText(std::string_view, ValueTag) { return 0; }
std::string DecorateNumberText(std::string_view text, ValueTag, bool) { return std::string(text); }
double RoundTo14Digits(double x) { return x; }
double SubtractRounded(double a, double b) { return a - b; }
}  // namespace tallix
