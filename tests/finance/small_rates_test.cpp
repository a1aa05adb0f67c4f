// SPDX-License-Identifier: GPL-3.0-or-later
// TVM and NPV against 50-digit arithmetic where 1 + i holds few digits of
// the rate: small rates over many periods, where (1 + i)^-N formed from
// 1 + i, and 1 − (1 + i)^-N, lose the rate's low digits.

#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_bin_float.hpp>

#include "engine/dispatcher.h"
#include "finance/cash_flows.h"
#include "finance/tvm.h"
#include "tests/finance/finance_fixture.h"

namespace tallix {
namespace {

using testing::FinanceTest;
using testing::TvmInputs;
using Exact = boost::multiprecision::cpp_bin_float_50;

constexpr double kRelativeTolerance = 1e-13;

double RelativeError(double got, const Exact& exact) {
    return static_cast<double>(boost::multiprecision::abs((Exact(got) - exact) / exact));
}

// The periodic rate of the annual percentage, from its double as stored.
Exact PeriodicRate(double annualRate, double periods) { return Exact(annualRate) / (100 * Exact(periods)); }

// PV + (1 + b·i)·PMT·(1 − (1 + i)^−N)/i + FV·(1 + i)^−N = 0, solved for PMT.
Exact ExactPayment(const TvmInputs& in) {
    const Exact i = PeriodicRate(in.iyr, in.pyr);
    const Exact v = boost::multiprecision::pow(1 + i, -Exact(in.n));
    const Exact annuity = (1 - v) / i * (1 + (in.begin ? i : Exact(0)));
    return -(Exact(in.pv) + Exact(in.fv) * v) / annuity;
}

class SmallRates : public FinanceTest {};

TEST_F(SmallRates, PaymentKeepsItsDigits) {
    const TvmInputs cases[] = {
        {12, false, 360, 1e-4, 200000, 0, 0},  {12, true, 360, 1e-4, 200000, 0, 0},
        {12, false, 360, 0.001, 200000, 0, 0}, {365, false, 3650, 0.001, 1000, 0, -50},
        {1, false, 30, 1e-6, 5000, 0, 0},      {12, false, 360, 6, 200000, 0, 0},
        {52, true, 520, 0.05, 0, 0, 100000},   {12, false, 12, 99, 1000, 0, 0},
    };
    for (const TvmInputs& in : cases) {
        ResetAllRecords();
        SetTvm(in);
        ASSERT_TRUE(Keys({code::kPMT}));
        EXPECT_LE(RelativeError(X(), ExactPayment(in)), kRelativeTolerance)
            << "PMT at " << in.iyr << " % over " << in.n << " periods gave " << X();
    }
}

TEST_F(SmallRates, ResidualVanishesAtTheExactPayment) {
    const TvmInputs in{12, false, 360, 1e-4, 200000, 0, 0};
    SetTvm(in);
    Reg(reg::kPMT) = static_cast<double>(ExactPayment(in));
    // Each term is about 200000: a residual below a few units of its last
    // place means the three terms were formed to the last digit.
    EXPECT_LE(std::fabs(TvmResidual(in.iyr)), 1e-10);
}

TEST_F(SmallRates, PresentValueOfFlowsKeepsItsDigits) {
    // CF0 −1000, then 10 a period for 120 periods, then 1000: at 0.0012 % a
    // year monthly, the exact value is worked out term by term.
    ResetAllRecords();
    Reg(reg::kPYR) = 12;
    Reg(0) = -1000;
    g_regs.cfCount[1] = 120;
    Reg(1) = 10;
    g_regs.cfCount[2] = 1;
    Reg(2) = 1000;
    const double rate = 0.0012;
    const Exact i = PeriodicRate(rate, 12);
    Exact exact = -1000;
    for (int period = 1; period <= 120; ++period) exact += 10 / boost::multiprecision::pow(1 + i, period);
    exact += 1000 / boost::multiprecision::pow(1 + i, 121);
    EXPECT_LE(RelativeError(NpvAtRate(rate), exact), kRelativeTolerance) << NpvAtRate(rate);
}

}  // namespace
}  // namespace tallix
