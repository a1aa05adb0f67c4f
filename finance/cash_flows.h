#pragma once
// Amortization, cash flows, NPV and IRR.

#include <cstdint>

#include "engine/function_codes.h"

namespace tallix {

// amrt, anxt, aprv, NPV and IRR, for ExecuteFunction.
bool ExecuteFinanceFunction(FunctionCode code);
// The = key after an amortization continues its result cycle; returns acceptance.
bool ContinueAmortization();

// A typed repeat count as cfCount holds it: truncated, and held at the
// 32-bit limits (NaN counts 0) instead of overflowing the conversion.
int32_t FlowCount(double x);

// The net present value of the cash-flow list at an annual rate in percent.
double NpvAtRate(double annualRate);

}  // namespace tallix
