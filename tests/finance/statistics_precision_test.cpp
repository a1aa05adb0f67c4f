// SPDX-License-Identifier: GPL-3.0-or-later
// Statistics of typed data against exact rational arithmetic: data sets whose
// spread sits at the last of their 12 digits behind a common offset, where
// the 14-digit register sums alone lose every digit of the spread, and a
// fixed-seed family of random sets of up to 10,000 points with removals.

#include <boost/multiprecision/cpp_dec_float.hpp>
#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dispatcher.h"
#include "finance/statistics.h"
#include "tests/finance/finance_fixture.h"

namespace tallix {
namespace {

namespace mp = boost::multiprecision;
using Exact = mp::cpp_rational;
using Decimal50 = mp::cpp_dec_float_50;

// "-1234.5678" as the exact rational it spells.
Exact ExactDecimal(std::string_view text) {
    // Digits and points are all that may follow the sign: there is no exponent and no leading
    // plus. "-1234.5678" gathers digits 12345678 and scale 10000, one factor of ten for each place
    // after the point.
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    mp::cpp_int digits = 0;
    mp::cpp_int scale = 1;
    bool fraction = false;
    for (char c : text) {
        if (c == '.') {
            fraction = true;
            continue;
        }
        digits = digits * 10 + (c - '0');
        if (fraction) scale *= 10;
    }
    const Exact value(digits, scale);
    return negative ? Exact(-value) : value;
}

// Text rather than doubles, so that the keys and the exact arithmetic start from the same decimal;
// 1000000.1 as a double would already be rounded.
struct TypedPoint {
    std::string x;
    std::string y;
};

// What the keys give, and the same figures from exact arithmetic.
struct Results {
    double meanX, meanY;
    double sx, sy, popSx, popSy;
    double m, b, r;
    double yHat, xHat;
};

Decimal50 Root(const Exact& square) { return mp::sqrt(Decimal50(square)); }

// Plain sums of the raw values will do because rationals don't round. The points need a spread in
// both x and y and a slope other than zero, since the code divides by n − 1, ssx, m and the root
// of ssx·ssy.
Results ExactResults(const std::vector<TypedPoint>& points, const std::string& x, const std::string& y) {
    Exact n = 0, sx = 0, sx2 = 0, sy = 0, sy2 = 0, sxy = 0;
    for (const TypedPoint& p : points) {
        const Exact px = ExactDecimal(p.x);
        const Exact py = ExactDecimal(p.y);
        n += 1;
        sx += px;
        sx2 += px * px;
        sy += py;
        sy2 += py * py;
        sxy += px * py;
    }
    const Exact meanX = sx / n;
    const Exact meanY = sy / n;
    // Squares about the mean. For x of 1000000.1, 1000000.2 and 1000000.3 both terms are near 3e12
    // and differ by 0.02; doubles lie about 0.0005 apart there and would blur that difference.
    const Exact ssx = sx2 - sx * meanX;
    const Exact ssy = sy2 - sy * meanY;
    const Exact ssxy = sxy - sx * meanY;
    const Exact m = ssxy / ssx;
    const Exact b = meanY - m * meanX;
    const Decimal50 r = Decimal50(ssxy) / mp::sqrt(Decimal50(ssx * ssy));
    const auto d = [](const auto& v) { return static_cast<double>(Decimal50(v)); };
    // Positional: the order has to follow the members of Results.
    return {d(meanX),
            d(meanY),
            d(Root(ssx / (n - 1))),
            d(Root(ssy / (n - 1))),
            d(Root(ssx / n)),
            d(Root(ssy / n)),
            d(m),
            d(b),
            d(r),
            d(m * ExactDecimal(x) + b),
            d((ExactDecimal(y) - b) / m)};
}

// Enter builds up the sums through the keys, EngineResults reads eleven figures back, and
// ExpectClose holds them against ExactResults for the same points.
class StatisticsPrecision : public testing::FinanceTest {
protected:
    static void Run(FunctionCode code) { ASSERT_TRUE(Keys({code})); }

    // y Enter x, then Σ+ or Σ−.
    static void Enter(const TypedPoint& p, FunctionCode key) {
        Type(p.y);
        Run(code::kEnter);
        Type(p.x);
        Run(key);
    }

