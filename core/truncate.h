// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A value truncated into one of the records' integer fields.

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

namespace tallix {

// X truncated toward zero; a value beyond the field's range is held at its
// limit and a NaN gives 0, so the conversion is never out of range.
template <std::integral Int>
Int TruncateToField(double x) {
    static_assert(sizeof(Int) <= 4, "the limits must be exact doubles");
    if (std::isnan(x)) return 0;
    constexpr double kLowest = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double kHighest = static_cast<double>(std::numeric_limits<Int>::max());
    return static_cast<Int>(std::clamp(std::trunc(x), kLowest, kHighest));
}

}  // namespace tallix
