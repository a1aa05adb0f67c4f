// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pieces of the register stage: the argument keys of a pending prefix
// and the memory keys.

#include "core/function_codes.h"
#include "core/value_tags.h"

namespace tallix {

// The operation the pending prefix stands for: STO (45), RCL (46) or x<> (43).
FunctionCode PendingOperation();
// Whether an arithmetic key was typed after the prefix.
bool PendingArithmetic();
// Runs the pending operation on register n; STO stores X with storeTag.
void RunPendingOperation(int n, ValueTag storeTag);

// A key that names a register after a prefix (STO PV, RCL N, x<> dpy):
// false when the key names none.
bool NamedRegisterKey(FunctionCode code);
// The keys that work with one prefix operation only (STO amrt, RCL Nj,
// RCL Σ+, STO ran ...): false when the key does not apply.
bool OneOperationKey(FunctionCode code);

// The register a key names after a prefix, or -1 when it names none.
int RegisterNamedBy(FunctionCode key);
// Whether the key is one of those that work with this prefix operation only.
bool IsOneOperationKey(FunctionCode operation, FunctionCode key);

// CM, M+, M-, SM, RM and the integer M+ and M-: false for any other key.
bool MemoryKey(FunctionCode code);

}  // namespace tallix
