// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "core/records.h"
#include "functions/dates.h"
#include "functions/unit_tags.h"
#include "tests/support/civil_calendar.h"

namespace tallix {
namespace {

using testing::CivilMidnight;

// Runs tables of additions and subtractions on dates, times and durations through DateAdd and
// DateSubtract, and checks both the value and the tag that come back. Points in time are serials
// in seconds, with 0 as the first date, so a day adds 86400. A row hands its two operands with
// their tags to one of the two functions. The remaining tests cover IsDateOperation, which the
// first table also requires of its own rows, and the split of a serial by DatePart and TimePart.
double Midnight(int y, int m, int d) { return DateTimeToSerial({y, m, d, 0, 0, 0, 0}); }

// The two dates are 72 days apart, as 2005 has no leap day: 30 days left in January after the 1st,
// 28 in February and 14 in March.
const double kMarch14 = Midnight(2005, 3, 14);
const double kJanuary1 = Midnight(2005, 1, 1);
constexpr double kError = HUGE_VAL;

// The tag decides how the value is read: 1.30 is 1 h 30 min under tag::kHms and 2 is fourteen days
// under tag::kWeeks. A plain number counts days beside a date but hours beside a time.
struct Operand {
    double value;
    ValueTag tag;
};

// Y is the left operand, so a subtraction row means y less x, the order in which the loops pass
// them.
struct DateOpCase {
    const char* name;
    bool add;
    Operand y;
    Operand x;
    // The tag is compared for errors too: a pairing without a meaning gives kPlainNumber, while a
    // result outside the range keeps the tag it would have had.
    TaggedValue result;
};

class DateArithmetic : public ::testing::Test {
protected:
    // The calendar settings are registers; durations must not depend on them.
    void SetUp() override { SetRegisterDefaults(); }
};

TEST_F(DateArithmetic, AddAndSubtract) {
    // A tagged duration keeps its fraction, but a plain count on a date leaves a midnight: a year
    // of 365.25 days ends at 06:00, yet 0.5 off 14 March gives 13 March 00:00, not noon. 49530 is
    // 13:45:30 in seconds. A time may pass 24 hours, so 23:00 plus 2 is 90000, but going below 0
    // is an error.
    const DateOpCase cases[] = {
        {"date less date is days", false, {kMarch14, tag::kDate}, {kJanuary1, tag::kDate}, {72, tag::kDays}},
        {"date plus plain days", true, {kJanuary1, tag::kDate}, {72, kPlainNumber}, {kMarch14, tag::kDate}},
        {"plain days plus date", true, {72, kPlainNumber}, {kJanuary1, tag::kDate}, {kMarch14, tag::kDate}},
        {"date plus weeks", true, {kJanuary1, tag::kDate}, {2, tag::kWeeks}, {Midnight(2005, 1, 15), tag::kDate}},
        {"date plus a year is 365.25 days",
         true,
         {kJanuary1, tag::kDate},
         {1, tag::kYears},
         {Midnight(2006, 1, 1) + 6 * 3600, tag::kDate}},
        {"date plus h.mmss", true, {kJanuary1, tag::kDate}, {1.30, tag::kHms}, {kJanuary1 + 5400, tag::kDate}},
        {"a length counts as days",
         true,
         {kJanuary1, tag::kDate},
         {1, unit_tag::kMeters},
         {kJanuary1 + 86400, tag::kDate}},
        {"date plus time is dt", true, {kMarch14, tag::kDate}, {49530, tag::kTime}, {kMarch14 + 49530, tag::kDateTime}},
        {"time plus date is dt", true, {49530, tag::kTime}, {kMarch14, tag::kDate}, {kMarch14 + 49530, tag::kDateTime}},
        {"date plus date", true, {kMarch14, tag::kDate}, {kJanuary1, tag::kDate}, {kError, kPlainNumber}},
        {"dt plus time", true, {kMarch14, tag::kDateTime}, {60, tag::kTime}, {kError, kPlainNumber}},
        {"time plus plain hours, not wrapped", true, {23 * 3600, tag::kTime}, {2, kPlainNumber}, {90000, tag::kTime}},
        {"time plus minutes", true, {3600, tag::kTime}, {30, tag::kMinutes}, {5400, tag::kTime}},
        {"dt plus plain days",
         true,
         {kJanuary1 + 60, tag::kDateTime},
         {1, kPlainNumber},
         {kJanuary1 + 86460, tag::kDateTime}},
        {"beyond the range", true, {kLastSerial, tag::kDate}, {1, tag::kSeconds}, {kError, tag::kDate}},
        {"plain less date", false, {5, kPlainNumber}, {kJanuary1, tag::kDate}, {kError, kPlainNumber}},
        {"date less half a day is the previous midnight",
         false,
         {kMarch14, tag::kDate},
         {0.5, kPlainNumber},
         {Midnight(2005, 3, 13), tag::kDate}},
        {"date less days", false, {kMarch14, tag::kDate}, {72, tag::kDays}, {kJanuary1, tag::kDate}},
        {"time less time is hours", false, {7200, tag::kTime}, {1800, tag::kTime}, {1.5, tag::kHours}},
        {"dt less dt is hours", false, {kMarch14 + 7200, tag::kDateTime}, {kMarch14, tag::kDateTime}, {2, tag::kHours}},
        {"dt less date is days", false, {kMarch14 + 43200, tag::kDateTime}, {kMarch14, tag::kDate}, {0.5, tag::kDays}},
        {"date less dt", false, {kMarch14, tag::kDate}, {kMarch14, tag::kDateTime}, {kError, kPlainNumber}},
        {"time less date", false, {3600, tag::kTime}, {kMarch14, tag::kDate}, {kError, kPlainNumber}},
        {"time less hours below midnight", false, {3600, tag::kTime}, {2, kPlainNumber}, {kError, tag::kTime}},
        {"dt less seconds", false, {kMarch14, tag::kDateTime}, {30, tag::kSeconds}, {kMarch14 - 30, tag::kDateTime}},
        {"first date less a day", false, {0, tag::kDate}, {1, kPlainNumber}, {kError, tag::kDate}},
    };
    for (const DateOpCase& c : cases) {
        ASSERT_TRUE(IsDateOperation(c.y.tag, c.x.tag)) << c.name;
        const TaggedValue r = c.add ? DateAdd(c.y.value, c.y.tag, c.x.value, c.x.tag)
                                    : DateSubtract(c.y.value, c.y.tag, c.x.value, c.x.tag);
        EXPECT_EQ(r.tag, c.result.tag) << c.name;
        // Infinity less infinity is NaN, so an expected error can't be compared by a tolerance.
        if (std::isinf(c.result.value)) {
            EXPECT_TRUE(std::isinf(r.value)) << c.name;
        } else {
            // 1.30 has no exact binary form, so seconds worked out from it may carry a small
            // rounding error.
            EXPECT_NEAR(r.value, c.result.value, 1e-6) << c.name;
        }
    }
}

// Past 2031, over the century years and up to the end of 9999.
TEST_F(DateArithmetic, AcrossTheWholeRange) {
    // From 3 January 2027 to the same day in 2057 is 30 * 365 + 8 leap days = 10958 days, while 30
    // years of 365.25 days are 10957.5, which ends half a day earlier, at noon on 2 January. The
    // last valid second is 23:59:59 on 31 December 9999, so 86399 seconds after that midnight is
    // still in range.
    const DateOpCase cases[] = {
        {"into 2032",
         true,
         {CivilMidnight(2031, 12, 31), tag::kDate},
         {1, kPlainNumber},
         {CivilMidnight(2032, 1, 1), tag::kDate}},
        {"2000 has a 29 February",
         true,
         {CivilMidnight(2000, 2, 28), tag::kDate},
         {1, kPlainNumber},
         {CivilMidnight(2000, 2, 29), tag::kDate}},
        {"2100 has none",
         true,
         {CivilMidnight(2100, 2, 28), tag::kDate},
         {1, kPlainNumber},
         {CivilMidnight(2100, 3, 1), tag::kDate}},
        {"nor has 2200",
         false,
         {CivilMidnight(2200, 3, 1), tag::kDate},
         {1, tag::kDays},
         {CivilMidnight(2200, 2, 28), tag::kDate}},
        {"2400 has one",
         true,
         {CivilMidnight(2400, 2, 28), tag::kDate},
         {1, kPlainNumber},
         {CivilMidnight(2400, 2, 29), tag::kDate}},
        {"the days of a 30-year loan",
         false,
         {CivilMidnight(2057, 1, 3), tag::kDate},
         {CivilMidnight(2027, 1, 3), tag::kDate},
         {10958, tag::kDays}},
        {"30 years of 365.25 days",
         true,
         {CivilMidnight(2027, 1, 3), tag::kDate},
         {30, tag::kYears},
         {CivilMidnight(2057, 1, 2) + 12 * 3600, tag::kDate}},
        {"back over a century year",
         false,
         {CivilMidnight(2100, 3, 1), tag::kDate},
         {CivilMidnight(2100, 2, 28), tag::kDate},
         {1, tag::kDays}},
        {"the last day",
         true,
         {CivilMidnight(9999, 12, 30), tag::kDate},
         {1, kPlainNumber},
         {CivilMidnight(9999, 12, 31), tag::kDate}},
        {"the last second",
         true,
         {CivilMidnight(9999, 12, 31), tag::kDate},
         {86399, tag::kSeconds},
         {kLastSerial, tag::kDate}},
        {"a day past the last",
         true,
         {CivilMidnight(9999, 12, 31), tag::kDate},
         {1, kPlainNumber},
         {kError, tag::kDate}},
        {"an hour past the last",
         true,
         {CivilMidnight(9999, 12, 31) + 23 * 3600, tag::kDateTime},
         {1, tag::kHours},
         {kError, tag::kDateTime}},
        {"the whole range in days",
         false,
         {CivilMidnight(9999, 12, 31), tag::kDate},
         {0, tag::kDate},
         {CivilMidnight(9999, 12, 31) / 86400, tag::kDays}},
    };
    for (const DateOpCase& c : cases) {
        const TaggedValue r = c.add ? DateAdd(c.y.value, c.y.tag, c.x.value, c.x.tag)
                                    : DateSubtract(c.y.value, c.y.tag, c.x.value, c.x.tag);
        EXPECT_EQ(r.tag, c.result.tag) << c.name;
        // Exact comparison works here because the finite results are whole numbers that a double
        // holds exactly, and equal infinities compare equal, so errors need no branch of their
        // own.
        EXPECT_EQ(r.value, c.result.value) << c.name;
    }
    const double afternoon = CivilMidnight(9999, 12, 31) + 49530;
    EXPECT_EQ(DatePart(afternoon), CivilMidnight(9999, 12, 31));
    EXPECT_EQ(TimePart(afternoon), 49530);
    EXPECT_EQ(DatePart(CivilMidnight(2100, 3, 1) + 3600), CivilMidnight(2100, 3, 1));
}

TEST_F(DateArithmetic, OnlyDatesAndTimesMakeADateOperation) {
    EXPECT_FALSE(IsDateOperation(kPlainNumber, kPlainNumber));
    // Two durations are no date operation, even though both carry tags.
    EXPECT_FALSE(IsDateOperation(tag::kDays, tag::kHms));
    // One date or time is enough, and it may be the second operand.
    EXPECT_TRUE(IsDateOperation(kPlainNumber, tag::kDateTime));
}

TEST_F(DateArithmetic, DurationsIgnoreTheCalendarSettings) {
    // No clean-up is needed after these writes, as SetUp restores the defaults before the next
    // test of the fixture.
    g_regs.reg[reg::kDpy] = 360;
    g_regs.reg[reg::kHpd] = 8;
    EXPECT_EQ(DateAdd(kJanuary1, tag::kDate, 1, tag::kYears).value, kJanuary1 + 365.25 * 86400);
    // A day stays 24 hours with kHpd at 8, and the time reaches 86400 instead of wrapping to 0.
    EXPECT_EQ(DateAdd(0, tag::kTime, 1, tag::kDays).value, 86400);
}

TEST_F(DateArithmetic, PartsOfASerial) {
    // The extra half second must vanish from both parts, since TimePart gives whole seconds.
    const double afternoon = kMarch14 + 49530.5;
    EXPECT_EQ(DatePart(afternoon), kMarch14);
    EXPECT_EQ(TimePart(afternoon), 49530);
    EXPECT_EQ(DatePart(kLastSerial), Midnight(9999, 12, 31));
    // The range includes kLastSerial itself but not the second after it. NaN has to come out as
    // infinity too, not as NaN.
    for (double outside : {-1.0, kLastSerial + 1, HUGE_VAL, std::nan("")}) {
        EXPECT_TRUE(std::isinf(DatePart(outside))) << outside;
        EXPECT_TRUE(std::isinf(TimePart(outside))) << outside;
    }
}

}  // namespace
}  // namespace tallix
