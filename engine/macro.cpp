// Placeholder until this part is built: it claims no key and computes nothing.
#include "engine/macro.h"

namespace tallix {
void ClearMacro() {}
bool RecordKey(FunctionCode) { return true; }
void RecordToggle() {}
void Play() {}
void PauseToggle() {}
void StopMacro() {}
void RunMacro() {}
}  // namespace tallix
