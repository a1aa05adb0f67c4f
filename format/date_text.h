#pragma once
// The date and time form of a value: the display text of a value whose tag
// marks a date, a time of day or a date with time.

#include <optional>

#include "format/format.h"

namespace tallix {

// The text of a date/time value, or nothing when the tag is not a date/time
// tag (the caller then formats the number as decimal).
std::optional<FormattedText> FormatDateTimeValue(double value, ValueTag tag);

}  // namespace tallix
