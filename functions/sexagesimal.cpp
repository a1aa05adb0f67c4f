// SPDX-License-Identifier: GPL-3.0-or-later
// Hours and the H.MMSS form: hours before the point, then two digits of
// minutes, then seconds with their fraction. Each step rounds to 14 digits so
// that the decimal digits the user typed survive the binary arithmetic.

#include <cmath>

#include "functions/dates.h"
#include "numeric/rounded_arithmetic.h"

namespace tallix {

double HoursToHms(double hours) {
    const double wholeHours = std::trunc(hours);
    const double minutes = RoundTo14Digits(SubtractRounded(hours, wholeHours) * 60);
    const double wholeMinutes = std::trunc(minutes);
    return (SubtractRounded(minutes, wholeMinutes) * 0.006 + wholeMinutes * 0.01) + wholeHours;
}

double HmsToHours(double hms) {
    const double wholeHours = std::trunc(hms);
    const double minutes = RoundTo14Digits(SubtractRounded(hms, wholeHours) * 100);
    const double wholeMinutes = std::trunc(minutes);
    return (SubtractRounded(minutes, wholeMinutes) * 0.027777777777777776 + wholeMinutes * 0.016666666666666666) +
           wholeHours;
}

}  // namespace tallix
