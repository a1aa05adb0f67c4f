#pragma once
// Units and tagged arithmetic: unit kinds, conversion factors, and how the
// tags of two operands combine.

#include "engine/function_codes.h"
#include "engine/value_tags.h"

namespace tallix {

// 0 none, 1 length, 2 area, 3 volume, 4 speed, 5 mass, 6 temperature,
// 7 integer word type, 8 time unit (h.mmss included), 9 date or time of day.
int UnitCategory(ValueTag tag);
ValueTag LinearUnitOf(ValueTag tag);
ValueTag AreaUnitOf(ValueTag tag);
ValueTag VolumeUnitOf(ValueTag tag);
// The result's tag of Y op X (op 22..25); may convert y or x in place to a common unit.
ValueTag CombineTags(FunctionCode op, ValueTag yTag, double& y, ValueTag xTag, double& x);

}  // namespace tallix
