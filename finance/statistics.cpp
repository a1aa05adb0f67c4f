// Placeholder until this part is built: it claims no key and computes nothing.
#include "finance/statistics.h"

namespace tallix {
bool ExecuteStatisticsFunction(FunctionCode) { return false; }
}  // namespace tallix
