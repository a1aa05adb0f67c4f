// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/key_codes.h"

#include "core/code_rewrite.h"

namespace tallix {

// Hands the code to TranslateKeypadCode and returns its result as is.
FunctionCode KeypadTapCode(FunctionCode code) { return TranslateKeypadCode(code); }

}  // namespace tallix
