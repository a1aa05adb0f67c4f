// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstring>

#include "engine/stages.h"
#include "engine/undo.h"
#include "functions/unit_tags.h"
#include "tests/support/engine_fixture.h"

namespace tallix {
namespace {

using testing::EngineTest;

// Presses keys and compares the records they leave. The first tests cover format, mode, base and
// input-method keys, backspace, refused codes and the sign key; the next group covers the shift
// planes; the last one covers how entry, stack lift, register prefixes, undo and macro recording
// carry over between keys. The state lives in the globals g_calc, g_config, g_regs and g_macro, so
// what one key leaves pending decides what the next one does. The last group also calls the
// engine's stages directly, to see which codes each takes.
class Dispatcher : public EngineTest {};

// Both runs start from reset records with 7 in X. The byte comparison covers the whole calculator
// state, last key included, so space must already count as Enter before anything is recorded.
TEST_F(Dispatcher, SpaceIsEnterFromTheFirstStep) {
    SetX(7);
    const bool acceptedAsEnter = Keys({code::kEnter});
    const CalcState afterEnter = g_calc;
    ResetAllRecords();
    SetX(7);
    EXPECT_EQ(Keys({code::kSpace}), acceptedAsEnter);
    EXPECT_EQ(std::memcmp(&afterEnter, &g_calc, sizeof g_calc), 0);
}

struct FormatCase {
    const char* name;
    FunctionCode formatKey;
    FunctionCode argument;
    DisplayFormat format;
    // The setting is the digit plus one, which leaves 0 free to mean all digits: fix 4 is stored
    // as 5 and eng 0 as 1, while the point or the comma gives 0.
    int digits;
};

TEST_F(Dispatcher, FormatKeyTakesItsDigit) {
    const FormatCase cases[] = {
        {"fix 4", code::kFix, code::kDigit4, DisplayFormat::Fixed, 5},
        {"fix point is all digits", code::kFix, code::kPoint, DisplayFormat::Fixed, 0},
        {"sci comma is all digits", code::kSci, code::kComma, DisplayFormat::Scientific, 0},
        {"eng 0", code::kEng, code::kDigit0, DisplayFormat::Engineering, 1},
        {"std 9", code::kStd, code::kDigit9, DisplayFormat::Standard, 10},
    };
    for (const FormatCase& c : cases) {
        ResetAllRecords();
        ASSERT_TRUE(Keys({c.formatKey})) << c.name;
        // Between the two keys the format key waits here and the display setting is not yet
        // complete; the argument both applies the format and empties this field.
        EXPECT_EQ(g_calc.pendingFormat, c.formatKey) << c.name;
        ASSERT_TRUE(Keys({c.argument})) << c.name;
        EXPECT_EQ(g_calc.pendingFormat, kNoFunction) << c.name;
        EXPECT_EQ(ConfiguredDisplayFormat(), c.format) << c.name;
        EXPECT_EQ(DisplayDigitsSetting(), c.digits) << c.name;
        EXPECT_TRUE(g_configDirty) << c.name;
    }
}

TEST_F(Dispatcher, FormatKeyForgottenByAnyOtherKey) {
    const uint16_t before = g_config.config1;
    // The register keys come to the register stage before the format stage sees them.
    for (FunctionCode other : {code::kAdd, code::kBackspace, code::kMemoryAdd, code::kStore}) {
        ASSERT_TRUE(Keys({code::kFix}));
        // Whether this key is accepted is not the point, so its result is not checked. The digit 3
        // that follows would become fix 3 if the format key were still waiting.
        Keys({other});
        EXPECT_EQ(g_calc.pendingFormat, kNoFunction) << other;
        Keys({code::kDigit3});
        EXPECT_EQ(g_config.config1, before) << other << ": the digit after it sets no format";
    }
}

// Shift is the exception to the rule tested above: it leaves the format key waiting for its
// argument.
TEST_F(Dispatcher, ShiftKeysKeepAFormatKeyPending) {
    ASSERT_TRUE(Keys({code::kFix, code::kShift}));
    EXPECT_EQ(g_calc.pendingFormat, code::kFix);
}

// The lift flag starts off, so a mode key that treated itself as an ordinary key would show up by
// turning it on.
TEST_F(Dispatcher, ModeKeysKeepTheLiftState) {
    SetEntryFlag(entry_flag::kLiftEnabled, false);
    ASSERT_TRUE(Keys({code::kRad}));
    EXPECT_EQ(CurrentAngleMode(), AngleMode::Radians);
    EXPECT_FALSE(EntryFlag(entry_flag::kLiftEnabled));
    ASSERT_TRUE(Keys({code::kBeg}));
    EXPECT_TRUE(ModeFlag(mode_flag::kBeginMode));
    EXPECT_FALSE(EntryFlag(entry_flag::kLiftEnabled));
    ASSERT_TRUE(Keys({code::kShow}));
    EXPECT_TRUE(EntryFlag(entry_flag::kLiftEnabled)) << "an ordinary key enables the lift";
    ASSERT_TRUE(Keys({code::kClearX}));
    EXPECT_FALSE(EntryFlag(entry_flag::kLiftEnabled)) << "CLx sets noLift";
    // The request not to lift is used up within the same key press: the lift ends up off and the
    // request is already gone.
    EXPECT_FALSE(EntryFlag(entry_flag::kNoLift));
}

// The base is checked after one more key has run, not straight after the page change. Show serves
// as that key.
TEST_F(Dispatcher, BaseKeysConvertXAndLeavingIntegerModeResetsTheBase) {
    SetKeyboardPage(kProgrammerPage);
    SetX(200);
    ASSERT_TRUE(Keys({code::kHex}));
    EXPECT_EQ(CurrentBase(), NumberBase::Hexadecimal);
    EXPECT_EQ(XTag(), tag::kS32);
    SetKeyboardPage(0);
    Keys({code::kShow});
    EXPECT_EQ(CurrentBase(), NumberBase::Decimal);
}

TEST_F(Dispatcher, HexDigitsOutsideIntegerModeAreRefused) {
    EXPECT_FALSE(Keys({code::kHexA}));
    EXPECT_EQ(CurrentBase(), NumberBase::Decimal);
}

TEST_F(Dispatcher, InputMethodKeysLastUntilTheNextStackReset) {
    ASSERT_TRUE(Keys({code::kRpn}));
    EXPECT_EQ(CurrentInputMethod(), InputMethod::Rpn);
    // The key changes the running method only and leaves the configured one alone, which is why
    // Clear can go back to simple.
    EXPECT_EQ(g_config.config1 & config1_field::kRpn, 0);
    ASSERT_TRUE(Keys({code::kPrc}));
    EXPECT_EQ(CurrentInputMethod(), InputMethod::Precedence);
    ASSERT_TRUE(Keys({code::kClear}));
    EXPECT_EQ(CurrentInputMethod(), InputMethod::Simple);
}

// The pending hyp takes the backspace for itself. Without one, as in the next test, the same key
// would clear the 3.
TEST_F(Dispatcher, BackspaceCancelsHypAndNothingElse) {
    SetX(3);
    SetEntryFlag(entry_flag::kHypPending, true);
    ASSERT_TRUE(Keys({code::kBackspace}));
    EXPECT_FALSE(EntryFlag(entry_flag::kHypPending));
    EXPECT_EQ(X(), 3);
}

TEST_F(Dispatcher, BackspaceWithoutAnEntryClearsX) {
    SetX(3);
    ASSERT_TRUE(Keys({code::kBackspace}));
    EXPECT_EQ(X(), 0);
    // The press is remembered as the clear-entry key it acted as, not as backspace.
    EXPECT_EQ(g_calc.lastKey, code::kClearEntry);
}

TEST_F(Dispatcher, UnknownCodesAreRefused) {
    EXPECT_FALSE(Keys({252}));
    EXPECT_FALSE(Keys({kNoFunction}));
    // A negative code tests the lower end of the range, which a check against an upper limit alone
    // would let through.
    EXPECT_FALSE(Keys({-1}));
}

// The sign flips whatever the tag is. A unit still describes the negated value, so metres stay,
// while an integer tag and a cash-flow label drop to 0.
TEST_F(Dispatcher, ChangeSignKeepsUnitTagsOnly) {
    SetX(2);
    SetXTag(unit_tag::kMeters);
    ASSERT_TRUE(Keys({code::kChangeSign}));
    EXPECT_EQ(X(), -2);
    EXPECT_EQ(XTag(), unit_tag::kMeters);
    SetXTag(tag::kS16);
    ASSERT_TRUE(Keys({code::kChangeSign}));
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(XTag(), 0);
    SetXTag(tag::kCFj);
    ASSERT_TRUE(Keys({code::kChangeSign}));
    EXPECT_EQ(XTag(), 0);
}

// ---- shift modes ------------------------------------------------------------

class Shift : public EngineTest {
protected:
    // The left shift sits in the entry flags, the right shift and the lock in the view flags, so
    // clearing one word does not clear the others.
    static bool Shifted() { return EntryFlag(entry_flag::kShift); }
    static bool RightShifted() { return ViewFlag(view_flag::kRightShift); }
    static bool Locked() { return ViewFlag(view_flag::kShiftLocked); }
    // The number of planes decides what a second press does: with one plane it turns the shift
    // off, with two it steps to the right shift.
    static void Planes(int n) { view_flag::kShiftPlaneCount.Set(g_calc.viewFlags, static_cast<unsigned>(n)); }
};

// The key after the shift uses it up and asks for the keypad to be redrawn.
TEST_F(Shift, StandardShiftAppliesToTheNextKeyOnly) {
    Planes(1);
    ASSERT_TRUE(Keys({code::kShift}));
    EXPECT_TRUE(Shifted());
    Keys({code::kShow});
    EXPECT_FALSE(Shifted());
    EXPECT_TRUE(ModeFlag(mode_flag::kRefreshKeypad));
    ASSERT_TRUE(Keys({code::kShift, code::kShift}));
    EXPECT_FALSE(Shifted()) << "a second press with one plane turns it off";
}

// With two planes the key goes round in three presses: left, right, off.
TEST_F(Shift, ShiftKeyStepsToTheSecondPlane) {
    Planes(2);
    Keys({code::kShift});
    EXPECT_TRUE(Shifted());
    Keys({code::kShift});
    EXPECT_FALSE(Shifted());
    EXPECT_TRUE(RightShifted());
    Keys({code::kShift});
    EXPECT_FALSE(RightShifted());
    EXPECT_FALSE(Shifted());
}

// In sticky mode the first press already locks, so two ordinary keys leave the shift on and only
// the shift key releases it.
TEST_F(Shift, StickyShiftStaysUntilPressedAgain) {
    Planes(1);
    g_config.config2 |= config2_field::kStickyShift;
    Keys({code::kShift});
    EXPECT_TRUE(Shifted());
    EXPECT_TRUE(Locked());
    Keys({code::kShow, code::kShow});
    EXPECT_TRUE(Shifted());
    Keys({code::kShift});
    EXPECT_FALSE(Shifted());
    EXPECT_FALSE(Locked());
}

// Two planes are set, yet the second press locks the first plane instead of stepping to the
// second. The third press releases the lock.
TEST_F(Shift, LockingShiftLocksOnTheSecondPressInARow) {
    Planes(2);
    g_config.config2 |= config2_field::kLockingShift;
    Keys({code::kShift});
    EXPECT_TRUE(Shifted());
    EXPECT_FALSE(Locked());
    Keys({code::kShift});
    EXPECT_TRUE(Shifted());
    EXPECT_TRUE(Locked());
    Keys({code::kShow});
    EXPECT_TRUE(Shifted()) << "a locked shift survives the next key";
    Keys({code::kShift});
    EXPECT_FALSE(Shifted());
    EXPECT_FALSE(Locked());
}

TEST_F(Shift, LockingNeedsTheSameKeyTwiceInARow) {
    Planes(2);
    g_config.config2 |= config2_field::kLockingShift;
    Keys({code::kLeftShift});
    SetViewFlag(view_flag::kShiftLocked, false);
    // Planted by hand, because really pressing Show could also use up the unlocked shift. With it
    // in between, the second press no longer counts as a repeat and turns the shift off.
    g_calc.lastKey = code::kShow;  // something else came in between
    Keys({code::kLeftShift});
    EXPECT_FALSE(Shifted());
}

TEST_F(Shift, RightShiftClearsTheLeftOne) {
    Keys({code::kLeftShift});
    Keys({code::kRightShift});
    EXPECT_FALSE(Shifted());
    EXPECT_TRUE(RightShifted());
    EXPECT_EQ(g_calc.lastKey, code::kRightShift);
    // A shift has to be recorded as the last key, since locking looks there for a second press in
    // a row, but it must not become the key to repeat.
    EXPECT_NE(g_calc.lastRepeatKey, code::kRightShift);
}

}  // namespace
}  // namespace tallix

