// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number entry: digits, point, EEX, sign and backspace build entryText, and X
// follows its value after every key.

#include "core/function_codes.h"

namespace tallix {

// Applies one entry key (0..20, and 178 during a decimal entry); X is re-parsed
// from entryText at the end whether or not the key was accepted.
bool EntryKey(FunctionCode code);

}  // namespace tallix
