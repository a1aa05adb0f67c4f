// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The physical constants of the Constants view, and their recall into X.

#include <array>
#include <string_view>

#include "core/value_tags.h"

namespace tallix {

struct PhysicalConstant {
    ValueTag name;  // its name is the tag's name
    double value;
    ValueTag unit;              // 0: a plain number
    std::string_view unitText;  // the unit the value is in, for the guide; empty for a pure number
};

inline constexpr int kConstantCount = 33;
extern const std::array<PhysicalConstant, kConstantCount> kPhysicalConstants;

// Puts constant i into X with its unit, as a new value: the stack lifts by
// the one lift rule and the typed number ends. topRow is the list's top row,
// where the list opens the next time.
void RecallConstant(int i, int topRow);

}  // namespace tallix