    // Call this once all points are in. Keys with two results leave the second in Y, so X() and
    // Y() are read before the next key changes the stack: ŷ brings the slope with it, x̂ the
    // correlation.
    static Results EngineResults(const std::string& x, const std::string& y) {
        Results got{};
        Run(code::kMeanX);
        got.meanX = X();
        Run(code::kMeanY);
        got.meanY = X();
        Run(code::kStdDev);
        got.sx = X();
        got.sy = Y();
        Run(code::kPopStdDev);
        got.popSx = X();
        got.popSy = Y();
        // Only the intercept is taken from the fit directly, as none of the keys pressed here
        // shows it.
        const RegressionLine line = FitLine();
        got.b = line.b;
        Type(x);
        Run(code::kEstimateY);
        got.yHat = X();
        got.m = Y();
        Type(y);
        Run(code::kEstimateX);
        got.xHat = X();
        got.r = Y();
        return got;
    }

    // Each result within 1e-11 of the exact one, relative.
    static void ExpectClose(const Results& got, const Results& exact, const std::string& name) {
        const auto check = [&](double g, double e, const char* what) {
            EXPECT_TRUE(CloseTo(g, e, 1e-11)) << name << ": " << what << " is " << g << ", exactly " << e;
        };
        check(got.meanX, exact.meanX, "mean x");
        check(got.meanY, exact.meanY, "mean y");
        check(got.sx, exact.sx, "s x");
        check(got.sy, exact.sy, "s y");
        check(got.popSx, exact.popSx, "σ x");
        check(got.popSy, exact.popSy, "σ y");
        check(got.m, exact.m, "m");
        check(got.b, exact.b, "b");
        check(got.r, exact.r, "r");
        check(got.yHat, exact.yHat, "ŷ");
        check(got.xHat, exact.xHat, "x̂");
    }

