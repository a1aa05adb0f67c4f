// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form 2: the Customize Keyboard dialog as the frame opens it.

namespace tallix {

class SettingsHost;

// Runs the dialog; when it is confirmed the user keys and the integer bit are
// saved at once and the "User" page is drawn from them.
void RunCustomizeKeyboard(SettingsHost& host);

}  // namespace tallix
