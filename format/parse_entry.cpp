// Typed or pasted text back to a value, in the radix the display is in.

#include <cstdint>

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

}  // namespace

double ParseEntryText(std::string_view text, ValueTag wordTypeTag) {
    const bool signedType = IsWordType(wordTypeTag) && IsSignedWordType(wordTypeTag);
    switch (CurrentBase()) {
    case NumberBase::Decimal: return DecimalTextToDouble(text);
    case NumberBase::Binary:
    case NumberBase::Octal: {
        const uint32_t bits = AccumulateDigits(text, CurrentBase() == NumberBase::Binary ? 2 : 8);
        return signedType ? SignedBits(bits) : static_cast<double>(bits);
    }
    case NumberBase::Hexadecimal: {
        const uint32_t bits = AccumulateDigits(text, 16);
        if (!IsWordType(wordTypeTag)) return static_cast<double>(bits);
        return static_cast<double>(ReduceToWordType(bits, wordTypeTag));
    }
    }
    return 0.0;
}

}  // namespace tallix
