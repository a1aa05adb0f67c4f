#pragma once
// Time value of money: the five-register equation and its solver.

namespace tallix {

// Solves for register k (100 N, 102 PV, 103 PMT, 104 FV) or returns register k.
double ComputeTvm(int k);
// The annual rate I/YR that solves the equation, or ErrorValue.
double SolveInterestRate();

}  // namespace tallix
