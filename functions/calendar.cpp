// SPDX-License-Identifier: GPL-3.0-or-later
// Serials and calendar fields in the Gregorian calendar: a leap year every
// fourth year, except the century years that 400 does not divide (2000 is a
// leap year, 2100 is not). Days are counted from the first day of 1904.

#include <algorithm>
#include <array>
#include <cstdint>

#include "functions/dates.h"

namespace tallix {

namespace {

constexpr int64_t kFirstYear = 1904;
constexpr int64_t kLastYear = 9999;
constexpr int64_t kDaysPer400Years = 146097;
constexpr int64_t kWholeSecondsPerDay = 86400;

// Division and remainder rounding toward minus infinity, so that years
// before the first and months before January still count the right way.
constexpr int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }
constexpr int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

constexpr bool IsLeapYear(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The leap days of the years before this one, counted from year 1.
constexpr int64_t LeapDaysBefore(int64_t year) {
    const int64_t previous = year - 1;
    return FloorDiv(previous, 4) - FloorDiv(previous, 100) + FloorDiv(previous, 400);
}

// The day (from the first day of 1904) that the year starts on.
constexpr int64_t YearStart(int64_t year) {
    return (year - kFirstYear) * 365 + LeapDaysBefore(year) - LeapDaysBefore(kFirstYear);
}

// The day of the year that each month starts on, in a common and in a leap
// year; the last entry closes the year.
constexpr std::array<std::array<int, 13>, 2> kMonthStart = {{
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
}};

constexpr const std::array<int, 13>& MonthStarts(int64_t year) { return kMonthStart[IsLeapYear(year) ? 1 : 0]; }

// The range ends with the last second of 9999, and every second in it is a
// whole number that a double holds exactly.
static_assert(YearStart(kLastYear + 1) * kWholeSecondsPerDay - 1 == static_cast<int64_t>(kLastSerial));
static_assert(kLastSerial < 9007199254740992.0);
static_assert(YearStart(kFirstYear + 400) == kDaysPer400Years);

// The year that the day falls in: the estimate from the mean length of a
// year is off by at most one either way.
int64_t YearOfDay(int64_t day) {
    int64_t year = kFirstYear + FloorDiv(day * 400, kDaysPer400Years);
    while (YearStart(year + 1) <= day) ++year;
    while (YearStart(year) > day) --year;
    return year;
}

}  // namespace

double DateTimeToSerial(const DateTimeFields& f) {
    const int64_t monthsFromFirst = (int64_t{f.year} - kFirstYear) * 12 + (int64_t{f.month} - 1);
    const int64_t year = kFirstYear + FloorDiv(monthsFromFirst, 12);
    const int64_t month = FloorMod(monthsFromFirst, 12) + 1;
    const int64_t day = YearStart(year) + MonthStarts(year)[static_cast<size_t>(month - 1)] + (int64_t{f.day} - 1);
    const int64_t seconds = ((day * 24 + f.hour) * 60 + f.minute) * 60 + f.second;
    return static_cast<double>(seconds);
}

DateTimeFields SplitDateTime(double serial) {
    int64_t s = 0;
    if (serial >= kLastSerial) {
        s = static_cast<int64_t>(kLastSerial);
    } else if (serial > 0) {
        s = static_cast<int64_t>(serial);
    }
    const int64_t day = s / kWholeSecondsPerDay;
    const int64_t rest = s % kWholeSecondsPerDay;
    const int64_t year = YearOfDay(day);
    const int64_t dayOfYear = day - YearStart(year);
    const std::array<int, 13>& starts = MonthStarts(year);
    // The month after the one that starts on or before the day.
    const auto next = std::upper_bound(starts.begin() + 1, starts.end(), dayOfYear);
    const int month = static_cast<int>(next - starts.begin());

    DateTimeFields f{};
    f.year = static_cast<int>(year);
    f.month = month;
    f.day = static_cast<int>(dayOfYear) - starts[static_cast<size_t>(month - 1)] + 1;
    f.hour = static_cast<int>(rest / 3600);
    f.minute = static_cast<int>(rest % 3600 / 60);
    f.second = static_cast<int>(rest % 60);
    f.dayOfWeek = static_cast<int>((day + 5) % 7);  // 1904-01-01 was a Friday
    return f;
}

}  // namespace tallix
