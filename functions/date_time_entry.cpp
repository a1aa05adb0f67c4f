// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions/date_time_entry.h"

#include "core/records.h"
#include "core/stack.h"

namespace tallix {

DateTimeFields g_rememberedDate{};
DateTimeFields g_rememberedTime{};

namespace {

constexpr int kHoursPerHalfDay = 12;

// The clock's fields when nothing is remembered yet; X's when X holds one of
// the tags the dialog reads.
const DateTimeFields& Offer(DateTimeFields& remembered, ValueTag ownTag) {
    if (remembered.year == 0) remembered = SplitDateTime(LocalTimeSerial());
    if (XTag() == ownTag || XTag() == tag::kDateTime) remembered = SplitDateTime(X());
    return remembered;
}

void PlaceInX(double value, ValueTag t) {
    LiftForNewValue();
    SetX(value);
    SetXTag(t);
}

}  // namespace

bool OpensEntryDialog(FunctionCode code) {
    return (code == code::kDate || code == code::kTime) && !Entering() && g_calc.pendingPrefix == kNoFunction;
}

const DateTimeFields& DateToPick() { return Offer(g_rememberedDate, tag::kDate); }
const DateTimeFields& TimeToPick() { return Offer(g_rememberedTime, tag::kTime); }

void EnterPickedDate(int year, int month, int day) {
    g_rememberedDate.year = year;
    g_rememberedDate.month = month;
    g_rememberedDate.day = day;
    g_rememberedDate.hour = g_rememberedDate.minute = g_rememberedDate.second = 0;
    PlaceInX(DateTimeToSerial(g_rememberedDate), tag::kDate);
}

// The record is emptied so that the next opening starts from the clock again.
void EnterPickedTime(int hour, int minute) {
    g_rememberedTime = {};
    g_rememberedTime.hour = hour;
    g_rememberedTime.minute = minute;
    PlaceInX(hour * kSecondsPerHour + minute * 60.0, tag::kTime);
}

// Midnight and noon both show as "12".
int TwelveHourEntry(int hour) { return (hour % kHoursPerHalfDay + kHoursPerHalfDay - 1) % kHoursPerHalfDay; }

int HourOfDay(int twelveHourEntry, bool pm) {
    return (twelveHourEntry + 1) % kHoursPerHalfDay + (pm ? kHoursPerHalfDay : 0);
}

}  // namespace tallix
