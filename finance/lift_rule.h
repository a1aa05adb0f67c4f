#pragma once
// The lift before a key puts a new value into X.

#include "engine/evaluate.h"
#include "engine/records.h"

namespace tallix {

// Lifts when the lift is enabled, or when a number typed in RPN would
// otherwise be lost.
inline void LiftForNewValue() {
    if (EntryFlag(entry_flag::kLiftEnabled) || (CurrentInputMethod() == InputMethod::Rpn && Entering())) Lift();
}

}  // namespace tallix
