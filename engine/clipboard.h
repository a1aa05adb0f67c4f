// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator's side of the clipboard commands. Copy and Paste act on the
// records directly, not through ProcessKey: they make no undo step and no
// macro key. The window (or tallix-cli) moves the text to and from the
// system clipboard.

#include <optional>
#include <string>
#include <string_view>

namespace tallix {

// What Copy and Cut place on the clipboard: X formatted with its tag, without
// the display's grouping and without the integer forms' trailing point; a
// binary value in full, and with the comma radix the comma. Nothing when X
// cannot be shown (the clipboard is then left alone).
std::optional<std::string> CopyText();

// Paste of the clipboard's text (UTF-8): when the text is a number in the
// display's radix (ParsePastedText), it goes into X as a plain value, lifting
// the stack as a new entry would, and the result is true. Text that is not a
// number changes nothing and gives false: the front end beeps. A paste is no
// undo step, so a refused paste must not take X away.
bool PasteText(std::string_view text);

}  // namespace tallix
