// SPDX-License-Identifier: GPL-3.0-or-later
// Paste: text is a number in the display's radix or it changes nothing, and
// whatever the calculator copies pastes back to the value it shows.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "core/records.h"
#include "engine/clipboard.h"
#include "format/format.h"
#include "functions/word_type.h"
#include "tests/support/engine_fixture.h"

namespace tallix {
namespace {

using testing::EngineTest;

// These short names are used in the case table and again in the clipboard tests below, where the
// base is chosen by round number.
constexpr NumberBase kDec = NumberBase::Decimal;
constexpr NumberBase kBin = NumberBase::Binary;
constexpr NumberBase kOct = NumberBase::Octal;
constexpr NumberBase kHex = NumberBase::Hexadecimal;
// Values for the commaRadix argument: with true the comma separates the fraction and the point may
// group digits, with false it is the other way round.
constexpr bool kPoint = false;
constexpr bool kComma = true;
// An empty optional marks text the parser must refuse, which keeps a refusal apart from a pasted
// zero.
const std::optional<double> kRefused;

// One row of the parser table. The name goes only into failure messages, while text holds the
// exact bytes handed to the parser.
struct PasteCase {
    const char* name;
    const char* text;
    NumberBase base;
    bool commaRadix;
    // The exact double expected, or kRefused when the parser must return nothing.
    std::optional<double> value;
};

// The parser gets base, word type and radix character as arguments. With the comma radix a point
// may be a group mark or a foreign decimal point, and the rows fix the rule: 12.34 can only be a
// fraction, 1.234.567 can only be groups, 1.234 could be either with different values and is
// refused, and 0.000 is accepted because both readings give 0.
TEST(ParsePasted, NumbersAsTheyComeAndTextThatIsNone) {
    const PasteCase cases[] = {
        // what the calculator copies
        {"plain", "1234.5", kDec, kPoint, 1234.5},
        {"negative", "-12.5", kDec, kPoint, -12.5},
        {"trailing point", "5.", kDec, kPoint, 5},
        {"scientific", "1.23456789012e14", kDec, kPoint, 1.23456789012e14},
        {"one-digit mantissa", "1.e-13", kDec, kPoint, 1e-13},
        {"engineering", "-12.3e3", kDec, kPoint, -12300},
        {"fixed with padding", "1234.50000000", kDec, kPoint, 1234.5},
        {"comma radix", "1234,5", kDec, kComma, 1234.5},
        {"comma radix, exponent", "-1,e-13", kDec, kComma, -1e-13},
        // what a spreadsheet or a web page gives
        {"grouped", "1,234.5", kDec, kPoint, 1234.5},
        {"grouped twice", "-1,234,567.891", kDec, kPoint, -1234567.891},
        {"grouped with the comma radix", "1.234.567,891", kDec, kComma, 1234567.891},
        {"grouped integer", "12,345", kDec, kPoint, 12345},
        {"dots group with the comma radix", "1.234.567", kDec, kComma, 1234567},
        {"a dot groups before the comma radix", "1.234,5", kDec, kComma, 1234.5},
        // with the comma radix, text as programs with a decimal point copy it
        {"a decimal point with the comma radix", "1234.5", kDec, kComma, 1234.5},
        {"a negative decimal point with the comma radix", "-0.25", kDec, kComma, -0.25},
        {"a leading decimal point with the comma radix", ".5", kDec, kComma, 0.5},
        {"a decimal point and an exponent with the comma radix", "1.5e3", kDec, kComma, 1500},
        {"two decimals cannot be a group", "12.34", kDec, kComma, 12.34},
        {"four decimals cannot be a group", "1.2345", kDec, kComma, 1.2345},
        {"a trailing decimal point with the comma radix", "5.", kDec, kComma, 5},
        {"both readings the same value", "0.000", kDec, kComma, 0.0},
        {"a point that may group or not", "1.234", kDec, kComma, kRefused},
        {"a negative point that may group or not", "-12.345", kDec, kComma, kRefused},
        {"a point that may group or not, exponent", "1.234e5", kDec, kComma, kRefused},
        {"a point after the comma radix", "1234,5.6", kDec, kComma, kRefused},
        {"a point and a comma out of order", "1,234.5", kDec, kComma, kRefused},
        {"two points that do not group", "12.3.4", kDec, kComma, kRefused},
        {"leading plus", "+42", kDec, kPoint, 42},
        {"typographic minus",
         "\xE2\x88\x92"
         "3.5",
         kDec, kPoint, -3.5},
        {"spaces and a line end around", "  \t-0.25\r\n", kDec, kPoint, -0.25},
        {"no-break spaces around",
         "\xC2\xA0"
         "7\xC2\xA0",
         kDec, kPoint, 7},
        {"leading point", ".5", kDec, kPoint, 0.5},
        {"capital E and a plus exponent", "2.5E+3", kDec, kPoint, 2500},
        {"all the digits", "11111111111111111111111111111111111111111111111999", kDec, kPoint,
         1.1111111111111111111111111111111111111111111111999e49},
        {"negative zero is zero", "-0", kDec, kPoint, 0.0},
        {"underflow is zero", "1e-999", kDec, kPoint, 0.0},
        {"a subnormal", "5e-324", kDec, kPoint, 5e-324},
        // not numbers
        {"empty", "", kDec, kPoint, kRefused},
        {"spaces only", "   ", kDec, kPoint, kRefused},
        {"a word", "none", kDec, kPoint, kRefused},
        {"a number inside words", "total: 42 apples", kDec, kPoint, kRefused},
        {"a unit after the number", "12 kg", kDec, kPoint, kRefused},
        {"a sign alone", "-", kDec, kPoint, kRefused},
        {"a point alone", ".", kDec, kPoint, kRefused},
        {"two signs", "--5", kDec, kPoint, kRefused},
        {"two points", "1.2.3", kDec, kPoint, kRefused},
        {"a group of two", "1,23", kDec, kPoint, kRefused},
        {"a group of four", "1,2345", kDec, kPoint, kRefused},
        {"a first group of four", "1234,567", kDec, kPoint, kRefused},
        {"a separator at the start", ",123", kDec, kPoint, kRefused},
        {"a separator at the end", "123,", kDec, kPoint, kRefused},
        {"grouping after the point", "1.234,5", kDec, kPoint, kRefused},
        {"an exponent without digits", "1e", kDec, kPoint, kRefused},
        {"an exponent alone", "e5", kDec, kPoint, kRefused},
        {"a space inside", "12 345", kDec, kPoint, kRefused},
        {"a character outside ASCII",
         "1\xC4\xB0"
         "5",
         kDec, kPoint, kRefused},
        {"too large to hold", "1e400", kDec, kPoint, kRefused},
        {"hexadecimal digits in decimal", "FF", kDec, kPoint, kRefused},
        // the integer bases (default word type s32)
        {"hexadecimal groups", "1234 5678", kHex, kPoint, 0x12345678},
        {"hexadecimal top bit in s32", "FFFF FFFF", kHex, kPoint, -1},
        {"hexadecimal lowercase, trailing point", "ff.", kHex, kPoint, 255},
        {"hexadecimal trailing comma", "FF,", kHex, kComma, 255},
        {"hexadecimal minus", "-FF", kHex, kPoint, -255},
        {"binary groups", "00000001 00000000 00000000 00000101", kBin, kPoint, 0x1000005},
        {"octal", "17", kOct, kPoint, 15},
        {"zero", "0.", kHex, kPoint, 0},
        {"a digit outside the radix", "102", kBin, kPoint, kRefused},
        {"wider than 32 bits", "1 0000 0000", kHex, kPoint, kRefused},
        {"leading zeros are no width", "0000 0000 FFFF FFFF", kHex, kPoint, -1},
        {"the display's half of a wide binary value", "...00000000 00000101", kBin, kPoint, kRefused},
        {"two spaces", "12  34", kHex, kPoint, kRefused},
        {"a decimal fraction in hexadecimal", "1.5", kHex, kPoint, kRefused},
        {"nothing but a point", ".", kHex, kPoint, kRefused},
    };
    for (const PasteCase& c : cases) {
        // In the integer bases the s32 word type decides the value: FFFF FFFF reads as -1, while 1
        // 0000 0000 needs 33 bits and is refused.
        const std::optional<double> got = ParsePastedTextAs(c.text, c.base, tag::kS32, c.commaRadix);
        // A mismatch has to end the test here, because the comparison below dereferences both
        // optionals. The -999 only fills the message when nothing was parsed.
        ASSERT_EQ(got.has_value(), c.value.has_value()) << c.name << ": " << got.value_or(-999);
        // Both optionals are empty at this point, so a refused row has nothing left to compare.
        if (!c.value) continue;
        // The comparison is exact: a last-bit error must fail, and under a usual tolerance 5e-324
        // could not be told from zero.
        EXPECT_EQ(*got, *c.value) << c.name;
        // Equality takes -0.0 and 0.0 as the same number, so a negative zero parsed from "-0"
        // would pass the line above. The sign bit has to be looked at by itself.
        EXPECT_FALSE(std::signbit(*got) && *got == 0) << c.name << ": a zero pastes as a plain zero";
    }
}

// ---- through the clipboard commands ------------------------------------------

class Paste : public EngineTest {
protected:
    // Writes format, digits, show mode and radix character straight into the calculator's global
    // state, without pressing keys. Each call sets all four, so none of them carries over from an
    // earlier round.
    static void Settings(DisplayFormat format, int digits, bool show, bool commaRadix) {
        config1_field::kDisplayFormat.Set(g_config.config1, static_cast<unsigned>(format));
        config1_field::kDisplayDigits.Set(g_config.config1, static_cast<unsigned>(digits));
        SetEntryFlag(entry_flag::kShowMode, show);
        if (commaRadix) {
            g_config.config5 |= config5_field::kCommaRadix;
        } else {
            // The complement is wider than the 16-bit field, so it is narrowed back first; the
            // mask then clears the comma bit and leaves the other bits alone.
            g_config.config5 &= static_cast<uint16_t>(~config5_field::kCommaRadix);
        }
    }
    // Copy X, clear it, paste: the value X then holds.
    static double CopyClearPaste() {
        const std::optional<std::string> text = CopyText();
        EXPECT_TRUE(text.has_value());
        // X gets a value unrelated to the copy, so a paste that does nothing cannot pass by
        // leaving the copied number in place.
        SetX(-777);
        EXPECT_TRUE(PasteText(text.value_or(""))) << text.value_or("");
        return X();
    }
};

// Takes 64 random bits as a double, so huge, tiny and subnormal values all turn up, which a
// uniform range would hardly ever give. Patterns with all exponent bits set are infinity or NaN,
// about one in 2048, and are drawn again.
double RandomFiniteDouble(std::mt19937_64& random) {
    for (;;) {
        const uint64_t bits = random();
        double x;
        // Copying the bytes is the defined way to reuse the bits; reading them through a cast
        // pointer would break the aliasing rules.
        std::memcpy(&x, &bits, sizeof x);
        if (std::isfinite(x)) return x;
    }
}

// Every decimal format, digit setting, the show key and both radix
// characters: the copy pastes back to the value its text shows, and so does
// the display's own text with its grouping.
TEST_F(Paste, WhatIsCopiedPastesBackInEveryDecimalSetting) {
    // A fixed seed gives the same rounds on every run of a build, so a failure can be repeated.
    std::mt19937_64 random(618);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-15, 15);
    const DisplayFormat formats[] = {DisplayFormat::Standard, DisplayFormat::Fixed, DisplayFormat::Scientific,
                                     DisplayFormat::Engineering};
    for (int i = 0; i < 4000; ++i) {
        // Every fourth value is any finite bit pattern. As the format is picked by the same
        // remainder, those extremes meet the Standard format, and the other three formats get a
        // mantissa between -10 and 10 scaled by 1e-15 to 1e15.
        const double x = i % 4 == 0 ? RandomFiniteDouble(random) : mantissa(random) * std::pow(10.0, exponent(random));
        const DisplayFormat format = formats[i % 4];
        // Dividing by 4 first lets each digit setting from 0 to 13 meet all four formats: rounds 0
        // to 3 use 0 digits, rounds 4 to 7 use 1, and round 56 starts over.
        const int digits = (i / 4) % 14;
        const bool show = i % 7 == 0;
        // 3 shares no factor with the 56-round cycle of formats and digits, so both radix
        // characters meet every pair of them.
        const bool comma = i % 3 == 0;
        // The reset comes first in the round, so it cannot take away the settings and the X
        // written after it.
        ResetAllRecords();
        Settings(format, digits, show, comma);
        SetX(x);
        const FormattedText shown = FormatValue(x, kPlainNumber, true);
        ASSERT_TRUE(shown.ok);
        // The expected value is read from the shown text and not taken from x, because a format
        // may round: an X of 1.239 shown as 1.24 has to paste as 1.24.
        const double value = ParseEntryText(shown.text, kPlainNumber);
        const std::string displayed = DecorateNumberText(shown.text, kPlainNumber, comma);
        EXPECT_EQ(CopyClearPaste(), value) << shown.text << " of " << x;
        // The first paste has already put the expected value into X, so it must be overwritten
        // again before the displayed text gets its turn.
        SetX(-777);
        ASSERT_TRUE(PasteText(displayed)) << displayed;
        EXPECT_EQ(X(), value) << "the display's " << displayed;
    }
}

// The integer bases and word types: the copy of an integer of the word type
// pastes back to it, with the binary form's every group.
TEST_F(Paste, WhatIsCopiedPastesBackInEveryIntegerBase) {
    std::mt19937_64 random(1924);
    const ValueTag wordTypes[] = {tag::kU8, tag::kS8, tag::kU16, tag::kS16, tag::kU32, tag::kS32};
    for (int i = 0; i < 3000; ++i) {
        const ValueTag wordType = wordTypes[i % 6];
        // The remainder by 6 picks the word type and the quotient picks the base, so any 18 rounds
        // starting at a multiple of 18 cover every pair once.
        const NumberBase base = (i / 6) % 3 == 0 ? kBin : (i / 6) % 3 == 1 ? kOct : kHex;
        // The bits are masked to the word type before they are reduced to it, so x is an integer
        // the type can hold and an exact round trip is a fair demand.
        const uint32_t bits = static_cast<uint32_t>(random()) & WordTypeMask(wordType);
        const double x = static_cast<double>(ReduceToWordType(bits, wordType));
        ResetAllRecords();
        // The field holds the word type as its distance from kU8, so kU8 itself is stored as 0.
        config1_field::kWordType.Set(g_config.config1, static_cast<unsigned>(wordType - tag::kU8));
        Settings(DisplayFormat::Standard, 0, i % 5 == 0, i % 2 == 0);
        SetNumberBase(base);
        SetX(x);
        // The paste is compared with x itself and not with the shown text: no rounding may come
        // between here, and in binary the display may leave out the upper groups.
        EXPECT_EQ(CopyClearPaste(), x) << FormatValue(x, kPlainNumber, true).text;
    }
}

// 65541 is 0x10005 and needs 17 bits. The display keeps the low 16 and marks the cut with dots,
// but a copy of that half alone would stand for 5, so the copy has to bring the third group too.
TEST_F(Paste, AWideBinaryValueIsCopiedWhole) {
    SetNumberBase(kBin);
    SetX(65541);
    EXPECT_EQ(FormatValue(X(), XTag(), true).text, "...00000000 00000101") << "the display shows the low half";
    EXPECT_EQ(CopyText().value_or(""), "00000001 00000000 00000101");
}

// With the comma radix, "0.001" written with a point has three digits after it and could also be a
// group. The comma in the copy is what leaves a single reading.
TEST_F(Paste, TheCopyCarriesTheCommaRadix) {
    g_config.config5 |= config5_field::kCommaRadix;
    SetX(1234.5);
    EXPECT_EQ(CopyText().value_or(""), "1234,5");
    SetX(0.001);
    EXPECT_EQ(CopyText().value_or(""), "0,001") << "and pastes back as 0.001, never as 1";
    EXPECT_EQ(CopyClearPaste(), 0.001);
}

// Takes the ambiguity rule through PasteText, which gets no radix argument and follows the
// configuration flag set here. One digit after the point cannot be a group, so 1234.5 is a
// decimal; three digits can, so 1.234 is refused.
TEST_F(Paste, TheCommaRadixTakesAPointThatCannotGroup) {
    g_config.config5 |= config5_field::kCommaRadix;
    EXPECT_TRUE(PasteText("1234.5"));
    EXPECT_EQ(X(), 1234.5);
    const CalcState before = g_calc;
    EXPECT_FALSE(PasteText("1.234")) << "1.234 or 1234: no telling";
    // The whole record is compared byte by byte, so a change in any field of it fails the test,
    // not just one in X.
    EXPECT_EQ(std::memcmp(&g_calc, &before, sizeof before), 0) << "the refused paste changed the state";
}

TEST_F(Paste, TextThatIsNoNumberChangesNothing) {
    // The 2 is still being typed when the refused pastes run, so an entry that was ended or
    // altered by one of them would show up in the comparison.
    ASSERT_TRUE(Keys({code::kDigit4, code::kEnter, code::kDigit2}));
    const CalcState before = g_calc;
    // Each text fails for its own reason: no number, words around one, a group of two digits,
    // nothing at all, and a value beyond the largest double. One snapshot serves them all, since
    // none may change it.
    for (const char* text : {"none", "total: 42 apples", "1,23", "", "1e400"}) {
        EXPECT_FALSE(PasteText(text)) << text;
        EXPECT_EQ(std::memcmp(&g_calc, &before, sizeof before), 0) << text << " changed the state";
    }
    EXPECT_TRUE(PasteText("-12.5"));
    EXPECT_EQ(X(), -12.5);
    // A good paste puts a finished number in X and ends the entry that the typed 2 had open.
    EXPECT_FALSE(Entering());
}

}  // namespace
}  // namespace tallix
