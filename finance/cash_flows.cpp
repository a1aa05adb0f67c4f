// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/cash_flows.h"

#include <cmath>

#include "core/records.h"
#include "finance/compounding.h"

namespace tallix {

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

}  // namespace tallix
