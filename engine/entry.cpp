// Placeholder until this part is built: it claims no key and computes nothing.
#include "engine/entry.h"

namespace tallix {
bool EntryKey(FunctionCode) { return false; }
}  // namespace tallix
