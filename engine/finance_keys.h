// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The amortization and cash-flow keys.

#include "core/function_codes.h"

namespace tallix {

// amrt, anxt, aprv, NPV and IRR, for ExecuteFunction.
bool ExecuteFinanceFunction(FunctionCode code);

}  // namespace tallix
