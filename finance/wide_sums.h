#pragma once
// The statistics sums kept wide (WideSumsRecord) beside registers 110..115,
// and the moments the statistics formulas take: from the wide sums while the
// registers still hold what they held with them, else from the registers.

#include <initializer_list>

#include "numeric/double_double.h"

namespace tallix {

// The data as n and the sums of each point's distance (d, e) from a
// reference point (x0, y0). Any reference gives the same results; one inside
// the data keeps a common offset out of the squares.
struct Moments {
    DoubleDouble n;
    DoubleDouble x0;
    DoubleDouble y0;
    DoubleDouble d;   // Σ(x − x0)
    DoubleDouble d2;  // Σ(x − x0)²
    DoubleDouble e;   // Σ(y − y0)
    DoubleDouble e2;  // Σ(y − y0)²
    DoubleDouble de;  // Σ(x − x0)(y − y0)
};

// Before a point is added or removed: whether the wide sums stand for all six
// registers. Registers that are all zero (cleared, or never used) start them
// afresh, so sums that stopped following follow again after CLΣ.
bool WideSumsReadyForPoint();

// After the registers took the point (x, y), sign +1 to add it and −1 to
// remove it: the wide sums take it too when they were ready, each value as the
// decimal its digits spell, and note the registers as they now are; when they
// were not ready they stop following until the registers are cleared.
void AccumulateWidePoint(bool ready, double sign, double x, double y);

// The moments of the data behind the given sum registers: the wide sums when
// each of these registers holds what it held with them, else the registers
// themselves, each read as the decimal it shows (a value the user stored
// counts as the number typed).
Moments MomentsOf(std::initializer_list<int> registers);

}  // namespace tallix
