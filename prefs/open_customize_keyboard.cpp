#include "prefs/open_customize_keyboard.h"

#include "app/calc_frame.h"
#include "panes/keypads.h"
#include "prefs/customize_keyboard_dialog.h"
#include "store/state_io.h"

namespace tallix {

void RunCustomizeKeyboard(CCalcFrame& frame) {
    CCustomizeKeyboardDialog dialog(&frame, frame.zoom());
    if (dialog.exec() != QDialog::Accepted) return;
    // The user page may now hold shift keys of its own.
    frame.advancedKeypad()->Rebuild();
    frame.refreshAfterSettings();
    SaveState();
}

}  // namespace tallix
