// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "functions/dates.h"
#include "tests/support/civil_calendar.h"

namespace tallix {
namespace {

namespace chr = std::chrono;

using testing::SecondsSince1904;

constexpr chr::sys_days kLastDay = chr::sys_days{chr::year{9999} / 12 / 31};

// Every day of the range, from 1904 through the century years 2100, 2200 and
// 2300 (no leap years) and 2400 (one) to the end of 9999, both ways against
// the civil calendar of the standard library.
TEST(Calendar, EveryDayOfTheRangeRoundTrips) {
    for (chr::sys_days day = testing::kSerialEpoch; day <= kLastDay; day += chr::days{1}) {
        const chr::year_month_day ymd{day};
        const int y = static_cast<int>(ymd.year());
        const int m = static_cast<int>(static_cast<unsigned>(ymd.month()));
        const int d = static_cast<int>(static_cast<unsigned>(ymd.day()));
        const double midnight = SecondsSince1904(day);
        ASSERT_EQ(DateTimeToSerial({y, m, d, 0, 0, 0, 0}), midnight) << y << '-' << m << '-' << d;

        // The last second of the day still belongs to it.
        const DateTimeFields f = SplitDateTime(midnight + 86399);
        ASSERT_EQ(f.year, y) << midnight;
        ASSERT_EQ(f.month, m) << midnight;
        ASSERT_EQ(f.day, d) << midnight;
        ASSERT_EQ(f.hour, 23);
        ASSERT_EQ(f.minute, 59);
        ASSERT_EQ(f.second, 59);
        ASSERT_EQ(f.dayOfWeek, static_cast<int>(chr::weekday{day}.c_encoding())) << midnight;
    }
}

// The range ends on the last second of 9999, and the seconds up there are
// still told apart one by one.
TEST(Calendar, TheRangeEndsWith9999) {
    EXPECT_EQ(kLastSerial, SecondsSince1904(kLastDay) + 86399);
    EXPECT_EQ(SplitDateTime(kLastSerial - 1).second, 58);
    EXPECT_EQ(SplitDateTime(kLastSerial - 0.5).second, 58);
}

TEST(Calendar, TimeOfDayFields) {
    const double serial = DateTimeToSerial({2005, 3, 14, 13, 45, 30, 0});
    const DateTimeFields f = SplitDateTime(serial + 0.75);  // a fraction of a second is dropped
    EXPECT_EQ(f.hour, 13);
    EXPECT_EQ(f.minute, 45);
    EXPECT_EQ(f.second, 30);
    EXPECT_EQ(f.dayOfWeek, 1);  // a Monday
}

struct SplitCase {
    const char* name;
    double serial;
    int year, month, day, hour;
};

// Serials outside the range read as its nearest end, never as a wrapped or
// undefined integer.
TEST(Calendar, SplitOutsideTheRangeGivesADateInIt) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const SplitCase cases[] = {
        {"first second", 0, 1904, 1, 1, 0},
        {"last second", kLastSerial, 9999, 12, 31, 23},
        {"beyond 32 bits", 1e10, 2220, 11, 19, 17},
        {"negative", -1, 1904, 1, 1, 0},
        {"hugely negative", -1e300, 1904, 1, 1, 0},
        {"minus infinity", -kInf, 1904, 1, 1, 0},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 1904, 1, 1, 0},
        {"just above", kLastSerial + 0.5, 9999, 12, 31, 23},
        {"far beyond", 1e15, 9999, 12, 31, 23},
        {"infinity", kInf, 9999, 12, 31, 23},
    };
    for (const SplitCase& c : cases) {
        const DateTimeFields f = SplitDateTime(c.serial);
        EXPECT_EQ(f.year, c.year) << c.name;
        EXPECT_EQ(f.month, c.month) << c.name;
        EXPECT_EQ(f.day, c.day) << c.name;
        EXPECT_EQ(f.hour, c.hour) << c.name;
    }
}

struct CarryCase {
    const char* name;
    DateTimeFields fields;
    DateTimeFields same;
};

// Fields beyond their usual range carry into the next larger one instead of
// reading past the month table.
TEST(Calendar, FieldsOutOfTheirRangeCarry) {
    const CarryCase cases[] = {
        {"month 13", {2005, 13, 14, 0, 0, 0, 0}, {2006, 1, 14, 0, 0, 0, 0}},
        {"month 99", {2005, 99, 1, 0, 0, 0, 0}, {2013, 3, 1, 0, 0, 0, 0}},
        {"month 0", {2005, 0, 1, 0, 0, 0, 0}, {2004, 12, 1, 0, 0, 0, 0}},
        {"day 30 of February", {2005, 2, 30, 0, 0, 0, 0}, {2005, 3, 2, 0, 0, 0, 0}},
        {"day 29 of a leap February", {2004, 2, 29, 0, 0, 0, 0}, {2004, 2, 29, 0, 0, 0, 0}},
        {"hour 25", {2005, 3, 14, 25, 0, 0, 0}, {2005, 3, 15, 1, 0, 0, 0}},
    };
    for (const CarryCase& c : cases) {
        EXPECT_EQ(DateTimeToSerial(c.fields), DateTimeToSerial(c.same)) << c.name;
    }
}

TEST(Calendar, YearsBeforeTheFirstCountBackwards) {
    EXPECT_EQ(DateTimeToSerial({1903, 12, 31, 0, 0, 0, 0}), -86400);
    // 1900, a century year, had no 29 February.
    EXPECT_EQ(DateTimeToSerial({1900, 1, 1, 0, 0, 0, 0}), -1460.0 * 86400);
    // The extremes of the fields stay exact and defined.
    EXPECT_LT(DateTimeToSerial({std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), 1, 0, 0, 0, 0}), 0);
    EXPECT_GT(DateTimeToSerial({std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
                                std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 0, 0, 0}),
              kLastSerial);
}

}  // namespace
}  // namespace tallix
