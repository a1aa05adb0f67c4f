// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Registers and memory: STO, RCL and x<> with their register numbers and
// register arithmetic, the named registers and the memory keys.

#include "core/function_codes.h"
#include "core/value_tags.h"

namespace tallix {

// Register n := value, or register n op value when op is an arithmetic key.
void StoreRegister(double value, ValueTag tag, FunctionCode op, int n);
// X := register n (lifting as the lift rule says), or X op register n.
void RecallRegister(FunctionCode op, int n);
// The tag of a number of periods: years or months when the payments are
// yearly or monthly, else "N".
ValueTag PeriodsTag();
// Exchanges X with register n.
void SwapRegister(int n);

// The tag register n reads as: registers 100 and up have none.
ValueTag RegisterTag(int n);

// The one lift rule for a value that goes into X without consuming it (a
// recall, π, ran): lift when the lift is enabled, or in RPN while a number is
// being typed, so the typed number is kept in Y.

}  // namespace tallix
