// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/key_colors.h"

namespace tallix {
namespace {

// Turns the colour table into one ready set of drawing colours per key category. A category's
// index picks its label and face slots, the outline and shift labels are common to all, and the
// remaining shades follow from the face and the shadow option.
struct CategorySlots {
    int label;
    int face;
};

// Indexed by KeyCategory.
constexpr std::array<CategorySlots, kKeyCategoryCount> kCategorySlots = {
    {{18, 17}, {21, 22}, {23, 24}, {26, 25}, {28, 27}, {30, 29}}};

}  // namespace

KeyColorSets BuildKeyColorSets(const ColorTable& colors, int shadowOption) {
    KeyColorSets sets{};
    for (size_t i = 0; i < sets.size(); ++i) {
        KeyColorSet& s = sets[i];
        s.outline = colors[slot::kKeyOutline];
        // The slot pairs list the label first: category 0 takes its label from slot 18 and its
        // face from slot 17.
        s.face = colors[static_cast<size_t>(kCategorySlots[i].face)];
        s.label = colors[static_cast<size_t>(kCategorySlots[i].label)];
        s.firstShiftLabel = colors[slot::kFirstShiftLabel];
        s.secondShiftLabel = colors[slot::kSecondShiftLabel];
        s.light = Lightened(s.face);
        // This must be set before the switch, since the normal shadow copies it.
        s.dark = Darkened(s.face);
        switch (shadowOption) {
        case option::kShadowNormal:
            s.shadow = s.dark;
            s.shadowDepth = 1;
            break;
        case option::kShadowStrong:
            s.shadow = Rgb{};
            s.shadowDepth = 1;
            break;
        case option::kShadowHeavy:
            s.shadow = Rgb{};
            s.shadowDepth = 2;
            break;
        // With another option the depth is 0 and the shadow colour keeps its initial value.
        default: s.shadowDepth = 0; break;
        }
    }
    return sets;
}

}  // namespace tallix
