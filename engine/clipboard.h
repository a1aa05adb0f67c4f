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
// the display's decoration and without the integer forms' trailing point.
// Nothing when X cannot be shown (the clipboard is then left alone).
std::optional<std::string> CopyText();

// Paste of the clipboard's text (UTF-8): the number starting at the first
// decimal digit goes into X as a plain value, lifting the stack as a new entry
// would. Empty text changes nothing; text without a digit puts 0 in X.
void PasteText(std::string_view text);

}  // namespace tallix
