// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed code rewrites and the integer-mode test. Each rewrite lives here
// once and is called by the keypad, the macro recorder and the dispatcher.

#include "core/function_codes.h"

namespace tallix {

// SPC is Enter from the first step of ProcessKey on.
FunctionCode SpaceToEnter(FunctionCode code);
// The integer twin of a key while integer mode is active (19→178, 57→179,
// 22..25→180..183, 50→242, 51→243); every other code unchanged.
FunctionCode IntegerTwin(FunctionCode code);
// STO, RCL and x<> to their one- or two-digit register-prefix form.
FunctionCode RegisterPrefixForm(FunctionCode code, bool hundredRegisters);
// The operation a pending prefix stands for: 244/245→STO, 246/247→RCL, 248/249→x<>.
FunctionCode PrefixOperation(FunctionCode code);
// The code a tap on a keypad key sends: the comma key under "Comma Radix",
// then the integer twin in integer mode, then the register-prefix form.
FunctionCode TranslateKeypadCode(FunctionCode code);
// Programmer page, or User page with integer user keys, in the Advanced view.
bool IsIntegerMode();

}  // namespace tallix
