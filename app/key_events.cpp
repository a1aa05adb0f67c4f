// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/key_events.h"

namespace tallix {

// Turns a key press into a calculator key in three stages: Ctrl shortcuts, named keys, then the
// typed character, which CharacterKey() reads together with the number base flag. The first stage
// that matches returns at once.
HardwareKey KeyPressKey(const QKeyEvent& event, bool decimalBase) {
    if (event.modifiers() & Qt::ControlModifier) {
        switch (event.key()) {
        case Qt::Key_X: return {HardwareAction::Cut};
        case Qt::Key_C: return {HardwareAction::Copy};
        case Qt::Key_V: return {HardwareAction::Paste};
        case Qt::Key_Z: return {HardwareAction::Undo};
        case Qt::Key_Y: return {HardwareAction::Redo};
        // Other Ctrl combinations end here with an empty key, so Ctrl+Backspace does not act as a
        // plain Backspace.
        default: return {};
        }
    }
    switch (event.key()) {
    case Qt::Key_Backspace: return {HardwareAction::Code, code::kBackspace};
    case Qt::Key_Delete: return {HardwareAction::Code, code::kClear};
    case Qt::Key_Return:
    case Qt::Key_Enter: return {HardwareAction::Action};
    case Qt::Key_Up: return {HardwareAction::PreviousPage};
    case Qt::Key_Down: return {HardwareAction::NextPage};
    case Qt::Key_Left:
    case Qt::Key_Right: return {HardwareAction::ToggleView};
    default: break;
    }
    const QString text = event.text();
    // Shift alone gives no text, and a character outside the 16-bit range gives two units; both
    // yield an empty key.
    if (text.size() != 1) return {};
    return CharacterKey(text.at(0).unicode(), decimalBase);
}

}  // namespace tallix
