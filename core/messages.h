// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame's messages: one table that the application shows as message
// boxes and tallix-cli reports.

#include <optional>
#include <string_view>

#include "core/function_codes.h"

namespace tallix {

enum class MessageId { NoMacro, MacroLengthExceeded, NothingToUndo, NothingToRedo, NoFunction, NoCashFlowEntries };

enum class MessageIcon { Error, Information };

struct FrameMessage {
    std::string_view title;
    std::string_view text;
    MessageIcon icon;
};

const FrameMessage& Message(MessageId id);

// A keypad key without a function (255) is not run: it raises this message
// instead. Nothing for any other code.
std::optional<MessageId> MessageInsteadOfKey(FunctionCode code);

// The message a key raised once ProcessKey has run it, from whether a macro
// was being recorded before the key and whether the key was accepted; the
// state after the key is read from the records.
std::optional<MessageId> MessageAfterKey(FunctionCode code, bool recordingBefore, bool accepted);

}  // namespace tallix
