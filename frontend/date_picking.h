// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Enter Date and Enter Time dialogs offer when a host picks a date
// or a time (FrameHost::PickDate, PickTime).

#include "functions/dates.h"  // DateTimeFields

namespace tallix {

// The first and the last day a date can name.
DateTimeFields FirstPickableDay();
DateTimeFields LastPickableDay();

// The twelve-hour lists: the entry ("1" to "12", from 0) that shows an hour
// of 0..23, and the hour that an entry with AM or PM names.
int TwelveHourEntryOf(int hour);
int HourOfTwelveHourEntry(int entry, bool pm);

}  // namespace tallix
