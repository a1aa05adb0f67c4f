// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statistics sums kept exactly (WideSumsRecord) beside registers
// 110..115, and the moments the statistics formulas take: from the exact sums
// while the registers still hold what they held with them, else from the
// registers.

#include <initializer_list>

#include "numeric/double_double.h"

namespace tallix {

// The data counted in units (a unit of x is 10^scaleX), as n, a reference
// point (x0, y0) and the sums of each point's distance (d, e) from it, with
// n·Sxx, n·Syy and n·Sxy, which are the same for any reference. A reference
// inside the data keeps a common offset out of the squares.
struct Moments {
    DoubleDouble n;
    DoubleDouble x0;
    DoubleDouble y0;
    DoubleDouble d;     // Σ(x − x0)
    DoubleDouble e;     // Σ(y − y0)
    DoubleDouble de;    // Σ(x − x0)(y − y0)
    DoubleDouble nsxx;  // n·Σd² − (Σd)²
    DoubleDouble nsyy;  // n·Σe² − (Σe)²
    DoubleDouble nsxy;  // n·Σde − Σd·Σe
    int scaleX;
    int scaleY;
    double rounding;  // of the numbers they come from, for Total
};

// Before a point is added or removed: whether the wide sums stand for all six
// registers. Registers that are all zero (cleared, or never used) start them
// afresh, so sums that stopped following follow again after CLΣ.
bool WideSumsReadyForPoint();

// After the registers took the point (x, y), sign +1 to add it and −1 to
// remove it: the wide sums take it too when they were ready, each value as the
// decimal its digits spell, and note the registers as they now are. When they
// were not ready, or the point does not fit them (an infinity, or decimal
// places too far apart for 128 bits), they stop following until the registers
// are cleared.
void AccumulateWidePoint(bool ready, double sign, double x, double y);

// The moments of the data behind the given sum registers: the wide sums when
// each of these registers holds what it held with them, else the registers
// themselves, each read as the decimal it shows (a value the user stored
// counts as the number typed).
Moments MomentsOf(std::initializer_list<int> registers);

// The total of the terms; zero when it is below `rounding` times its largest
// term, where it is the rounding of the numbers it was made from, not data:
// a line through the origin crosses it at exactly 0, values that sum to
// nothing have a mean of exactly 0. Larger totals are left as they are.
DoubleDouble Total(std::initializer_list<DoubleDouble> terms, double rounding);
DoubleDouble Difference(DoubleDouble a, DoubleDouble b, double rounding);

}  // namespace tallix
