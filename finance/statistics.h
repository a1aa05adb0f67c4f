#pragma once
// Statistics: the sums, means, deviations and the linear regression.

#include "engine/function_codes.h"

namespace tallix {

// Σ+, Σ-, the sums, means, x̂,r, ŷ,m, s and σ, for ExecuteFunction.
bool ExecuteStatisticsFunction(FunctionCode code);

}  // namespace tallix
