// SPDX-License-Identifier: GPL-3.0-or-later
// The tag algebra of +, -, × and ÷: the unit of the result, and the operand
// brought to a unit that makes the plain arithmetic right.

#include "functions/units.h"

#include "functions/dates.h"
#include "functions/word_type.h"

namespace tallix {

namespace {

// No conversion without a target unit, and none needed onto the same unit.
void ConvertTo(ValueTag target, ValueTag from, double& value) {
    if (target != kPlainNumber && target != from) ScaleUnit(target, from, value);
}

// The time unit a speed counts in, seconds for anything but hours (a length
// without a speed unit is still divided by seconds).
ValueTag PerTimeUnit(ValueTag speed) { return TimeUnitOfSpeed(speed) == tag::kHours ? tag::kHours : tag::kSeconds; }

ValueTag CombineSum(ValueTag yTag, ValueTag xTag, double& x) {
    const UnitKind y = TagKind(yTag);
    if (y == UnitKind::None || y != TagKind(xTag) || y == UnitKind::Temperature) return kPlainNumber;
    if (yTag == xTag) return yTag;
    if (y == UnitKind::TimeUnit) {
        ConvertTimeUnit(yTag, xTag, x);
    } else {
        ScaleUnit(yTag, xTag, x);
    }
    return yTag;
}

ValueTag CombineProduct(ValueTag yTag, double& y, ValueTag xTag, double& x) {
    const UnitKind cy = TagKind(yTag);
    const UnitKind cx = TagKind(xTag);
    using enum UnitKind;
    if (cy == Length && cx == Length) {
        ConvertTo(yTag, xTag, x);
        return AreaUnitOf(yTag);
    }
    if (cy == Area && cx == Length) {
        const ValueTag r = VolumeUnitOf(yTag);
        ConvertTo(LinearUnitOf(r), xTag, x);
        return r;
    }
    if (cy == Length && cx == Area) {
        const ValueTag r = VolumeUnitOf(yTag);
        ConvertTo(AreaUnitOf(r), xTag, x);
        return r;
    }
    if (cy == Speed && cx == TimeUnit) {
        ConvertTo(PerTimeUnit(yTag), xTag, x);
        return LinearUnitOf(yTag);
    }
    if (cy == TimeUnit && cx == Speed) {
        ConvertTo(PerTimeUnit(xTag), yTag, y);
        return LinearUnitOf(xTag);
    }
    return kPlainNumber;
}

ValueTag CombineQuotient(ValueTag yTag, ValueTag xTag, double& x) {
    const UnitKind cy = TagKind(yTag);
    const UnitKind cx = TagKind(xTag);
    using enum UnitKind;
    if (cy == Area && cx == Length) {
        const ValueTag r = LinearUnitOf(yTag);
        ConvertTo(r, xTag, x);
        return r;
    }
    if (cy == Volume && cx == Length) {
        const ValueTag r = AreaUnitOf(yTag);
        ConvertTo(LinearUnitOf(r), xTag, x);
        return r;
    }
    if (cy == Volume && cx == Area) {
        const ValueTag r = LinearUnitOf(yTag);
        ConvertTo(AreaUnitOf(r), xTag, x);
        return r;
    }
    if (cy == Length && cx == TimeUnit) {
        const ValueTag r = SpeedUnitOf(yTag);
        ConvertTo(PerTimeUnit(r), xTag, x);
        return r;
    }
    if (cy == Length && cx == Speed) {
        // The speed is counted in Y's length unit, so the quotient is a time.
        ScaleUnit(yTag, LinearUnitOf(xTag), x);
        return TimeUnitOfSpeed(xTag);
    }
    return kPlainNumber;
}

// Arithmetic reads a sexagesimal h.mmss value as the hours it stands for: its
// digits are no decimal fraction, so 0.59 + 0.59 must not make 1.18.
void InHours(ValueTag& tag, double& value) {
    if (tag != tag::kHms) return;
    value = HmsToHours(value);
    tag = tag::kHours;
}

ValueTag ResultUnit(FunctionCode op, ValueTag yTag, double& y, ValueTag xTag, double& x) {
    const bool yUnit = TagKind(yTag) != UnitKind::None;
    const bool xUnit = TagKind(xTag) != UnitKind::None;
    if (yUnit && !xUnit) return yTag;
    if (!yUnit && xUnit) return xTag;
    switch (op) {
    case code::kAdd:
    case code::kSubtract: return CombineSum(yTag, xTag, x);
    case code::kMultiply: return CombineProduct(yTag, y, xTag, x);
    case code::kDivide: return CombineQuotient(yTag, xTag, x);
    default: return kPlainNumber;
    }
}

}  // namespace

// Plain arithmetic has no width (200 u8 + 100 u8 is 300, no byte), in a
// register or in M as much as on the stack; the integer twins keep one.
ValueTag CombineTags(FunctionCode op, ValueTag yTag, double& y, ValueTag xTag, double& x) {
    InHours(yTag, y);
    InHours(xTag, x);
    return DropWordType(ResultUnit(op, yTag, y, xTag, x));
}

}  // namespace tallix
