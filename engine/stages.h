// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stages that ProcessKey offers a code to, in chain order. Each returns
// whether it claimed the code (and did the work).

#include "core/function_codes.h"

namespace tallix {

bool RegisterStage(FunctionCode code);           // 1: register prefixes and memory keys
bool FormatStage(FunctionCode code);             // 2: std, sci, eng, fix and their digit
bool ModeStage(FunctionCode code);               // 3: beg, angle modes, number bases
bool FinancialRegisterStage(FunctionCode code);  // 4: store-or-compute registers
bool ExecuteFunction(FunctionCode code);         // 5: one-operand functions and friends
bool ProcessUnitKey(FunctionCode code);          // 6: unit and time-unit keys
bool OperatorStage(FunctionCode code);           // 7: binary operators

}  // namespace tallix
