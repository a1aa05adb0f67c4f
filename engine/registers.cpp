// Placeholder until this part is built: it claims no key and computes nothing.
#include "engine/registers.h"
#include "engine/stages.h"

namespace tallix {
bool RegisterStage(FunctionCode) { return false; }
void StoreRegister(double, ValueTag, FunctionCode, int) {}
void RecallRegister(FunctionCode, int) {}
void SwapRegister(int) {}
}  // namespace tallix
