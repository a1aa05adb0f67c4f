#pragma once
// The frame's message boxes that keys and commands can raise; tallix-cli
// reports them instead of showing them.

#include <string_view>

namespace tallix::cli {

struct FrameMessage {
    std::string_view title;
    std::string_view text;
};

namespace message {
inline constexpr FrameMessage kNoMacro{"No Macro", "A macro must be recorded before it can be played back."};
inline constexpr FrameMessage kMacroLengthExceeded{
    "Macro Length Exceeded", "The macro length has been exceeded and the last key could not be recorded."};
inline constexpr FrameMessage kNothingToUndo{"Nothing to Undo", "There are no operations to be undone."};
inline constexpr FrameMessage kNothingToRedo{"Nothing to Redo", "There are no undo actions to be redone."};
inline constexpr FrameMessage kNoFunction{"No Function",
                                          "The Keyboard dialog can be used to assign a function to this button."};
}  // namespace message

}  // namespace tallix::cli
