// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <string_view>

#include "engine/dispatcher.h"
#include "finance/amortization.h"
#include "finance/cash_flows.h"
#include "tests/finance/finance_fixture.h"

namespace tallix {
namespace {

using testing::FinanceTest;

// Runs the amortization keys on one loan and checks the totals, the period range and the stack
// they leave. Typing two period numbers and pressing amrt puts interest, principal and balance in
// X, Y and the third stack level, and keeps the range for the keys that follow. Anxt and Aprv move
// that range by its own length, while = steps through the three results and then on to the next
// range. Paid amounts are negative, as the payment is, and the balance is positive.
class Amortization : public FinanceTest {
protected:
    // The 30-year loan of 200000 at 6% with its payment as a bank rounds it.
    void SetUp() override {
        FinanceTest::SetUp();
        SetTvm({12, false, 360, 6, 200000, -1199.10, 0});
    }

    // first Enter last amrt: the periods from first to last.
    static void AmortizeTyped(std::string_view first, std::string_view last) {
        Type(first);
        ASSERT_TRUE(Keys({code::kEnter}));
        Type(last);
        ASSERT_TRUE(Keys({code::kAmrt}));
    }

    static void ExpectTotals(double interest, double principal, double balance, const char* what) {
        EXPECT_NEAR(g_calc.amortInterest, interest, 1e-8) << what;
        EXPECT_NEAR(g_calc.amortPrincipal, principal, 1e-8) << what;
        EXPECT_NEAR(g_calc.amortBalance, balance, 1e-8) << what;
    }
};

TEST_F(Amortization, FixedTwoScheduleRoundsEveryAmountToCents) {
    SetDisplay(DisplayFormat::Fixed, 3);
    AmortizeTyped("1", "12");
    // The parts add up to the payments: 11933.19 + 2456.01 = 14389.20, which is 12 × 1199.10, and
    // 200000 - 2456.01 leaves the balance.
    ExpectTotals(-11933.19, -2456.01, 197543.99, "periods 1-12");
    EXPECT_EQ(X(), g_calc.amortInterest);
    EXPECT_EQ(XTag(), tag::kInt);
    EXPECT_EQ(Y(), g_calc.amortPrincipal);
    EXPECT_EQ(YTag(), tag::kPrin);
    EXPECT_EQ(g_calc.stackValue[2], g_calc.amortBalance);
    EXPECT_EQ(g_calc.stackTag[2], tag::kBal);
    EXPECT_EQ(g_calc.lastOp, code::kAmrt);

    ASSERT_TRUE(Keys({code::kAnxt}));
    EXPECT_EQ(g_calc.amortStart, 13);
    EXPECT_EQ(g_calc.amortEnd, 24);
    ExpectTotals(-11781.71, -2607.49, 194936.50, "periods 13-24");

    ASSERT_TRUE(Keys({code::kAprv}));
    EXPECT_EQ(g_calc.amortStart, 1);
    EXPECT_EQ(g_calc.amortEnd, 12);
    ExpectTotals(-11933.19, -2456.01, 197543.99, "periods 1-12 again");
}

TEST_F(Amortization, AllDigitsKeepTheFractionsOfCents) {
    // Without the fixed format nothing is rounded on the way: the interest is 11933.1895316, not
    // 11933.19.
    AmortizeTyped("1", "12");
    EXPECT_NEAR(g_calc.amortInterest, -11933.1895316, 1e-6);
    EXPECT_NEAR(g_calc.amortBalance, 197543.989532, 1e-5);
}

TEST_F(Amortization, TypedRangeIsReplacedByTheResults) {
    SetDisplay(DisplayFormat::Fixed, 3);
    SetX(77);  // an earlier result: ends up above the three results
    SetEntryFlag(entry_flag::kLiftEnabled, true);
    // With the lift enabled, typing 1 pushes 77 up instead of replacing it. The range is then
    // consumed and the three results go in below 77, which ends at index 3.
    AmortizeTyped("1", "12");
    EXPECT_EQ(g_calc.lastX, 12.0);
    EXPECT_EQ(g_calc.stackValue[3], 77.0);
    EXPECT_EQ(g_calc.opCount, 0) << "the Enter marker of the range is gone";
}

TEST_F(Amortization, EqualsShowsPrincipalThenBalanceThenTheNextRange) {
    SetDisplay(DisplayFormat::Fixed, 3);
    AmortizeTyped("1", "12");
    ASSERT_TRUE(Keys({code::kEquals}));
    EXPECT_NEAR(X(), -2456.01, 1e-8);
    EXPECT_EQ(XTag(), tag::kPrin);
    ASSERT_TRUE(Keys({code::kEquals}));
    EXPECT_NEAR(X(), 197543.99, 1e-8);
    EXPECT_EQ(XTag(), tag::kBal);
    // After the balance there is nothing left to show for periods 1-12, so this press works out
    // 13-24 and starts again at its interest.
    ASSERT_TRUE(Keys({code::kEquals}));
    EXPECT_EQ(g_calc.amortStart, 13);
    EXPECT_NEAR(X(), -11781.71, 1e-8);
    EXPECT_EQ(XTag(), tag::kInt);
    EXPECT_EQ(g_calc.amortStep, 2);
}

TEST_F(Amortization, BeginModeChargesNoInterestInTheFirstPeriod) {
    SetDisplay(DisplayFormat::Fixed, 3);
    SetModeFlag(mode_flag::kBeginMode, true);
    AmortizeTyped("1", "1");
    // The first payment falls at once and is all principal. Period 2 then bears 0.5% of 198800.90,
    // or 994.0045, rounded to 994.00.
    ExpectTotals(0, -1199.10, 198800.90, "period 1");
    AmortizeTyped("2", "2");
    ExpectTotals(-994.00, -205.10, 198595.80, "period 2");
}

TEST_F(Amortization, NoPeriodsLeaveThePresentValue) {
    SetDisplay(DisplayFormat::Fixed, 3);
    Reg(reg::kN) = 0;
    Reg(reg::kPV) = 1234.5678;
    AmortizeTyped("1", "12");
    // With no periods to run, the balance is just the present value rounded to cents.
    ExpectTotals(0, 0, 1234.57, "N = 0");
}

TEST_F(Amortization, ChangedLoanRestartsFromItsPresentValue) {
    SetDisplay(DisplayFormat::Fixed, 3);
    AmortizeTyped("1", "12");
    Type("100000");
    ASSERT_TRUE(Keys({code::kPV}));
    // Storing a new PV drops the running balance, so Anxt can't continue from the old loan.
    EXPECT_EQ(g_calc.amortBalance, 0.0);
    ASSERT_TRUE(Keys({code::kAnxt}));
    const double fromNewLoan = g_calc.amortBalance;
    AmortizeTyped("13", "24");
    EXPECT_EQ(fromNewLoan, g_calc.amortBalance);
    // Rules out that both balances came from the old loan, which still owes 194936.50 after period
    // 24.
    EXPECT_LT(fromNewLoan, 100000);
}

struct RangeCase {
    const char* name;
    // Kept as text and typed key by key, so that a row can also enter a number too large for a
    // double, such as 1e999.
    const char* first;
    const char* last;
    int16_t start;
    int16_t end;
};

// The range fields are 16 bits wide; whatever is typed ends up inside the
// loan's periods.
TEST_F(Amortization, RangeIsHeldToTheLoanAndToSixteenBits) {
    const RangeCase cases[] = {
        {"beyond the term", "400", "500", 360, 360}, {"below period 1", "-5", "0", 1, 1},
        {"beyond 16 bits", "1", "40000", 1, 360},    {"far negative", "-1e12", "2", 1, 2},
        {"overflowing", "-1e999", "1e999", 1, 360},  {"fractions truncated", "2.9", "3.7", 2, 3},
    };
    for (const RangeCase& c : cases) {
        AmortizeTyped(c.first, c.last);
        EXPECT_EQ(g_calc.amortStart, c.start) << c.name;
        EXPECT_EQ(g_calc.amortEnd, c.end) << c.name;
    }
}

TEST_F(Amortization, NextRangeStopsAtTheSixteenBitLimit) {
    // A term this long takes the loan out of play as a limit. The next range would start at 32768,
    // one more than 16 bits can hold, so both ends stay at 32767.
    Reg(reg::kN) = 1e9;
    g_calc.amortStart = 30000;
    g_calc.amortEnd = 32767;
    ASSERT_TRUE(Keys({code::kAnxt}));
    EXPECT_EQ(g_calc.amortStart, 32767);
    EXPECT_EQ(g_calc.amortEnd, 32767);
}

}  // namespace
}  // namespace tallix
