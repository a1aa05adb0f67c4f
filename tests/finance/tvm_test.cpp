// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "engine/dispatcher.h"
#include "finance/tvm.h"
#include "format/format.h"
#include "functions/scientific.h"
#include "numeric/rounded_arithmetic.h"
#include "tests/finance/finance_fixture.h"

namespace tallix {
namespace {

using testing::CloseTo;
using testing::FinanceTest;
using testing::TvmInputs;

// Exercises the loan, margin and markup keys and the root finder beneath the interest rate. Key
// tests fill the shared registers, press a key through Keys, then compare X, its tag and the
// register; a number typed just before a key is stored by it, while a key pressed without one
// computes. Solver tests skip the keys and hand TvmResidual, or a small function with a known
// root, to SecantSolve and SolveWithRetry. Registers and flags outlast a key press, so the loops
// over case tables reset all records before each row.
class Tvm : public FinanceTest {};

struct SolveCase {
    const char* name;
    // The values stand in the order payments per year, begin mode, N, I/YR, PV, PMT, FV. Money
    // received is positive and money paid is negative.
    TvmInputs in;
    FunctionCode key;
    int reg;
    double expected;  // NaN: no solution ("error")
    ValueTag tag;
};

TEST_F(Tvm, KeyComputesItsRegisterFromTheOthers) {
    // The rows without interest can be checked by hand: 1000 / 100 is a term of 10, 10 × 100 + 50
    // is a present value of 1050, and 1000 − 10 × 50 leaves 500 to pay. The too small payment
    // fails because 0.5% of 200000 is 1000 of interest a month against 100 paid, so no term ends
    // the loan.
    const SolveCase cases[] = {
        {"30-year loan payment",
         {12, false, 360, 6, 200000, 0, 0},
         code::kPMT,
         reg::kPMT,
         -1199.1010503055138,
         tag::kPMT},
        {"rate of the rounded payment",
         {12, false, 360, 0, 200000, -1199.10, 0},
         code::kIYR,
         reg::kIYR,
         5.9999918317430604,
         tag::kIYR},
        {"rate solved from a previous 5",
         {12, false, 360, 5, 200000, -1199.10, 0},
         code::kIYR,
         reg::kIYR,
         5.9999918317430604,
         tag::kIYR},
        {"payment too small for the interest",
         {12, false, 0, 6, 200000, -100, 0},
         code::kN,
         reg::kN,
         NAN,
         tag::kMonths},
        {"term without interest", {12, false, 0, 0, 1000, -100, 0}, code::kN, reg::kN, 10, tag::kMonths},
        {"begin-mode payment", {12, true, 12, 12, 1000, 0, 0}, code::kPMT, reg::kPMT, -87.96909770132838, tag::kPMT},
        {"present value without interest", {12, false, 10, 0, 0, -100, -50}, code::kPV, reg::kPV, 1050, tag::kPV},
        {"future value without interest", {12, false, 10, 0, 1000, -50, 0}, code::kFV, reg::kFV, -500, tag::kFV},
        {"no rate without periods", {12, false, 0, 6, 1000, -100, 0}, code::kIYR, reg::kIYR, NAN, tag::kIYR},
        {"payment over no periods", {12, false, 0, 6, 1000, 0, 0}, code::kPMT, reg::kPMT, NAN, tag::kPMT},
    };
    for (const SolveCase& c : cases) {
        ResetAllRecords();
        SetTvm(c.in);
        ASSERT_TRUE(Keys({c.key})) << c.name;
        // NaN in the table only marks a row without a solution. It equals nothing, itself
        // included, so such a row asks IsError instead of comparing values.
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(IsError(X())) << c.name << ": " << X();
        } else {
            EXPECT_TRUE(CloseTo(X(), c.expected, 1e-12)) << c.name;
        }
        // This runs for the error rows too: a failed result must reach the register just as a
        // solved one does.
        EXPECT_TRUE(SameBits(X(), Reg(c.reg))) << c.name << ": the register holds X";
        EXPECT_EQ(XTag(), c.tag) << c.name;
    }
}

// P/YR is entered before N, so the term can already be labelled as months when it is stored.
TEST_F(Tvm, LoanTypedOnTheKeysGivesPaymentAndBackItsRate) {
    Type("12");
    Keys({code::kPYR});
    Type("6");
    Keys({code::kIYR});
    Type("200000");
    Keys({code::kPV});
    Type("0");
    Keys({code::kFV});
    Type("360");
    Keys({code::kN});
    EXPECT_EQ(XTag(), tag::kMonths);
    // Nothing was typed since N was stored, so PMT solves here. Three lines on, the same key
    // follows a typed number and stores it.
    ASSERT_TRUE(Keys({code::kPMT}));
    EXPECT_TRUE(CloseTo(X(), -1199.1010503055138, 1e-12));
    Type("-1199.10");
    Keys({code::kPMT});
    EXPECT_EQ(Reg(reg::kPMT), -1199.10);
    ASSERT_TRUE(Keys({code::kIYR}));
    // The rounded payment is about 0.1 cent short of the exact one, which is why the rate comes
    // back slightly under 6.
    EXPECT_TRUE(CloseTo(X(), 5.9999918317430604, 1e-12));
    EXPECT_EQ(Reg(reg::kIYR), X());
}

// The direct call uses the two starts 0.1 on either side of the previous rate and a tolerance of
// 1e-12. Its root must equal that of SolveInterestRate exactly, so a change to the starts or to
// the first tolerance shows up here.
TEST_F(Tvm, RateOfTheRoundedPaymentNeedsOneAttemptFromEitherStart) {
    for (double previous : {0.0, 5.0}) {
        SetTvm({12, false, 360, previous, 200000, -1199.10, 0});
        const SolveResult first = SecantSolve(TvmResidual, previous - 0.1, previous + 0.1, 1e-12);
        EXPECT_TRUE(first.ok) << previous;
        EXPECT_EQ(first.root, SolveInterestRate()) << previous;
    }
}

TEST_F(Tvm, FailedRateSolveRestartsFromZero) {
    SetTvm({12, false, 360, 0, 200000, -1199.10, 0});
    const double fromZero = SolveInterestRate();
    // An error left in I/YR by a failed solve gives no usable starting points, so the next solve
    // has to fall back to 0 and reach the same root.
    Reg(reg::kIYR) = ErrorValue();
    EXPECT_EQ(SolveInterestRate(), fromZero);
    // The register holds the restart value, not the root: SolveInterestRate returns the rate and
    // leaves storing it to its caller.
    EXPECT_EQ(Reg(reg::kIYR), 0.0);
}

TEST_F(Tvm, ResidualIsZeroAtTheSolvedRate) {
    // TvmResidual takes the yearly rate in percent as its argument and the other loan values from
    // the registers.
    SetTvm({12, false, 360, 6, 200000, -1199.1010503055138, 0});
    EXPECT_NEAR(TvmResidual(6), 0.0, 1e-7);
    EXPECT_GT(TvmResidual(7), 0.0);  // a higher rate leaves part of the loan unpaid
    EXPECT_TRUE(std::isnan(TvmResidual(0)));
}

// Rate 0 is where the residual divides 0 by 0; near it the residual is all
// cancellation, so a loan repaid without interest solves only to about 1e-7.
TEST_F(Tvm, RateOfALoanWithoutInterestIsNearZero) {
    // Ten payments of 100 repay exactly 1000, so the true rate is 0, the one point where the
    // residual has no value.
    SetTvm({1, false, 10, 0, 1000, -100, 0});
    const double rate = SolveWithRetry(TvmResidual, -0.1, 0.1);
    EXPECT_NEAR(rate, 0.0, 1e-6);
}

// Counts calls of FlooredLine and NoRoot. It is global because those functions receive only x, so
// a test must zero it before the solve it measures.
int g_evaluations = 0;
double g_floor = 0;

// x - 1, except that it never comes closer to 0 than the floor: a root
// that only a coarse enough tolerance accepts.
double FlooredLine(double x) {
    ++g_evaluations;
    const double d = x - 1.0;
    // The floor comes back positive on both sides of the root: with a floor of 5e-8, x = 1 − 1e-9
    // gives 5e-8 and not −1e-9.
    return std::fabs(d) < g_floor ? g_floor : d;
}

// From the starts 0 and 2 the values are −1 and 1, so the first secant step lands exactly on the
// undefined point 1.
double LineUndefinedAtItsRoot(double x) { return x == 1.0 ? NAN : x - 1.0; }

// The value is at least 1 for every x, so no tolerance in use accepts it and each attempt runs to
// its limit.
double NoRoot(double x) {
    ++g_evaluations;
    return 1.0 + x * x;
}

TEST_F(Tvm, SecantStepsOverAnUndefinedPoint) {
    const SolveResult result = SecantSolve(LineUndefinedAtItsRoot, 0, 2, 1e-12);
    EXPECT_TRUE(result.ok);
    EXPECT_NEAR(result.root, 1.0, 1e-14);
    EXPECT_NE(result.root, 1.0);
}

// A previous rate of ±0.1 puts one starting point on rate 0.
TEST_F(Tvm, RateSolvesFromAStartOnRateZero) {
    // The starts are 0 and 0.2 for a previous rate of 0.1, and −0.2 and 0 for −0.1, so each end of
    // the pair is tried on the undefined rate.
    for (double previous : {0.1, -0.1}) {
        SetTvm({1, false, 10, previous, -1000, 0, 1628.89});
        EXPECT_TRUE(CloseTo(SolveInterestRate(), 4.99997017534, 1e-10)) << previous;
    }
}

double Undefined(double) { return NAN; }

TEST_F(Tvm, FunctionUndefinedEverywhereHasNoRoot) { EXPECT_EQ(SolveWithRetry(Undefined, 0.25, 0.5), ErrorValue()); }

TEST_F(Tvm, RetryLoosensTheToleranceUpToAbout1e7) {
    g_floor = 5e-8;
    EXPECT_FALSE(SecantSolve(FlooredLine, 0, 2, 1e-8).ok);
    // The direct SecantSolve above has already counted calls, which would otherwise blur the check
    // on the number of attempts.
    g_evaluations = 0;
    EXPECT_EQ(SolveWithRetry(FlooredLine, 0, 2), 1.0);
    // Five attempts of 2 + 50 evaluations fail before the sixth succeeds.
    EXPECT_GT(g_evaluations, 5 * 52);
    // Raising the floor from 5e-8 to 2e-7 turns success into failure, which pins the loosest
    // tolerance between the two.
    g_floor = 2e-7;
    EXPECT_EQ(SolveWithRetry(FlooredLine, 0, 2), ErrorValue());
}

TEST_F(Tvm, RetryGivesUpAfterSixAttemptsOfFiftyRounds) {
    g_evaluations = 0;
    EXPECT_EQ(SolveWithRetry(NoRoot, 0.25, 0.5), ErrorValue());
    // Each attempt evaluates both starts afresh and then once per round, so the total is 6 × (2 +
    // 50) = 312.
    EXPECT_EQ(g_evaluations, 6 * 52);
}

struct CrossCheckCase {
    const char* name;
    TvmInputs in;  // the register solved for holds 0, I/YR included
    FunctionCode key;
    double expected;
};

// Expected values from tests/finance/reference_values.py: the
// spreadsheet PMT, PV, FV and NPER closed forms, and RATE by bisection.
TEST_F(Tvm, AgreesWithSpreadsheetAnnuityFormulas) {
    // One row by hand: 10000 deposited at 7% for ten years grows to 10000 × 1.07^10 = 19671.51,
    // positive because it is paid out. The rate rows hold 0 in I/YR, so their search starts from
    // −0.1 and 0.1.
    const CrossCheckCase cases[] = {
        {"Mortgage30y", {12, false, 360, 6, 200000, 0, 0}, code::kPMT, -1199.1010503055138},
        {"CarLoanPV", {12, false, 60, 4.5, 0, -350, 0}, code::kPV, 18773.78312309891},
        {"SavingsFV", {12, false, 120, 5, 0, -200, 0}, code::kFV, 31056.45588913344},
        {"LoanTermN", {12, false, 0, 7, 15000, -300, 0}, code::kN, 59.287765035203044},
        {"LoanRate", {12, false, 48, 0, 20000, -475, 0}, code::kIYR, 6.575954134364085},
        {"BalloonPMT", {12, false, 84, 3.9, 30000, 0, -5000}, code::kPMT, -356.82057645891206},
        {"LeasePMTBegin", {12, true, 36, 8, 25000, 0, -10000}, code::kPMT, -533.157763498146},
        {"DepositFVBegin", {12, true, 240, 6.5, -1000, -100, 0}, code::kFV, 52964.18433006839},
        {"TargetNBegin", {12, true, 0, 5, 0, -500, 100000}, code::kN, 145.3214206681019},
        {"RentRateBegin", {12, true, 24, 0, 10000, -450, 0}, code::kIYR, 8.173603272207256},
        {"AnnuityPVBegin", {12, true, 300, 4.25, 0, -1500, 0}, code::kPV, 277867.20137929777},
        {"QuarterlyFV", {4, false, 40, 8, -5000, -250, 0}, code::kFV, 26140.69411325994},
        {"QuarterlyPMT", {4, false, 20, 6, 50000, 0, 0}, code::kPMT, -2912.286793723331},
        {"QuarterlyDoublingN", {4, false, 0, 10, -2000, 0, 5000}, code::kN, 37.10788919239156},
        {"QuarterlyDoublingRate", {4, false, 32, 0, -10000, 0, 20000}, code::kIYR, 8.758859461646695},
        {"QuarterlyPVBegin", {4, true, 16, 5, 0, 1000, 0}, code::kPV, -14600.545924403472},
        {"QuarterlyRateBegin", {4, true, 40, 0, 0, -500, 25000}, code::kIYR, 4.232445387225647},
        {"YearlyPMT", {1, false, 30, 5.5, 250000, 0, 0}, code::kPMT, -17201.3474198474},
        {"YearlyFV", {1, false, 10, 7, -10000, 0, 0}, code::kFV, 19671.513572895663},
        {"BondYield", {1, false, 10, 0, -950, 60, 1000}, code::kIYR, 6.7021167613265265},
        {"YearlyN", {1, false, 0, 8, -5000, -1000, 20000}, code::kN, 8.043539942647987},
        {"YearlyPMTBegin", {1, true, 25, 6, 0, 0, 1000000}, code::kPMT, -17195.01718139052},
        {"PensionPVBegin", {1, true, 20, 4, 0, -40000, 0}, code::kPV, 565357.5759506561},
        {"YearlyRateBegin", {1, true, 5, 0, 10000, -2400, 0}, code::kIYR, 10.046655779566132},
    };
    for (const CrossCheckCase& c : cases) {
        ResetAllRecords();
        SetTvm(c.in);
        ASSERT_TRUE(Keys({c.key})) << c.name;
        EXPECT_TRUE(CloseTo(X(), c.expected, 1e-10)) << c.name;
    }
}

struct PeriodTagCase {
    double pyr;
    ValueTag tag;
};

TEST_F(Tvm, PeriodCountIsLabelledByPaymentsPerYear) {
    const PeriodTagCase cases[] = {{1, tag::kYears}, {12, tag::kMonths}, {4, tag::kN}, {52, tag::kN}};
    for (const PeriodTagCase& c : cases) {
        ResetAllRecords();
        // Without interest the term is 1000 / 100 = 10 whatever P/YR is, so only the label varies
        // between rows.
        SetTvm({c.pyr, false, 0, 0, 1000, -100, 0});
        ASSERT_TRUE(Keys({code::kN}));
        EXPECT_EQ(XTag(), c.tag) << c.pyr;
        SetX(3);
        // The product is also stored in N: 3 at 12 payments per year becomes 36, labelled months.
        ASSERT_TRUE(Keys({code::kTimesP}));
        EXPECT_EQ(X(), 3 * c.pyr);
        EXPECT_EQ(Reg(reg::kN), 3 * c.pyr);
        EXPECT_EQ(XTag(), c.tag) << c.pyr;
    }
}

struct DividePCase {
    const char* name;
    ValueTag before;
    double pyr;
    ValueTag after;
};

TEST_F(Tvm, DividePGivesYearsOnlyForPeriodsThatAreYears) {
    // The result counts as years when X was a plain number or when its label fits P/YR, months
    // with 12 or years with 1. Otherwise the division still happens, as in 36 / 4 = 9, but the
    // label is dropped.
    const DividePCase cases[] = {
        {"plain number", kPlainNumber, 4, tag::kYears},
        {"months at 12 per year", tag::kMonths, 12, tag::kYears},
        {"months at 4 per year", tag::kMonths, 4, kPlainNumber},
        {"years at 1 per year", tag::kYears, 1, tag::kYears},
        {"years at 12 per year", tag::kYears, 12, kPlainNumber},
        {"a unit", tag::kDays, 12, kPlainNumber},
    };
    for (const DividePCase& c : cases) {
        ResetAllRecords();
        Reg(reg::kPYR) = c.pyr;
        // Unlike the multiplying key, this one must leave N alone, so its value is kept for
        // comparison.
        const double n = Reg(reg::kN);
        SetX(36);
        SetXTag(c.before);
        ASSERT_TRUE(Keys({code::kDivideP})) << c.name;
        EXPECT_EQ(X(), 36 / c.pyr) << c.name;
        EXPECT_EQ(XTag(), c.after) << c.name;
        EXPECT_EQ(Reg(reg::kN), n) << c.name;
    }
}

TEST_F(Tvm, MarginAndMarkupReadTheLastOneSet) {
    Reg(reg::kCost) = 60;
    Reg(reg::kPrice) = 100;
    ASSERT_TRUE(Keys({code::kMu}));
    // Markup relates the gain to cost, 40 / 60; margin, below, relates it to price, 40 / 100.
    EXPECT_NEAR(X(), 66.666666666667, 1e-12);
    EXPECT_EQ(XTag(), tag::kMarkup);
    EXPECT_TRUE(EntryFlag(entry_flag::kMarkupMode));
    ASSERT_TRUE(Keys({code::kMar}));
    EXPECT_EQ(X(), 40.0);
    EXPECT_EQ(XTag(), tag::kMargin);
    EXPECT_FALSE(EntryFlag(entry_flag::kMarkupMode));

    // Margin 40 is now stored: cost and price follow from each other.
    Reg(reg::kCost) = 0;
    ASSERT_TRUE(Keys({code::kCost}));
    EXPECT_EQ(X(), 60.0);
    EXPECT_EQ(XTag(), tag::kCost);
    Reg(reg::kPrice) = 0;
    ASSERT_TRUE(Keys({code::kPrice}));
    EXPECT_EQ(X(), 100.0);
    EXPECT_EQ(XTag(), tag::kPrice);

    // A typed markup of 25 switches cost and price to markup.
    Type("25");
    ASSERT_TRUE(Keys({code::kMu}));
    EXPECT_TRUE(EntryFlag(entry_flag::kMarkupMode));
    // Cost is still 60, so markup gives 60 × 1.25 = 75. Reading the 25 as a margin would give 60 /
    // 0.75 = 80, so the result shows which mode was used.
    ASSERT_TRUE(Keys({code::kPrice}));
    EXPECT_EQ(X(), 75.0);
}

struct StoreCase {
    FunctionCode key;
    int reg;
    // True when storing this value must clear the running amortization balance.
    bool resetsBalance;
};

// The nominal rate key shares the I/YR register, so it restarts amortization as I/YR does, while N
// and FV leave the balance standing.
constexpr StoreCase kStoreCases[] = {
    {code::kN, reg::kN, false},           {code::kIYR, reg::kIYR, true},
    {code::kPV, reg::kPV, true},          {code::kPMT, reg::kPMT, true},
    {code::kFV, reg::kFV, false},         {code::kPYR, reg::kPYR, true},
    {code::kNomPercent, reg::kIYR, true}, {code::kEffPercent, reg::kEffPercent, false},
    {code::kCost, reg::kCost, false},     {code::kPrice, reg::kPrice, false},
};

TEST_F(Tvm, TypedNumberIsStoredAndLoanChangesRestartAmortization) {
    for (const StoreCase& c : kStoreCases) {
        ResetAllRecords();
        g_calc.amortBalance = 5000;
        Type("100");
        Keys({code::kAdd});
        Type("20");
        ASSERT_TRUE(Keys({c.key})) << c.key;
        EXPECT_EQ(Reg(c.reg), 120.0) << c.key << ": the pending addition completes the number";
        EXPECT_EQ(X(), 120.0) << c.key;
        Type("7");
        EXPECT_EQ(X(), 7.0) << c.key;
        EXPECT_EQ(Y(), 0.0) << c.key << ": the next number replaces the stored one";
        // Comparing two truth values checks both directions: the balance of 5000 must vanish for
        // some keys and survive for the others.
        EXPECT_EQ(g_calc.amortBalance == 0.0, c.resetsBalance) << c.key;
        EXPECT_TRUE(g_regDirty) << c.key;
    }
}

}  // namespace
}  // namespace tallix
