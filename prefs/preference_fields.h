// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every control of the Preferences sheet as one table: its page, its label,
// the list it offers and the bits of the configuration word it stores. The
// pages are built from it, fill themselves from it and write through it;
// the tests walk the same rows.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "frontend/configuration.h"

namespace tallix {

enum class PrefPage { General, Display, Keyboard };
inline constexpr int kPrefPageCount = 3;

enum class ControlKind {
    Choice,  // a combo box: each entry stores its own value in the field
    Check,   // a check box: the field is one bit
    Tap,     // one third of the "Tap:" group: a radio button sharing the action combo
};

// One list entry and the value it stores in the field.
struct ChoiceEntry {
    std::string_view text;
    unsigned stored;
};

struct PreferenceField {
    PrefPage page;
    ControlKind kind;
    // The label with its mnemonic.
    std::string_view label;
    // The name assistive technology and the tests know the control by.
    std::string_view name;
    uint16_t ConfigRecord::*word;
    BitField bits;
    std::span<const ChoiceEntry> entries;  // the theme list's names for "Theme:"
    unsigned defaultStored;                // what "Default" puts back
    // Placed beside the control before it, on the same row.
    bool sameRow = false;
};

std::span<const PreferenceField> PreferenceFields();
// The page's rows in their order on the page.
std::vector<const PreferenceField*> FieldsOfPage(PrefPage page);
const PreferenceField* FindField(std::string_view name);

// The entries a choice offers now: the theme list is read when the page fills.
std::vector<ChoiceEntry> EntriesOf(const PreferenceField& field);
// The entry that stores the value; the first entry when none does.
int IndexOfStored(const std::vector<ChoiceEntry>& entries, unsigned stored);
// The entry the stored bits select, with the same fallback.
int EntryIndexOf(const PreferenceField& field, const ConfigRecord& config);
// The value the field holds in the record (0 or 1 for a check box).
unsigned StoredValue(const PreferenceField& field, const ConfigRecord& config);
void StoreValue(const PreferenceField& field, ConfigRecord& config, unsigned value);

// The page titles, in tab order, with their mnemonics.
std::string_view PageTitle(PrefPage page);

}  // namespace tallix
