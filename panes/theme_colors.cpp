// SPDX-License-Identifier: GPL-3.0-or-later
// Every theme's colours, options and measures, as designed.

#include "panes/theme_colors.h"

namespace tallix {
namespace {

// Holds the constant tables from which themes are built and applied. Colours are stored by slot
// and then by theme, while options and measure changes are stored by theme, so applying a theme
// reads one column of the first table and one entry of the second. Both use the theme id minus one
// as the position, which ties their order together. Measures are listed as changes to the defaults
// in FrameMetrics, so a theme without changes takes those defaults whole.
constexpr Rgb k000{0, 0, 0};
constexpr Rgb kFFF{255, 255, 255};
// The neutral greys run kDark 51, kMid 102, kGray 153, kSilver 170, kLight 204.
constexpr Rgb kDark{51, 51, 51};
constexpr Rgb kMid{102, 102, 102};
constexpr Rgb kLight{204, 204, 204};
constexpr Rgb kBlue{0, 0, 153};
constexpr Rgb kRed{153, 0, 0};
constexpr Rgb kBrick{153, 51, 51};
constexpr Rgb kNavy{51, 51, 153};
constexpr Rgb kYellow{255, 255, 102};
constexpr Rgb kGreen{102, 255, 102};
constexpr Rgb kLilac{153, 153, 255};
constexpr Rgb kSilver{170, 170, 170};
constexpr Rgb kGray{153, 153, 153};
constexpr Rgb kOlive{204, 204, 0};
constexpr Rgb kLeaf{0, 204, 0};
constexpr Rgb kInk{0, 0, 102};

using Row = std::array<Rgb, kBuiltInThemes>;
// Writes out eight copies, one per theme. With a larger kBuiltInThemes the columns beyond them
// would be zero-filled, which is black.
constexpr Row All(Rgb c) { return {c, c, c, c, c, c, c, c}; }

}  // namespace

// The row position is the slot number; the numbers at the right are only notes, so a row inserted
// in the middle shifts the slots after it. Columns are themes 1 to 8: in row 29, theme 2 reads the
// second entry, kMid.
const std::array<Row, kColorSlots> kThemeColors = {{
    All(k000),                                                      // 0
    All(kFFF),                                                      // 1
    All(k000),                                                      // 2
    All(kFFF),                                                      // 3
    All(k000),                                                      // 4
    All(kFFF),                                                      // 5
    All(k000),                                                      // 6 display frame
    {kFFF, kFFF, kFFF, kFFF, kFFF, kFFF, kFFF, kLight},             // 7 display background
    All(k000),                                                      // 8 number text
    {kBlue, k000, k000, k000, k000, k000, kBlue, kBlue},            // 9 word-type numbers
    {kRed, k000, k000, k000, k000, k000, kRed, kRed},               // 10 negative numbers
    {kMid, k000, k000, k000, k000, k000, kMid, kMid},               // 11 labels
    {kBrick, k000, k000, k000, k000, k000, kBrick, kBrick},         // 12 messages
    {kBlue, k000, k000, k000, k000, k000, kBlue, kBlue},            // 13 indicators
    All(k000),                                                      // 14 body edge
    {kFFF, kFFF, kFFF, kFFF, kFFF, kFFF, kLight, kDark},            // 15 body
    {kMid, k000, k000, k000, k000, k000, kMid, k000},               // 16 key outline
    {kNavy, kLight, kFFF, kNavy, kLight, kFFF, kNavy, kMid},        // 17 standard face
    {kFFF, k000, k000, kFFF, k000, k000, kFFF, kLight},             // 18 standard label
    {kYellow, kDark, k000, kYellow, kDark, k000, kYellow, kOlive},  // 19 first-shift labels
    {kGreen, kDark, k000, kGreen, kDark, k000, kGreen, kLeaf},      // 20 second-shift labels
    {kYellow, kDark, k000, kFFF, k000, k000, kYellow, kOlive},      // 21 first-shift key label
    {kNavy, kLight, kFFF, kNavy, kLight, kFFF, kNavy, kMid},        // 22 first-shift key face
    {kGreen, kDark, k000, kFFF, k000, k000, kGreen, kLeaf},         // 23 second-shift key label
    {kNavy, kLight, kFFF, kNavy, kLight, kFFF, kNavy, kMid},        // 24 second-shift key face
    {kLilac, kSilver, kFFF, kLilac, kSilver, kFFF, kLilac, kGray},  // 25 number face
    {k000, k000, k000, kInk, k000, k000, k000, k000},               // 26 number label
    {kNavy, kLight, kFFF, kNavy, kLight, kFFF, kNavy, kMid},        // 27 register face
    {kFFF, k000, k000, kFFF, k000, k000, kFFF, kLight},             // 28 register label
    {kBrick, kMid, kFFF, kBrick, kMid, kFFF, kBrick, kBrick},       // 29 clear face
    {kFFF, kFFF, k000, kFFF, kFFF, k000, kFFF, kLight},             // 30 clear label
}};

namespace {
using M = FrameMetrics;
// Against the defaults only two values differ: keyGapY goes from 1 to 2 and keyOutlineRings from 1
// to 0. KeyRings() is then 0 + 1 = 1 and KeyFrame() 2, where the defaults give 2 and 3.
constexpr std::array<MetricChange, 5> kOriginal{
    {{&M::keyGapX, 2}, {&M::keyGapY, 2}, {&M::keyOutlineRings, 0}, {&M::keyBevelRings, 1}, {&M::keyCornerCut, 1}}};
// Swaps the ring kinds of the list above, outline 1 and bevel 0, so KeyFrame() is 2 here as well.
constexpr std::array<MetricChange, 5> kOriginalBW{
    {{&M::keyGapX, 2}, {&M::keyGapY, 2}, {&M::keyOutlineRings, 1}, {&M::keyBevelRings, 0}, {&M::keyCornerCut, 1}}};
// Only the first of five entries is filled; the rest have null member pointers, so the count given
// with this list must be 1.
constexpr std::array<MetricChange, 5> kFlatBevel{{{&M::keyBevelRings, 0}}};
}  // namespace

// Entry position must equal id minus one, because ApplyTheme indexes by it. The numbers after the
// name are border, show, color, active, keys, size and shadow: theme 4 has keys 3, kKeysZoomed.
// The last number is how many measure changes are read, and must not exceed those filled in.
const std::array<ThemeDefinition, kBuiltInThemes> kThemeDefinitions = {{
    {1, "Default Color", 0, 3, 1, 1, 2, 2, 2, {}, 0},
    {2, "Default Grayscale", 0, 3, 1, 3, 2, 2, 1, {}, 0},
    {3, "Default B&W", 0, 3, 1, 3, 2, 2, 1, {}, 0},
    {4, "Original Color", 1, 1, 1, 2, 3, 2, 1, kOriginal, 5},
    {5, "Original Grayscale", 1, 1, 1, 2, 3, 2, 1, kOriginal, 5},
    {6, "Original B&W", 1, 1, 1, 2, 3, 2, 1, kOriginalBW, 5},
    {7, "Light Background", 0, 2, 3, 1, 1, 1, 2, {}, 0},
    {8, "Dark Background", 0, 2, 1, 2, 1, 1, 2, kFlatBevel, 1},
}};

}  // namespace tallix
