// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages.h"

#include <array>

#include "core/records.h"

namespace tallix {

namespace {

// Indexed by MessageId.
constexpr std::array<FrameMessage, 6> kMessages = {{
    {"No Macro", "A macro must be recorded before it can be played back.", MessageIcon::Error},
    {"Macro Length Exceeded", "The macro length has been exceeded and the last key could not be recorded.",
     MessageIcon::Error},
    {"Nothing to Undo", "There are no operations to be undone.", MessageIcon::Information},
    {"Nothing to Redo", "There are no undo actions to be redone.", MessageIcon::Information},
    {"No Function", "The Keyboard dialog can be used to assign a function to this button.", MessageIcon::Information},
    {"No Cash Flow Entries", "There are no cash flow entries to display.", MessageIcon::Information},
}};

}  // namespace

// The index is not checked, so a new MessageId needs its row at the same position in kMessages.
const FrameMessage& Message(MessageId id) { return kMessages[static_cast<size_t>(id)]; }

std::optional<MessageId> MessageInsteadOfKey(FunctionCode code) {
    // Only 255 matches; other codes without a table row, such as 252, raise nothing here.
    if (code == kNoFunction) return MessageId::NoFunction;
    return std::nullopt;
}

std::optional<MessageId> MessageAfterKey(FunctionCode code, bool recordingBefore, bool accepted) {
    // Tested first, so a playback with too short a macro reports NoMacro whatever the other
    // arguments say. A length of 2 raises it, 3 does not.
    if (code == code::kPlay && g_macro.macroLength < 3) return MessageId::NoMacro;
    // The key must have been refused and recording must have ended during it. An accepted key that
    // ends recording raises nothing, which is why the caller has to note the recording state
    // before the key runs.
    if (recordingBefore && !ModeFlag(mode_flag::kMacroRecording) && !accepted) return MessageId::MacroLengthExceeded;
    return std::nullopt;
}

}  // namespace tallix
