// SPDX-License-Identifier: GPL-3.0-or-later
// Typed or pasted text back to a value, in the radix the display is in.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "format/format.h"
#include "functions/word_type.h"

namespace tallix {

namespace {

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The digits of the radix accumulated into 32 bits, wrapping modulo 2^32, up
// to the first character that is neither such a digit nor a space: the
// integer forms group their digits with spaces, so a copied value reads back.
uint32_t AccumulateDigits(std::string_view text, uint32_t radix) {
    uint32_t bits = 0;
    for (char c : text) {
        if (c == ' ') continue;
        const int digit = DigitValue(c);
        if (digit < 0 || static_cast<uint32_t>(digit) >= radix) break;
        bits = bits * radix + static_cast<uint32_t>(digit);
    }
    return bits;
}

double SignedBits(uint32_t bits) { return static_cast<double>(static_cast<int32_t>(bits)); }

// The pattern converted from u32 to the word type: u8 and u16 keep their low
// bits, s8 and s16 sign-extend them, s32 is signed, any other tag unsigned.
double InWordType(uint32_t bits, ValueTag wordTypeTag) {
    if (!IsWordType(wordTypeTag)) return static_cast<double>(bits);
    return static_cast<double>(ReduceToWordType(bits, wordTypeTag));
}

// Typed binary and octal read all 32 bits, signed for a signed type; typed
// hexadecimal is converted to the word type.
double TypedPatternValue(uint32_t bits, NumberBase base, ValueTag wordTypeTag) {
    if (base == NumberBase::Hexadecimal) return InWordType(bits, wordTypeTag);
    const bool signedType = IsWordType(wordTypeTag) && IsSignedWordType(wordTypeTag);
    return signedType ? SignedBits(bits) : static_cast<double>(bits);
}

// ---- pasted text --------------------------------------------------------------
// Paste is no undo step, so text that is not a number must change nothing:
// the whole text is read, and anything it does not explain refuses it.

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";   // U+00A0, UTF-8
constexpr std::string_view kMinusSign = "\xE2\x88\x92";  // U+2212, the typographic minus

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kAsciiSpace = " \t\r\n\f\v";
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        if (!text.empty() && kAsciiSpace.find(text.front()) != std::string_view::npos) {
            text.remove_prefix(1);
            trimmed = true;
        } else if (text.starts_with(kNoBreakSpace)) {
            text.remove_prefix(kNoBreakSpace.size());
            trimmed = true;
        }
        if (!text.empty() && kAsciiSpace.find(text.back()) != std::string_view::npos) {
            text.remove_suffix(1);
            trimmed = true;
        } else if (text.ends_with(kNoBreakSpace)) {
            text.remove_suffix(kNoBreakSpace.size());
            trimmed = true;
        }
    }
    return text;
}

// Takes a leading "-", "+" or "−" off the text; true for a minus.
bool TakeSign(std::string_view& text) {
    if (text.starts_with(kMinusSign)) {
        text.remove_prefix(kMinusSign.size());
        return true;
    }
    if (text.starts_with('-') || text.starts_with('+')) {
        const bool minus = text.front() == '-';
        text.remove_prefix(1);
        return minus;
    }
    return false;
}

// Decimal text in the engine's own form ("-1234.5e-6") from text in the
// display's: digits grouped by threes with the separator or not grouped at
// all, the radix character, an exponent after "e" or "E".
std::optional<std::string> EngineDecimalText(std::string_view text, bool commaRadix) {
    const char radix = commaRadix ? ',' : '.';
    const char separator = commaRadix ? '.' : ',';
    std::string engine;
    if (TakeSign(text)) engine.push_back('-');
    size_t i = 0;
    size_t digits = 0;
    size_t group = 0;  // digits since the last separator
    bool grouped = false;
    for (; i < text.size(); ++i) {
        if (IsDecimalDigit(text[i])) {
            engine.push_back(text[i]);
            ++digits;
            ++group;
        } else if (text[i] == separator && group >= 1 && group <= 3 && (!grouped || group == 3)) {
            grouped = true;
            group = 0;
        } else {
            break;
        }
    }
    if (grouped && group != 3) return std::nullopt;
    if (i < text.size() && text[i] == radix) {
        engine.push_back('.');
        for (++i; i < text.size() && IsDecimalDigit(text[i]); ++i, ++digits) engine.push_back(text[i]);
    }
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        engine.push_back('e');
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            if (text[i] == '-') engine.push_back('-');
            ++i;
        }
        const size_t exponentStart = i;
        for (; i < text.size() && IsDecimalDigit(text[i]); ++i) engine.push_back(text[i]);
        if (i == exponentStart) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    return engine;
}

