// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/printable_text.h"

namespace tallix {

// Decides character by character what may be shown as it is. PrintableCharacterLength takes the
// length from the lead byte and checks the bytes that follow; its index must lie inside the text.
// PrintableText copies what it accepts and escapes the rest.
size_t PrintableCharacterLength(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x20 || lead == 0x7F) return 0;
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    if (length == 0 || at + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) return 0;
    }
    return length;
}

std::string PrintableText(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // A backslash becomes \x5C, so a literal \x41 in the text cannot pass for an escape.
        const size_t length = text[i] == '\\' ? 0 : PrintableCharacterLength(text, i);
        if (length > 0) {
            shown.append(text, i, length);
            i += length;
            continue;
        }
        const auto byte = static_cast<unsigned char>(text[i]);
        shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
        // Moves on a single byte, so what follows a broken sequence is judged afresh: a final E2
        // 82 gives \xE2\x82.
        ++i;
    }
    return shown;
}

}  // namespace tallix
