// SPDX-License-Identifier: GPL-3.0-or-later
// + and - on dates, times of day and durations, and the parts of a serial.

#include "functions/dates.h"
#include "functions/units.h"
#include "numeric/rounded_arithmetic.h"

namespace tallix {

namespace {

bool IsDateOrTime(ValueTag t) { return UnitCategory(t) == static_cast<int>(UnitKind::DateTime); }
bool IsTimeUnit(ValueTag t) { return UnitCategory(t) == static_cast<int>(UnitKind::TimeUnit); }
bool InDateRange(double x) { return x >= 0 && x <= kLastSerial; }

// The duration in seconds. Its unit is its own tag when that is a time unit
// and otherwise the unit the operation implies. The constant time factors
// apply here, not the calendar settings: a year added to a date is always
// 365.25 days.
double DurationSeconds(ValueTag durationTag, double duration, ValueTag impliedUnit) {
    ValueTag unit = IsTimeUnit(durationTag) ? durationTag : impliedUnit;
    if (unit == tag::kHms) {
        duration = HmsToHours(duration);
        unit = tag::kHours;
    }
    if (unit != tag::kSeconds) ScaleUnit(tag::kSeconds, unit, duration);
    return duration;
}

}  // namespace

double AddDurationDays(double serial, ValueTag durationTag, double duration) {
    return serial + DurationSeconds(durationTag, duration, tag::kDays);
}

double AddDurationHours(double serial, ValueTag durationTag, double duration) {
    return serial + DurationSeconds(durationTag, duration, tag::kHours);
}

double DatePart(double x) {
    if (!InDateRange(x)) return ErrorValue();
    DateTimeFields fields = SplitDateTime(x);
    fields.hour = fields.minute = fields.second = 0;
    return DateTimeToSerial(fields);
}

double TimePart(double x) {
    if (!InDateRange(x)) return ErrorValue();
    const DateTimeFields fields = SplitDateTime(x);
    return fields.minute * 60 + fields.hour * 3600 + fields.second;
}

bool IsDateOperation(ValueTag yTag, ValueTag xTag) { return IsDateOrTime(yTag) || IsDateOrTime(xTag); }

TaggedValue DateAdd(double y, ValueTag yTag, double x, ValueTag xTag) {
    TaggedValue sum{};
    if (IsDateOrTime(yTag) && IsDateOrTime(xTag)) {
        const bool dateAndTime =
            (yTag == tag::kDate && xTag == tag::kTime) || (yTag == tag::kTime && xTag == tag::kDate);
        if (!dateAndTime) return {ErrorValue(), kPlainNumber};
        sum = {y + x, tag::kDateTime};
    } else {
        const bool serialInY = IsDateOrTime(yTag);
        const double serial = serialInY ? y : x;
        const ValueTag serialTag = serialInY ? yTag : xTag;
        const double duration = serialInY ? x : y;
        const ValueTag durationTag = serialInY ? xTag : yTag;
        if (serialTag == tag::kTime) {
            sum = {AddDurationHours(serial, durationTag, duration), tag::kTime};
        } else {
            sum = {AddDurationDays(serial, durationTag, duration), serialTag};
        }
    }
    if (sum.value > kLastSerial) sum.value = ErrorValue();
    return sum;
}

TaggedValue DateSubtract(double y, ValueTag yTag, double x, ValueTag xTag) {
    TaggedValue difference{};
    if (IsDateOrTime(yTag) && IsDateOrTime(xTag)) {
        if (xTag == tag::kDate && (yTag == tag::kDate || yTag == tag::kDateTime)) {
            difference = {(y - x) / kSecondsPerDay, tag::kDays};
        } else if (xTag == yTag) {
            difference = {(y - x) / kSecondsPerHour, tag::kHours};
        } else {
            return {ErrorValue(), kPlainNumber};
        }
    } else if (yTag == tag::kDate) {
        // A date less a duration is the midnight that starts the day reached.
        difference = {DatePart(AddDurationDays(y, xTag, -x)), tag::kDate};
    } else if (yTag == tag::kTime) {
        difference = {AddDurationHours(y, xTag, -x), tag::kTime};
    } else if (yTag == tag::kDateTime) {
        difference = {AddDurationDays(y, xTag, -x), tag::kDateTime};
    } else {
        return {ErrorValue(), kPlainNumber};
    }
    if (IsDateOrTime(difference.tag) && difference.value < 0) difference.value = ErrorValue();
    return difference;
}

}  // namespace tallix
