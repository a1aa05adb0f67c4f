// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The configuration as the Preferences, the first start's input-method
// choice and the keyboard's customizing write it, each inside the command
// the form runs for it (Calculator::RunCommand). The words are read as they
// are stored, changed field by field in a copy and written back whole.

#include <span>

#include "core/bit_field.h"  // BitField, HasBit, SetBit: the words' fields
#include "core/records.h"    // ConfigRecord and its fields, InputMethod, kUserKeyCount

namespace tallix {

// The configuration words as stored now.
ConfigRecord Configuration();
// The words as the Preferences write them (not their version), to be saved
// with the command; the mode display the sheet may have been opened from ends.
void WritePreferences(const ConfigRecord& config);
// The input method, both as configured and in use.
void SetInputMethod(InputMethod method);
// The user keys and whether they follow Integer; each is saved only when it changed.
void SetUserKeys(std::span<const FunctionCode, kUserKeyCount> keys, bool integer);

}  // namespace tallix
