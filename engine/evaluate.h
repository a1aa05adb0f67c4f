// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Evaluation under the three input methods: the stack moves, the pending
// operator stack, Enter, =, parentheses and binary operators.

#include "engine/function_codes.h"

namespace tallix {

// How tightly a binary operator binds in Precedence input.
enum class OperatorClass { None, Additive, Multiplicative, High };
OperatorClass ClassOf(FunctionCode code);
inline bool IsBinaryOperator(FunctionCode code) { return ClassOf(code) != OperatorClass::None; }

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

// Pushes a pending entry; false (nothing changed) when the 40 places are full.
bool PushOp(FunctionCode code);
FunctionCode PopOp();  // 255 when empty
FunctionCode TopOp();  // 255 when empty
// Whether another entry fits on the pending-operator stack.
bool OpStackHasRoom();

void EvaluateOne();
void EvaluateAll();
void EvaluateToParen();
// Applies one binary operator to Y and X; false for codes that are not binary operators.
bool ApplyOperator(FunctionCode code);

// The own-switch keys of this subsystem; each returns whether it was accepted.
bool EnterKey();       // 21
bool EqualsKey();      // 26
bool OpenParenKey();   // 47
bool CloseParenKey();  // 48
bool StackMoveKey(FunctionCode code);  // 38, 39, 40, 41, 42, 44, 207, 208

}  // namespace tallix
