#include "finance/tvm.h"

#include <cmath>
#include <utility>

#include "engine/records.h"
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

// The present value of a payment of 1 in each of the periods, where
// v = (1 + i)^-N discounts over all of them.
double AnnuityFactor(const Loan& loan, double i, double v) { return (1.0 - v) / i * (1.0 + loan.timing * i); }

double SolveN(const Loan& loan, double i) {
    if (i == 0.0) return -(loan.fv + loan.pv) / loan.pmt;
    const double a = (1.0 + loan.timing * i) * loan.pmt;
    const double u = loan.fv * i - a;
    const double w = -loan.pv * i - a;
    if (u >= 0.0 && w >= 0.0) return (std::log(u) - std::log(w)) / std::log(1.0 + i);
    if (u < 0.0 && w < 0.0) return (std::log(-u) - std::log(-w)) / std::log(1.0 + i);
    return ErrorValue();
}

double SolvePV(const Loan& loan, double i) {
    if (i == 0.0) return -loan.fv - loan.n * loan.pmt;
    const double v = std::pow(1.0 + i, -loan.n);
    return -(AnnuityFactor(loan, i, v) * loan.pmt) - v * loan.fv;
}

double SolvePMT(const Loan& loan, double i) {
    if (i == 0.0) return -(loan.fv + loan.pv) / loan.n;
    const double v = std::pow(1.0 + i, -loan.n);
    return (-loan.pv - v * loan.fv) / AnnuityFactor(loan, i, v);
}

double SolveFV(const Loan& loan, double i) {
    if (i == 0.0) return -loan.pv - loan.n * loan.pmt;
    const double v = std::pow(1.0 + i, -loan.n);
    return (-loan.pv - AnnuityFactor(loan, i, v) * loan.pmt) / v;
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
    default: return R(k);
    }
}

double TvmResidual(double annualRate) {
    const Loan loan = StoredLoan();
    const double i = PeriodicRate(annualRate);
    const double v = std::pow(1.0 + i, -loan.n);
    // No case for i = 0: the NaN it gives is stepped over by the solver.
    return loan.pv + (1.0 + loan.timing * i) * loan.pmt * (1.0 - v) / i + loan.fv * v;
}

double SolveInterestRate() {
    double& rate = g_regs.reg[reg::kIYR];
    // A failed solve left the error value; the next one starts from 0 instead.
    if (rate == ErrorValue()) rate = 0.0;
    if (!(R(reg::kN) > 0.0)) return ErrorValue();
    return SolveWithRetry(TvmResidual, SubtractRounded(rate, 0.1), rate + 0.1);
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
