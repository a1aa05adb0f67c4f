// Placeholder until this part is built: it claims no key and computes nothing.
#include "finance/tvm.h"

#include "engine/records.h"

namespace tallix {
double ComputeTvm(int k) { return g_regs.reg[static_cast<size_t>(k)]; }
double SolveInterestRate() { return g_regs.reg[reg::kIYR]; }
}  // namespace tallix
