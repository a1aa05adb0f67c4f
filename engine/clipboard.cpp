#include "engine/clipboard.h"

#include "engine/evaluate.h"
#include "engine/records.h"
#include "format/format.h"
#include "functions/word_type.h"

namespace tallix {

namespace {

// Paste reads at most this many characters of the number.
constexpr size_t kPasteLimit = 47;

// The characters from the first ASCII digit on, at most kPasteLimit of them.
// A character outside ASCII becomes '?', which ends the number: narrowing it
// to its low byte could turn a letter into a digit.
std::string NumberText(std::string_view utf8) {
    std::string text;
    size_t i = 0;
    while (i < utf8.size() && !(utf8[i] >= '0' && utf8[i] <= '9')) ++i;
    while (i < utf8.size() && text.size() < kPasteLimit) {
        const auto c = static_cast<unsigned char>(utf8[i++]);
        if (c < 0x80) {
            text.push_back(static_cast<char>(c));
            continue;
        }
        while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) ++i;
        text.push_back('?');
    }
    return text;
}

}  // namespace

std::optional<std::string> CopyText() {
    FormattedText formatted = FormatValue(X(), XTag(), true);
    if (!formatted.ok) return std::nullopt;
    return std::move(formatted.text);
}

void PasteText(std::string_view text) {
    if (text.empty()) return;
    const bool rpnTyping = HasBit(g_config.config1, config1_field::kRpn) && Entering();
    if (EntryFlag(entry_flag::kLiftEnabled) || rpnTyping) Lift();
    SetEntryFlag(entry_flag::kEntering, false);
    SetX(ParseEntryText(NumberText(text), DefaultWordType()));
}

}  // namespace tallix
