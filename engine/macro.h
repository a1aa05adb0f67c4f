// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keystroke macro: recorded into MacroRecord, played through ProcessKey.

#include "core/function_codes.h"

namespace tallix {

// Appends a key to the recording; false when the macro is full.
bool RecordKey(FunctionCode code);
void RecordToggle();  // 212
void Play();          // 213
void PauseToggle();   // 214
void StopMacro();     // 215
void RunMacro();

}  // namespace tallix
