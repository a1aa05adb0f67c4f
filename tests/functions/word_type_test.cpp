// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <limits>

#include "functions/word_type.h"
#include "tests/support/engine_fixture.h"

namespace tallix {
namespace {

using testing::EngineTest;

// Checks how a double is read as an integer of 1, 2 or 4 bytes and how X is tagged afterwards. A
// word tag names its type directly; other tags fall back to the default chosen by an index in
// g_config.config1, so tests that depend on the default set it first. The readers return the
// integer, while ConvertToWordType and the base keys rewrite X and its tag.
constexpr int kTypeS8 = 1, kTypeU16 = 2, kTypeS16 = 3;

// The index is passed on without a range check, which lets tests pick 6 or 7, values that name no
// type.
void SetDefaultWordType(int index) { config1_field::kWordType.Set(g_config.config1, static_cast<unsigned>(index)); }

class WordType : public EngineTest {};

TEST_F(WordType, TagFunctionsFollowTheDefaultTypeForOtherTags) {
    SetDefaultWordType(kTypeU16);
    EXPECT_EQ(WordTypeOf(tag::kS8), tag::kS8);
    EXPECT_EQ(WordTypeOf(kPlainNumber), tag::kU16);
    EXPECT_EQ(WordTypeOf(tag::kDays), tag::kU16);
    EXPECT_EQ(WordTypeBytes(tag::kS8), 1);
    EXPECT_EQ(WordTypeBytes(kPlainNumber), 2);
    EXPECT_EQ(WordTypeMask(tag::kS32), 0xFFFFFFFFu);
    EXPECT_EQ(DropWordType(tag::kU8), kPlainNumber);
    EXPECT_EQ(DropWordType(tag::kDays), tag::kDays);
    // kU8 and kS32 are the two ends of the word tags, so the neighbours just outside test both
    // limits.
    EXPECT_FALSE(IsWordType(tag::kU8 - 1));
    EXPECT_FALSE(IsWordType(tag::kS32 + 1));

    // A configuration index beyond the six types names no type; widths fall back to 32 bits.
    SetDefaultWordType(7);
    EXPECT_EQ(WordTypeOf(kPlainNumber), kPlainNumber);
    EXPECT_EQ(WordTypeBytes(kPlainNumber), 4);
    EXPECT_EQ(WordTypeMask(kPlainNumber), 0xFFFFFFFFu);
}

struct ReaderCase {
    const char* name;
    double value;
    ValueTag source;
    // int64_t holds both the unsigned reading 4294967295 and the signed -1, so one column type
    // serves all six readers.
    int64_t u8, s8, u16, s16, u32, s32;
};

// Out-of-range doubles are reduced modulo 2^32 after truncation, and
// non-finite ones read as 0, so every double has one defined reading.
TEST_F(WordType, ReadersKeepTheLowBitsOfTheTruncatedValue) {
    const double inf = std::numeric_limits<double>::infinity();
    // 5e9 minus 2^32 is 705032704; its low 16 bits are 61952, or 61952 - 65536 = -3584 as signed,
    // and its low 8 bits are 0. The source tag does not alter a reading here: -1 gives the same
    // six numbers untagged and tagged s8.
    const ReaderCase cases[] = {
        {"-1 untagged", -1, kPlainNumber, 255, -1, 65535, -1, 4294967295, -1},
        {"255 tagged u8", 255, tag::kU8, 255, -1, 255, 255, 255, 255},
        {"-1 tagged s8", -1, tag::kS8, 255, -1, 65535, -1, 4294967295, -1},
        {"3.9 truncates", 3.9, kPlainNumber, 3, 3, 3, 3, 3, 3},
        {"-3.9 truncates toward zero", -3.9, kPlainNumber, 253, -3, 65533, -3, 4294967293, -3},
        {"32768 wraps in s16", 32768, kPlainNumber, 0, 0, 32768, -32768, 32768, 32768},
        {"3e9 read as signed", 3e9, tag::kS32, 0, 0, 24064, 24064, 3000000000, -1294967296},
        {"5e9 beyond 32 bits", 5e9, kPlainNumber, 0, 0, 61952, -3584, 705032704, 705032704},
        {"-3e9 beyond 32 bits", -3e9, kPlainNumber, 0, 0, 41472, -24064, 1294967296, 1294967296},
        {"2^32 reads 0", 4294967296.0, kPlainNumber, 0, 0, 0, 0, 0, 0},
        {"1e300", 1e300, kPlainNumber, 0, 0, 0, 0, 0, 0},
        {"+inf", inf, kPlainNumber, 0, 0, 0, 0, 0, 0},
        {"-inf", -inf, tag::kU32, 0, 0, 0, 0, 0, 0},
        {"NaN", std::nan(""), tag::kS8, 0, 0, 0, 0, 0, 0},
    };
    for (const ReaderCase& c : cases) {
        EXPECT_EQ(ToU8(c.value, c.source), c.u8) << c.name;
        EXPECT_EQ(ToS8(c.value, c.source), c.s8) << c.name;
        EXPECT_EQ(ToU16(c.value, c.source), c.u16) << c.name;
        EXPECT_EQ(ToS16(c.value, c.source), c.s16) << c.name;
        EXPECT_EQ(ToU32(c.value, c.source), c.u32) << c.name;
        EXPECT_EQ(ToS32(c.value, c.source), c.s32) << c.name;
    }
}

struct ConvertCase {
    const char* name;
    double value;
    ValueTag sourceTag;
    ValueTag target;  // the argument of ConvertToWordType
    double expected;
    ValueTag expectedTag;
};

TEST_F(WordType, ConvertToWordTypeReadsXWithItsTagAndRetagsIt) {
    SetDefaultWordType(kTypeS16);
    // The default s16 matters only for the last two rows: 40000 - 65536 = -25536 and 70000 - 65536
    // = 4464.
    const ConvertCase cases[] = {
        {"s8 of 200", 200, kPlainNumber, tag::kS8, -56, tag::kS8},
        {"u8 of 200", 200, kPlainNumber, tag::kU8, 200, tag::kU8},
        {"u32 of 200", 200, kPlainNumber, tag::kU32, 200, tag::kU32},
        {"s8 of -1", -1, kPlainNumber, tag::kS8, -1, tag::kS8},
        {"u8 of -1", -1, kPlainNumber, tag::kU8, 255, tag::kU8},
        {"u32 of -1", -1, kPlainNumber, tag::kU32, 4294967295.0, tag::kU32},
        {"s8 of 3.9", 3.9, kPlainNumber, tag::kS8, 3, tag::kS8},
        {"u8 of 3.9", 3.9, kPlainNumber, tag::kU8, 3, tag::kU8},
        {"u32 of 3.9", 3.9, kPlainNumber, tag::kU32, 3, tag::kU32},
        {"s8 of -3.9", -3.9, kPlainNumber, tag::kS8, -3, tag::kS8},
        {"u8 of -3.9", -3.9, kPlainNumber, tag::kU8, 253, tag::kU8},
        {"u32 of -3.9", -3.9, kPlainNumber, tag::kU32, 4294967293.0, tag::kU32},
        {"s8 value to u8", -1, tag::kS8, tag::kU8, 255, tag::kU8},
        {"u8 value to s8", 255, tag::kU8, tag::kS8, -1, tag::kS8},
        {"untyped target takes the default", 40000, kPlainNumber, kPlainNumber, -25536, tag::kS16},
        {"other tag takes the default", 70000, kPlainNumber, tag::kDays, 4464, tag::kS16},
    };
    for (const ConvertCase& c : cases) {
        // The conversion rewrites X and its tag, so each row has to set both again.
        SetX(c.value);
        SetXTag(c.sourceTag);
        EXPECT_EQ(ConvertToWordType(c.target), c.expectedTag) << c.name;
        // Whole numbers up to 2^32 are exact in a double, so no tolerance is needed.
        EXPECT_EQ(X(), c.expected) << c.name;
        EXPECT_EQ(XTag(), c.expectedTag) << c.name;
    }
}

// Index 6 names no type, so 3.9 is not even truncated. The tag still changes: kDays is dropped and
// X ends up as a plain number.
TEST_F(WordType, ConvertWithoutADefaultTypeLeavesTheValue) {
    SetDefaultWordType(6);
    SetX(3.9);
    SetXTag(tag::kDays);
    EXPECT_EQ(ConvertToWordType(kPlainNumber), kPlainNumber);
    EXPECT_EQ(X(), 3.9);
    EXPECT_EQ(XTag(), kPlainNumber);
}

TEST_F(WordType, BaseKeysConvertX) {
    SetDefaultWordType(kTypeS8);
    // The default s8 applies, so 200 becomes 200 - 256 = -56.
    SetX(200);
    ASSERT_TRUE(Keys({code::kHex}));
    EXPECT_EQ(CurrentBase(), NumberBase::Hexadecimal);
    EXPECT_EQ(X(), -56);
    EXPECT_EQ(XTag(), tag::kS8);

    SetX(-1);
    // X's own u16 tag outranks the default s8: -1 becomes 65536 - 1 = 65535, where s8 would have
    // kept -1.
    SetXTag(tag::kU16);
    ASSERT_TRUE(Keys({code::kDec}));
    EXPECT_EQ(X(), 65535) << "decimal converts too, in X's own type";
    EXPECT_EQ(XTag(), tag::kU16);
}

}  // namespace
}  // namespace tallix
