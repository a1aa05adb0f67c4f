// Placeholder until this part is built: it claims no key and computes nothing.
#include "engine/undo.h"

namespace tallix {
void BeginKey() {}
void PushUndo() {}
bool Undo() { return false; }
bool Redo() { return false; }
bool CanUndo() { return false; }
bool CanRedo() { return false; }
void ResetUndo() {}
}  // namespace tallix
