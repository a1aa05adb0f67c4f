// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The preferences value of an earlier release (registry value "saved_0"):
// its versions 1 to 6 and the configuration record built from version 6.

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/records.h"

namespace tallix {

inline constexpr size_t kOldPreferencesSize = 160;

// The fields read from the value; the rest of it is not used.
struct OldPreferences {
    uint16_t version;   // offset 0
    uint16_t flagsA;    // offset 2
    uint8_t stackSize;  // offset 4
    uint16_t wordB;     // offset 12
    uint16_t wordC;     // offset 14: the three tap fields
};

// bytes is the zero-padded value.
OldPreferences ReadOldPreferences(std::span<const uint8_t, kOldPreferencesSize> bytes);

// Runs the upgrade steps from the stored version up to version 6. A value
// shorter than 2 bytes, or of a version outside 1 to 5, is taken as it is.
void UpgradeOldPreferences(OldPreferences& prefs, size_t valueSize);

ConfigRecord ConfigFromOldPreferences(const OldPreferences& prefs);

}  // namespace tallix
