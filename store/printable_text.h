// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text that came from a file, a stream or another program, made fit for a
// terminal or a window: SQLite's messages quote a damaged file's schema, and
// a token may hold any byte.

#include <cstddef>
#include <string>
#include <string_view>

namespace tallix {

// The length (1 to 4) of the printable UTF-8 character that starts at
// text[at]; 0 for a control byte, DEL, or a byte that does not begin a whole
// UTF-8 sequence.
size_t PrintableCharacterLength(std::string_view text, size_t at);

// The text with every byte that is not part of a printable character, and
// the backslash, written as \xNN: what is printed shows what was there and
// cannot move the cursor or change the terminal's colours.
std::string PrintableText(std::string_view text);

}  // namespace tallix