    // Hides the CloseTo of the fixture header, whose scale doesn't drop below 1. Here a deviation
    // of 0.1 has to match within 1e-12 instead of 1e-11, and an expected zero is met by zero
    // alone.
    static bool CloseTo(double got, double exact, double relative) {
        return std::fabs(got - exact) <= relative * std::fabs(exact);
    }
};

struct DataSet {
    const char* name;
    std::vector<TypedPoint> points;
    std::vector<TypedPoint> removed;  // taken out again with Σ−, after all points are in
    std::string x;                    // for ŷ
    std::string y;                    // for x̂
};

// The points left after the removals, one removal for each match.
std::vector<TypedPoint> Remaining(const DataSet& set) {
    std::vector<TypedPoint> left = set.points;
    for (const TypedPoint& gone : set.removed) {
        for (auto it = left.begin(); it != left.end(); ++it) {
            // Compares spelling, not value: "0.5" would not match "0.50", so a removal must be
            // written like the point it takes out. The break leaves an equal twin in place and
            // avoids using the iterator that erase has invalidated.
            if (it->x == gone.x && it->y == gone.y) {
                left.erase(it);
                break;
            }
        }
    }
    return left;
}

std::vector<TypedPoint> Points(std::initializer_list<const char*> xs, std::initializer_list<const char*> ys) {
    std::vector<TypedPoint> points;
    // ys must be at least as long as xs, because y advances without an end check.
    auto y = ys.begin();
    for (const char* x : xs) points.push_back({x, *y++});
    return points;
}

std::vector<DataSet> OffsetDataSets() {
    std::vector<DataSet> sets;
    sets.push_back({"ThreeAtTheSeventhDigit",
                    Points({"1000000.1", "1000000.2", "1000000.3"}, {"5.5", "7.25", "8.75"}),
                    {},
                    "1000000.25",
                    "7"});
    std::vector<TypedPoint> ten;
    ten.reserve(10);
    for (int i = 0; i < 10; ++i) {
        // x runs from 1000000.0 to 1000000.9, while the remainder by 7 scatters y: i = 0, 1, 2, 3
        // give 1.5, 4.5, 6.5, 7.5.
        ten.push_back({"1000000." + std::to_string(i), std::to_string(3 * i * i % 7 + 1) + ".5"});
    }
    sets.push_back({"TenAtTheSeventhDigit", ten, {}, "1000000.45", "4"});
    sets.push_back({"TwentyPrices",
                    Points({"12345.67", "12345.61", "12345.73", "12345.70", "12345.58", "12345.66", "12345.69",
                            "12345.64", "12345.75", "12345.62", "12345.68", "12345.71", "12345.60", "12345.65",
                            "12345.74", "12345.63", "12345.72", "12345.59", "12345.67", "12345.66"},
                           {"310", "295", "342", "330", "281", "305", "322", "300", "350", "290",
                            "318", "333", "287", "302", "347", "296", "339", "284", "309", "311"}),
                    {},
                    "12345.665",
                    "320"});
    sets.push_back(
        {"TwelveTimestamps",
         Points({"1700000000", "1700012345", "1700031415", "1700044444", "1700052718", "1700061803", "1700070000",
                 "1700077777", "1700081234", "1700069314", "1700023026", "1700001414"},
                {"12.5", "13.1", "15.2", "16.9", "17.4", "18.8", "19.5", "20.7", "21.1", "19.9", "14.4", "12.7"}),
         {},
         "1700050000",
         "18"});
    std::vector<TypedPoint> years;
    for (int year = 1990; year <= 2020; ++year) {
        // For 1990 the last term is 15758810 % 50000 = 8810, so cents is 1008810 and the text
        // 10088.10. The two places are written digit by digit to keep a leading zero.
        const int cents = 1000000 + (year - 1990) * 173219 + (year * 7919) % 50000;
        years.push_back({std::to_string(year), std::to_string(cents / 100) + "." + std::to_string(cents % 100 / 10) +
                                                   std::to_string(cents % 10)});
    }
    sets.push_back({"YearsAgainstAmounts", years, {}, "2025", "50000"});
    // Once 5000000 and -3 are gone, the four x values left lie within 0.4 of each other, so
    // whatever the strays added has to leave with them.
    sets.push_back({"RemovalsOfAnOffsetAndAStray",
                    Points({"5000000", "1000000.1", "1000000.2", "-3", "1000000.3", "1000000.5"},
                           {"1", "2.2", "2.4", "900000", "2.6", "3.1"}),
                    Points({"5000000", "-3"}, {"1", "900000"}), "1000000.4", "2.5"});
    sets.push_back({"RemovalOfTheReferencePoint",
                    Points({"987654.321", "987654.322", "987654.324", "987654.327"}, {"0.5", "0.7", "0.75", "1.1"}),
                    Points({"987654.321"}, {"0.5"}), "987654.325", "0.8"});
    // The square of the far x is near 1e22, where neighbouring doubles lie about two million
    // apart: a plain double sum holding it can't register squares such as 0.01.
    sets.push_back({"AFarPointTakenOutAgain",
                    Points({"0.1", "0.2", "99999999999.9", "0.3", "0.5"}, {"10", "12", "-7", "13", "17"}),
                    Points({"99999999999.9"}, {"-7"}), "0.25", "14"});
    sets.push_back(
        {"AFarFirstPointTakenOutAgain",
         Points({"-99999999999.9", "1000000.1", "1000000.2", "1000000.3"}, {"500000000000", "2.5", "2.75", "3.5"}),
         Points({"-99999999999.9"}, {"500000000000"}), "1000000.15", "3"});
    // Each x needs one more decimal place than the one before, from none up to four, so a number
    // of places settled by the first points would not serve the later ones.
    sets.push_back({"FinerAndFinerPlaces",
                    Points({"1000000", "1000000.5", "1000000.25", "1000000.125", "1000000.0625"},
                           {"300", "30.5", "3.25", "0.375", "0.0625"}),
                    {},
                    "1000000.3",
                    "100"});
    return sets;
}

TEST_F(StatisticsPrecision, DataWithACommonOffsetAgreeWithExactArithmetic) {
    for (const DataSet& set : OffsetDataSets()) {
        // Sums build up from point to point, so each set starts from cleared records. Removals
        // follow the last addition, and Remaining gives the reference the points that should be
        // left.
        ResetAllRecords();
        for (const TypedPoint& p : set.points) Enter(p, code::kSigmaPlus);
        for (const TypedPoint& p : set.removed) Enter(p, code::kSigmaMinus);
        ExpectClose(EngineResults(set.x, set.y), ExactResults(Remaining(set), set.x, set.y), set.name);
    }
}

TEST_F(StatisticsPrecision, TheFirstCasesShowTheirDeviationInFull) {
    for (const char* x : {"1000000.1", "1000000.2", "1000000.3"}) Enter({x, "0"}, code::kSigmaPlus);
    Run(code::kStdDev);
    // Squared deviations of 0.01, 0 and 0.01 over n − 1 = 2 give 0.01, whose root is 0.1. Equality
    // asks for the nearest double, without a tolerance.
    EXPECT_EQ(X(), 0.1);
    ResetAllRecords();
    for (int i = 0; i < 10; ++i) Enter({"1000000." + std::to_string(i), "0"}, code::kSigmaPlus);
    Run(code::kStdDev);
    EXPECT_EQ(X(), 0.30276503540974914) << "√(55/6) / 10, the nearest double";
}

// A 12-digit integer written with its decimal point after `whole` digits.
std::string WithPoint(int64_t digits, int whole) {
    // 200000000000 with whole = 7 becomes "2000000.00000"; with whole = 12 no point is added.
    // digits must not be negative, or the sign would count as a place.
    std::string text = std::to_string(digits);
    if (whole < static_cast<int>(text.size())) text.insert(static_cast<size_t>(whole), ".");
    return text;
}

struct RandomFamily {
    int points;
    int removals;
    int farPoints;     // typed among the others with other leading digits, and all taken out again
    int wholeDigitsX;  // where the decimal point sits in x's 12 digits
    int wholeDigitsY;
    int64_t spread;  // of the last digits of x
};

TEST_F(StatisticsPrecision, RandomTwelveDigitDataAgreeWithExactArithmetic) {
    // At least two points stay in each family after the removals (3 − 1 = 2 in the second), as n −
    // 1 requires. The last types 10005 points and takes out 505.
    const RandomFamily families[] = {
        {2, 0, 0, 7, 3, 10},          {3, 1, 1, 10, 6, 1000},          {25, 5, 2, 5, 9, 100000},
        {400, 60, 3, 12, 4, 1000000}, {10000, 500, 5, 8, 8, 10000000},
    };
    std::mt19937_64 random(20270103);
    for (const RandomFamily& f : families) {
        ResetAllRecords();
        std::uniform_int_distribution<int64_t> base(200000000000, 800000000000);
        std::uniform_int_distribution<int64_t> last(0, f.spread);
        std::uniform_int_distribution<int64_t> noise(-f.spread / 3, f.spread / 3);
        const int64_t baseX = base(random);
        const int64_t baseY = base(random);
        std::vector<TypedPoint> points;
        for (int i = 0; i < f.points; ++i) {
            // k moves x and y together: counted in last digits, y climbs twice as fast as x, with
            // noise of up to a third of the spread on top.
            const int64_t k = last(random);
            points.push_back(
                {WithPoint(baseX + k, f.wholeDigitsX), WithPoint(baseY + 2 * k + noise(random), f.wholeDigitsY)});
        }
        // The estimates are asked for inside the data: x at half the spread, and y at the full
        // spread, where the trend of 2 · k puts it.
        DataSet set{"random",
                    points,
                    {},
                    WithPoint(baseX + f.spread / 2, f.wholeDigitsX),
                    WithPoint(baseY + f.spread, f.wholeDigitsY)};
        // Shuffling a copy leaves the typing order alone; its first entries are then taken out in
        // an order unrelated to the one they went in.
        std::vector<TypedPoint> shuffled = points;
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        set.removed.assign(shuffled.begin(), shuffled.begin() + f.removals);
        // A far point's y is negative, so Remaining can't mistake it for an ordinary one. The
        // range of at includes size() because a point may also go at the end, and it is rebuilt
        // each time since the vector grows.
        for (int i = 0; i < f.farPoints; ++i) {
            // Appended: GCC 12 sees an overlapping copy in "-" + string (-Wrestrict) where there is none.
            const TypedPoint far{WithPoint(base(random), f.wholeDigitsX),
                                 std::string("-").append(WithPoint(base(random), f.wholeDigitsY))};
            std::uniform_int_distribution<size_t> at(0, set.points.size());
            set.points.insert(set.points.begin() + static_cast<std::ptrdiff_t>(at(random)), far);
            set.removed.push_back(far);
        }
        for (const TypedPoint& p : set.points) Enter(p, code::kSigmaPlus);
        for (const TypedPoint& p : set.removed) Enter(p, code::kSigmaMinus);
        const std::string name = std::to_string(f.points) + " points, " + std::to_string(f.removals) + " removed";
        ExpectClose(EngineResults(set.x, set.y), ExactResults(Remaining(set), set.x, set.y), name);
    }
}

}  // namespace
}  // namespace tallix
