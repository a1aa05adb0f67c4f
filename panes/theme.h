// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour themes: eight fixed bundles of colours, frame measures and option
// defaults. All themes share one colour table and one measure record, which
// applying a theme overwrites; the display and keypads read only those and
// the resolved options.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace tallix {

struct Rgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

// The bevel readings of a colour: each component 51 brighter or darker.
Rgb Lightened(Rgb c);
Rgb Darkened(Rgb c);
// The stored colour value, red in the low byte.
constexpr uint32_t ColorValue(Rgb c) { return c.red | (uint32_t{c.green} << 8) | (uint32_t{c.blue} << 16); }

inline constexpr int kColorSlots = 31;
using ColorTable = std::array<Rgb, kColorSlots>;

// The frame and spacing measures, in pixels or counts of one-pixel rings,
// each at its value before a theme changes it.
struct FrameMetrics {
    int32_t displaySideInset = 1;  // from the body's sides ("Calculator" border); part of the keypad's side inset
    int32_t displayTopInset = 1;   // from the body's top; part of the keypad's bottom inset
    int32_t reserved0 = 0;
    int32_t displayBottomInset = 2;  // plus one
    int32_t bodyEdgeRings = 0;
    int32_t bodyBevelRings = 1;
    int32_t textMarginX = 1;  // inside the display
    int32_t textMarginY = 1;
    int32_t reserved1 = 0;
    int32_t statusGap = 1;  // above the status strip
    int32_t displayFrameRings = 1;
    int32_t displayBevelRings = 1;  // the display's sunken bevel
    int32_t displayCornerCut = 1;   // at most
    int32_t keypadSideInset = 0;    // besides the body's
    int32_t keypadBottomInset = 0;
    int32_t keyGapX = 2;
    int32_t keyGapY = 1;
    int32_t keyOutlineRings = 1;
    int32_t keyBevelRings = 1;
    int32_t keyCornerCut = 1;  // at most

    int KeyRings() const { return keyOutlineRings + keyBevelRings; }
    // From a key's edge to its face: the rings and a pixel's margin.
    int KeyFrame() const { return KeyRings() + 1; }
};

// The colour slots the panes read, by role.
namespace slot {
inline constexpr int kDialogKeyBackground = 1;
inline constexpr int kListText = 2;
inline constexpr int kListBackground = 3;
inline constexpr int kDisplayFrame = 6;
inline constexpr int kDisplayBackground = 7;
inline constexpr int kNumberText = 8;
inline constexpr int kWordTypeText = 9;
inline constexpr int kNegativeText = 10;
inline constexpr int kLabelText = 11;
inline constexpr int kMessageText = 12;
inline constexpr int kIndicators = 13;
inline constexpr int kBodyEdge = 14;
inline constexpr int kBody = 15;
inline constexpr int kKeyOutline = 16;
inline constexpr int kFirstShiftLabel = 19;
inline constexpr int kSecondShiftLabel = 20;
}  // namespace slot

// The shared tables, as the last applied theme left them.
extern ColorTable g_colorTable;
extern FrameMetrics g_frameMetrics;

// Option codes as the Preferences lists give them, without "Default".
namespace option {
inline constexpr int kBorderNone = 1, kBorderDisplay = 2, kBorderCalculator = 3;
inline constexpr int kShowNone = 1, kShowAbove = 2, kShowWithin = 3;
inline constexpr int kColorShift = 1, kColorForeground = 2, kColorBackground = 3;
inline constexpr int kActiveShift = 1, kActiveForeground = 2, kActiveSwapped = 3;
inline constexpr int kKeysStatic = 1, kKeysSwapped = 2, kKeysZoomed = 3;
inline constexpr int kSizeSmall = 1, kSizeMedium = 2, kSizeLarge = 3;
inline constexpr int kShadowNone = 1, kShadowNormal = 2, kShadowStrong = 3, kShadowHeavy = 4;
inline constexpr int kFontSmall = 1, kFontMedium = 2, kFontLarge = 3;
}  // namespace option

inline constexpr int kThemeNameSize = 32;

class CTheme {
public:
    CTheme(uint16_t id, std::string_view name);

    uint16_t id;
    std::array<char, kThemeNameSize + 1> name{};
    uint16_t baseId = 0;
    CTheme* base = nullptr;
    FrameMetrics* metrics = &g_frameMetrics;
    ColorTable* colors = &g_colorTable;
    int32_t lines = 0, font = 0, border = 0;
    int32_t show = 0, color = 0, active = 0, keys = 0, size = 0, shadow = 0;
    std::unique_ptr<CTheme> next;

    std::string_view Name() const { return name.data(); }
};

inline constexpr int kBuiltInThemes = 8;

// Creates the eight themes in their fixed order (replacing any list).
void BuildThemes();
CTheme* FindTheme(uint16_t id);
// Id 0 reads as 1; an id without a theme keeps the current one.
CTheme* SelectTheme(uint16_t id);
CTheme* CurrentTheme();
CTheme* FirstTheme();
// With none, the second theme.
CTheme* NextTheme(const CTheme* theme);
int ThemeCount();
// Resets the shared tables and the theme's options, then fills in its own values.
void ApplyTheme(CTheme& theme);
void RemoveTheme(CTheme* theme);
void DestroyThemes();

enum class ThemeOption { Lines, Font, Border, Show, Color, Active, Keys, Size, Shadow };
// The configured value unless it is "Default", else the current theme's,
// with the Basic view's own lines and font.
int ResolvedOption(ThemeOption kind);

}  // namespace tallix
