#pragma once
// Amortization, cash flows, NPV and IRR.

#include "engine/function_codes.h"

namespace tallix {

// amrt, anxt, aprv, NPV and IRR, for ExecuteFunction.
bool ExecuteFinanceFunction(FunctionCode code);
// The = key after an amortization continues its result cycle; returns acceptance.
bool ContinueAmortization();

}  // namespace tallix
