// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/tvm.h"

#include <cmath>
#include <utility>

#include "core/records.h"
#include "finance/compounding.h"
#include "numeric/rounded_arithmetic.h"

namespace tallix {

namespace {

double R(int n) { return g_regs.reg[static_cast<size_t>(n)]; }

double PeriodicRate(double annualRate) { return annualRate / R(reg::kPYR) * 0.01; }

// 1 in begin mode, where every payment earns one period more.
double PaymentTiming() { return ModeFlag(mode_flag::kBeginMode) ? 1.0 : 0.0; }

struct Loan {
    double n;
    double pv;
    double pmt;
    double fv;
    double timing;
};

Loan StoredLoan() { return {R(reg::kN), R(reg::kPV), R(reg::kPMT), R(reg::kFV), PaymentTiming()}; }

// The discount over all N periods, v = (1 + i)^-N.
template <class Real>
Real Discount(const Loan& loan, Real i) {
    return Compounded(i, Real(-loan.n));
}

// The present value of a payment of 1 in each of the periods: (1 − v) / i,
// with 1 − v formed without cancelling at a small rate.
template <class Real>
Real AnnuityFactor(const Loan& loan, Real i) {
    return -CompoundedGrowth(i, Real(-loan.n)) / i * (Real(1) + loan.timing * i);
}

double SolveN(const Loan& loan, double i) {
    if (i == 0.0) return -(loan.fv + loan.pv) / loan.pmt;
    const double a = (1.0 + loan.timing * i) * loan.pmt;
    const double u = loan.fv * i - a;
    const double w = -loan.pv * i - a;
    if (u >= 0.0 && w >= 0.0) return (std::log(u) - std::log(w)) / std::log1p(i);
    if (u < 0.0 && w < 0.0) return (std::log(-u) - std::log(-w)) / std::log1p(i);
    return ErrorValue();
}

double SolvePV(const Loan& loan, double i) {
    if (i == 0.0) return -loan.fv - loan.n * loan.pmt;
    return -(AnnuityFactor(loan, i) * loan.pmt) - Discount(loan, i) * loan.fv;
}

double SolvePMT(const Loan& loan, double i) {
    if (i == 0.0) return -(loan.fv + loan.pv) / loan.n;
    return (-loan.pv - Discount(loan, i) * loan.fv) / AnnuityFactor(loan, i);
}

double SolveFV(const Loan& loan, double i) {
    if (i == 0.0) return -loan.pv - loan.n * loan.pmt;
    return (-loan.pv - AnnuityFactor(loan, i) * loan.pmt) / Discount(loan, i);
}

// Steps over a point where the function is undefined, such as rate 0: a
// starting point as much as a new one, or the secant through it is lost.
double ValueBeside(RateFunction f, double& x) {
    double fx = f(x);
    if (!std::isfinite(fx)) {
        x += 1e-15;
        fx = f(x);
    }
    return fx;
}

}  // namespace

double ComputeTvm(int k) {
    const Loan loan = StoredLoan();
    const double i = PeriodicRate(R(reg::kIYR));
    switch (k) {
    case reg::kN: return SolveN(loan, i);
    case reg::kPV: return SolvePV(loan, i);
    case reg::kPMT: return SolvePMT(loan, i);
    case reg::kFV: return SolveFV(loan, i);
    default: return ErrorValue();
    }
}

double TvmResidual(double annualRate) {
    const Loan loan = StoredLoan();
    // Near the root the three terms cancel, and what is left decides the
    // rate's last digits: they are summed in extended precision, which leaves
    // the residual's own rounding the only one that counts.
    const long double i = PeriodicRate(annualRate);
    // No case for i = 0: the NaN it gives is stepped over by the solver.
    return static_cast<double>(loan.pv + AnnuityFactor(loan, i) * loan.pmt + Discount(loan, i) * loan.fv);
}

double SolveInterestRate() {
    double& rate = g_regs.reg[reg::kIYR];
    // A failed solve left the error value; the next one starts from 0 instead.
    if (rate == ErrorValue()) rate = 0.0;
    if (!(R(reg::kN) > 0.0)) return ErrorValue();
    return SolveWithRetry(TvmResidual, rate - 0.1, rate + 0.1);
}

SolveResult SecantSolve(RateFunction f, double a, double b, double tol) {
    double fa = ValueBeside(f, a);
    double fb = ValueBeside(f, b);
    if (std::fabs(fb) > std::fabs(fa)) {
        std::swap(a, b);
        std::swap(fa, fb);
    }
    for (int round = 0; round < 50; ++round) {
        // A residual that is not a number marks no root: a rate there would
        // be shown as the answer of a calculation that has none.
        if (std::fabs(fb) < 1e-15) return {true, b};
        if (std::fabs(fb) < tol && std::fabs(b - a) < tol) return {true, b};
        const double s = fb / fa;
        double x = b - (a - b) * s / (1.0 - s);
        // A nearly flat secant would throw the next point far away.
        const double maxStep = 10.0 * std::fabs(b - a);
        if (std::fabs(x - b) > maxStep) x = x > b ? b + maxStep : b - maxStep;
        const double fx = ValueBeside(f, x);
        if (std::fabs(b - x) < 1e-30 * std::fabs(x)) return {true, std::fabs(fx) < 1e-5 ? x : ErrorValue()};
        if (std::fabs(fx) > std::fabs(fb)) {
            a = x;
            fa = fx;
        } else {
            a = b;
            fa = fb;
            b = x;
            fb = fx;
        }
    }
    return {false, ErrorValue()};
}

double SolveWithRetry(RateFunction f, double a, double b) {
    double tol = 1e-12;
    SolveResult result = SecantSolve(f, a, b, tol);
    // Ten times 1e-12, repeated in doubles, stays just below each power of ten,
    // so 1e-8 still gets one more attempt at about 1e-7.
    while (!result.ok && tol < 1e-8) {
        tol *= 10.0;
        result = SecantSolve(f, a, b, tol);
    }
    return result.ok ? result.root : ErrorValue();
}

}  // namespace tallix
