// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key dispatcher: every key press of every source ends here.

#include "core/function_codes.h"

namespace tallix {

// Executes one function code against the global records; returns whether the
// key was accepted (the frame beeps for a refused hardware key).
bool ProcessKey(FunctionCode code);

// A register prefix, hyp or a display format waits for the next key, which
// then takes no undo step of its own.
bool AnyPrefixPending();

// The decimal digits and the arithmetic keys (+ - × ÷ =): while nothing is
// pending in decimal, no stage but the operator stage takes them (the
// register and format stages take them only for the prefix or format key
// waiting for them), so ProcessKey offers them to the operator stage alone.
bool OnlyTheOperatorStageTakes(FunctionCode code);

// The shift keys: 0 the shift key, 1 left shift, 2 right shift.
void ToggleShift(int which);

}  // namespace tallix
