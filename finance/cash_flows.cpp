// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/cash_flows.h"

#include <cmath>

#include "engine/evaluate.h"
#include "engine/records.h"
#include "engine/registers.h"
#include "finance/amortization.h"
#include "finance/compounding.h"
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

double NpvAtRate(double annualRate) {
    // The flows cancel near the rate that IRR seeks, and what is left decides
    // the rate's last digits: they are summed in extended precision, so that
    // the result's own rounding is the only one that counts.
    using Extended = long double;
    const Extended i = annualRate / RegisterValue(reg::kPYR) * 0.01;
    Extended npv = RegisterValue(0);
    // Periods already taken by the earlier flows; not an integer type, as the
    // counts may add up beyond any.
    Extended done = 0;
    for (int j = 1; j < kUserRegisters; ++j) {
        const int32_t count = g_regs.cfCount[static_cast<size_t>(j)];
        if (count < 1) break;
        const Extended annuity = -CompoundedGrowth(i, -static_cast<Extended>(count)) / i;
        npv += RegisterValue(j) * annuity * Compounded(i, -done);
        done += count;
    }
    return static_cast<double>(npv);
}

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
