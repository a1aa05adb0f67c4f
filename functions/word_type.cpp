// SPDX-License-Identifier: GPL-3.0-or-later
#include "functions/word_type.h"

#include <cmath>

#include "core/records.h"

namespace tallix {

namespace {

struct WordTypeInfo {
    ValueTag tag;
    int bytes;
    bool isSigned;
    uint32_t mask;
};

constexpr WordTypeInfo kWordTypes[] = {
    {tag::kU8, 1, false, 0xFFu},   {tag::kS8, 1, true, 0xFFu},         {tag::kU16, 2, false, 0xFFFFu},
    {tag::kS16, 2, true, 0xFFFFu}, {tag::kU32, 4, false, 0xFFFFFFFFu}, {tag::kS32, 4, true, 0xFFFFFFFFu},
};

constexpr WordTypeInfo kUntyped = {0, 4, true, 0xFFFFFFFFu};

const WordTypeInfo& InfoOf(ValueTag tag) {
    const ValueTag t = WordTypeOf(tag);
    return IsWordType(t) ? kWordTypes[t - tag::kU8] : kUntyped;
}

// The double as the low 32 bits of its integer part. A value outside the
// 32-bit range is reduced modulo 2^32 (the bits a wider integer would keep),
// and a non-finite value reads as 0: the conversion is defined for every double.
uint32_t LowBitsOf(double value) {
    if (!std::isfinite(value)) return 0;
    constexpr double kTwo32 = 4294967296.0;
    double t = std::fmod(std::trunc(value), kTwo32);  // exact, in (-2^32, 2^32)
    if (t < 0) t += kTwo32;
    return static_cast<uint32_t>(t);
}

int64_t Interpret(uint32_t bits, const WordTypeInfo& type) {
    const uint32_t low = bits & type.mask;
    if (!type.isSigned) return low;
    const uint32_t signBit = (type.mask >> 1) + 1;
    return (low & signBit) ? static_cast<int64_t>(low) - static_cast<int64_t>(type.mask) - 1
                           : static_cast<int64_t>(low);
}

}  // namespace

bool IsWordType(ValueTag tag) { return tag >= tag::kU8 && tag <= tag::kS32; }

ValueTag DefaultWordType() {
    const int index = DefaultWordTypeIndex();
    return index <= 5 ? static_cast<ValueTag>(tag::kU8 + index) : kPlainNumber;
}

ValueTag WordTypeOf(ValueTag tag) { return IsWordType(tag) ? tag : DefaultWordType(); }

int WordTypeBytes(ValueTag tag) { return InfoOf(tag).bytes; }

uint32_t WordTypeMask(ValueTag tag) { return InfoOf(tag).mask; }

bool IsSignedWordType(ValueTag tag) { return InfoOf(tag).isSigned; }

ValueTag DropWordType(ValueTag tag) { return IsWordType(tag) ? kPlainNumber : tag; }

// The source tag only decides signed or unsigned reading of the truncated
// value; with the modular reduction above both readings keep the same low bits.
int32_t ToU8(double value, ValueTag) { return static_cast<int32_t>(Interpret(LowBitsOf(value), kWordTypes[0])); }
int32_t ToS8(double value, ValueTag) { return static_cast<int32_t>(Interpret(LowBitsOf(value), kWordTypes[1])); }
int32_t ToU16(double value, ValueTag) { return static_cast<int32_t>(Interpret(LowBitsOf(value), kWordTypes[2])); }
int32_t ToS16(double value, ValueTag) { return static_cast<int32_t>(Interpret(LowBitsOf(value), kWordTypes[3])); }
uint32_t ToU32(double value, ValueTag) { return LowBitsOf(value); }
int32_t ToS32(double value, ValueTag) { return static_cast<int32_t>(Interpret(LowBitsOf(value), kWordTypes[5])); }

int64_t ReadAsWordType(double value, ValueTag, ValueTag t) { return Interpret(LowBitsOf(value), InfoOf(t)); }

int64_t ReduceToWordType(int64_t bits, ValueTag t) {
    return Interpret(static_cast<uint32_t>(static_cast<uint64_t>(bits) & 0xFFFFFFFFu), InfoOf(t));
}

ValueTag ConvertToWordType(ValueTag tag) {
    const ValueTag t = WordTypeOf(tag);
    if (t == kPlainNumber) {
        SetXTag(kPlainNumber);
        return t;
    }
    const double converted = static_cast<double>(ReadAsWordType(X(), XTag(), t));
    SetX(converted);
    SetXTag(t);
    return t;
}

}  // namespace tallix
