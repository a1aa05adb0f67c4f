// SPDX-License-Identifier: GPL-3.0-or-later
// The dimension maps: the unit of the same length scale in another dimension
// (the side of an area, the area of a length, the speed of a length, ...).

#include <span>

#include "functions/unit_tags.h"
#include "functions/units.h"

namespace tallix {

namespace {

using namespace unit_tag;

struct TagPair {
    ValueTag from;
    ValueTag to;
};

constexpr TagPair kLinearOf[] = {
    {kSqInches, kInches}, {kSqFeet, kFeet},  {kSqMiles, kMiles},  {kSqMeters, kMeters}, {kSqMm, kMm},
    {kSqCm, kCm},         {kSqKm, kKm},      {kSqYards, kYards},  {kCubicM, kMeters},   {kCubicCm, kCm},
    {kCubicYd, kYards},   {kCubicFt, kFeet}, {kCubicIn, kInches}, {kInPerS, kInches},   {kFtPerS, kFeet},
    {kMPerS, kMeters},    {kMiPerH, kMiles}, {kKmPerH, kKm},      {kCmPerS, kCm},       {kKnots, kNmi},
};

constexpr TagPair kAreaOf[] = {
    {kInches, kSqInches}, {kFeet, kSqFeet},    {kMiles, kSqMiles},    {kMeters, kSqMeters}, {kCm, kSqCm},
    {kMm, kSqMm},         {kYards, kSqYards},  {kKm, kSqKm},          {kCubicM, kSqMeters}, {kCubicCm, kSqCm},
    {kCubicYd, kSqYards}, {kCubicFt, kSqFeet}, {kCubicIn, kSqInches},
};

constexpr TagPair kVolumeOf[] = {
    {kInches, kCubicIn},  {kSqInches, kCubicIn}, {kFeet, kCubicFt}, {kSqFeet, kCubicFt}, {kMeters, kCubicM},
    {kSqMeters, kCubicM}, {kCm, kCubicCm},       {kSqCm, kCubicCm}, {kYards, kCubicYd},  {kSqYards, kCubicYd},
};

constexpr TagPair kSpeedOf[] = {
    {kInches, kInPerS}, {kFeet, kFtPerS}, {kMiles, kMiPerH}, {kMeters, kMPerS},
    {kCm, kCmPerS},     {kKm, kKmPerH},   {kNmi, kKnots},
};

constexpr TagPair kTimeOfSpeed[] = {
    {kInPerS, tag::kSeconds}, {kFtPerS, tag::kSeconds}, {kMPerS, tag::kSeconds}, {kCmPerS, tag::kSeconds},
    {kMiPerH, tag::kHours},   {kKmPerH, tag::kHours},   {kKnots, tag::kHours},
};

// A unit of the map's own dimension maps to itself; a unit the map has no
// entry for maps to 0.
ValueTag MapUnit(ValueTag tag, UnitKind ownKind, std::span<const TagPair> map) {
    if (TagKind(tag) == ownKind) return tag;
    for (const TagPair& pair : map) {
        if (pair.from == tag) return pair.to;
    }
    return kPlainNumber;
}

}  // namespace

ValueTag LinearUnitOf(ValueTag tag) { return MapUnit(tag, UnitKind::Length, kLinearOf); }
ValueTag AreaUnitOf(ValueTag tag) { return MapUnit(tag, UnitKind::Area, kAreaOf); }
ValueTag VolumeUnitOf(ValueTag tag) { return MapUnit(tag, UnitKind::Volume, kVolumeOf); }
ValueTag SpeedUnitOf(ValueTag tag) { return MapUnit(tag, UnitKind::Speed, kSpeedOf); }
ValueTag TimeUnitOfSpeed(ValueTag tag) { return MapUnit(tag, UnitKind::TimeUnit, kTimeOfSpeed); }

}  // namespace tallix
