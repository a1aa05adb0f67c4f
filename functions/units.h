// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Units and tagged arithmetic: unit kinds, conversion factors, and how the
// tags of two operands combine.

#include <span>

#include "core/function_codes.h"
#include "core/value_tags.h"
#include "functions/unit_tables.h"

namespace tallix {

// 0 none, 1 length, 2 area, 3 volume, 4 speed, 5 mass, 6 temperature,
// 7 integer word type, 8 time unit (h.mmss included), 9 date or time of day.
int UnitCategory(ValueTag tag);
// The unit of the same scale in another dimension; 0 where there is none.
ValueTag LinearUnitOf(ValueTag tag);
ValueTag AreaUnitOf(ValueTag tag);
ValueTag VolumeUnitOf(ValueTag tag);
ValueTag SpeedUnitOf(ValueTag tag);
// Seconds or hours for a speed; a time unit itself.
ValueTag TimeUnitOfSpeed(ValueTag tag);
// The result's tag of Y op X (op 22..25); may convert y or x in place to a common unit.
ValueTag CombineTags(FunctionCode op, ValueTag yTag, double& y, ValueTag xTag, double& x);

// Converts value from fromTag to toTag with the factor table of toTag's
// category; a tag missing from that table skips its half of the conversion.
void ScaleUnit(ValueTag toTag, ValueTag fromTag, double& value);
// Converts a duration between time units (h.mmss allowed as the source) with
// the calendar settings; the error value when the target cannot be reached.
void ConvertTimeUnit(ValueTag toTag, ValueTag fromTag, double& value);
// A unit or time-unit key on X: converts within its table, relabels across.
void ApplyUnitKey(std::span<const UnitEntry> table, FunctionCode code);

}  // namespace tallix
