// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Evaluation under the three input methods: Enter, =, parentheses and
// binary operators over the stacks of core/stack.h.

#include "core/function_codes.h"
#include "core/stack.h"

namespace tallix {

// How tightly a binary operator binds in Precedence input.
enum class OperatorClass { None, Additive, Multiplicative, High };
OperatorClass ClassOf(FunctionCode code);
inline bool IsBinaryOperator(FunctionCode code) { return ClassOf(code) != OperatorClass::None; }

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

}  // namespace tallix
