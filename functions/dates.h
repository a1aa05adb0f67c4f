// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Date and time arithmetic on serials in seconds since 1904-01-01 00:00.

#include <cstdint>

#include "core/function_codes.h"
#include "core/value_tags.h"

namespace tallix {

struct DateTimeFields {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
    int dayOfWeek;  // 0 Sunday
};

struct TaggedValue {
    double value;
    ValueTag tag;
};

// The last second that a date may name: 9999-12-31 23:59:59.
inline constexpr double kLastSerial = 255485145599.0;
inline constexpr double kSecondsPerDay = 86400.0;
inline constexpr double kSecondsPerHour = 3600.0;

// The serial of calendar fields (the weekday is not read). A month outside
// 1..12 carries into the years around it and a day beyond its month runs on
// into the next, so every set of fields names one second.
double DateTimeToSerial(const DateTimeFields& fields);
// The calendar fields of a serial. A serial below the range (or NaN) reads as
// its first second and one above it as its last, so the fields always form a
// valid date from 1904 to 9999.
DateTimeFields SplitDateTime(double serial);

// Hours and the sexagesimal H.MMSS form (1.2575 hours is 1.1527).
double HoursToHms(double hours);
double HmsToHours(double hms);

// A typed YYYY.MMDD as a date serial; a typed H.MMSS as seconds.
double EnteredDateToSerial(double x);
double EnteredTimeToSeconds(double x);

// The midnight that starts the day of a serial, and the seconds since it;
// the error value for a serial outside the range.
double DatePart(double x);
double TimePart(double x);
// The local date and time as a serial.
double LocalTimeSerial();

// Whether + or - on these operands is date arithmetic.
bool IsDateOperation(ValueTag yTag, ValueTag xTag);
TaggedValue DateAdd(double y, ValueTag yTag, double x, ValueTag xTag);
TaggedValue DateSubtract(double y, ValueTag yTag, double x, ValueTag xTag);
// A serial moved by a duration; the duration counts in days (or hours) unless
// its tag names a time unit.
double AddDurationDays(double serial, ValueTag durationTag, double duration);
double AddDurationHours(double serial, ValueTag durationTag, double duration);

// The date and time keys of the financial register stage (187 date, 188 time).
bool DateRegisterKey(FunctionCode code);
// →hms, →hr, →fr, fpn, dp, tp and now, for ExecuteFunction.
bool ExecuteDateFunction(FunctionCode code);

}  // namespace tallix