namespace tallix {
namespace {

class KeyBookkeeping : public testing::EngineTest {
protected:
    // After the setup keys, with nothing pending, no stage before the
    // operator stage takes a key that ProcessKey offers to the operator
    // stage alone, or changes the records when offered one; nor does the
    // operator stage take a digit.
    static void ExpectOnlyTheOperatorStageTakesItsKeysAfter(std::initializer_list<FunctionCode> setup, bool entering) {
        using Stage = bool (*)(FunctionCode);
        const Stage stages[] = {RegisterStage,          FormatStage,     ModeStage,
                                FinancialRegisterStage, ExecuteFunction, ProcessUnitKey};
        int keys = 0;
        for (FunctionCode code = 0; code < kFunctionCodeCount; ++code) {
            if (!OnlyTheOperatorStageTakes(code)) continue;
            ++keys;
            // Each code starts from fresh records and the full setup, so what one code changed
            // cannot hide or cause a failure for the next.
            ResetAllRecords();
            Keys(setup);
            // These check that the setup reached the state the test is about. A prefix left
            // pending or another base could let a stage claim the key for a good reason.
            ASSERT_EQ(Entering(), entering);
            ASSERT_FALSE(AnyPrefixPending());
            ASSERT_EQ(CurrentBase(), NumberBase::Decimal);
            // Has to come before the copies are taken, or the change would be blamed on the first
            // stage.
            SetModeFlag(mode_flag::kOperatorPending, false);
            const CalcState calc = g_calc;
            const RegisterFile regs = g_regs;
            for (Stage stage : stages) {
                EXPECT_FALSE(stage(code)) << "code " << code;
                EXPECT_EQ(std::memcmp(&calc, &g_calc, sizeof calc), 0) << "code " << code;
                EXPECT_EQ(std::memcmp(&regs, &g_regs, sizeof regs), 0) << "code " << code;
            }
            // The digits have the lowest codes, so this bound picks them out. The arithmetic keys
            // are left out because the operator stage does take those.
            if (code <= code::kDigit9) {
                EXPECT_FALSE(OperatorStage(code)) << "digit " << code;
                EXPECT_EQ(std::memcmp(&calc, &g_calc, sizeof calc), 0) << "digit " << code;
            }
        }
        // Keeps the loop from passing without testing anything: if OnlyTheOperatorStageTakes let
        // fewer codes through, the checks above would silently shrink.
        EXPECT_EQ(keys, 15) << "the ten digits and + - * / =";
    }
};

// ProcessKey hands a digit typed into an open entry straight to the entry,
// without a before-copy: that holds only while no stage claims such a digit.
TEST_F(KeyBookkeeping, NoStageClaimsADigitTypedIntoAnOpenEntry) {
    // Each setup ends inside a number: a plain one, one after Enter in RPN, a decimal in
    // parentheses and an exponent. A new stage that claims digits in such a state breaks the
    // shortcut and should fail here.
    const std::initializer_list<FunctionCode> setups[] = {
        {code::kDigit1, code::kDigit2},
        {code::kRpn, code::kDigit4, code::kEnter, code::kDigit5},
        {code::kPrc, code::kOpenParen, code::kDigit2, code::kPoint, code::kDigit5},
        {code::kDigit7, code::kEEX, code::kDigit1},
    };
    for (const auto& setup : setups) ExpectOnlyTheOperatorStageTakesItsKeysAfter(setup, true);
}

// Nor does ProcessKey offer the other stages a digit that starts a number or
// an arithmetic key, with nothing pending.
TEST_F(KeyBookkeeping, OnlyTheOperatorStageTakesDigitsAndArithmeticWithNothingPending) {
    // Each setup ends with no entry open and its prefixes complete: fix has its digit, hyp its
    // function and the store key both digits of register 05.
    const std::initializer_list<FunctionCode> setups[] = {
        {},
        {code::kDigit1, code::kAdd},
        {code::kDigit1, code::kEquals},
        {code::kRpn, code::kDigit4, code::kEnter},
        {code::kPrc, code::kOpenParen},
        {code::kDigit3, code::kFoot, code::kMeter},
        {code::kFix, code::kDigit4},
        {code::kHyp, code::kSin},
        {code::kDigit1, code::kBin, code::kDec},
        {code::kDigit1, code::kDigit2, code::kStore, code::kDigit0, code::kDigit5},
    };
    for (const auto& setup : setups) ExpectOnlyTheOperatorStageTakesItsKeysAfter(setup, false);
}

// The root closes the entry, so the 4 starts a new number instead of extending the old one.
TEST_F(KeyBookkeeping, DigitsKeepTheEntryOpenAndTheNextKeyEndsIt) {
    Keys({code::kDigit1, code::kDigit2});
    EXPECT_TRUE(Entering());
    EXPECT_EQ(X(), 12);
    Keys({code::kSqrt});
    EXPECT_FALSE(Entering());
    EXPECT_TRUE(EntryFlag(entry_flag::kLiftEnabled));
    Keys({code::kDigit4});
    EXPECT_EQ(X(), 4);
    EXPECT_NEAR(Y(), 3.4641016151377544, 1e-15) << "the enabled lift pushed the root";
}

// Enter leaves 7 in both X and Y. Had the lift stayed on, typing 3 would give 3, 7, 7, with a 7 in
// the third level instead of 0.
TEST_F(KeyBookkeeping, EnterDisablesTheLiftForTheNextNumber) {
    Keys({code::kRpn, code::kDigit7, code::kEnter});
    EXPECT_FALSE(EntryFlag(entry_flag::kLiftEnabled));
    Keys({code::kDigit3});
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(Y(), 7);
    EXPECT_EQ(g_calc.stackValue[2], 0) << "the copy Enter made was replaced, not pushed";
}

// While the prefix waits, the digits 0 and 5 build the register number and not the entry, so the 9
// is stored unchanged in register 5.
TEST_F(KeyBookkeeping, APrefixKeepsTheEntryUntilItsRegisterIsComplete) {
    Keys({code::kDigit9, code::kStoreTwo});
    EXPECT_TRUE(Entering());
    EXPECT_TRUE(EntryFlag(entry_flag::kPrefixConsumed));
    Keys({code::kDigit0});
    EXPECT_EQ(g_calc.pendingPrefix, code::kStoreTwo) << "the two-digit form waits for the units digit";
    EXPECT_TRUE(Entering());
    Keys({code::kDigit5});
    EXPECT_EQ(g_calc.pendingPrefix, kNoFunction);
    EXPECT_EQ(g_regs.reg[5], 9);
    EXPECT_FALSE(Entering()) << "the consumed prefix ends the entry with the key that completes it";
    EXPECT_FALSE(EntryFlag(entry_flag::kPrefixConsumed));
    Keys({code::kDigit3});
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(Y(), 9) << "the next digit starts a new number";
}

// SetX writes X without a key, so the only step to undo comes from the three key presses. One undo
// returns register 5 to 0, and nothing is left after it.
TEST_F(KeyBookkeeping, PrefixAndArgumentAreOneUndoStep) {
    SetX(4);
    Keys({code::kStoreTwo, code::kDigit0, code::kDigit5});
    EXPECT_EQ(g_regs.reg[5], 4);
    ASSERT_TRUE(CanUndo());
    ASSERT_TRUE(Undo());
    EXPECT_EQ(g_regs.reg[5], 0);
    EXPECT_FALSE(CanUndo());
}

// The recorded keys are the input method, 2 and Enter, so space was replaced before the macro took
// it. Replaying the macro therefore never meets a space.
TEST_F(KeyBookkeeping, SpaceIsRecordedAndRememberedAsEnter) {
    Keys({code::kRecord, code::kDigit2, code::kSpace, code::kStop});
    ASSERT_GE(g_macro.macroLength, 3);
    EXPECT_EQ(g_macro.macroKeys[0], code::kSimp) << "the input-method key comes first";
    EXPECT_EQ(g_macro.macroKeys[2], code::kEnter);
    Keys({code::kSpace});
    EXPECT_EQ(g_calc.lastKey, code::kEnter);
}

// 1 EEX 5 is 1e5. The second EEX has no meaning in a number that already has an exponent, so it
// returns false and neither closes the entry nor changes X.
TEST_F(KeyBookkeeping, RefusedKeysLeaveAnOpenEntryOpen) {
    Keys({code::kDigit1, code::kEEX, code::kDigit5});
    EXPECT_FALSE(Keys({code::kEEX}));
    EXPECT_TRUE(Entering());
    EXPECT_EQ(X(), 1e5);
}

}  // namespace
}  // namespace tallix
