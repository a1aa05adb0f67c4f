// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Amortization, cash flows, NPV and IRR.

#include "core/function_codes.h"

namespace tallix {

// The = key after an amortization continues its result cycle; returns acceptance.
bool ContinueAmortization();

// The net present value of the cash-flow list at an annual rate in percent.
double NpvAtRate(double annualRate);

}  // namespace tallix
