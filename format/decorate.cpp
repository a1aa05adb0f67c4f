// SPDX-License-Identifier: GPL-3.0-or-later
// The display's dress for number text: the radix character, zeros nobody
// asked for, and digit grouping. Engine text never carries any of these.

#include "format/format.h"
#include "functions/units.h"
#include "functions/word_type.h"

namespace tallix {

namespace {

// Rewrites engine text for show in a fixed order: radix character, surplus zeros, a zero before a
// bare radix, then grouping. DecorateNumberText gathers the settings from the records, and
// DecorateNumberTextAs works from the Decoration alone. Text in another base, or of a date or
// time, leaves after the radix step.
constexpr int kDateTimeCategory = 9;

bool IsExponentMark(char c) { return c == 'e' || c == 'E'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Works on the digits before an exponent: 1.500e10 becomes 1.5e10. The radix is what stops the
// loop, so the text must contain one: 100.00 ends as 100. with its integer zeros whole.
void StripTrailingZeros(std::string& text) {
    size_t end = 0;
    while (end < text.size() && !IsExponentMark(text[end])) ++end;
    size_t first = end;
    while (first > 1 && text[first - 1] == '0') --first;
    text.erase(first, end - first);
}

void GroupIntegerDigits(std::string& text, char radix, char separator) {
    const size_t begin = (!text.empty() && text[0] == '-') ? 1 : 0;
    size_t end = begin;
    while (end < text.size() && text[end] != radix && !IsExponentMark(text[end])) ++end;
    for (size_t i = begin; i < end; ++i) {
        if (!IsDigit(text[i])) return;  // not a decimal integer part: leave it as it is
    }
    // Right to left, so an insertion never shifts a place still to be used: -1234567. becomes
    // -1234,567. and then -1,234,567. The bound of four keeps a digit before the separator.
    for (size_t mark = end; mark >= begin + 4; mark -= 3) text.insert(mark - 3, 1, separator);
}

}  // namespace

std::string DecorateNumberTextAs(std::string_view source, ValueTag tag, const Decoration& decoration) {
    std::string text(source);
    const char radix = decoration.commaRadix ? ',' : '.';
    const char separator = decoration.commaRadix ? '.' : ',';
    if (decoration.commaRadix) {
        // Must precede grouping, which writes points of its own under a comma radix: 1234.5
        // becomes 1234,5 and then 1.234,5.
        if (const size_t point = text.find('.'); point != std::string::npos) text[point] = ',';
    }
    if (!decoration.decimalBase || UnitCategory(tag) == kDateTimeCategory) return text;

    if (!decoration.entering && (decoration.stripZeros || IsWordType(tag))) StripTrailingZeros(text);
    const size_t begin = (!text.empty() && text[0] == '-') ? 1 : 0;
    if (begin < text.size() && text[begin] == radix) text.insert(begin, 1, '0');
    GroupIntegerDigits(text, radix, separator);
    return text;
}

std::string DecorateNumberText(std::string_view text, ValueTag tag, bool commaRadix) {
    const Decoration decoration{commaRadix, CurrentBase() == NumberBase::Decimal, Entering(),
                                DisplayDigitsSetting() == 0 || EntryFlag(entry_flag::kShowMode)};
    return DecorateNumberTextAs(text, tag, decoration);
}

}  // namespace tallix
