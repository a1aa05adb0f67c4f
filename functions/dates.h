#pragma once
// Date and time arithmetic on serials in seconds since 1904-01-01 00:00.

#include <cstdint>

#include "engine/function_codes.h"
#include "engine/value_tags.h"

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

double DateTimeToSerial(const DateTimeFields& fields);
DateTimeFields SplitDateTime(double serial);
// Hours and the sexagesimal H.MMSS form, both ways.
double HoursToHms(double x);
double HmsToHours(double x);
double EnteredDateToSerial(double x);
double EnteredTimeToSeconds(double x);
double DatePart(double x);
double TimePart(double x);
// The local date and time as a serial.
double LocalTimeSerial();
bool IsDateOperation(ValueTag yTag, ValueTag xTag);
TaggedValue DateAdd(double y, ValueTag yTag, double x, ValueTag xTag);
TaggedValue DateSubtract(double y, ValueTag yTag, double x, ValueTag xTag);

// The date and time keys of the financial register stage (187 date, 188 time).
bool DateRegisterKey(FunctionCode code);
// →hms, →hr, →fr, fpn, dp, tp and now, for ExecuteFunction.
bool ExecuteDateFunction(FunctionCode code);

}  // namespace tallix
