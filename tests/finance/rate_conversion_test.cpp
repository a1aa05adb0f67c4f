// SPDX-License-Identifier: GPL-3.0-or-later
// EFF% and NM% against 50-digit arithmetic: the conversions keep every digit
// a double holds, for small and large rates and for any count of periods.

#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <random>

#include "engine/dispatcher.h"
#include "format/format.h"
#include "tests/finance/finance_fixture.h"

namespace tallix {
namespace {

using testing::FinanceTest;
using Exact = boost::multiprecision::cpp_bin_float_50;

// The stored result may differ from the exact one by this much, relatively.
constexpr double kRelativeTolerance = 3e-13;

// ((1 + nominal/(100·P))^P − 1) · 100, from the doubles as they are stored.
Exact EffectiveRate(double nominal, double periods) {
    const Exact p = periods;
    return (boost::multiprecision::pow(1 + Exact(nominal) / (100 * p), p) - 1) * 100;
}

// ((1 + effective/100)^(1/P) − 1) · P · 100.
Exact NominalRate(double effective, double periods) {
    const Exact p = periods;
    return (boost::multiprecision::pow(1 + Exact(effective) / 100, 1 / p) - 1) * p * 100;
}

double RelativeError(double got, const Exact& exact) {
    return static_cast<double>(boost::multiprecision::abs((Exact(got) - exact) / exact));
}

struct RateCase {
    double rate;  // percent a year
    double periods;
};

class RateConversion : public FinanceTest {
protected:
    // EFF% from the nominal rate in I/YR, then NM% from the effective rate
    // typed into EFF%, both checked against the exact conversions.
    static void Check(const RateCase& c) {
        ResetAllRecords();
        Reg(reg::kPYR) = c.periods;
        Reg(reg::kIYR) = c.rate;
        ASSERT_TRUE(ProcessKey(code::kEffPercent));
        EXPECT_LE(RelativeError(X(), EffectiveRate(c.rate, c.periods)), kRelativeTolerance)
            << "EFF% of " << c.rate << " % with P/YR " << c.periods << " gave " << X();
        EXPECT_EQ(Reg(reg::kEffPercent), X());

        Reg(reg::kEffPercent) = c.rate;
        ASSERT_TRUE(ProcessKey(code::kNomPercent));
        EXPECT_LE(RelativeError(X(), NominalRate(c.rate, c.periods)), kRelativeTolerance)
            << "NM% of " << c.rate << " % with P/YR " << c.periods << " gave " << X();
        EXPECT_EQ(Reg(reg::kIYR), X());
    }
};

TEST_F(RateConversion, KeepsItsDigitsOverTheRangeOfRatesAndPeriods) {
    const RateCase cases[] = {
        {12, 12}, {10, 4},     {0.001, 1}, {0.001, 12}, {0.001, 365}, {0.01, 365}, {0.5, 52},
        {1, 2},   {3.25, 360}, {7.5, 1},   {18.99, 12}, {25, 24},     {50, 365},   {99, 1},
        {99, 12}, {99, 365},   {12, 1},    {5, 26},     {0.25, 13},   {42, 7},
    };
    for (const RateCase& c : cases) Check(c);
}

TEST_F(RateConversion, KeepsItsDigitsForRandomRatesAndPeriods) {
    std::mt19937_64 random(20190520);
    // Rates spread evenly over their orders of magnitude, 0.001 % to 99 %.
    std::uniform_real_distribution<double> magnitude(std::log(0.001), std::log(99.0));
    std::uniform_int_distribution<int> periods(1, 365);
    for (int k = 0; k < 2000; ++k) Check({std::exp(magnitude(random)), static_cast<double>(periods(random))});
}

// A small rate is where 1 + i loses its digits and (1 + i)^P − 1 cancels.
TEST_F(RateConversion, ASmallRateIsNotLostInOnePlusTheRate) {
    Reg(reg::kPYR) = 365;
    Reg(reg::kIYR) = 0.001;
    ASSERT_TRUE(ProcessKey(code::kEffPercent));
    EXPECT_LE(RelativeError(X(), EffectiveRate(0.001, 365)), 1e-15) << X();
}

TEST_F(RateConversion, TwelvePercentMonthlyAndBack) {
    Reg(reg::kIYR) = 12;
    ASSERT_TRUE(ProcessKey(code::kEffPercent));
    EXPECT_EQ(FormatValue(X(), XTag(), false).text, "12.6825030132");
    EXPECT_LE(RelativeError(X(), EffectiveRate(12, 12)), 1e-15) << X();
    EXPECT_EQ(XTag(), tag::kEffPercent);
    Reg(reg::kIYR) = 0;
    ASSERT_TRUE(ProcessKey(code::kNomPercent));
    EXPECT_EQ(X(), 12.0) << "the round trip comes back to the typed rate";
    EXPECT_EQ(XTag(), tag::kNomPercent);
}

TEST_F(RateConversion, TenPercentEffectiveQuarterly) {
    Reg(reg::kPYR) = 4;
    Reg(reg::kEffPercent) = 10;
    ASSERT_TRUE(ProcessKey(code::kNomPercent));
    EXPECT_EQ(FormatValue(X(), XTag(), false).text, "9.64547563378");
    EXPECT_LE(RelativeError(X(), NominalRate(10, 4)), 1e-15) << X();
}

}  // namespace
}  // namespace tallix
