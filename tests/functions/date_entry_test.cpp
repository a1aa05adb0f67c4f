// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "functions/dates.h"

namespace tallix {
namespace {

// Checks how numbers typed as yyyy.mmdd and h.mmss become serials and seconds, and how decimal
// hours convert to h.mmss and back. Expected dates go through DateTimeToSerial, so the date tests
// compare two routes to the same serial.
double Midnight(int y, int m, int d) { return DateTimeToSerial({y, m, d, 0, 0, 0, 0}); }

struct TypedDateCase {
    const char* name;
    double typed;
    int year, month, day;
};

TEST(TypedDate, ReadsYearMonthDay) {
    // Fields overflow into the next larger one: month 13 of 2005 becomes January 2006, and 30
    // February 2005 becomes 2 March. For -5.0314 the year is 2000 - 5 = 1995 and the fraction
    // gives no month or day, so both fall back to 1.
    const TypedDateCase cases[] = {
        {"full year", 2005.0314, 2005, 3, 14},
        {"year below 32 is 20xx", 5.0314, 2005, 3, 14},
        {"year 32 to 99 is 19xx", 99.1231, 1999, 12, 31},
        {"year before the range is 1904", 1850.0101, 1904, 1, 1},
        {"the last day of 2031", 2031.1231, 2031, 12, 31},
        {"a loan's end", 2057.0103, 2057, 1, 3},
        {"no leap day in 2100 runs on", 2100.0229, 2100, 3, 1},
        {"last day of the range", 9999.1231, 9999, 12, 31},
        {"no month or day is the first", 2005, 2005, 1, 1},
        {"day beyond the month runs on", 2005.0230, 2005, 3, 2},
        {"month beyond December carries", 2005.1314, 2006, 1, 14},
        {"digits after the day are dropped", 2005.031449, 2005, 3, 14},
        {"a negative year is below 32", -5.0314, 1995, 1, 1},
    };
    for (const TypedDateCase& c : cases) {
        EXPECT_EQ(EnteredDateToSerial(c.typed), Midnight(c.year, c.month, c.day)) << c.name;
    }
}

// Dates past 9999 give serials beyond the range (shown as "error") but still
// exact ones: the year never overflows an integer on the way.
TEST(TypedDate, FarYearsStayFiniteBeyondTheRange) {
    EXPECT_EQ(EnteredDateToSerial(10000.0101), Midnight(10000, 1, 1));
    EXPECT_GT(EnteredDateToSerial(10000.0101), kLastSerial);
    // Day 32 of December runs on to 1 January 10000, just past the range.
    EXPECT_GT(EnteredDateToSerial(9999.1232), kLastSerial);
    // Huge years stop at 10000 and hugely negative ones at 1904; only infinity and NaN give
    // infinity.
    EXPECT_EQ(EnteredDateToSerial(1e300), Midnight(10000, 1, 1));
    EXPECT_EQ(EnteredDateToSerial(-1e300), Midnight(1904, 1, 1));
    EXPECT_TRUE(std::isinf(EnteredDateToSerial(std::numeric_limits<double>::infinity())));
    EXPECT_TRUE(std::isinf(EnteredDateToSerial(std::numeric_limits<double>::quiet_NaN())));
}

struct TypedTimeCase {
    const char* name;
    double typed;
    double seconds;
};

TEST(TypedTime, ReadsHoursMinutesSeconds) {
    // 13.453 reads as 13:45:30 because the missing last digit counts as 0. 25.99 is 25 hours and
    // 99 minutes, 95940 seconds.
    const TypedTimeCase cases[] = {
        {"seconds kept though not shown", 13.453, 13 * 3600 + 45 * 60 + 30},
        {"whole hours", 23.00, 23 * 3600},
        {"no field is limited", 25.99, 25 * 3600 + 99 * 60},
        {"seconds' fraction dropped", 1.30455, 1 * 3600 + 30 * 60 + 45},
    };
    for (const TypedTimeCase& c : cases) {
        EXPECT_EQ(EnteredTimeToSeconds(c.typed), c.seconds) << c.name;
    }
}

struct HmsCase {
    const char* name;
    double hours;
    double hms;
};

// Both directions, read to 12 digits as the display shows them.
TEST(Sexagesimal, HoursAndHmsBothWays) {
    // 1.2575 hours is 1 hour and 15.45 minutes, so 15 minutes 27 seconds, written 1.1527.
    const HmsCase cases[] = {
        {"an hour and a half", 1.5, 1.3}, {"minutes and seconds", 1.2575, 1.1527},
        {"with seconds", 1.5125, 1.3045}, {"one second", 1.0 / 3600, 0.0001},
        {"negative", -1.5, -1.3},
    };
    for (const HmsCase& c : cases) {
        EXPECT_NEAR(HoursToHms(c.hours), c.hms, 1e-12) << c.name;
        EXPECT_NEAR(HmsToHours(c.hms), c.hours, 1e-12) << c.name;
    }
}

}  // namespace
}  // namespace tallix
