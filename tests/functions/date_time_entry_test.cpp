// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "functions/date_time_entry.h"

namespace tallix {
namespace {

struct TwelveHourCase {
    int hour;
    int entry;  // 0 is "1", 11 is "12"
    bool pm;
};

// Midnight is 12 AM and noon 12 PM, both ways.
TEST(TwelveHourClock, EntriesAndHoursAgree) {
    const TwelveHourCase cases[] = {{0, 11, false}, {1, 0, false}, {11, 10, false},
                                    {12, 11, true}, {13, 0, true}, {23, 10, true}};
    for (const TwelveHourCase& c : cases) {
        EXPECT_EQ(TwelveHourEntry(c.hour), c.entry) << c.hour;
        EXPECT_EQ(HourOfDay(c.entry, c.pm), c.hour) << c.hour;
    }
}

}  // namespace
}  // namespace tallix
