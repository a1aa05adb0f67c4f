// Placeholder until this part is built: it claims no key and computes nothing.
#include "finance/cash_flows.h"

namespace tallix {
bool ExecuteFinanceFunction(FunctionCode) { return false; }
bool ContinueAmortization() { return false; }
}  // namespace tallix