// The 32-bit pattern of text in an integer base: digits of the radix in runs
// separated by single spaces (the groups the display shows), then a trailing
// point or comma. A pattern wider than 32 bits is refused, not wrapped.
std::optional<uint32_t> IntegerPattern(std::string_view text, uint32_t radix) {
    if (text.ends_with('.') || text.ends_with(',')) text.remove_suffix(1);
    uint64_t bits = 0;
    bool digitBefore = false;
    for (char c : text) {
        if (c == ' ' && digitBefore) {
            digitBefore = false;
            continue;
        }
        const int digit = DigitValue(c);
        if (digit < 0 || static_cast<uint32_t>(digit) >= radix) return std::nullopt;
        bits = bits * radix + static_cast<uint32_t>(digit);
        if (bits > UINT32_MAX) return std::nullopt;
        digitBefore = true;
    }
    if (!digitBefore) return std::nullopt;
    return static_cast<uint32_t>(bits);
}

// The value of decimal text, or nothing for text that is none or too large
// to hold (which would put an error in X for good).
std::optional<double> DecimalValue(const std::optional<std::string>& engine) {
    if (!engine) return std::nullopt;
    const double value = DecimalTextToDouble(*engine);
    if (!std::isfinite(value)) return std::nullopt;
    return value == 0.0 ? 0.0 : value;
}

// Decimal text in the display's radix. With the comma radix, text of other
// programs comes with a decimal point ("1234.5"): text with a single point and
// no comma also reads so, unless the point groups digits as well and the two
// readings differ ("1.234"), which leaves no telling what was meant.
std::optional<double> PastedDecimal(std::string_view text, bool commaRadix) {
    const std::optional<double> inRadix = DecimalValue(EngineDecimalText(text, commaRadix));
    const bool pointOnly =
        commaRadix && text.find(',') == std::string_view::npos && std::count(text.begin(), text.end(), '.') == 1;
    if (!pointOnly) return inRadix;
    const std::optional<double> withPoint = DecimalValue(EngineDecimalText(text, false));
    if (inRadix && withPoint && *inRadix != *withPoint) return std::nullopt;
    return withPoint;
}

uint32_t RadixOf(NumberBase base) {
    switch (base) {
    case NumberBase::Binary: return 2;
    case NumberBase::Octal: return 8;
    case NumberBase::Hexadecimal: return 16;
    case NumberBase::Decimal: break;
    }
    return 10;
}

}  // namespace

double ParseEntryTextAs(std::string_view text, NumberBase base, ValueTag wordTypeTag) {
    if (base == NumberBase::Decimal) return DecimalTextToDouble(text);
    return TypedPatternValue(AccumulateDigits(text, RadixOf(base)), base, wordTypeTag);
}

double ParseEntryText(std::string_view text, ValueTag wordTypeTag) {
    return ParseEntryTextAs(text, CurrentBase(), wordTypeTag);
}

std::optional<double> ParsePastedTextAs(std::string_view text, NumberBase base, ValueTag wordTypeTag, bool commaRadix) {
    text = Trimmed(text);
    if (base == NumberBase::Decimal) return PastedDecimal(text, commaRadix);
    const bool minus = TakeSign(text);
    const std::optional<uint32_t> bits = IntegerPattern(text, RadixOf(base));
    if (!bits) return std::nullopt;
    // A minus negates the pattern in 32 bits. The pattern is read in the word
    // type in every base, so that an s8 or s16 value copied in binary or
    // octal (its own 8 or 16 bits) pastes back with its sign.
    return InWordType(minus ? 0u - *bits : *bits, wordTypeTag);
}

std::optional<double> ParsePastedText(std::string_view text, ValueTag wordTypeTag) {
    return ParsePastedTextAs(text, CurrentBase(), wordTypeTag, CommaRadix());
}

}  // namespace tallix
