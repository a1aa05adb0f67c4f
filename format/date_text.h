// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The date and time form of a value: the display text of a value whose tag
// marks a date, a time of day or a date with time.

#include <optional>
#include <string>

#include "format/format.h"

namespace tallix {

// The text of a date/time value, or nothing when the tag is not a date/time
// tag (the caller then formats the number as decimal). A value outside the
// date range cannot be shown (ok false).
std::optional<FormattedText> FormatDateTimeValue(double value, ValueTag tag);

// The day of a serial in the locale's short date format, or its long one
// when the Long Date preference is on.
std::string FormatDate(double serial);
// The time of day of a serial in the locale's format; seconds are not shown.
std::string FormatTime(double serial);

}  // namespace tallix
