// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/open_preferences.h"

#include "frontend/calculator.h"
#include "prefs/preferences_sheet.h"
#include "prefs/settings_host.h"

namespace tallix {

// The sheet does not hold the store while it is open: its settings are
// written as one command when it is confirmed, on whatever another window or
// tallix-cli committed meanwhile, and committed at once, so a crash right
// after the sheet closes keeps them.
void RunPreferences(SettingsHost& host) {
    CPreferencesSheet sheet(host.FormOwner(), [&host](FunctionCode code) { host.Commands().ExecuteKey(code); });
    if (sheet.exec() != QDialog::Accepted) return;
    host.Commands().RunCommand([&] {
        sheet.Apply();
        host.RefreshAfterSettings();
    });
}

}  // namespace tallix
