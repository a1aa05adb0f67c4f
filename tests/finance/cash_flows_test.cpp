// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "engine/dispatcher.h"
#include "finance/cash_flows.h"
#include "functions/scientific.h"
#include "numeric/rounded_arithmetic.h"
#include "tests/finance/finance_fixture.h"

namespace tallix {
namespace {

using testing::CloseTo;
using testing::FinanceTest;

// Enters lists of cash flows by key and checks how they are stored and what NPV and IRR make of
// them. CFj puts each amount in the next user register and Nj sets how many periods in a row the
// latest one repeats. NPV discounts the list at the stored yearly rate divided by P/YR and writes
// PV; IRR searches for the rate that brings that sum to zero and writes it to I/YR. The remaining
// tests cover the limits of the list and its counts, clearing, and outside reference values.
struct Flow {
    double value;
    // A double, so that a test can type fractions and counts beyond 32 bits.
    double count;
};

class CashFlows : public FinanceTest {
protected:
    // Each flow with CFj, and Nj for a count other than 1.
    static void EnterFlows(std::initializer_list<Flow> flows) {
        for (const Flow& f : flows) {
            Type(f.value);
            ASSERT_TRUE(Keys({code::kCFj}));
            // CFj already gives a new flow a count of 1, so Nj is pressed only for others.
            if (f.count != 1) {
                Type(f.count);
                ASSERT_TRUE(Keys({code::kNj}));
            }
        }
    }

