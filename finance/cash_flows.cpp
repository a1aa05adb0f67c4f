#include "finance/cash_flows.h"

#include <cmath>

#include "engine/evaluate.h"
#include "engine/records.h"
#include "engine/registers.h"
#include "finance/amortization.h"
#include "finance/tvm.h"
#include "numeric/rounded_arithmetic.h"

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
    SetX(SolveWithRetry(NpvAtRate, SubtractRounded(guess, 0.1), guess + 0.1));
    SetXTag(tag::kIrrPerYear);
    StoreRate(X());
}

}  // namespace

double NpvAtRate(double annualRate) {
    const double i = annualRate / RegisterValue(reg::kPYR) * 0.01;
    double npv = RegisterValue(0);
    // Periods already taken by the earlier flows; a double, as the counts may
    // add up beyond any integer type.
    double done = 0.0;
    for (int j = 1; j < kUserRegisters; ++j) {
        const int32_t count = g_regs.cfCount[static_cast<size_t>(j)];
        if (count < 1) break;
        npv += RegisterValue(j) * (1.0 - std::pow(1.0 + i, -static_cast<double>(count))) / i * std::pow(1.0 + i, -done);
        done += count;
    }
    return npv;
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
