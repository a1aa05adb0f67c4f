// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions/units.h"

#include <cstddef>
#include <initializer_list>

#include "core/records.h"
#include "functions/dates.h"
#include "numeric/rounded_arithmetic.h"

namespace tallix {

// Converts values between units in two ways. ScaleUnit goes through the base unit of a factor
// table, while ConvertTimeUnit walks a chain of time units using the calendar settings held in the
// registers. Both change the value in place and leave retagging to the caller.
int UnitCategory(ValueTag tag) { return static_cast<int>(TagKind(tag)); }

// From miles to kilometers, 5 becomes 5 * 1609.344 = 8046.72 meters, then 8046.72 / 1000 =
// 8.04672.
void ScaleUnit(ValueTag toTag, ValueTag fromTag, double& value) {
    const std::span<const UnitEntry> table = UnitTableOf(UnitCategory(toTag));
    if (const UnitEntry* from = FindUnitByTag(table, fromTag)) value *= from->factor;
    if (const UnitEntry* to = FindUnitByTag(table, toTag)) value /= to->factor;
}

namespace {

bool IsOneOf(ValueTag t, std::initializer_list<ValueTag> tags) {
    for (ValueTag candidate : tags) {
        if (t == candidate) return true;
    }
    return false;
}

double CalendarSetting(int n) { return g_regs.reg[static_cast<size_t>(n)]; }

// Days in one week, month or year as the calendar settings say.
double DaysPer(ValueTag unit) {
    // Any other tag falls through to the days of a year, so callers must first make sure that the
    // unit is weeks, months or years.
    switch (unit) {
    case tag::kWeeks: return CalendarSetting(reg::kDpw);
    case tag::kMonths: return CalendarSetting(reg::kDpm);
    default: return CalendarSetting(reg::kDpy);
    }
}

}  // namespace

// The value travels through days, hours and seconds in one fixed sequence of
// steps, each applying only when its condition holds; whatever pair of units
// is asked for, the steps it needs come in this order.
void ConvertTimeUnit(ValueTag to, ValueTag from, double& value) {
    using namespace tag;
    // Without this, weeks to weeks would be multiplied and divided again, and could pick up
    // rounding.
    if (from == to) return;
    const bool toLonger = IsOneOf(to, {kDays, kWeeks, kMonths, kYears});
    const bool toHoursOrLonger = to == kHours || toLonger;
    const bool toFramesOrSeconds = IsOneOf(to, {kFrames, kSeconds});
    const double hoursPerDay = CalendarSetting(reg::kHpd);
    const double framesPerSecond = CalendarSetting(reg::kFps);

    // H.MMSS digits cannot be scaled by a factor, so they become plain hours first: 1.30 turns
    // into 1.5. From here on, from names the unit that value is in now, and each step must update
    // both.
    if (from == kHms) {
        value = HmsToHours(value);
        from = kHours;
    }
    if (IsOneOf(from, {kWeeks, kMonths, kYears})) {
        value *= DaysPer(from);
        from = kDays;
    }
    // With 5 days a week and 8 hours a day, 2 weeks are now 10 days and become 80 hours; a later
    // step makes that 4800 minutes. Targets of a week or longer stay in days.
    if (from == kDays && (toFramesOrSeconds || IsOneOf(to, {kMinutes, kHours, kHms}))) {
        value *= hoursPerDay;
        from = kHours;
    }
    if (from == kFrames) {
        value /= framesPerSecond;
        from = kSeconds;
    }
    // Minutes are left out of this condition because they have their own direct step below.
    if (from == kSeconds && (to == kHms || toHoursOrLonger)) {
        value *= 0.0002777777777777778;
        from = kHours;
    }
    if (from == kMinutes && toHoursOrLonger) {
        value *= 0.016666666666666666;
        from = kHours;
    }
    if (from == kSeconds && to == kMinutes) {
        value *= 0.016666666666666666;
        from = kMinutes;
    }
    if (from == kHours && to == kMinutes) {
        value *= 60;
        from = kMinutes;
    }
    if (from == kMinutes && toFramesOrSeconds) {
        value *= 60;
        from = kSeconds;
    }
    if (from == kHours && toFramesOrSeconds) {
        value *= 3600;
        from = kSeconds;
    }
    if (from == kSeconds && to == kFrames) {
        value *= framesPerSecond;
        from = kFrames;
    }
    if (from == kHours && toLonger) {
        value /= hoursPerDay;
        from = kDays;
    }
    // Months to years also pass through days: 12 months of 30 days against a 365-day year give 360
    // / 365, about 0.986, not 1.
    if (from == kDays && IsOneOf(to, {kWeeks, kMonths, kYears})) {
        value /= DaysPer(to);
        from = to;
    }
    if (from == kHours && to == kHms) {
        value = HoursToHms(value);
        from = kHms;
    }
    // A source that no step recognizes, such as a length, arrives here unchanged and yields the
    // error value.
    if (from != to) value = ErrorValue();
}

}  // namespace tallix
