// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/open_preferences.h"

#include "app/calc_frame.h"
#include "prefs/preferences_sheet.h"

namespace tallix {

// The sheet does not hold the store while it is open: its settings are
// written as one command when it is confirmed, on whatever another window or
// tallix-cli committed meanwhile, and committed at once, so a crash right
// after the sheet closes keeps them.
void RunPreferences(CCalcFrame& frame) {
    CPreferencesSheet sheet(&frame, [&frame](FunctionCode code) { frame.commands().ExecuteKey(code); });
    if (sheet.exec() != QDialog::Accepted) return;
    frame.commands().RunCommand([&] {
        sheet.Apply();
        frame.refreshAfterSettings();
    });
}

}  // namespace tallix
