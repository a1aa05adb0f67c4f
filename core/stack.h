// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operand stack's moves and the pending-operator stack: the state every
// key works on, below the keys themselves.

#include "core/function_codes.h"

namespace tallix {

void Lift();
// The one lift rule for a new value in X: lift when the lift is enabled, or
// in RPN while a number is typed.
void LiftForNewValue();
void Drop();
void Fill();
void RollDown();
void RollUp();
void Rot();
void Over();
void SwapXY();
// The stack-move keys R↓, R↑, drop, fill, x<>y, LASTx, rot and over; false
// for any other code.
bool StackMoveKey(FunctionCode code);  // 38, 39, 40, 41, 42, 44, 207, 208

// Pushes a pending entry; false (nothing changed) when the 40 places are full.
bool PushOp(FunctionCode code);
FunctionCode PopOp();  // kNoFunction when empty
FunctionCode TopOp();  // kNoFunction when empty
// Whether another entry fits on the pending-operator stack.
bool OpStackHasRoom();
bool OpStackIsEmpty();

}  // namespace tallix
