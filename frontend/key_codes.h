// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys a front end names: the function codes with their names, aliases
// and labels, and the code a tap on a keypad key sends.

#include "core/function_codes.h"

namespace tallix {

// The code a tap on the keypad key of `code` sends: the comma key under
// "Comma Radix", the integer twin in integer mode, the register-prefix form.
FunctionCode KeypadTapCode(FunctionCode code);

}  // namespace tallix
