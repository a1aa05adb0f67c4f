// SPDX-License-Identifier: GPL-3.0-or-later
// The theme list and the application of one theme to the shared tables.

#include "panes/theme.h"

#include <algorithm>

#include "core/records.h"
#include "panes/theme_colors.h"

namespace tallix {

// Keeps the themes in an owned linked list with one current entry, and copies a theme's tabulated
// values into the shared tables on request. BuildThemes gives the themes only names and generic
// options; SelectTheme just moves the current pointer, and it takes ApplyTheme to load colours,
// measures and the theme's own options. ResolvedOption then combines the configuration record with
// the current theme. Themes point at the same two tables by default, so applying one replaces what
// the previous one left there.
ColorTable g_colorTable{};
FrameMetrics g_frameMetrics{};

namespace {

// The first pointer owns the whole chain through each theme's next. The current pointer owns
// nothing, so it has to be cleared whenever its theme is destroyed.
struct ThemeList {
    std::unique_ptr<CTheme> first;
    int count = 0;
    CTheme* current = nullptr;
};

ThemeList& List() {
    static ThemeList list;
    return list;
}

// ApplyTheme overwrites all 31 slots for ids 1 to 8, so these whites last only for a theme with
// another id.
constexpr std::array<int, 11> kWhiteOnReset = {1, 3, 5, 7, 15, 17, 22, 24, 25, 27, 29};

void ResetOptions(CTheme& t) {
    t.lines = 0;
    t.font = 0;
    t.border = 0;
    t.show = option::kShowWithin;
    t.color = option::kColorShift;
    t.active = option::kActiveShift;
    t.keys = option::kKeysSwapped;
    t.size = option::kSizeMedium;
    t.shadow = option::kShadowNormal;
}

void ResetTables(CTheme& t) {
    t.colors->fill(Rgb{});
    for (int s : kWhiteOnReset) (*t.colors)[static_cast<size_t>(s)] = Rgb{255, 255, 255};
    *t.metrics = FrameMetrics{};
}

// Takes an int so that results outside a byte are cut, not wrapped: 230 + 51 = 281 becomes 255,
// and 20 - 51 = -31 becomes 0.
uint8_t Clamp(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

}  // namespace

Rgb Lightened(Rgb c) { return {Clamp(c.red + 51), Clamp(c.green + 51), Clamp(c.blue + 51)}; }
Rgb Darkened(Rgb c) { return {Clamp(c.red - 51), Clamp(c.green - 51), Clamp(c.blue - 51)}; }

CTheme::CTheme(uint16_t themeId, std::string_view themeName) : id(themeId) {
    // At most 32 characters go into the zeroed 33-character array, so a zero is left for Name() to
    // stop at.
    std::copy_n(themeName.begin(), std::min<size_t>(themeName.size(), kThemeNameSize), name.begin());
}

void BuildThemes() {
    DestroyThemes();
    ThemeList& list = List();
    // Points at the empty link to fill next, which keeps table order and needs no special case for
    // the first theme.
    std::unique_ptr<CTheme>* tail = &list.first;
    for (const ThemeDefinition& d : kThemeDefinitions) {
        *tail = std::make_unique<CTheme>(d.id, d.name);
        ResetOptions(**tail);
        tail = &(*tail)->next;
        ++list.count;
    }
}

CTheme* FindTheme(uint16_t id) {
    for (CTheme* t = List().first.get(); t; t = t->next.get()) {
        if (t->id == id) return t;
    }
    return nullptr;
}

CTheme* SelectTheme(uint16_t id) {
    if (CTheme* t = FindTheme(id == 0 ? 1 : id)) List().current = t;
    return CurrentTheme();
}

CTheme* CurrentTheme() {
    ThemeList& list = List();
    // Falls back to theme 1 before any selection and after the current theme was removed. The
    // result is still null when the list holds no theme 1.
    if (!list.current) list.current = FindTheme(1);
    return list.current;
}

CTheme* FirstTheme() { return List().first.get(); }

CTheme* NextTheme(const CTheme* theme) {
    if (theme) return theme->next.get();
    CTheme* first = FirstTheme();
    return first ? first->next.get() : nullptr;
}

int ThemeCount() { return List().count; }

void ApplyTheme(CTheme& t) {
    ResetOptions(t);
    ResetTables(t);
    // Another id keeps the reset state. A built-in id doubles as a position: id 4 reads column 3
    // of the colours and entry 3 of the definitions.
    if (t.id < 1 || t.id > kBuiltInThemes) return;
    const size_t column = t.id - 1u;
    for (size_t s = 0; s < kColorSlots; ++s) (*t.colors)[s] = kThemeColors[s][column];
    const ThemeDefinition& d = kThemeDefinitions[column];
    t.border = d.border;
    t.show = d.show;
    t.color = d.color;
    t.active = d.active;
    t.keys = d.keys;
    t.size = d.size;
    t.shadow = d.shadow;
    // Entries past the count hold null member pointers, which must not be followed.
    for (int i = 0; i < d.metricChangeCount; ++i) {
        const MetricChange& m = d.metricChanges[static_cast<size_t>(i)];
        t.metrics->*m.measure = m.value;
    }
}

void RemoveTheme(CTheme* theme) {
    ThemeList& list = List();
    // Themes based on this one drop their link first, as it would dangle once the theme is
    // destroyed.
    for (CTheme* t = list.first.get(); t; t = t->next.get()) {
        if (t->base == theme) {
            t->base = nullptr;
            t->baseId = 0;
        }
    }
    if (list.current == theme) list.current = nullptr;
    for (std::unique_ptr<CTheme>* link = &list.first; *link; link = &(*link)->next) {
        if (link->get() == theme) {
            // Holding the theme here while its successor moves into the link keeps the rest of the
            // chain alive; only this theme is destroyed on return.
            std::unique_ptr<CTheme> removed = std::move(*link);
            *link = std::move(removed->next);
            --list.count;
            return;
        }
    }
}

void DestroyThemes() {
    ThemeList& list = List();
    // Unlink iteratively so a long list never recurses through the destructors.
    while (list.first) list.first = std::move(list.first->next);
    list.count = 0;
    list.current = nullptr;
}

namespace {

// Where each option is configured, and the theme member that stands in for "Default".
struct OptionSource {
    uint16_t ConfigRecord::*word;
    BitField field;
    int32_t CTheme::*themeValue;
};

// Indexed by the value of ThemeOption, so the rows must keep the order of that enum.
constexpr std::array<OptionSource, 9> kOptionSources = {{
    {&ConfigRecord::config2, config2_field::kDisplayLines, &CTheme::lines},
    {&ConfigRecord::config2, config2_field::kDisplayFont, &CTheme::font},
    {&ConfigRecord::config2, config2_field::kBorder, &CTheme::border},
    {&ConfigRecord::config2, config2_field::kKeypadLabels, &CTheme::show},
    {&ConfigRecord::config4, config4_field::kKeyColour, &CTheme::color},
    {&ConfigRecord::config4, config4_field::kActiveKey, &CTheme::active},
    {&ConfigRecord::config4, config4_field::kKeys, &CTheme::keys},
    {&ConfigRecord::config4, config4_field::kKeypadSize, &CTheme::size},
    {&ConfigRecord::config4, config4_field::kShadow, &CTheme::shadow},
}};

}  // namespace

// The Basic view's rules come before the configuration, and a configured 0 means "Default". With
// Keys at 0 and theme 4 current and applied, the result is 3. Only Lines turns a final 0 into 1;
// other options can return 0, as Border does for theme 1.
int ResolvedOption(ThemeOption kind) {
    const bool basicRules = ViewMode() == View::Basic && !ConfigBit2(config2_field::kBasicAlso);
    if (basicRules && kind == ThemeOption::Lines) return 1;
    if (basicRules && kind == ThemeOption::Font) return option::kFontLarge;
    const OptionSource& source = kOptionSources[static_cast<size_t>(kind)];
    int value = static_cast<int>(source.field.Get(g_config.*source.word));
    if (value == 0) {
        const CTheme* theme = CurrentTheme();
        value = theme ? theme->*source.themeValue : 0;
    }
    if (kind == ThemeOption::Lines && value == 0) return 1;
    return value;
}

}  // namespace tallix
