// SPDX-License-Identifier: GPL-3.0-or-later
// The amortization and cash-flow keys of ExecuteFunction: NPV and IRR take
// the rate and the flows from the registers and leave the result in X.

#include "engine/finance_keys.h"

#include "core/records.h"
#include "engine/evaluate.h"
#include "finance/amortization.h"
#include "finance/cash_flows.h"
#include "finance/tvm.h"

namespace tallix {

namespace {

// A changed rate makes the next amortization start again from PV.
void StoreRate(double rate) {
    RegisterValue(reg::kIYR) = rate;
    g_calc.amortBalance = 0.0;
    g_regDirty = true;
}

void NetPresentValueKey() {
    LiftForNewValue();
    SetX(NpvAtRate(RegisterValue(reg::kIYR)));
    SetXTag(tag::kNPV);
    RegisterValue(reg::kPV) = X();
    g_calc.amortBalance = 0.0;
    g_regDirty = true;
}

void InternalRateKey() {
    if (Entering()) {
        // The typed number is the starting guess.
        EvaluateOne();
        SetEntryFlag(entry_flag::kNoLift, true);
        SaveLastX();
        StoreRate(X());
    } else if (EntryFlag(entry_flag::kLiftEnabled)) {
        Lift();
    }
    const double guess = RegisterValue(reg::kIYR);
    SetX(SolveWithRetry(NpvAtRate, guess - 0.1, guess + 0.1));
    SetXTag(tag::kIrrPerYear);
    StoreRate(X());
}

}  // namespace

bool ExecuteFinanceFunction(FunctionCode code) {
    switch (code) {
    case code::kAmrt: AmortizeKey(); return true;
    case code::kAnxt: AmortizeNextKey(); return true;
    case code::kAprv: AmortizePreviousKey(); return true;
    case code::kNPV: NetPresentValueKey(); return true;
    case code::kIRR: InternalRateKey(); return true;
    default: return false;
    }
}

}  // namespace tallix
