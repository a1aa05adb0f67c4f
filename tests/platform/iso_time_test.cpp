// SPDX-License-Identifier: GPL-3.0-or-later
// The key times of the tape as text: every valid time reads back as itself,
// and a text that is no date and time of the calendar reads as none.

#include <gtest/gtest.h>

#include <chrono>

#include "platform/civil_time.h"

namespace tallix::platform {
namespace {

TEST(IsoTime, ValidTimesReadBackAsThemselves) {
    for (const char* text : {"2027-01-03T09:41:07", "0001-01-01T00:00:00", "0987-12-31T23:59:59", "2024-02-29T12:00:00",
                             "2000-02-29T00:00:01"}) {
        const std::optional<CivilTime> time = ParseIsoTime(text);
        ASSERT_TRUE(time) << text;
        EXPECT_EQ(IsoTimeText(*time), text);
    }
    EXPECT_EQ(ParseIsoTime("2027-01-03T09:41:07"), (CivilTime{2027, 1, 3, 9, 41, 7}));
}

TEST(IsoTime, TextsThatAreNoTimeOfTheCalendarReadAsNone) {
    for (const char* text :
         {"", "2027-01-03", "2027-01-03 09:41:07", "2027-1-03T09:41:07", "2027-01-03T09:41:07Z", "2027-13-01T00:00:00",
          "2027-00-01T00:00:00", "2027-01-00T00:00:00", "2027-04-31T00:00:00", "2027-01-03T24:00:00",
          "2027-01-03T09:60:00", "2027-01-03T09:41:60", "0000-01-01T00:00:00", "+027-01-03T09:41:07"}) {
        EXPECT_FALSE(ParseIsoTime(text)) << text;
    }
}

// Every day of four centuries, leap days by the C++ calendar.
TEST(IsoTime, TheLastDayOfEveryMonthFollowsTheCalendar) {
    using namespace std::chrono;
    for (int y = 1900; y < 2300; ++y) {
        for (unsigned m = 1; m <= 12; ++m) {
            const unsigned last =
                static_cast<unsigned>(year_month_day_last(year(y) / month(m) / std::chrono::last).day());
            EXPECT_TRUE(ParseIsoTime(IsoTimeText({y, static_cast<int>(m), static_cast<int>(last), 0, 0, 0})));
            EXPECT_FALSE(ParseIsoTime(IsoTimeText({y, static_cast<int>(m), static_cast<int>(last) + 1, 0, 0, 0})));
        }
    }
}

}  // namespace
}  // namespace tallix::platform
