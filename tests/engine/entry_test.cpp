// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include "format/display_text.h"
#include "functions/unit_tags.h"
#include "tests/support/engine_fixture.h"

namespace tallix {
namespace {

using testing::EngineTest;
namespace c = code;

// Types numbers key by key and checks the text being entered, the value in X and the digit
// counters. Keys go in through Keys() or ProcessKey(), the entry code updates the shared g_calc
// record, and Text(), X() and EntryFlag() read it back. Text and value are kept side by side, so
// many tests compare both. A refused key shows as a false result from Keys(). Where a test starts
// over with ResetAllRecords(), it chooses the number base after that call.
class Entry : public EngineTest {
protected:
    // Copies up to the first '\0', so the field must be terminated. The damaged-field test looks
    // at the last character directly instead.
    static std::string Text() { return g_calc.entryText.data(); }

    // The Programmer page: the integer bases stay in effect between keys.
    static void ProgrammerBase(NumberBase base) {
        SetKeyboardPage(kProgrammerPage);
        SetNumberBase(base);
    }
};

struct LimitCase {
    const char* name;
    NumberBase base;
    FunctionCode digit;
    int limit;
};

TEST_F(Entry, EachBaseHasItsDigitLimit) {
    const LimitCase cases[] = {
        {"decimal", NumberBase::Decimal, c::kDigit7, 12},
        {"binary", NumberBase::Binary, c::kDigit1, 32},
        {"octal", NumberBase::Octal, c::kDigit7, 11},
        {"hexadecimal", NumberBase::Hexadecimal, c::kHexF, 8},
    };
    for (const LimitCase& lc : cases) {
        // Without the reset, digits and counters of the previous base would use up part of this
        // base's limit.
        ResetAllRecords();
        ProgrammerBase(lc.base);
        for (int i = 0; i < lc.limit; ++i) ASSERT_TRUE(Keys({lc.digit})) << lc.name << " digit " << i + 1;
        const std::string full = Text();
        const double x = X();
        EXPECT_FALSE(Keys({lc.digit})) << lc.name << ": one digit too many";
        EXPECT_EQ(Text(), full) << lc.name;
        EXPECT_EQ(X(), x) << lc.name;
        EXPECT_EQ(g_calc.mantissaDigits, lc.limit) << lc.name;
    }
}

TEST_F(Entry, SignedReadingOfIntegerPatterns) {
    ProgrammerBase(NumberBase::Binary);
    // Thirty-two ones fill a 32-bit word, which reads as -1 in two's complement. FF below sets
    // just the low 8 bits, so the sign bit stays clear and X is 255.
    for (int i = 0; i < 32; ++i) Keys({c::kDigit1});
    EXPECT_EQ(X(), -1);
    ResetAllRecords();
    ProgrammerBase(NumberBase::Hexadecimal);
    Keys({c::kHexF, c::kHexF});
    EXPECT_EQ(Text(), "FF");
    EXPECT_EQ(X(), 255);
}

TEST_F(Entry, ExponentOnAnEmptyEntry) {
    // With no mantissa typed, the exponent key supplies a 1. X stays 1 while the exponent is still
    // empty.
    ASSERT_TRUE(Keys({c::kEEX}));
    EXPECT_EQ(Text(), "1e");
    EXPECT_EQ(X(), 1);
    Keys({c::kDigit5});
    EXPECT_EQ(Text(), "1e5");
    EXPECT_EQ(X(), 100000);
    EXPECT_FALSE(Keys({c::kEEX})) << "a second EEX";
    Keys({c::kDigit1, c::kDigit2});
    EXPECT_FALSE(Keys({c::kDigit3})) << "three exponent digits at most";
    EXPECT_EQ(Text(), "1e512");
}

TEST_F(Entry, TheOneThatExponentSuppliesCountsAsAMantissaDigit) {
    Keys({c::kEEX, c::kBackspace});
    ASSERT_EQ(Text(), "1");
    // Eleven sevens plus the supplied 1 reach the decimal limit of 12.
    for (int i = 0; i < 11; ++i) ASSERT_TRUE(Keys({c::kDigit7})) << "digit " << i + 2;
    EXPECT_FALSE(Keys({c::kDigit7})) << "a 13th digit";
    EXPECT_EQ(Text(), "177777777777");
}

TEST_F(Entry, PointOnlyOnceAndNotInTheExponent) {
    Keys({c::kDigit1, c::kPoint, c::kComma, c::kDigit5});
    EXPECT_EQ(Text(), "1.5");
    Keys({c::kEEX, c::kPoint, c::kDigit2});
    EXPECT_EQ(Text(), "1.5e2");
    EXPECT_EQ(X(), 150);
}

TEST_F(Entry, SignGoesToMantissaOrExponent) {
    Keys({c::kDigit1, c::kDigit2, c::kChangeSign});
    EXPECT_EQ(Text(), "-12");
    EXPECT_EQ(X(), -12);
    // Once the exponent is open, the sign key toggles the exponent's sign and leaves the minus of
    // -12 alone.
    Keys({c::kEEX, c::kDigit3, c::kChangeSign});
    EXPECT_EQ(Text(), "-12e-3");
    EXPECT_DOUBLE_EQ(X(), -0.012);
    Keys({c::kChangeSign});
    EXPECT_EQ(Text(), "-12e3");
    EXPECT_TRUE(Entering());
}

TEST_F(Entry, IntegerSignInsideADecimalEntry) {
    Keys({c::kDigit1, c::kDigit2, c::kIntChangeSign, c::kDigit3});
    EXPECT_EQ(Text(), "-123");
    EXPECT_EQ(X(), -123);
}

TEST_F(Entry, BackspaceOverTheExponentMarker) {
    // The text goes from 1e5 to 1e and then to 1. Removing the marker must also clear the exponent
    // flag, or the 2 typed next would land in the exponent.
    Keys({c::kDigit1, c::kEEX, c::kDigit5, c::kBackspace, c::kBackspace});
    EXPECT_EQ(Text(), "1");
    EXPECT_FALSE(EntryFlag(entry_flag::kExponentEntry));
    EXPECT_EQ(g_calc.exponentDigits, 0);
    Keys({c::kDigit2});
    EXPECT_EQ(Text(), "12") << "digits go to the mantissa again";
    EXPECT_EQ(g_calc.mantissaDigits, 2);
}

TEST_F(Entry, BackspaceFreesADigitOfTheLimit) {
    ProgrammerBase(NumberBase::Hexadecimal);
    for (int i = 0; i < 8; ++i) Keys({c::kHexA});
    ASSERT_FALSE(Keys({c::kHexB}));
    Keys({c::kBackspace});
    EXPECT_TRUE(Keys({c::kHexB}));
    EXPECT_EQ(Text(), "AAAAAAAB");
}

TEST_F(Entry, BackspaceOnTheLastDigitEndsTheEntry) {
    SetX(4);
    // Enter copies 4 into Y and the 5 replaces X. Backspacing the 5 then clears X to 0, or drops
    // the stack so that 4 returns when kBackspaceDrops is set.
    Keys({c::kEnter, c::kDigit5, c::kBackspace});
    EXPECT_FALSE(Entering());
    EXPECT_EQ(X(), 0) << "the entry became CLx";
    EXPECT_EQ(Y(), 4);

    ResetAllRecords();
    g_config.config2 |= config2_field::kBackspaceDrops;
    SetX(4);
    Keys({c::kEnter, c::kDigit5, c::kBackspace});
    EXPECT_FALSE(Entering());
    EXPECT_EQ(X(), 4) << "the entry became drop";
}

TEST_F(Entry, LiftOnceAtTheFirstDigit) {
    SetX(7);
    SetEntryFlag(entry_flag::kLiftEnabled, true);
    // The 1 lifts 7 into Y; the 2 extends the entry without a second lift, so level 2 stays 0.
    Keys({c::kDigit1, c::kDigit2});
    EXPECT_EQ(X(), 12);
    EXPECT_EQ(Y(), 7);
    EXPECT_EQ(g_calc.stackValue[2], 0);

    ResetAllRecords();
    SetX(7);
    Keys({c::kDigit1});
    EXPECT_EQ(Y(), 0) << "no lift when it is not enabled";
}

TEST_F(Entry, ADamagedTextFieldIsNeverOverrun) {
    // No terminator is left in the field while the digit count claims it is empty, so the count
    // alone cannot protect the buffer's end.
    g_calc.entryText.fill('9');
    SetEntryFlag(entry_flag::kEntering, true);
    g_calc.mantissaDigits = 0;
    Keys({c::kDigit1, c::kChangeSign, c::kEEX});
    EXPECT_EQ(g_calc.entryText.back(), '\0');
}

// The entry line shows the typed text with tag 0, whatever X's tag says.
TEST_F(Entry, TheEntryLineShowsTheTypedText) {
    ProcessKey(code::kDigit1);
    ProcessKey(code::kDigit2);
    g_calc.stackTag[0] = unit_tag::kMeters;
    const DisplayLine line = StackLine(0, "", false);
    EXPECT_FALSE(line.error);
    EXPECT_EQ(line.label, "");
    EXPECT_EQ(line.number, "12");
}

}  // namespace
}  // namespace tallix
