// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "functions/dates.h"
#include "platform/clock.h"
#include "tests/support/engine_fixture.h"

namespace tallix {
namespace {

using testing::EngineTest;

// Puts a value and its tag into X, presses a date, time or conversion key, and checks the new
// value and tag, the last X and the register that remembers the date or time. Date serials count
// seconds, so a time of day is the seconds since midnight: 49530 is 13:45:30, and added to a
// midnight it gives that moment of the day. The clock is fixed for each test, so the now key has
// an exact result.
double Midnight(int y, int m, int d) { return DateTimeToSerial({y, m, d, 0, 0, 0, 0}); }

class DateKeys : public EngineTest {
protected:
    // The fixed time is global platform state. TearDown hands the clock back, or later tests would
    // go on reading 17:55:03.
    void SetUp() override {
        EngineTest::SetUp();
        platform::FixLocalTime({2026, 12, 18, 17, 55, 3});
    }
    void TearDown() override { platform::UseSystemClock(); }

    // Nothing is typed here, so no entry is open and the date and time keys label X instead of
    // converting it from YYYY.MMDD.
    static void PlaceX(double value, ValueTag t) {
        SetX(value);
        SetXTag(t);
    }
    static double Reg(int n) { return g_regs.reg[static_cast<size_t>(n)]; }
};

// Without a typed number the keys label X as it is and keep it as the last
// date or time.
TEST_F(DateKeys, DateAndTimeLabelX) {
    PlaceX(Midnight(2005, 3, 14), kPlainNumber);
    ASSERT_TRUE(Keys({code::kDate}));
    EXPECT_EQ(X(), Midnight(2005, 3, 14));
    EXPECT_EQ(XTag(), tag::kDate);
    EXPECT_EQ(Reg(reg::kDate), X());
    EXPECT_TRUE(g_regDirty);

    PlaceX(49530, tag::kDays);
    ASSERT_TRUE(Keys({code::kTime}));
    EXPECT_EQ(X(), 49530);
    EXPECT_EQ(XTag(), tag::kTime);
    EXPECT_EQ(Reg(reg::kTime), 49530);
}

// The enabled lift is what pushes 7 into Y. The time part is then taken from the serial that now
// left in X: 61200 + 3300 + 3 = 64503 seconds.
TEST_F(DateKeys, NowReadsTheClock) {
    const double now = DateTimeToSerial({2026, 12, 18, 17, 55, 3, 0});
    PlaceX(7, kPlainNumber);
    SetEntryFlag(entry_flag::kLiftEnabled, true);
    ASSERT_TRUE(Keys({code::kNow}));
    EXPECT_EQ(Y(), 7);
    EXPECT_EQ(X(), now);
    EXPECT_EQ(XTag(), tag::kDateTime);
    EXPECT_EQ(Reg(reg::kNow), now);

    ASSERT_TRUE(Keys({code::kTimePartKey}));
    EXPECT_EQ(X(), 17 * 3600 + 55 * 60 + 3);
    EXPECT_EQ(XTag(), tag::kTime);
}

struct ConversionCase {
    const char* name;
    FunctionCode key;
    double x;
    ValueTag xTag;
    double result;
    ValueTag resultTag;
};

// Worked cases: 1.3045 in h.mmss is 1 + 30/60 + 45/3600 = 1.5125 hours; 2700 frames at 30 per
// second are 90 seconds, written 0.0130; half a year is 6 months and half a week 3.5 days.
TEST_F(DateKeys, ConversionsSaveLastX) {
    const double march14 = Midnight(2005, 3, 14);
    const ConversionCase cases[] = {
        {"days to h.mmss", code::kToHms, 0.5, tag::kDays, 12, tag::kHms},
        {"h.mmss stays h.mmss", code::kToHms, 1.3045, tag::kHms, 1.3045, tag::kHms},
        {"frames to h.mmss", code::kToHms, 30 * 90, tag::kFrames, 0.0130, tag::kHms},
        {"a tag does not matter to hours", code::kToHr, 1.3045, tag::kDays, 1.5125, tag::kHours},
        {"frames from h.mmss whatever its tag", code::kToFrames, 0.0001, tag::kMinutes, 30, tag::kFrames},
        {"date part", code::kDatePartKey, march14 + 49530, tag::kDateTime, march14, tag::kDate},
        {"time part", code::kTimePartKey, march14 + 49530, tag::kDate, 49530, tag::kTime},
        {"date part beyond the range", code::kDatePartKey, kLastSerial + 1, tag::kDate, HUGE_VAL, tag::kDate},
        {"fraction of years in months", code::kFpn, 2.5, tag::kYears, 6, tag::kMonths},
        {"fraction of weeks in days", code::kFpn, 1.5, tag::kWeeks, 3.5, tag::kDays},
        {"fraction of seconds in frames", code::kFpn, 10.5, tag::kSeconds, 15, tag::kFrames},
        {"frames keep their unit", code::kFpn, 10.5, tag::kFrames, 0.5, tag::kFrames},
        {"h.mmss keeps its unit", code::kFpn, 1.3045, tag::kHms, 0.3045, tag::kHms},
    };
    for (const ConversionCase& c : cases) {
        ResetAllRecords();
        PlaceX(c.x, c.xTag);
        ASSERT_TRUE(Keys({c.key})) << c.name;
        // The difference of two infinities is NaN, which no tolerance covers, so the out-of-range
        // case is tested for infinity itself. Its operand is still saved as last X.
        if (std::isinf(c.result)) {
            EXPECT_TRUE(std::isinf(X())) << c.name;
        } else {
            EXPECT_NEAR(X(), c.result, 1e-9) << c.name;
        }
        EXPECT_EQ(XTag(), c.resultTag) << c.name;
        EXPECT_EQ(g_calc.lastX, c.x) << c.name;
        EXPECT_EQ(g_calc.lastXTag, c.xTag) << c.name;
    }
}

// A value of the wrong kind does not make the key return false: it is accepted and leaves an
// infinite X with a plain tag. Unlike a conversion, it does not save 2.5 as last X.
TEST_F(DateKeys, PartsNeedTheirKindOfValue) {
    const struct {
        FunctionCode key;
        ValueTag wrongTag;
    } cases[] = {
        {code::kDatePartKey, tag::kDays},
        {code::kTimePartKey, kPlainNumber},
        {code::kFpn, tag::kDate},
        {code::kFpn, kPlainNumber},
    };
    for (const auto& c : cases) {
        ResetAllRecords();
        PlaceX(2.5, c.wrongTag);
        ASSERT_TRUE(Keys({c.key})) << c.key;
        EXPECT_TRUE(std::isinf(X())) << c.key;
        EXPECT_EQ(XTag(), kPlainNumber) << c.key;
        EXPECT_EQ(g_calc.lastX, 0) << c.key;
    }
}

}  // namespace
}  // namespace tallix