    static void Run(FunctionCode code) { ASSERT_TRUE(Keys({code})); }
};

TEST_F(CashFlows, EachFlowGoesIntoTheNextRegister) {
    EnterFlows({{-1000, 1}, {300, 1}, {100, 4}});
    // The index of the last flow, counted from 0; an empty list has -1.
    EXPECT_EQ(g_regs.cfLast, 2);
    EXPECT_EQ(Reg(1), 300.0);
    EXPECT_EQ(g_regs.regTag[1], tag::kCFj);
    EXPECT_EQ(g_regs.cfCount[1], 1);
    EXPECT_EQ(g_regs.cfCount[2], 4);
    EXPECT_EQ(X(), 4.0);
    EXPECT_EQ(XTag(), tag::kNj);
    EXPECT_EQ(g_calc.stackIndex[0], 2);
}

TEST_F(CashFlows, NetPresentValueOfUnevenFlowsGoesIntoPV) {
    Reg(reg::kPYR) = 1;
    Reg(reg::kIYR) = 10;
    // Any value but 0 will do: NPV writes PV, and that must drop the running balance.
    g_calc.amortBalance = 1;
    EnterFlows({{-1000, 1}, {300, 1}, {400, 1}, {500, 1}});
    Run(code::kNPV);
    // By hand: -1000 + 300/1.1 + 400/1.21 + 500/1.331 is about -21.04.
    EXPECT_TRUE(CloseTo(X(), -21.0368144252443, 1e-12));
    EXPECT_EQ(XTag(), tag::kNPV);
    EXPECT_EQ(Reg(reg::kPV), X());
    EXPECT_EQ(g_calc.amortBalance, 0.0);
}

TEST_F(CashFlows, InternalRateFromStoredOrTypedGuessReplacesTheRate) {
    Reg(reg::kPYR) = 1;
    EnterFlows({{-1000, 1}, {300, 1}, {400, 1}, {500, 1}});
    Run(code::kIRR);
    EXPECT_TRUE(CloseTo(X(), 8.896339469335002, 1e-12)) << "from 0";
    EXPECT_EQ(XTag(), tag::kIrrPerYear);
    EXPECT_EQ(Reg(reg::kIYR), X());

    // Takes away the rate just found, so the second search has to start from the typed 10.
    Reg(reg::kIYR) = 0;
    Type("10");
    Run(code::kIRR);
    EXPECT_TRUE(CloseTo(X(), 8.896339469335002, 1e-12)) << "from 10";
    EXPECT_EQ(g_calc.lastX, 10.0);
    EXPECT_FALSE(EntryFlag(entry_flag::kLiftEnabled)) << "the next number replaces the rate";
}

TEST_F(CashFlows, RepeatedFlowsCountAsConsecutivePeriods) {
    Reg(reg::kPYR) = 1;
    Reg(reg::kIYR) = 10;
    EnterFlows({{-1000, 1}, {100, 4}, {1100, 1}});
    Run(code::kNPV);
    // A loan at par: four payments of 100 and a last one of 1100 are worth exactly 1000 at 10%, so
    // the rate found below must be 10.
    EXPECT_NEAR(X(), 0.0, 1e-9);
    Run(code::kIRR);
    EXPECT_TRUE(CloseTo(X(), 10, 1e-12));
}

TEST_F(CashFlows, FailedRateStaysFailedUntilAGuessIsTyped) {
    Reg(reg::kPYR) = 1;
    EnterFlows({{-1000, 1}, {300, 1}, {400, 1}, {500, 1}});
    // With no number typed, IRR starts from the stored rate, and a stored error is passed on. A
    // typed guess takes its place.
    Reg(reg::kIYR) = ErrorValue();
    Run(code::kIRR);
    EXPECT_TRUE(IsError(X()));
    EXPECT_TRUE(IsError(Reg(reg::kIYR)));
    Type("5");
    Run(code::kIRR);
    EXPECT_TRUE(CloseTo(X(), 8.896339469335002, 1e-12));
}

TEST_F(CashFlows, FlowsWithoutASignChangeHaveNoRate) {
    Reg(reg::kPYR) = 1;
    EnterFlows({{1000, 1}, {300, 1}, {400, 1}});
    Run(code::kIRR);
    EXPECT_TRUE(IsError(X()));
    // The error also replaces the stored rate, so a later IRR needs a typed guess.
    EXPECT_TRUE(IsError(Reg(reg::kIYR)));
}

TEST_F(CashFlows, HundredFlowsAreTheLimitAndNjNeedsAFlow) {
    SetX(3);
    // With no flow to repeat, the key is refused and leaves both X and the counts as they were.
    EXPECT_FALSE(Keys({code::kNj}));
    EXPECT_EQ(g_regs.cfCount[0], 0);
    EXPECT_EQ(X(), 3.0);

    for (int j = 0; j < kUserRegisters; ++j) {
        SetX(j);
        ASSERT_TRUE(Keys({code::kCFj})) << j;
    }
    // The list is full, so this value must neither overwrite register 99 nor be tagged as a flow.
    SetX(-7);
    EXPECT_FALSE(Keys({code::kCFj}));
    EXPECT_EQ(g_regs.cfLast, 99);
    EXPECT_EQ(Reg(99), 99.0);
    EXPECT_EQ(XTag(), kPlainNumber);
}

TEST_F(CashFlows, ClearFinancialEmptiesTheListAndTheAmortization) {
    SetTvm({12, false, 360, 6, 200000, -1199.10, 0});
    EnterFlows({{-1000, 1}, {300, 2}, {400, 1}});
    Type("7");
    ASSERT_TRUE(Keys({code::kEnter}));
    Type("9");
    ASSERT_TRUE(Keys({code::kAmrt, code::kClearFinancial}));
    EXPECT_EQ(g_regs.cfLast, -1);
    // Value, count and tag must all go, or a later list would inherit them.
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(Reg(j), 0.0) << j;
        EXPECT_EQ(g_regs.cfCount[j], 0) << j;
        EXPECT_EQ(g_regs.regTag[j], kPlainNumber) << j;
    }
    EXPECT_EQ(g_calc.amortStart, 0);
    EXPECT_EQ(g_calc.amortBalance, 0.0);
    EXPECT_EQ(Reg(reg::kPV), 0.0);
    // Clearing leaves X showing P/YR, back at 12.
    EXPECT_EQ(X(), 12.0);
    EXPECT_EQ(XTag(), tag::kPYR);
    Type("5");
    ASSERT_TRUE(Keys({code::kCFj}));
    // The new flow goes into register 0, so the list really starts over.
    EXPECT_EQ(g_regs.cfLast, 0);
    EXPECT_EQ(Reg(0), 5.0);
}

struct CountCase {
    const char* name;
    double typed;
    int32_t count;
};

// Counts are 32-bit; a count beyond that range is held at its limit.
TEST_F(CashFlows, CountIsTruncatedAndHeldToThirtyTwoBits) {
    const CountCase cases[] = {
        {"fraction", 4.9, 4},      {"negative fraction", -2.5, -2},
        {"huge", 1e12, INT32_MAX}, {"huge negative", -1e12, INT32_MIN},
        {"not a number", NAN, 0},
    };
    for (const CountCase& c : cases) {
        // Empties the list as well, so the flow given the count is in register 1 for every row.
        ResetAllRecords();
        EnterFlows({{-1000, 1}, {100, 1}});
        // Set directly, since NAN can't be typed. Converting NAN or an out-of-range double to an
        // integer is undefined in C++, so the key has to deal with these values before it
        // converts.
        SetX(c.typed);
        ASSERT_TRUE(Keys({code::kNj})) << c.name;
        EXPECT_EQ(g_regs.cfCount[1], c.count) << c.name;
    }
}

TEST_F(CashFlows, HugeCountsStillGiveAPresentValue) {
    Reg(reg::kPYR) = 1;
    Reg(reg::kIYR) = 10;
    // Both counts are held at 2147483647, and together they go past 32 bits. The discount factor
    // after the first run is far below the smallest double, so the later flows add 0.
    EnterFlows({{-1000, 1}, {100, 1e12}, {100, 1e12}, {5, 1}});
    // A perpetuity of 100 at 10% is worth 1000; what follows it is worth nothing.
    EXPECT_NEAR(NpvAtRate(10), 0.0, 1e-9);
}

struct ListCase {
    const char* name;
    double pyr;
    // Percent a year: 6 with P/YR at 12 discounts by 0.5% a month.
    double rate;
    // Refers to an array that lives as long as the braced table itself, so a row copied out of the
    // table must not outlive it.
    std::initializer_list<Flow> flows;
    double npv;
    double irr;
};

// Expected values from tests/finance/reference_values.py: the
// spreadsheet NPV over the flows written out one period each (CF0 added
// undiscounted) and IRR by bisection of that sum.
TEST_F(CashFlows, AgreeWithSpreadsheetNpvAndIrr) {
    const ListCase cases[] = {
        {"UnevenThree", 1, 10, {{-1000, 1}, {300, 1}, {400, 1}, {500, 1}}, -21.0368144252443, 8.896339469335002},
        {"BondAtPar", 1, 10, {{-1000, 1}, {100, 4}, {1100, 1}}, -2.2737367544323206e-13, 9.999999999999998},
        {"EvenFive", 1, 8, {{-5000, 1}, {1200, 5}}, -208.74795550629824, 6.402240764310118},
        {"Growing",
         1,
         12,
         {{-10000, 1}, {2000, 1}, {3000, 1}, {4000, 1}, {5000, 1}},
         202.00730164514607,
         12.8257269001674},
        {"DelayedPayoff", 1, 5, {{-2500, 1}, {0, 2}, {4000, 1}}, 955.3503941259041, 16.960709528514638},
        {"TenYearsAndResidual", 1, 9, {{-100000, 1}, {15000, 10}, {20000, 1}}, 4015.5225246454647, 9.824837841678768},
        {"MidwayOutflow", 1, 15, {{-1000, 1}, {500, 1}, {-200, 1}, {900, 1}}, -124.6815155749157, 8.285037998496259},
        {"MonthlyReceipts", 12, 6, {{-20000, 1}, {450, 60}}, 3276.5023380094317, 12.50405349901107},
        {"SteppedCounts", 1, 7, {{-800, 1}, {100, 3}, {150, 3}, {200, 2}}, 24.71691603372176, 7.691719959194055},
        {"NothingAtStart", 1, 4, {{0, 1}, {-500, 1}, {300, 1}, {300, 1}}, 63.29654073736913, 13.066238629180738},
    };
    for (const ListCase& c : cases) {
        ResetAllRecords();
        Reg(reg::kPYR) = c.pyr;
        Reg(reg::kIYR) = c.rate;
        EnterFlows(c.flows);
        Run(code::kNPV);
        EXPECT_TRUE(CloseTo(X(), c.npv, 1e-10)) << c.name;
        // Comes after NPV because it overwrites the rate NPV needs; its search starts from that
        // same rate.
        Run(code::kIRR);
        EXPECT_TRUE(CloseTo(X(), c.irr, 1e-10)) << c.name;
    }
}

}  // namespace
}  // namespace tallix
