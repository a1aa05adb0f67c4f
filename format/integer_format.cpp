// SPDX-License-Identifier: GPL-3.0-or-later
// The binary, octal and hexadecimal forms of a value read as an integer of its
// word type.

#include <cmath>
#include <cstdint>

#include "format/format.h"
#include "format/text_buffer.h"
#include "functions/word_type.h"

namespace tallix {

namespace {

constexpr uint32_t kLow16 = 0xFFFF;
constexpr std::string_view kEllipsis = "...";
constexpr char kHexDigits[] = "0123456789ABCDEF";

// The groups of `groupBits` bits that the value needs (at least minGroups),
// most significant first, each written in full with `bitsPerDigit` bits a digit.
void AppendGroups(TextBuffer& text, uint32_t value, int groupBits, int bitsPerDigit, int minGroups = 1) {
    int groups = minGroups;
    while (groups * groupBits < 32 && (value >> (groups * groupBits)) != 0) ++groups;
    const uint32_t digitMask = (1u << bitsPerDigit) - 1;
    for (int g = groups - 1; g >= 0; --g) {
        if (g != groups - 1) text.Push(' ');
        for (int shift = (g + 1) * groupBits - bitsPerDigit; shift >= g * groupBits; shift -= bitsPerDigit) {
            text.Push(kHexDigits[(value >> shift) & digitMask]);
        }
    }
}

void AppendOctal(TextBuffer& text, uint32_t value) {
    int shift = 30;
    while (shift > 0 && (value >> shift) == 0) shift -= 3;
    for (; shift >= 0; shift -= 3) text.Push(kHexDigits[(value >> shift) & 7u]);
}

}  // namespace

FormattedText FormatIntegerAs(double value, ValueTag tag, bool omitTrailingPoint, const NumberFormat& format) {
    // An error value has no integer reading; showing the 0 the conversion
    // would give it would hide the error.
    if (!std::isfinite(value)) return {};
    const ValueTag wordType = IsWordType(tag) ? tag : format.wordType;
    const bool known = IsWordType(wordType);
    const uint32_t bits = ToU32(value, tag) & (known ? WordTypeMask(wordType) : 0xFFFFFFFFu);
    if (bits == 0) return {true, "0."};

    TextBuffer text;
    bool point = !omitTrailingPoint;
    if (format.base == NumberBase::Binary) {
        if (bits <= kLow16 || format.wholeBinary) {
            AppendGroups(text, bits, 8, 1);
        } else if (format.show) {
            AppendGroups(text, bits >> 16, 8, 1);
            text.Append(kEllipsis);
            point = false;
        } else {
            text.Append(kEllipsis);
            AppendGroups(text, bits & kLow16, 8, 1, 2);
        }
    } else if (format.base == NumberBase::Octal) {
        AppendOctal(text, bits);
    } else {
        const int bytes = known ? WordTypeBytes(wordType) : 4;
        AppendGroups(text, bits, bytes == 1 ? 8 : 16, 4);
    }
    if (point) text.Push('.');
    return {true, text.Str()};
}

}  // namespace tallix
