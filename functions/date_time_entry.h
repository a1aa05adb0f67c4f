// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Enter Date and Enter Time dialogs start from and what their OK
// does to the stack. The frame shows the dialogs; the rules live here.

#include "core/function_codes.h"
#include "functions/dates.h"

namespace tallix {

// The last date and time picked, kept while the program runs and never
// saved; year 0 means empty.
extern DateTimeFields g_rememberedDate;
extern DateTimeFields g_rememberedTime;

// Whether the key asks for its value in a dialog instead of running: date or
// time with no number being typed and no register prefix waiting.
bool OpensEntryDialog(FunctionCode code);

// The fields the dialog opens on: the remembered ones, filled from the clock
// when empty and from X when X holds a date (or a time).
const DateTimeFields& DateToPick();
const DateTimeFields& TimeToPick();

// What OK does before the key runs: remembers the pick, lifts as for any new
// value and puts the date (at midnight) or the time of day into X, tagged.
void EnterPickedDate(int year, int month, int day);
void EnterPickedTime(int hour, int minute);

// The twelve-hour lists: the entry ("1" to "12", from 0) that shows an hour
// of 0..23, and the hour that an entry with AM or PM names.
int TwelveHourEntry(int hour);
int HourOfDay(int twelveHourEntry, bool pm);

}  // namespace tallix
