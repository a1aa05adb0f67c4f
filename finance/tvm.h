// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Time value of money: the five-register equation and its solver.

namespace tallix {

// Solves for register k (100 N, 102 PV, 103 PMT, 104 FV); error for any other register.
double ComputeTvm(int k);
// The annual rate I/YR that solves the equation, or ErrorValue.
double SolveInterestRate();

// The left side of the equation with I/YR = annualRate (percent) and the
// stored N, PV, PMT, FV, P/YR and payment mode.
double TvmResidual(double annualRate);

// A function of one rate whose root is sought.
using RateFunction = double (*)(double);

struct SolveResult {
    bool ok;
    double root;
};

// The secant method from a and b; at most 50 rounds.
SolveResult SecantSolve(RateFunction f, double a, double b, double tol);
// SecantSolve from the same points with tolerances from 1e-12 up to about
// 1e-7; the first root found, or ErrorValue.
double SolveWithRetry(RateFunction f, double a, double b);

}  // namespace tallix
