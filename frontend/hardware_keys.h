// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the keys of a hardware keyboard mean to the calculator.

#include "core/function_codes.h"

namespace tallix {

enum class HardwareAction {
    None,  // the key means nothing to the calculator
    Code,  // run the function code
    Cut,
    Copy,
    Paste,
    Undo,
    Redo,
    Action,  // the Action (Return) key: what the Action setting names
    PreviousPage,
    NextPage,
    ToggleView,
};

struct HardwareKey {
    HardwareAction action = HardwareAction::None;
    FunctionCode code = kNoFunction;
};

// The meaning of a typed character; "E" is EEX while the number base is decimal.
HardwareKey CharacterKey(char32_t character, bool decimalBase);

}  // namespace tallix
