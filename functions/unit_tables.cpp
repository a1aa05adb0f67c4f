// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions/unit_tables.h"

#include <array>

#include "functions/unit_tags.h"

namespace tallix {

namespace {

// The factors are the stored ones (0.277777777778 for km/h, not 1/3.6): a
// converted value must come out exactly as it always has.
constexpr std::array<UnitEntry, 9> kLength = {{
    {code::kInch, unit_tag::kInches, 0.0254},
    {code::kFoot, unit_tag::kFeet, 0.3048},
    {code::kMile, unit_tag::kMiles, 1609.344},
    {code::kMeter, unit_tag::kMeters, 1.0},
    {code::kCentimeter, unit_tag::kCm, 0.01},
    {code::kMillimeter, unit_tag::kMm, 0.001},
    {code::kYard, unit_tag::kYards, 0.9144},
    {code::kKilometer, unit_tag::kKm, 1000.0},
    {code::kNauticalMile, unit_tag::kNmi, 1852.0},
}};

// The array size and the row count must change together. Extra rows do not compile, but a size
// larger than the rows leaves zeroed entries at the end: code 0, tag 0, factor 0. A search for tag
// 0 would then match one, and ScaleUnit would multiply or divide by 0.
constexpr std::array<UnitEntry, 9> kArea = {{
    {code::kSqInch, unit_tag::kSqInches, 0.00064516},
    {code::kSqFoot, unit_tag::kSqFeet, 0.09290304},
    {code::kSqMile, unit_tag::kSqMiles, 2589988.11034},
    {code::kSqMeter, unit_tag::kSqMeters, 1.0},
    {code::kSqMm, unit_tag::kSqMm, 1e-06},
    {code::kSqCm, unit_tag::kSqCm, 0.0001},
    {code::kSqKm, unit_tag::kSqKm, 1000000.0},
    {code::kSqYard, unit_tag::kSqYards, 0.83612736},
    {code::kAcre, unit_tag::kAcres, 4046.87260987},
}};

// The US kitchen units are exact fractions of the gallon row: a quart is 1/4, a pint 1/8, a cup
// 1/16, a fluid ounce 1/128, a tablespoon 1/256 and a teaspoon 1/768. The UK fluid ounce is 1/160
// of the UK gallon. Milliliter and cubic centimeter share a factor but keep separate keys and
// tags.
constexpr std::array<UnitEntry, 16> kVolume = {{
    {code::kGallon, unit_tag::kGallons, 0.003785411784},
    {code::kMilliliter, unit_tag::kMl, 1e-06},
    {code::kLiter, unit_tag::kLiters, 0.001},
    {code::kFluidOunce, unit_tag::kFlOz, 2.95735295625e-05},
    {code::kCubicMeter, unit_tag::kCubicM, 1.0},
    {code::kCubicCm, unit_tag::kCubicCm, 1e-06},
    {code::kCubicYard, unit_tag::kCubicYd, 0.764554857984},
    {code::kCubicFoot, unit_tag::kCubicFt, 0.028316846592},
    {code::kCubicInch, unit_tag::kCubicIn, 1.6387064e-05},
    {code::kQuart, unit_tag::kQuarts, 0.000946352946},
    {code::kPint, unit_tag::kPints, 0.000473176473},
    {code::kCup, unit_tag::kCups, 0.0002365882365},
    {code::kTablespoon, unit_tag::kTbsp, 1.478676478125e-05},
    {code::kTeaspoon, unit_tag::kTsp, 4.9289215937500005e-06},
    {code::kGallonUK, unit_tag::kGallonsUK, 0.004546092},
    {code::kFluidOunceUK, unit_tag::kFlOzUK, 2.8413075e-05},
}};

// Going through meters per second, 60 miles per hour is 60 * 0.44704 = 26.8224, and dividing by
// the km/h factor gives about 96.56064.
constexpr std::array<UnitEntry, 7> kSpeed = {{
    {code::kInchPerSec, unit_tag::kInPerS, 0.0254},
    {code::kFootPerSec, unit_tag::kFtPerS, 0.3048},
    {code::kMilePerHour, unit_tag::kMiPerH, 0.44704},
    {code::kMeterPerSec, unit_tag::kMPerS, 1.0},
    {code::kKmPerHour, unit_tag::kKmPerH, 0.277777777778},
    {code::kCmPerSec, unit_tag::kCmPerS, 0.01},
    {code::kKnot, unit_tag::kKnots, 0.514444444444},
}};

// The ton here is 2000 pounds (2000 * 0.45359237 = 907.18474), not the metric ton of 1000 kg. The
// ounce is 1/16 of the pound.
constexpr std::array<UnitEntry, 6> kMass = {{
    {code::kPound, unit_tag::kPounds, 0.45359237},
    {code::kOunce, unit_tag::kOunces, 0.028349523125},
    {code::kKilogram, unit_tag::kKg, 1.0},
    {code::kGram, unit_tag::kGrams, 0.001},
    {code::kTon, unit_tag::kTons, 907.18474},
    {code::kMilligram, unit_tag::kMg, 1e-06},
}};

// Constant factors: the calendar settings do not apply here.
constexpr std::array<UnitEntry, 8> kTime = {{
    {code::kYear, tag::kYears, 365.25},
    {code::kMonth, tag::kMonths, 30.4375},
    {code::kWeek, tag::kWeeks, 7.0},
    {code::kDay, tag::kDays, 1.0},
    {code::kHour, tag::kHours, 0.041666666666666664},
    {code::kMinute, tag::kMinutes, 0.0006944444444444445},
    {code::kSec, tag::kSeconds, 1.1574074074074073e-05},
    {code::kFrame, tag::kFrames, 3.8580246913580245e-07},
}};

// Every key that no earlier stage claimed asks whether it is a unit key, so
// the answer is one look-up: slot c holds 1 + the first table with key c, or 0.
constexpr std::array<std::span<const UnitEntry>, 6> kFactorTables = {kLength, kArea, kVolume, kSpeed, kMass, kTime};

// Filled during compilation, so a look-up costs no start-up work, and a key at or above
// kFunctionCodeCount in a table stops the build instead of writing past the array.
constexpr std::array<uint8_t, kFunctionCodeCount> kTableOfKey = [] {
    // The braces zero every slot, and 0 is what marks a key that belongs to no table.
    std::array<uint8_t, kFunctionCodeCount> tableOfKey{};
    // The test comes before the decrement, so the body sees 5 down to 0 and the unsigned counter
    // is never used after it wraps.
    for (size_t t = kFactorTables.size(); t-- > 0;) {
        // Walking backwards makes the first table win: a key held by tables 1 and 4 is written as
        // 5, then overwritten with 2.
        for (const UnitEntry& entry : kFactorTables[t]) tableOfKey[entry.code] = static_cast<uint8_t>(t + 1);
    }
    // The stored number is one higher than the table's index, so reordering kFactorTables also
    // changes which table wins a shared key.
    return tableOfKey;
}();

}  // namespace

// A const at namespace scope is normally private to its source file; the extern declarations in
// the header are what make these spans visible elsewhere. Being constinit, they are ready before
// any dynamic initializer runs. They only view the arrays above.
constinit const std::span<const UnitEntry> kLengthUnits{kLength};
constinit const std::span<const UnitEntry> kAreaUnits{kArea};
constinit const std::span<const UnitEntry> kVolumeUnits{kVolume};
constinit const std::span<const UnitEntry> kSpeedUnits{kSpeed};
constinit const std::span<const UnitEntry> kMassUnits{kMass};
constinit const std::span<const UnitEntry> kTimeUnits{kTime};

// Time units get the constant factors here, with a year of 365.25 days; ConvertTimeUnit uses the
// calendar settings instead. An empty result is harmless to the finders, which then return
// nullptr.
std::span<const UnitEntry> UnitTableOf(int category) {
    switch (static_cast<UnitKind>(category)) {
    case UnitKind::Length: return kLengthUnits;
    case UnitKind::Area: return kAreaUnits;
    case UnitKind::Volume: return kVolumeUnits;
    case UnitKind::Speed: return kSpeedUnits;
    case UnitKind::Mass: return kMassUnits;
    case UnitKind::TimeUnit: return kTimeUnits;
    default: return {};
    }
}

std::span<const UnitEntry> UnitTableOfKey(FunctionCode code) {
    // The range check has to precede the cast, because a negative code turned into size_t would
    // become a huge index.
    if (code < 0 || code >= kFunctionCodeCount) return {};
    const uint8_t table = kTableOfKey[static_cast<size_t>(code)];
    // Undoes the offset of one: 1 selects kFactorTables[0], the lengths. Without the test for 0
    // the subtraction would wrap around.
    return table == 0 ? std::span<const UnitEntry>{} : kFactorTables[table - 1u];
}

// The pointer leads into the array behind the span, so for the tables of this file it stays valid
// for the whole run.
const UnitEntry* FindUnitByTag(std::span<const UnitEntry> table, ValueTag tag) {
    for (const UnitEntry& entry : table) {
        if (entry.tag == tag) return &entry;
    }
    return nullptr;
}

// Given the non-empty table that UnitTableOfKey returns for the same code, this always finds an
// entry; nullptr is possible with an empty table or one chosen in another way.
const UnitEntry* FindUnitByKey(std::span<const UnitEntry> table, FunctionCode code) {
    for (const UnitEntry& entry : table) {
        if (entry.code == code) return &entry;
    }
    return nullptr;
}

}  // namespace tallix
