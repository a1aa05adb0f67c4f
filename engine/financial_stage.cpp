// SPDX-License-Identifier: GPL-3.0-or-later
// The financial register stage: keys that store X into their register while
// a number is typed and compute (or recall) the register's value otherwise.

#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "core/records.h"
#include "core/truncate.h"
#include "engine/evaluate.h"
#include "engine/stages.h"
#include "finance/compounding.h"
#include "finance/tvm.h"
#include "functions/dates.h"
#include "functions/registers.h"
#include "numeric/rounded_arithmetic.h"

namespace tallix {

namespace {

// Margin and markup share one register, and this flag alone tells Cost and Price which of the two
// formulas applies to it.
bool Markup() { return EntryFlag(entry_flag::kMarkupMode); }

// The rate conversions work on rates, not on 1 + rate, and are rounded once,
// as a double: the power's leading 1 would cancel the digits of a small rate.
double NominalFromEffective() {
    const double p = RegisterValue(reg::kPYR);
    return PeriodicRateOfGrowth(RegisterValue(reg::kEffPercent) / 100.0, p) * p * 100.0;
}

double EffectiveFromNominal() {
    const double p = RegisterValue(reg::kPYR);
    return CompoundedGrowth(RegisterValue(reg::kIYR) / (p * 100.0), p) * 100.0;
}

// Cost, price and margin take their differences of the registers as the
// − key takes them: the registers hold the prices and percentages the user
// gave, whose binary residue is no data.
double Cost() {
    const double rate = RegisterValue(reg::kMarginOrMarkup);
    const double price = RegisterValue(reg::kPrice);
    return Markup() ? price * 100.0 / (rate + 100.0) : SubtractRounded(100.0, rate) * price * 0.01;
}

// Solves the relation in Cost for the price: cost 80 with a margin of 20 gives 100, with a markup
// of 20 gives 96.
double Price() {
    const double rate = RegisterValue(reg::kMarginOrMarkup);
    const double cost = RegisterValue(reg::kCost);
    return Markup() ? (rate + 100.0) * cost * 0.01 : 100.0 / SubtractRounded(100.0, rate) * cost;
}

double Margin() {
    return SubtractRounded(RegisterValue(reg::kPrice), RegisterValue(reg::kCost)) / RegisterValue(reg::kPrice) * 100.0;
}
double MarkupPercent() {
    return SubtractRounded(RegisterValue(reg::kPrice), RegisterValue(reg::kCost)) / RegisterValue(reg::kCost) * 100.0;
}

struct StoreOrComputeKey {
    FunctionCode code;
    int reg;
    ValueTag tag;  // 0: the tag of N, from P/YR
    double (*compute)();
    // True for the keys that write the I/YR, PV, PMT or P/YR register; a changed input there
    // discards the running amortization balance.
    bool resetsAmortBalance;
};

constexpr StoreOrComputeKey kKeys[] = {
    {code::kN, reg::kN, 0, [] { return ComputeTvm(reg::kN); }, false},
    {code::kIYR, reg::kIYR, tag::kIYR, SolveInterestRate, true},
    {code::kPV, reg::kPV, tag::kPV, [] { return ComputeTvm(reg::kPV); }, true},
    {code::kPMT, reg::kPMT, tag::kPMT, [] { return ComputeTvm(reg::kPMT); }, true},
    {code::kFV, reg::kFV, tag::kFV, [] { return ComputeTvm(reg::kFV); }, false},
    {code::kPYR, reg::kPYR, tag::kPYR, [] { return RegisterValue(reg::kPYR); }, true},
    {code::kNomPercent, reg::kIYR, tag::kNomPercent, NominalFromEffective, true},
    {code::kEffPercent, reg::kEffPercent, tag::kEffPercent, EffectiveFromNominal, false},
    {code::kCost, reg::kCost, tag::kCost, Cost, false},
    {code::kPrice, reg::kPrice, tag::kPrice, Price, false},
    {code::kMar, reg::kMarginOrMarkup, tag::kMargin, Margin, false},
    {code::kMu, reg::kMarginOrMarkup, tag::kMarkup, MarkupPercent, false},
    {code::kFps, reg::kFps, tag::kFps, [] { return RegisterValue(reg::kFps); }, false},
    {code::kDpy, reg::kDpy, tag::kDpy, [] { return RegisterValue(reg::kDpy); }, false},
    {code::kDpm, reg::kDpm, tag::kDpm, [] { return RegisterValue(reg::kDpm); }, false},
    {code::kDpw, reg::kDpw, tag::kDpw, [] { return RegisterValue(reg::kDpw); }, false},
    {code::kHpd, reg::kHpd, tag::kHpd, [] { return RegisterValue(reg::kHpd); }, false},
};

// Every key passes this stage, so a code finds its row at once, not by a
// walk through the rows: each code's place in kKeys, or kNoRow.
constexpr int8_t kNoRow = -1;
constexpr auto kRowOfCode = [] {
    std::array<int8_t, kFunctionCodeCount> rows{};
    rows.fill(kNoRow);
    for (size_t i = 0; i < std::size(kKeys); ++i) rows[static_cast<size_t>(kKeys[i].code)] = static_cast<int8_t>(i);
    return rows;
}();

const StoreOrComputeKey* RowOfCode(FunctionCode code) {
    if (code < 0 || code >= kFunctionCodeCount) return nullptr;
    const int8_t row = kRowOfCode[static_cast<size_t>(code)];
    return row == kNoRow ? nullptr : &kKeys[row];
}

// While a number is typed, the most recent pending operation completes it
// (100 + 20 PV stores 120) and the next number replaces X.
void CompleteTypedValue() {
    EvaluateOne();
    SetEntryFlag(entry_flag::kNoLift, true);
}

// Both branches leave the result in X, so the shared tail can store and tag it in one way. A key
// such as P/YR, whose compute only reads its own register, writes the same value back.
void StoreOrCompute(const StoreOrComputeKey& key) {
    if (Entering()) {
        CompleteTypedValue();
    } else {
        // The lift comes before SetX, which would otherwise overwrite the old X instead of pushing
        // it up.
        if (EntryFlag(entry_flag::kLiftEnabled)) Lift();
        SetX(key.compute());
    }
    RegisterValue(key.reg) = X();
    SetXTag(key.tag != 0 ? key.tag : PeriodsTag());
    // Mar and Mu set the mode whether the rate was typed or computed, so later Cost and Price keys
    // read the shared register as this key meant it.
    if (key.code == code::kMar) SetEntryFlag(entry_flag::kMarkupMode, false);
    if (key.code == code::kMu) SetEntryFlag(entry_flag::kMarkupMode, true);
    if (key.resetsAmortBalance) g_calc.amortBalance = 0.0;
    g_regDirty = true;
}

// Turns years into periods and stores them in N: 30 with P/YR 12 stores 360.
void TimesP() {
    SetX(X() * RegisterValue(reg::kPYR));
    RegisterValue(reg::kN) = X();
    SetXTag(PeriodsTag());
    SetEntryFlag(entry_flag::kNoLift, true);
    g_regDirty = true;
}

void DivideP() {
    const ValueTag before = XTag();
    const double p = RegisterValue(reg::kPYR);
    SetX(X() / p);
    const bool years =
        before == kPlainNumber || (before == tag::kMonths && p == 12.0) || (before == tag::kYears && p == 1.0);
    SetXTag(years ? tag::kYears : kPlainNumber);
}

bool CashFlowKey() {
    // Checked before the typed value is completed, so a refused key leaves the entry as it was.
    if (g_regs.cfLast + 1 >= kUserRegisters) return false;
    if (Entering()) CompleteTypedValue();
    // cfLast is the index of the newest flow and is negative when there is none, so it is advanced
    // first and then used as the new register's index.
    const int j = ++g_regs.cfLast;
    RegisterValue(j) = X();
    g_regs.regTag[static_cast<size_t>(j)] = tag::kCFj;
    // A new flow occurs once until Nj gives it another count.
    g_regs.cfCount[static_cast<size_t>(j)] = 1;
    SetXTag(tag::kCFj);
    g_calc.stackIndex[0] = static_cast<uint16_t>(j);
    g_regDirty = true;
    return true;
}

// Sets the count of the newest flow without adding one, so pressing it again replaces the count.
// Without a flow it is refused.
bool FlowCountKey() {
    if (g_regs.cfLast < 0) return false;
    if (Entering()) CompleteTypedValue();
    const int j = g_regs.cfLast;
    g_regs.cfCount[static_cast<size_t>(j)] = TruncateToField<int32_t>(X());
    SetXTag(tag::kNj);
    g_calc.stackIndex[0] = static_cast<uint16_t>(j);
    g_regDirty = true;
    return true;
}

}  // namespace

bool FinancialRegisterStage(FunctionCode code) {
    if (const StoreOrComputeKey* key = RowOfCode(code)) {
        StoreOrCompute(*key);
        return true;
    }
    switch (code) {
    case code::kTimesP: TimesP(); return true;
    case code::kDivideP: DivideP(); return true;
    case code::kCFj: return CashFlowKey();
    case code::kNj: return FlowCountKey();
    case code::kDate:
    case code::kTime: return DateRegisterKey(code);
    default: return false;
    }
}

}  // namespace tallix
