// SPDX-License-Identifier: GPL-3.0-or-later
// The keys that name a register after a prefix (STO PV, RCL N, x<> dpy), and
// the keys that work with one prefix operation only (STO amrt, RCL Nj ...).

#include "core/records.h"
#include "core/truncate.h"
#include "engine/evaluate.h"
#include "engine/register_stage.h"
#include "functions/dates.h"
#include "functions/random.h"
#include "functions/registers.h"
#include "functions/units.h"

namespace tallix {

namespace {

constexpr ValueTag kSumXLabel = 1301;
constexpr ValueTag kSumYLabel = 1303;

// A changed loan restarts the amortization; only looking at a value does not.
void ResetAmortBalance() {
    if (PendingOperation() != code::kRecall) g_calc.amortBalance = 0.0;
}
void MarginMode() { SetEntryFlag(entry_flag::kMarkupMode, false); }
void MarkupMode() { SetEntryFlag(entry_flag::kMarkupMode, true); }

// The date registers take X in their own form: a plain STO or x<> first turns
// a typed YYYY.MMDD or H.MMSS (or another date or time) into it.
bool WritesPlainValue() { return PendingOperation() != code::kRecall && !PendingArithmetic(); }

bool IsDateOrTime(ValueTag t) { return UnitCategory(t) == static_cast<int>(UnitKind::DateTime); }

void ConvertX(double value, ValueTag t) {
    SaveLastX();
    SetX(value);
    SetXTag(t);
}

void ToDate() {
    if (!WritesPlainValue() || XTag() == tag::kDate) return;
    ConvertX(IsDateOrTime(XTag()) ? DatePart(X()) : EnteredDateToSerial(X()), tag::kDate);
}

void ToTime() {
    if (!WritesPlainValue() || XTag() == tag::kTime) return;
    ConvertX(IsDateOrTime(XTag()) ? TimePart(X()) : EnteredTimeToSeconds(X()), tag::kTime);
}

void ToTodayAtTime() {
    if (!WritesPlainValue() || XTag() != tag::kTime) return;
    ConvertX(DatePart(LocalTimeSerial()) + X(), tag::kDateTime);
}

struct NamedRegister {
    FunctionCode key;
    int reg;
    ValueTag tag;  // kPlainNumber: the tag of N, from P/YR
    void (*extra)();
};

const NamedRegister kNamedRegisters[] = {
    {code::kN, reg::kN, kPlainNumber, nullptr},
    {code::kIYR, reg::kIYR, tag::kIYR, ResetAmortBalance},
    {code::kNomPercent, reg::kIYR, tag::kNomPercent, ResetAmortBalance},
    {code::kPV, reg::kPV, tag::kPV, ResetAmortBalance},
    {code::kPMT, reg::kPMT, tag::kPMT, ResetAmortBalance},
    {code::kFV, reg::kFV, tag::kFV, nullptr},
    {code::kPYR, reg::kPYR, tag::kPYR, ResetAmortBalance},
    {code::kEffPercent, reg::kEffPercent, tag::kEffPercent, nullptr},
    {code::kCost, reg::kCost, tag::kCost, nullptr},
    {code::kPrice, reg::kPrice, tag::kPrice, nullptr},
    {code::kMar, reg::kMarginOrMarkup, tag::kMargin, MarginMode},
    {code::kMu, reg::kMarginOrMarkup, tag::kMarkup, MarkupMode},
    {code::kDate, reg::kDate, tag::kDate, ToDate},
    {code::kTime, reg::kTime, tag::kTime, ToTime},
    {code::kNow, reg::kNow, tag::kDateTime, ToTodayAtTime},
    {code::kFps, reg::kFps, tag::kFps, nullptr},
    {code::kDpy, reg::kDpy, tag::kDpy, nullptr},
    {code::kDpm, reg::kDpm, tag::kDpm, nullptr},
    {code::kDpw, reg::kDpw, tag::kDpw, nullptr},
    {code::kHpd, reg::kHpd, tag::kHpd, nullptr},
};

void PlaceInX(double value, ValueTag t) {
    SetX(value);
    SetXTag(t);
}

// The amortized range goes from Y to X.
bool StoreAmortRange() {
    g_calc.amortStart = TruncateToField<int16_t>(Y());
    SetYTag(tag::kStart);
    g_calc.amortEnd = TruncateToField<int16_t>(X());
    SetXTag(tag::kEnd);
    g_calc.amortBalance = 0.0;
    return true;
}

bool RecallAmortRange() {
    LiftForNewValue();
    PlaceInX(g_calc.amortStart, tag::kStart);
    Lift();
    PlaceInX(g_calc.amortEnd, tag::kEnd);
    return true;
}

// The count of CF0 is never used, so Nj after a prefix addresses flow 1 and up.
bool CurrentFlowHasCount() { return g_regs.cfLast >= 1 && g_regs.cfLast < kUserRegisters; }

void TagAsCount() {
    SetXTag(tag::kNj);
    g_calc.stackIndex[0] = static_cast<uint16_t>(g_regs.cfLast);
}

bool StoreFlowCount() {
    if (!CurrentFlowHasCount()) return false;
    g_regs.cfCount[static_cast<size_t>(g_regs.cfLast)] = TruncateToField<int32_t>(X());
    TagAsCount();
    g_regDirty = true;
    return true;
}

bool RecallFlowCount() {
    if (!CurrentFlowHasCount()) return false;
    LiftForNewValue();
    SetX(g_regs.cfCount[static_cast<size_t>(g_regs.cfLast)]);
    TagAsCount();
    return true;
}

bool RecallSums() {
    LiftForNewValue();
    PlaceInX(RegisterValue(reg::kSumY), kSumYLabel);
    Lift();
    PlaceInX(RegisterValue(reg::kSumX), kSumXLabel);
    return true;
}

bool StoreSeed() {
    g_calc.randomSeed = SeedFromValue(X());
    return true;
}

struct OneOperationKeyInfo {
    FunctionCode operation;
    FunctionCode key;
    bool (*run)();  // false when the key does not apply now
};

const OneOperationKeyInfo kOneOperationKeys[] = {
    {code::kStore, code::kAmrt, StoreAmortRange},  {code::kRecall, code::kAmrt, RecallAmortRange},
    {code::kStore, code::kNj, StoreFlowCount},     {code::kRecall, code::kNj, RecallFlowCount},
    {code::kRecall, code::kSigmaPlus, RecallSums}, {code::kStore, code::kRan, StoreSeed},
};

}  // namespace

ValueTag PeriodsTag() {
    if (RegisterValue(reg::kPYR) == 1.0) return tag::kYears;
    if (RegisterValue(reg::kPYR) == 12.0) return tag::kMonths;
    return tag::kN;
}

bool NamedRegisterKey(FunctionCode code) {
    for (const NamedRegister& named : kNamedRegisters) {
        if (named.key != code) continue;
        if (named.extra) named.extra();
        RunPendingOperation(named.reg, XTag());
        if (!PendingArithmetic()) SetXTag(named.tag != kPlainNumber ? named.tag : PeriodsTag());
        return true;
    }
    return false;
}

int RegisterNamedBy(FunctionCode key) {
    for (const NamedRegister& named : kNamedRegisters) {
        if (named.key == key) return named.reg;
    }
    return -1;
}

bool IsOneOperationKey(FunctionCode operation, FunctionCode key) {
    for (const OneOperationKeyInfo& info : kOneOperationKeys) {
        if (info.operation == operation && info.key == key) return true;
    }
    return false;
}

bool OneOperationKey(FunctionCode code) {
    const FunctionCode operation = PendingOperation();
    for (const OneOperationKeyInfo& key : kOneOperationKeys) {
        if (key.operation == operation && key.key == code) return key.run();
    }
    return false;
}

}  // namespace tallix
