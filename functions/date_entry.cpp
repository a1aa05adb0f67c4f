// SPDX-License-Identifier: GPL-3.0-or-later
// Typed dates (YYYY.MMDD) and times (H.MMSS) read as serials and seconds.

#include <algorithm>
#include <cmath>

#include "functions/dates.h"
#include "functions/scientific.h"
#include "numeric/rounded_arithmetic.h"

namespace tallix {

namespace {

// Years beyond the range get the serial of the first year after it, which is
// shown as "error" as any later one would be; the limit keeps the year an
// exact int.
constexpr double kFirstYearPastTheRange = 10000.0;
// Earlier years are read as the first year of the range.
constexpr double kFirstYear = 1904.0;

// The two digits after the point moved before it, with the digits after them
// as the fraction; the half unit of the last place keeps a typed 14 from
// reading as 13.99999.
double NextTwoDigits(double x) { return RoundTo14Digits(SubtractRounded(x, std::trunc(x)) * 100) + 0.0005; }

double FullYear(double year) {
    if (year < 32) return year + 2000;
    if (year < 100) return year + 1900;
    return year;
}

}  // namespace

// A month above 12 carries into the following years, as a day beyond its
// month runs on into the next month: 2005.1314 is 14 January 2006.
double EnteredDateToSerial(double x) {
    if (!std::isfinite(x)) return ErrorValue();
    const double monthDigits = NextTwoDigits(x);
    const double month = std::trunc(monthDigits);
    const double day = std::trunc(SubtractRounded(monthDigits, month) * 100);
    DateTimeFields fields{};
    fields.year = static_cast<int>(std::clamp(FullYear(std::trunc(x)), kFirstYear, kFirstYearPastTheRange));
    fields.month = static_cast<int>(std::max(month, 1.0));
    fields.day = static_cast<int>(std::max(day, 1.0));
    return DateTimeToSerial(fields);
}

// No field is limited: 25.99 is 25 hours and 99 minutes.
double EnteredTimeToSeconds(double x) {
    const double minuteDigits = NextTwoDigits(x);
    const double minutes = std::trunc(minuteDigits);
    return std::trunc(SubtractRounded(minuteDigits, minutes) * 100) + minutes * 60 + std::trunc(x) * kSecondsPerHour;
}

}  // namespace tallix
