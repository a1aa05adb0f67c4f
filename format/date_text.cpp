// Placeholder until dates are built: every value formats as a number.
#include "format/date_text.h"

namespace tallix {
std::optional<FormattedText> FormatDateTimeValue(double, ValueTag) { return std::nullopt; }
}  // namespace tallix
