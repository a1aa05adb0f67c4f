#include "prefs/open_preferences.h"

#include "app/calc_frame.h"
#include "prefs/preferences_sheet.h"
#include "store/state_io.h"

namespace tallix {

void RunPreferences(CCalcFrame& frame) {
    CPreferencesSheet sheet(&frame, [&frame](FunctionCode code) { frame.commands().ExecuteKey(code); });
    if (sheet.exec() != QDialog::Accepted) return;
    frame.refreshAfterSettings();
    // Saved now, not at the next deactivation: a crash right after the
    // sheet closes keeps the new settings.
    SaveState();
}

}  // namespace tallix
