// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The month calendar of Enter Date as a screen reader meets it: each day of
// its table named by its full date ("Sunday, 3 January 2027"), since the
// toolkit names a day only by its number, which the days of the months
// before and after repeat; the week days head the columns.

class QCalendarWidget;

namespace tallix {

// Names the calendar's month buttons and gives its table of days the dates.
void NameCalendarParts(QCalendarWidget& calendar);

}  // namespace tallix
