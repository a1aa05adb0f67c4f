// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a form changes of its own accord, each inside the command the form
// runs for it (Calculator::RunCommand, reached through the form's key path).

#include "functions/physical_constants.h"  // the Constants view's list, and RecallConstant

namespace tallix {

// The page the User Registers view opens on next time.
void SetUserRegisterPage(int page);

}  // namespace tallix
