// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys a front end names: the function codes with their names, aliases
// and labels, and the code a tap on a keypad key sends (TranslateKeypadCode:
// the comma key under "Comma Radix", the integer twin in integer mode, the
// register-prefix form).

#include "core/code_rewrite.h"
#include "core/function_codes.h"
