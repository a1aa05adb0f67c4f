// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/open_customize_keyboard.h"

#include "frontend/calculator.h"
#include "panes/keypads.h"
#include "prefs/customize_keyboard_dialog.h"
#include "prefs/settings_host.h"

namespace tallix {

// As the Preferences: the confirmed keys are written as one command on the
// store's newest state and committed at once.
void RunCustomizeKeyboard(SettingsHost& host) {
    CCustomizeKeyboardDialog dialog(host.FormOwner(), host.Zoom());
    if (dialog.exec() != QDialog::Accepted) return;
    host.Commands().RunCommand([&] {
        dialog.Apply();
        // The user page may now hold shift keys of its own; a keypad not
        // made yet reads them when it is.
        if (CAdvancedKeypad* advanced = host.AdvancedKeypad()) advanced->Rebuild();
        host.RefreshAfterSettings();
    });
}

}  // namespace tallix
