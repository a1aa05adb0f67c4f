// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/preference_fields.h"

#include <algorithm>
#include <bit>

#include "panes/theme.h"

namespace tallix {

namespace {

// Ties each Preferences control to its bits in a configuration word and holds the lookups that
// work on that table. A row names its word by member pointer and its bits by mask and shift, so
// StoredValue and StoreValue serve every row alike; a single bit 0x0008 becomes mask 0x0008 with
// shift 3. A page takes its rows from FieldsOfPage, turns stored bits into a list position with
// EntryIndexOf, and puts the chosen entry's value back through StoreValue. The theme row differs:
// EntriesOf builds its entries from the linked themes at each call.
constexpr BitField Bit(uint16_t bit) { return {bit, std::countr_zero(bit)}; }
// Two bits that one list sets together: neither, the first or the second.
constexpr BitField Pair(uint16_t first, uint16_t second) {
    // The shift comes from the first bit alone, so the second must be the next higher bit for the
    // values 1 and 2 to select them. With 0x0010 and 0x0020 the mask is 0x0030 and the shift 4,
    // and the value 2 stands for 0x0020.
    return {static_cast<uint16_t>(first | second), std::countr_zero(first)};
}

// The input method's two bits read as a number: RPN is bit 0, Precedence bit 1.
constexpr BitField kInputMethod = Pair(config1_field::kRpn, config1_field::kPrecedence);
// Sticky reads as 1 and Locking as 2, as kShifts stores them. Both bits set would read as 3, which
// no entry has, so the list would show Standard.
constexpr BitField kShiftKind = Pair(config2_field::kStickyShift, config2_field::kLockingShift);

// The values follow the bits of kInputMethod, not the list order: picking Precedence, the entry at
// index 1, stores 2.
constexpr ChoiceEntry kInputs[] = {{"Simple", 0}, {"Precedence", 2}, {"RPN", 1}};
// The stored value is the size itself, so a value outside the list, such as 10, is shown as the
// first entry, 4.
constexpr ChoiceEntry kStackSizes[] = {{"4", 4}, {"8", 8}, {"12", 12}, {"16", 16}, {"20", 20}};
constexpr ChoiceEntry kWordTypes[] = {{"8-bit unsigned", 0}, {"8-bit signed", 1},    {"16-bit unsigned", 2},
                                      {"16-bit signed", 3},  {"32-bit unsigned", 4}, {"32-bit signed", 5}};
// Fixed sits second in the list but stores 3, so an index must be translated through the entry
// before it is stored.
constexpr ChoiceEntry kFormats[] = {{"Standard", 0}, {"Fixed", 3}, {"Scientific", 1}, {"Engineering", 2}};
// Zero is taken by All, so each count is stored one higher: the entry "2" stores 3.
constexpr ChoiceEntry kDigits[] = {{"All", 0}, {"0", 1}, {"1", 2}, {"2", 3},  {"3", 4},   {"4", 5},   {"5", 6},
                                   {"6", 7},   {"7", 8}, {"8", 9}, {"9", 10}, {"10", 11}, {"11", 12}, {"12", 13}};
constexpr ChoiceEntry kShifts[] = {{"Standard", 0}, {"Sticky", 1}, {"Locking", 2}};
constexpr ChoiceEntry kActions[] = {{"Default", 0},         {"Do nothing", 1},     {"Shift keyboard", 2},
                                    {"Repeat last key", 3}, {"Open last form", 4}, {"Play macro", 5}};
// The form a tap opens: form 1 has no entry.
constexpr ChoiceEntry kTapActions[] = {
    {"Preferences", 0}, {"Keyboard", 2},     {"Stack", 3},     {"User Registers", 4}, {"Constants", 5},
    {"TVM", 6},         {"Amortization", 7}, {"Cash Flow", 8}, {"Statistical", 9},
};
constexpr ChoiceEntry kLines[] = {{"Default", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}};
constexpr ChoiceEntry kSizes[] = {{"Default", 0}, {"Small", 1}, {"Medium", 2}, {"Large", 3}};
constexpr ChoiceEntry kBorders[] = {{"Default", 0}, {"None", 1}, {"Display", 2}, {"Calculator", 3}};
constexpr ChoiceEntry kShows[] = {{"Default", 0}, {"None", 1}, {"Above", 2}, {"Within", 3}};
constexpr ChoiceEntry kKeyColors[] = {{"Default", 0}, {"Shift", 1}, {"Foreground", 2}, {"Background", 3}};
constexpr ChoiceEntry kActiveKeys[] = {{"Default", 0}, {"Shift", 1}, {"Foreground", 2}, {"Swapped", 3}};
constexpr ChoiceEntry kKeyStyles[] = {{"Default", 0}, {"Static", 1}, {"Swapped", 2}, {"Zoomed", 3}};
constexpr ChoiceEntry kShadows[] = {{"Default", 0}, {"None", 1}, {"Normal", 2}, {"Strong", 3}, {"Heavy", 4}};

// An id, not a list position. If no theme in the list has it, IndexOfStored falls back to the
// first theme.
constexpr unsigned kDefaultThemeId = 1;

using enum PrefPage;
using enum ControlKind;
using CR = ConfigRecord;

// Pages in tab order, rows in the order of the page (which is the Tab order).
const PreferenceField kFields[] = {
    {General, Choice, "&Input:", "Input", &CR::config1, kInputMethod, kInputs, 0},
    {General, Choice, "Stack si&ze:", "Stack size", &CR::config1, config1_field::kRpnStackSize, kStackSizes, 4, true},
    {General, Choice, "I&nteger:", "Integer", &CR::config1, config1_field::kWordType, kWordTypes, 5},
    {General, Choice, "&Format:", "Format", &CR::config1, config1_field::kDisplayFormat, kFormats, 0},
    {General, Choice, "Digits sho&wn:", "Digits", &CR::config1, config1_field::kDisplayDigits, kDigits, 0, true},
    {General, Choice, "&Shift:", "Shift", &CR::config2, kShiftKind, kShifts, 0},
    {General, Choice, "&Action:", "Action", &CR::config4, config4_field::kActionKey, kActions, 0},
    {General, Check, "&Long Date", "Long Date", &CR::config2, Bit(config2_field::kLongDate), {}, 0},
    {General,
     Check,
     "100 &Registers",
     "100 Registers",
     &CR::config2,
     Bit(config2_field::kHundredRegisters),
     {},
     1,
     true},
    {General, Check, "&Backspace Drops", "Backspace Drops", &CR::config2, Bit(config2_field::kBackspaceDrops), {}, 0},
    {General, Check, "&Comma Radix", "Comma Radix", &CR::config5, Bit(config5_field::kCommaRadix), {}, 0, true},

    {Display, Tap, "L&eft", "Left", &CR::config3, config3_field::kTapLeft, kTapActions, 0},
    {Display, Tap, "Ce&nter", "Center", &CR::config3, config3_field::kTapCentre, kTapActions, 0},
    {Display, Tap, "&Right", "Right", &CR::config3, config3_field::kTapRight, kTapActions, 0},
    {Display, Choice, "T&heme:", "Theme", &CR::config0, config0_field::kThemeId, {}, kDefaultThemeId},
    {Display, Choice, "&Lines:", "Lines", &CR::config2, config2_field::kDisplayLines, kLines, 0},
    {Display, Check, "&Basic also", "Basic also", &CR::config2, Bit(config2_field::kBasicAlso), {}, 0, true},
    {Display, Choice, "&Font:", "Font", &CR::config2, config2_field::kDisplayFont, kSizes, 0},
    {Display, Choice, "B&order:", "Border", &CR::config2, config2_field::kBorder, kBorders, 0},
    {Display, Check, "&Quick Switch", "Quick Switch", &CR::config3, Bit(config3_field::kQuickSwitch), {}, 0},
    {Display, Check, "&ClearType", "ClearType", &CR::config5, Bit(config5_field::kClearType), {}, 0, true},

    {Keyboard, Choice, "&Show:", "Show", &CR::config2, config2_field::kKeypadLabels, kShows, 0},
    {Keyboard, Choice, "Si&ze:", "Size", &CR::config4, config4_field::kKeypadSize, kSizes, 0},
    {Keyboard, Choice, "K&eys:", "Keys", &CR::config4, config4_field::kKeys, kKeyStyles, 0},
    {Keyboard, Choice, "&Color:", "Color", &CR::config4, config4_field::kKeyColour, kKeyColors, 0},
    {Keyboard, Choice, "&Active:", "Active", &CR::config4, config4_field::kActiveKey, kActiveKeys, 0},
    {Keyboard, Choice, "S&hadow:", "Shadow", &CR::config4, config4_field::kShadow, kShadows, 0},
};

// The Theme row is the only one on config0, so the word alone identifies it. Another row placed on
// config0 would be given the theme names instead of its own entries.
bool IsThemeList(const PreferenceField& field) { return field.word == &CR::config0; }

}  // namespace

std::span<const PreferenceField> PreferenceFields() { return kFields; }

// The pointers lead into the constant table and stay valid for the whole run. Table order is kept
// because a row marked sameRow joins the one before it.
std::vector<const PreferenceField*> FieldsOfPage(PrefPage page) {
    std::vector<const PreferenceField*> rows;
    for (const PreferenceField& field : kFields) {
        if (field.page == page) rows.push_back(&field);
    }
    return rows;
}

// Matches the plain name exactly, including case, and not the label: "Input" finds its row, while
// "&Input:" gives nullptr.
const PreferenceField* FindField(std::string_view name) {
    const auto it = std::ranges::find(kFields, name, &PreferenceField::name);
    return it == std::end(kFields) ? nullptr : &*it;
}

// The theme list's names keep the list's order and store the theme's id.
std::vector<ChoiceEntry> EntriesOf(const PreferenceField& field) {
    if (!IsThemeList(field)) return {field.entries.begin(), field.entries.end()};
    std::vector<ChoiceEntry> themes;
    for (const CTheme* theme = FirstTheme(); theme; theme = theme->next.get()) {
        // The entry's text is only a view, so it can be used no longer than the characters behind
        // the theme's name exist.
        themes.push_back({theme->Name(), theme->id});
    }
    return themes;
}

unsigned StoredValue(const PreferenceField& field, const ConfigRecord& config) {
    return field.bits.Get(config.*field.word);
}

// Changes only the record passed in; saving that record is left to the caller.
void StoreValue(const PreferenceField& field, ConfigRecord& config, unsigned value) {
    field.bits.Set(config.*field.word, value);
}

// Compares stored values, not positions: in kFormats, 3 gives index 1 (Fixed), and an unlisted 7
// gives 0. An empty list also gives 0, so check the size before using the result as a subscript.
int IndexOfStored(const std::vector<ChoiceEntry>& entries, unsigned stored) {
    const auto it = std::ranges::find(entries, stored, &ChoiceEntry::stored);
    return it == entries.end() ? 0 : static_cast<int>(it - entries.begin());
}

int EntryIndexOf(const PreferenceField& field, const ConfigRecord& config) {
    return IndexOfStored(EntriesOf(field), StoredValue(field, config));
}

std::string_view PageTitle(PrefPage page) {
    // Subscripted by the enum's value, so the titles must stay in the order of PrefPage.
    constexpr std::string_view kTitles[kPrefPageCount] = {"&General", "&Display", "&Keyboard"};
    return kTitles[static_cast<int>(page)];
}

}  // namespace tallix
