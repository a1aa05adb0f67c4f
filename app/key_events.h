// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt key events as hardware keys of the calculator.

#include <QKeyEvent>

#include "frontend/hardware_keys.h"

namespace tallix {

// Ctrl shortcuts and the named keys first, then the typed character.
HardwareKey KeyPressKey(const QKeyEvent& event, bool decimalBase);

}  // namespace tallix
