// SPDX-License-Identifier: GPL-3.0-or-later
// The wide statistics sums follow the registers they stand for: undo and redo
// take them back and forth with the registers, and a register changed behind
// them is used as it stands.

#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "engine/dispatcher.h"
#include "engine/undo.h"
#include "finance/statistics.h"
#include "numeric/rounded_arithmetic.h"
#include "tests/finance/finance_fixture.h"

namespace tallix {
namespace {

class WideSums : public testing::FinanceTest {
protected:
    static void Run(FunctionCode code) { ASSERT_TRUE(Keys({code})); }

    static void Point(const std::string& x, FunctionCode key = code::kSigmaPlus) {
        Type("1");
        Run(code::kEnter);
        Type(x);
        Run(key);
    }

    static void AddOffsetPoints() {
        for (const char* x : {"1000000.1", "1000000.2", "1000000.3"}) Point(x);
    }

    static double SampleDeviation() {
        Run(code::kStdDev);
        return X();
    }

    static bool SameWideSums(const WideSumsRecord& a, const WideSumsRecord& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    }
};

TEST_F(WideSums, UndoAndRedoOfAPointTakeTheWideSumsWithTheRegisters) {
    AddOffsetPoints();
    const WideSumsRecord three = g_wideSums;
    const RegisterFile threeRegisters = g_regs;
    for (FunctionCode key : {code::kSigmaPlus, code::kSigmaMinus}) {
        SCOPED_TRACE(key);
        Point("1000000.9", key);
        const WideSumsRecord changed = g_wideSums;
        ASSERT_FALSE(SameWideSums(changed, three));
        ASSERT_TRUE(Undo());
        EXPECT_TRUE(SameWideSums(g_wideSums, three));
        EXPECT_EQ(std::memcmp(&g_regs, &threeRegisters, sizeof g_regs), 0);
        ASSERT_TRUE(Redo());
        EXPECT_TRUE(SameWideSums(g_wideSums, changed));
        ASSERT_TRUE(Undo());
        EXPECT_EQ(SampleDeviation(), 0.1) << "the wide sums still stand for the registers";
    }
}

TEST_F(WideSums, RemovingEveryPointStartsAfreshFromTheNextOne) {
    AddOffsetPoints();
    for (const char* x : {"1000000.1", "1000000.2", "1000000.3"}) Point(x, code::kSigmaMinus);
    EXPECT_EQ(g_wideSums.count, 0.0);
    for (const char* x : {"5.25", "5.5", "5.75"}) Point(x);
    EXPECT_EQ(SampleDeviation(), 0.25);
    Run(code::kMeanX);
    EXPECT_EQ(X(), 5.5);
}

TEST_F(WideSums, ARegisterChangedBehindThemIsUsedForTheResultsThatReadIt) {
    for (const char* x : {"1", "2", "3"}) Point(x);
    RegisterValue(reg::kSumX2) = 20;  // as a store written by another program could leave it
    Run(code::kStdDev);
    EXPECT_EQ(X(), 2.0) << "√((20 − 6²/3) / 2) from the registers";
    EXPECT_EQ(Y(), 0.0) << "y's sums are untouched: the wide sums still serve them";
    Run(code::kMeanX);
    EXPECT_EQ(X(), 2.0) << "Σx and n still agree with the wide sums";

    // A point added to registers that no longer agree keeps them in charge
    // until the sums are cleared.
    Point("4");
    EXPECT_EQ(g_wideSums.following, 0);
    Run(code::kStdDev);
    EXPECT_TRUE(std::fabs(X() - std::sqrt((36.0 - 100.0 / 4) / 3)) < 1e-15);
    Run(code::kClearStatistics);
    AddOffsetPoints();
    EXPECT_EQ(g_wideSums.following, kWideSumsFollowing);
    EXPECT_EQ(SampleDeviation(), 0.1);
}

TEST_F(WideSums, TheRegistersAloneGiveNoDeviationForTheirResidue) {
    // Nine points of 0.1 (and y 1) with the registers alone in charge, as
    // a store from before the wide sums leaves them: their binary residue
    // (Σx is 0.89999999999999991) is no deviation.
    for (int i = 0; i < 9; ++i) Point("0.1");
    g_wideSums.following = 0;
    EXPECT_EQ(SampleDeviation(), 0.0);
    EXPECT_EQ(Y(), 0.0);
    Run(code::kPopStdDev);
    EXPECT_EQ(X(), 0.0);
}

TEST_F(WideSums, DataBeyondTheirRangeLeaveTheResultsToTheRegisters) {
    Point("1");
    SetX(ErrorValue());
    Run(code::kSigmaPlus);
    EXPECT_EQ(g_wideSums.following, 0) << "an infinity";
    Run(code::kMeanX);
    EXPECT_TRUE(IsError(X()));

    // 10^20 counted in tenths squares past 128 bits.
    ResetAllRecords();
    Point("0.5");
    Point("1e20");
    EXPECT_EQ(g_wideSums.following, 0) << "places 21 digits apart";
    Run(code::kMeanX);
    EXPECT_EQ(X(), 5e19) << "Σx ÷ n of the registers";
}

TEST_F(WideSums, ResultsThatCancelExactlyAreZero) {
    const auto addPoints = [](std::initializer_list<std::pair<const char*, const char*>> points) {
        ResetAllRecords();
        for (const auto& [x, y] : points) {
            Type(y);
            Run(code::kEnter);
            Type(x);
            Run(code::kSigmaPlus);
        }
    };
    // y = 3x: the line crosses at 0 and ŷ(0) is 0, not the rounding of m.
    addPoints({{"0.1", "0.3"}, {"0.2", "0.6"}, {"0.4", "1.2"}});
    EXPECT_EQ(FitLine().b, 0.0);
    Type("0");
    Run(code::kEstimateY);
    EXPECT_EQ(X(), 0.0);
    EXPECT_EQ(Y(), 3.0);
    // y symmetric about the middle x: no slope and no correlation at all.
    addPoints({{"1.1", "0.5"}, {"1.2", "0.7"}, {"1.3", "0.5"}});
    Type("0");
    Run(code::kEstimateY);
    EXPECT_EQ(Y(), 0.0) << "m";
    Type("1");
    Run(code::kEstimateX);
    EXPECT_EQ(Y(), 0.0) << "r";
    // Values that sum to nothing have a mean of exactly 0, weighted or not.
    addPoints({{"-0.1", "1"}, {"0.3", "1"}, {"-0.2", "1"}});
    Run(code::kMeanX);
    EXPECT_EQ(X(), 0.0) << "x̄";
    Run(code::kMeanXW);
    EXPECT_EQ(X(), 0.0) << "x̄w";
}

}  // namespace
}  // namespace tallix
