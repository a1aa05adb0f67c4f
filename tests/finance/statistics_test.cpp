// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <initializer_list>

#include "engine/dispatcher.h"
#include "engine/evaluate.h"
#include "finance/statistics.h"
#include "tests/finance/finance_fixture.h"

namespace tallix {
namespace {

using testing::CloseTo;
using testing::FinanceTest;

struct Point {
    double x;
    double y;
};

class Statistics : public FinanceTest {
protected:
    static void Run(FunctionCode code) { ASSERT_TRUE(Keys({code})); }

    // y Enter x Σ+ for each point.
    static void AddPoints(std::initializer_list<Point> points) {
        for (const Point& p : points) {
            Type(p.y);
            Run(code::kEnter);
            Type(p.x);
            Run(code::kSigmaPlus);
        }
    }

    // Gives n = 4, Σx = 10, Σx² = 30, Σy = 19, Σy² = 109 and Σxy = 57. The line follows from them:
    // slope (57 − 47.5) / (30 − 25) = 1.9, intercept 4.75 − 1.9 · 2.5 = 0.
    static void AddExamplePoints() { AddPoints({{1, 2}, {2, 4}, {3, 5}, {4, 8}}); }
};

struct ResultCase {
    FunctionCode key;
    double x;  // X before the key
    double expectedX;
    ValueTag tagX;
};

TEST_F(Statistics, SumsMeansAndEstimatesOfFourPoints) {
    AddExamplePoints();
    EXPECT_EQ(X(), 4.0);
    EXPECT_EQ(XTag(), stat_tag::kN);
    EXPECT_EQ(Y(), 8.0) << "Y keeps the last y";
    EXPECT_EQ(g_calc.opCount, 0) << "no Enter marker is left pending";
    // x̄w weights x by y: 57 / 19 = 3. The X set beforehand matters to the two estimates alone,
    // which undo each other: 5 gives 9.5 and 9.5 gives 5.
    const ResultCase cases[] = {
        {code::kStatN, 0, 4, stat_tag::kN},
        {code::kSumX, 0, 10, stat_tag::kSumX},
        {code::kSumX2, 0, 30, stat_tag::kSumX2},
        {code::kSumY, 0, 19, stat_tag::kSumY},
        {code::kSumY2, 0, 109, stat_tag::kSumY2},
        {code::kSumXY, 0, 57, stat_tag::kSumXY},
        {code::kMeanX, 0, 2.5, stat_tag::kMeanX},
        {code::kMeanY, 0, 4.75, stat_tag::kMeanY},
        {code::kMeanXW, 0, 3, stat_tag::kMeanXW},
        {code::kEstimateY, 5, 9.5, stat_tag::kEstimateY},
        {code::kEstimateX, 9.5, 5, stat_tag::kEstimateX},
    };
    for (const ResultCase& c : cases) {
        SetX(c.x);
        Run(c.key);
        EXPECT_TRUE(CloseTo(X(), c.expectedX, 1e-14)) << c.key;
        EXPECT_EQ(XTag(), c.tagX) << c.key;
    }
    const RegressionLine line = FitLine();
    EXPECT_EQ(line.m, 1.9);
    EXPECT_EQ(line.b, 0.0);
    EXPECT_TRUE(CloseTo(line.r, 0.98115578103921, 1e-13));
}

struct PairCase {
    FunctionCode key;
    double expectedX;
    double expectedY;
    ValueTag tagX;
    ValueTag tagY;
};

TEST_F(Statistics, KeysWithTwoResultsPutTheSecondInY) {
    AddExamplePoints();
    // About the means the squares add up to 5 for x and 18.75 for y. Divided by 3 they give the
    // sample deviations, √(5/3) and √6.25 = 2.5; divided by 4, the population ones.
    const PairCase cases[] = {
        {code::kStdDev, 1.29099444874, 2.5, stat_tag::kStdDevX, stat_tag::kStdDevY},
        {code::kPopStdDev, 1.11803398875, 2.16506350946, stat_tag::kPopStdDevX, stat_tag::kPopStdDevY},
        {code::kEstimateY, 9.5, 1.9, stat_tag::kEstimateY, stat_tag::kSlope},
        {code::kEstimateX, 5, 0.98115578103921, stat_tag::kEstimateX, stat_tag::kCorrelation},
    };
    for (const PairCase& c : cases) {
        SetX(c.key == code::kEstimateY ? 5 : 9.5);
        Run(c.key);
        EXPECT_TRUE(CloseTo(X(), c.expectedX, 1e-11)) << c.key;
        EXPECT_TRUE(CloseTo(Y(), c.expectedY, 1e-11)) << c.key;
        EXPECT_EQ(XTag(), c.tagX) << c.key;
        EXPECT_EQ(YTag(), c.tagY) << c.key;
    }
}

// An estimate uses up the X it reads and leaves two results, so the 6 from Y ends in Z whatever
// the flag says. A deviation pair replaces X when lift is off, again leaving 6 in Z; with lift on
// it pushes X up as well, and Z holds 5.
TEST_F(Statistics, EstimatesAlwaysLiftAndDeviationsLiftOnceMore) {
    AddExamplePoints();
    struct LiftCase {
        FunctionCode key;
        bool liftEnabled;
        double z;  // Z after the key, with X 5 and Y 6 before it
    };
    const LiftCase cases[] = {
        {code::kEstimateX, false, 6}, {code::kEstimateY, true, 6}, {code::kStdDev, false, 6},
        {code::kStdDev, true, 5},     {code::kPopStdDev, true, 5},
    };
    for (const LiftCase& c : cases) {
        SetY(6);
        SetX(5);
        SetEntryFlag(entry_flag::kLiftEnabled, c.liftEnabled);
        Run(c.key);
        EXPECT_EQ(g_calc.stackValue[2], c.z) << c.key << " lift " << c.liftEnabled;
    }
}

TEST_F(Statistics, MeanKeepsANumberTypedInRpnAndReplacesOneAfterEnter) {
    AddExamplePoints();
    struct MeanCase {
        FunctionCode inputMethod;
        double y;  // Y after 7 Enter 8 x̄
    };
    // With kRpn the typed 8 moves up to Y and the mean goes below it; with kSimp the mean takes
    // the place of the 8 and 7 stays in Y.
    for (const MeanCase& c : {MeanCase{code::kRpn, 8}, MeanCase{code::kSimp, 7}}) {
        Run(c.inputMethod);
        Type("7");
        Run(code::kEnter);
        Type("8");
        Run(code::kMeanX);
        EXPECT_EQ(X(), 2.5) << c.inputMethod;
        EXPECT_EQ(Y(), c.y) << c.inputMethod;
    }
}

TEST_F(Statistics, AddingAndRemovingAPointRestoresTheSums) {
    AddExamplePoints();
    const auto before = g_regs.reg;
    AddPoints({{0.1, 0.7}});
    Type("0.7");
    Run(code::kEnter);
    Type("0.1");
    Run(code::kSigmaMinus);
    EXPECT_EQ(X(), 4.0);
    EXPECT_FALSE(EntryFlag(entry_flag::kLiftEnabled)) << "the next x replaces n";
    // Compared for equality: 0.1 and 0.7 have no exact binary form, so adding and subtracting
    // plain doubles could leave a trace. The loop relies on the sums being numbered consecutively
    // from kSumX to kStatN.
    for (int r = reg::kSumX; r <= reg::kStatN; ++r) EXPECT_EQ(g_regs.reg[r], before[r]) << r;
}

TEST_F(Statistics, RemovingPointsThatCancelASumLeavesNoResidue) {
    AddPoints({{1.3, 2.7}, {0.7, 5.1}, {0, 4}, {0, 6}});
    for (const Point& p : {Point{0.7, 5.1}, Point{1.3, 2.7}}) {
        Type(p.y);
        Run(code::kEnter);
        Type(p.x);
        Run(code::kSigmaMinus);
    }
    // Only (0, 4) and (0, 6) are left, so Σy = 10, Σy² = 52 and the sums with x in them must be
    // exactly zero. A leftover of 1e-16 in Σx² would show as a deviation of 1e-8, as n − 1 is 1.
    const double sums[] = {0, 0, 10, 52, 0, 2};
    for (int r = reg::kSumX; r <= reg::kStatN; ++r) EXPECT_EQ(Reg(r), sums[r - reg::kSumX]) << r;
    Run(code::kStdDev);
    EXPECT_EQ(X(), 0.0) << "two zeros deviate by nothing";
}

TEST_F(Statistics, RemovingFromNoPointsIsAnErrorAndChangesNothing) {
    const auto before = g_regs.reg;
    Type("3");
    Run(code::kSigmaMinus);
    // With n at zero the error goes to X and the sums stay as they were, while the typed 3 is
    // still kept as last X.
    EXPECT_TRUE(IsError(X()));
    EXPECT_EQ(g_calc.lastX, 3.0);
    for (int r = reg::kSumX; r <= reg::kStatN; ++r) EXPECT_EQ(g_regs.reg[r], before[r]) << r;
}

TEST_F(Statistics, OnePointHasNoSampleDeviation) {
    AddPoints({{3, 4}});
    Run(code::kStdDev);
    // With n = 1 the divisor n − 1 is zero, and both results carry the error, not just the one in
    // X.
    EXPECT_TRUE(IsError(X()));
    EXPECT_TRUE(IsError(Y()));
}

TEST_F(Statistics, ClearingTheSumsLeavesTheDateRegisters) {
    AddExamplePoints();
    // A marker outside the range from kSumX to kStatN, to show that the clear stops at the sums.
    Reg(reg::kDpy) = 360;
    ASSERT_TRUE(Keys({code::kClearStatistics}));
    for (int r = reg::kSumX; r <= reg::kStatN; ++r) EXPECT_EQ(Reg(r), 0.0) << r;
    EXPECT_EQ(Reg(reg::kDpy), 360.0);
}

// points refers to an array that lives as long as the cases table in the test, so a copied case
// must not outlive that table.
struct RegressionCase {
    const char* name;
    std::initializer_list<Point> points;
    double x;
    double m;
    double b;
    double r;
    double sx;
    double sy;
    double popSx;
    double popSy;
    double yHat;
};

// Expected values from tests/finance/reference_values.py: Python's
// statistics.linear_regression, correlation, stdev and pstdev.
TEST_F(Statistics, AgreesWithALeastSquaresLibrary) {
    // Falling covers negative signs and an estimate beyond the data: the means are 3 and 6.02, b =
    // 6.02 + 1.92 · 3 = 11.78, and at x = 6 the line gives 11.78 − 11.52 = 0.26.
    const RegressionCase cases[] = {
        {"Calibration",
         {{10, 12.1}, {20, 19.8}, {30, 31.5}, {40, 38.7}, {50, 51.2}, {60, 58.9}},
         45,
         0.9582857142857143,
         1.826666666666668,
         0.9977710128833431,
         18.708286933869708,
         17.967934401779928,
         17.07825127659933,
         16.402404972713267,
         44.94952380952381},
        {"HeightWeight",
         {{150, 52}, {160, 58}, {165, 63}, {170, 66}, {180, 75}, {185, 79}, {190, 86}},
         175,
         0.8381502890173409,
         -75.25433526011558,
         0.9944989967092391,
         14.351041110399654,
         12.094863136295272,
         13.286482312670197,
         11.197667395580243,
         71.42196531791909},
        {"Falling",
         {{1, 9.7}, {2, 8.1}, {3, 6.2}, {4, 3.9}, {5, 2.2}},
         6,
         -1.92,
         11.78,
         -0.9983223734702411,
         1.5811388300841898,
         3.0408880281917647,
         1.4142135623730951,
         2.719852937200833,
         0.2599999999999998},
    };
    for (const RegressionCase& c : cases) {
        ResetAllRecords();
        AddPoints(c.points);
        const RegressionLine line = FitLine();
        EXPECT_TRUE(CloseTo(line.m, c.m, 1e-11)) << c.name;
        EXPECT_TRUE(CloseTo(line.b, c.b, 1e-11)) << c.name;
        // This CloseTo scales by at least 1, so for figures below 1, such as r, 1e-11 is an
        // absolute bound.
        EXPECT_TRUE(CloseTo(line.r, c.r, 1e-11)) << c.name;
        Run(code::kStdDev);
        EXPECT_TRUE(CloseTo(X(), c.sx, 1e-11)) << c.name;
        EXPECT_TRUE(CloseTo(Y(), c.sy, 1e-11)) << c.name;
        Run(code::kPopStdDev);
        EXPECT_TRUE(CloseTo(X(), c.popSx, 1e-11)) << c.name;
        EXPECT_TRUE(CloseTo(Y(), c.popSy, 1e-11)) << c.name;
        SetX(c.x);
        Run(code::kEstimateY);
        EXPECT_TRUE(CloseTo(X(), c.yHat, 1e-11)) << c.name;
    }
}

}  // namespace
}  // namespace tallix
