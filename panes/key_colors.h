// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours one category of keys is drawn with, taken from the colour table
// when a keypad applies a theme.

#include <array>

#include "layouts/keyboard_layouts.h"
#include "panes/theme.h"

namespace tallix {

struct KeyColorSet {
    Rgb outline;
    Rgb face;
    Rgb label;
    Rgb firstShiftLabel;
    Rgb secondShiftLabel;
    Rgb light;
    Rgb dark;
    Rgb shadow;
    int shadowDepth = 0;
};

using KeyColorSets = std::array<KeyColorSet, kKeyCategoryCount>;

// One set per KeyCategory, with the shadow of a resolved Shadow option.
KeyColorSets BuildKeyColorSets(const ColorTable& colors, int shadowOption);

}  // namespace tallix
