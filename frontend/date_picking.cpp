// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/date_picking.h"

#include "functions/date_time_entry.h"

namespace tallix {

// Answers a date or time dialog's questions by calling the shared date functions; pickable days
// run from serial 0 to kLastSerial.
DateTimeFields FirstPickableDay() { return SplitDateTime(0); }
DateTimeFields LastPickableDay() { return SplitDateTime(kLastSerial); }

int TwelveHourEntryOf(int hour) { return TwelveHourEntry(hour); }
int HourOfTwelveHourEntry(int entry, bool pm) { return HourOfDay(entry, pm); }

}  // namespace tallix
