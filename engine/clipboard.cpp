// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/clipboard.h"

#include "core/records.h"
#include "core/value_tags.h"
#include "engine/evaluate.h"
#include "format/format.h"
#include "functions/word_type.h"

namespace tallix {

namespace {

// The copy is the formatted X, not what the display draws: no grouping, and
// a binary value with every group (the display shows half of a wide one).
// With the comma radix it carries the comma, so that a "." in pasted text is
// always a grouping mark there and never a radix point.
NumberFormat ClipboardFormat() {
    NumberFormat format = CurrentNumberFormat();
    format.wholeBinary = true;
    return format;
}

std::string WithRadixCharacter(std::string text, ValueTag tag) {
    if (!CommaRadix() || TagKind(tag) == UnitKind::DateTime) return text;
    Decoration radixOnly;
    radixOnly.commaRadix = true;
    radixOnly.decimalBase = false;
    return DecorateNumberTextAs(text, tag, radixOnly);
}

}  // namespace

std::optional<std::string> CopyText() {
    FormattedText formatted = FormatValueAs(X(), XTag(), true, ClipboardFormat());
    if (!formatted.ok) return std::nullopt;
    return WithRadixCharacter(std::move(formatted.text), XTag());
}

bool PasteText(std::string_view text) {
    const std::optional<double> value = ParsePastedText(text, DefaultWordType());
    if (!value) return false;
    const bool rpnTyping = HasBit(g_config.config1, config1_field::kRpn) && Entering();
    if (EntryFlag(entry_flag::kLiftEnabled) || rpnTyping) Lift();
    SetEntryFlag(entry_flag::kEntering, false);
    SetX(*value);
    return true;
}

}  // namespace tallix
