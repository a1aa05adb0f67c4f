// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A rate compounded over a number of periods, and back, in the forms that keep
// their digits: (1 + i)^n as exp(n·log1p(i)) and (1 + i)^n − 1 as
// expm1(n·log1p(i)). Forming 1 + i first loses the low digits of a small i,
// and subtracting 1 from the power cancels its leading ones. Real is double,
// or long double where a sum of such terms cancels (the solvers' residuals).

#include <cmath>

namespace tallix {

// Below a rate of −100 % the logarithm has no real value, while a power with
// an integer exponent still has one: there the power is formed as it is.
template <class Real>
bool HasCompoundingLog(Real i) {
    return i > Real(-1);
}

// (1 + i)^n.
template <class Real>
Real Compounded(Real i, Real n) {
    if (!HasCompoundingLog(i)) return std::pow(Real(1) + i, n);
    return std::exp(n * std::log1p(i));
}

// (1 + i)^n − 1: the growth of 1 over n periods at the periodic rate i.
template <class Real>
Real CompoundedGrowth(Real i, Real n) {
    if (!HasCompoundingLog(i)) return std::pow(Real(1) + i, n) - Real(1);
    return std::expm1(n * std::log1p(i));
}

// The periodic rate that compounds to the growth g over n periods,
// (1 + g)^(1/n) − 1: the inverse of CompoundedGrowth.
template <class Real>
Real PeriodicRateOfGrowth(Real g, Real n) {
    if (!HasCompoundingLog(g)) return std::pow(Real(1) + g, Real(1) / n) - Real(1);
    return std::expm1(std::log1p(g) / n);
}

}  // namespace tallix
