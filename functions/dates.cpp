// SPDX-License-Identifier: GPL-3.0-or-later
// The date and time keys: date and time store a typed date or time, now reads
// the clock, and the conversions between hours, h.mmss, frames and the parts
// of a date.

#include <cmath>
#include <utility>

#include "core/records.h"
#include "core/stack.h"
#include "functions/dates.h"
#include "functions/registers.h"
#include "functions/scientific.h"
#include "functions/units.h"
#include "numeric/rounded_arithmetic.h"
#include "platform/clock.h"

namespace tallix {

namespace {

bool HasCategory(ValueTag t, UnitKind kind) { return UnitCategory(t) == static_cast<int>(kind); }

void PlaceInX(double value, ValueTag t) {
    SetX(value);
    SetXTag(t);
}

void SetRegister(int n, double value) {
    g_regs.reg[static_cast<size_t>(n)] = value;
    g_regDirty = true;
}

struct DateRegister {
    FunctionCode key;
    int reg;
    ValueTag tag;
    double (*fromTyped)(double);
};

constexpr DateRegister kDateRegisters[] = {
    {code::kDate, reg::kDate, tag::kDate, EnteredDateToSerial},
    {code::kTime, reg::kTime, tag::kTime, EnteredTimeToSeconds},
};

void HmsFromTimeUnit() {
    SaveLastX();
    double hours = X();
    if (HasCategory(XTag(), UnitKind::TimeUnit) && XTag() != tag::kHours) ConvertTimeUnit(tag::kHours, XTag(), hours);
    PlaceInX(HoursToHms(hours), tag::kHms);
}

void HoursFromHms() {
    SaveLastX();
    PlaceInX(HmsToHours(X()), tag::kHours);
}

void FramesFromHms() {
    SaveLastX();
    double frames = HmsToHours(X());
    ConvertTimeUnit(tag::kFrames, tag::kHours, frames);
    PlaceInX(frames, tag::kFrames);
}

// dp, tp and fpn on a value of the wrong kind leave the error value (and
// LASTx as it was).
bool RejectUnless(UnitKind kind) {
    if (HasCategory(XTag(), kind)) return false;
    PlaceInX(ErrorValue(), kPlainNumber);
    return true;
}

void PartOfDate(double (*part)(double), ValueTag resultTag) {
    if (RejectUnless(UnitKind::DateTime)) return;
    SaveLastX();
    PlaceInX(part(X()), resultTag);
}

constexpr std::pair<ValueTag, ValueTag> kNextSmallerUnit[] = {
    {tag::kYears, tag::kMonths},   {tag::kMonths, tag::kDays},   {tag::kWeeks, tag::kDays},
    {tag::kDays, tag::kHours},     {tag::kHours, tag::kMinutes}, {tag::kMinutes, tag::kSeconds},
    {tag::kSeconds, tag::kFrames},
};

// Frames and h.mmss have no smaller unit here and keep their own.
ValueTag NextSmallerUnit(ValueTag unit) {
    for (const auto& [larger, smaller] : kNextSmallerUnit) {
        if (larger == unit) return smaller;
    }
    return unit;
}

void FractionInNextSmallerUnit() {
    if (RejectUnless(UnitKind::TimeUnit)) return;
    SaveLastX();
    const ValueTag unit = XTag();
    const ValueTag smaller = NextSmallerUnit(unit);
    double fraction = SubtractRounded(X(), std::trunc(X()));
    ConvertTimeUnit(smaller, unit, fraction);
    PlaceInX(fraction, smaller);
}

// A new value that does not consume X, lifted by the one rule for those.
void Now() {
    LiftForNewValue();
    PlaceInX(LocalTimeSerial(), tag::kDateTime);
    SetRegister(reg::kNow, X());
}

}  // namespace

double LocalTimeSerial() {
    const platform::CivilTime now = platform::LocalNow();
    return DateTimeToSerial({now.year, now.month, now.day, now.hour, now.minute, now.second, 0});
}

// A typed number is converted where it stands, without completing a pending
// operation first: the operation then applies to the date, so a date less a
// typed date is a count of days and not a date less a raw YYYY.MMDD.
bool DateRegisterKey(FunctionCode code) {
    for (const DateRegister& key : kDateRegisters) {
        if (key.key != code) continue;
        if (Entering()) SetX(key.fromTyped(X()));
        SetRegister(key.reg, X());
        SetXTag(key.tag);
        return true;
    }
    return false;
}

bool ExecuteDateFunction(FunctionCode code) {
    switch (code) {
    case code::kToHms: HmsFromTimeUnit(); return true;
    case code::kToHr: HoursFromHms(); return true;
    case code::kToFrames: FramesFromHms(); return true;
    case code::kDatePartKey: PartOfDate(DatePart, tag::kDate); return true;
    case code::kTimePartKey: PartOfDate(TimePart, tag::kTime); return true;
    case code::kFpn: FractionInNextSmallerUnit(); return true;
    case code::kNow: Now(); return true;
    default: return false;
    }
}

}  // namespace tallix
