// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six factor tables: each unit key with its tag and the factor that turns
// a value in that unit into the table's base unit.

#include <cstdint>
#include <span>

#include "core/function_codes.h"
#include "core/value_tags.h"

namespace tallix {

struct UnitEntry {
    uint16_t code;  // the unit's key
    ValueTag tag;
    double factor;
};

// Base units: meters, square meters, cubic meters, meters per second,
// kilograms and days. Searched front to back.
extern const std::span<const UnitEntry> kLengthUnits;
extern const std::span<const UnitEntry> kAreaUnits;
extern const std::span<const UnitEntry> kVolumeUnits;
extern const std::span<const UnitEntry> kSpeedUnits;
extern const std::span<const UnitEntry> kMassUnits;
extern const std::span<const UnitEntry> kTimeUnits;

// The table of a unit category (length, area, volume, speed, mass, time
// unit); empty for the categories that do not convert by factor.
std::span<const UnitEntry> UnitTableOf(int category);
// The table whose entries hold the key; empty when no table does.
std::span<const UnitEntry> UnitTableOfKey(FunctionCode code);
// The entry of a tag, or nullptr.
const UnitEntry* FindUnitByTag(std::span<const UnitEntry> table, ValueTag tag);
const UnitEntry* FindUnitByKey(std::span<const UnitEntry> table, FunctionCode code);

}  // namespace tallix
