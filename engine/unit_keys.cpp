// SPDX-License-Identifier: GPL-3.0-or-later
// The unit stage: the unit keys, the temperature keys and the time-unit keys,
// which on a date or a time of day take out one of its fields instead.

#include "core/records.h"
#include "engine/stages.h"
#include "functions/dates.h"
#include "functions/scientific.h"
#include "functions/unit_tags.h"
#include "functions/units.h"
#include "numeric/rounded_arithmetic.h"

namespace tallix {

namespace {

// Which field a time-unit key takes from a date ("date" and "dt") and from a
// time of day ("time" and "dt"); week and frame are fields of neither.
struct DateFieldKey {
    FunctionCode code;
    int DateTimeFields::*field;
    bool ofDate;
    bool ofTime;
};

constexpr DateFieldKey kDateFieldKeys[] = {
    {code::kYear, &DateTimeFields::year, true, false},
    {code::kMonth, &DateTimeFields::month, true, false},
    {code::kWeek, nullptr, false, false},
    {code::kDay, &DateTimeFields::day, true, false},
    {code::kHour, &DateTimeFields::hour, false, true},
    {code::kMinute, &DateTimeFields::minute, false, true},
    {code::kSec, &DateTimeFields::second, false, true},
    {code::kFrame, nullptr, false, false},
};

// A time-unit key on a date or a time: X becomes the field, or the error
// value when the value has no such field. False when X is no date or time.
bool TakeDateField(FunctionCode code) {
    const ValueTag t = XTag();
    if (t != tag::kDate && t != tag::kTime && t != tag::kDateTime) return false;
    const bool isDate = t != tag::kTime;
    const bool isTime = t != tag::kDate;
    for (const DateFieldKey& key : kDateFieldKeys) {
        if (key.code != code) continue;
        SaveLastX();
        const bool hasField = (key.ofDate && isDate) || (key.ofTime && isTime);
        SetX(hasField ? SplitDateTime(X()).*key.field : ErrorValue());
        return true;
    }
    return false;
}

bool IsTimeTable(std::span<const UnitEntry> table) { return table.data() == kTimeUnits.data(); }

void TemperatureKey(FunctionCode code) {
    const ValueTag t = XTag();
    if (code == code::kCelsius) {
        if (t == unit_tag::kDegF) SetX(SubtractRounded(X(), 32) * 0.5555555555555556);
        SetXTag(unit_tag::kDegC);
    } else {
        if (t == unit_tag::kDegC) SetX(X() * 1.8 + 32);
        SetXTag(unit_tag::kDegF);
    }
}

}  // namespace

void ApplyUnitKey(std::span<const UnitEntry> table, FunctionCode code) {
    const UnitEntry* key = FindUnitByKey(table, code);
    if (!key) return;
    const ValueTag t = XTag();
    if (IsTimeTable(table)) {
        if (UnitCategory(t) == static_cast<int>(UnitKind::TimeUnit)) ConvertTimeUnit(key->tag, t, g_calc.stackValue[0]);
    } else if (const UnitEntry* own = FindUnitByTag(table, t)) {
        SaveLastX();
        SetX(X() * own->factor / key->factor);
    }
    SetXTag(key->tag);
}

bool ProcessUnitKey(FunctionCode code) {
    if (code == code::kCelsius || code == code::kFahrenheit) {
        TemperatureKey(code);
        return true;
    }
    const std::span<const UnitEntry> table = UnitTableOfKey(code);
    if (table.empty()) return false;
    if (IsTimeTable(table) && TakeDateField(code)) return true;
    ApplyUnitKey(table, code);
    return true;
}

}  // namespace tallix
