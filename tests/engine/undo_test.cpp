// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/undo.h"
#include "functions/unit_tags.h"
#include "tests/support/engine_fixture.h"

namespace tallix {
namespace {

using testing::EngineTest;

// Presses keys through the fixture and checks how the calculator state moves back and forward
// through a history of at most ten steps. A key that changes the state keeps the state from before
// it; Undo returns there and makes Redo possible, and a new change drops whatever could still be
// redone. SetX puts a starting value in place without taking a step, so the tests count only key
// presses. Many steps are ×P presses, so the value of X tells how many of them are in effect.
class UndoRedo : public EngineTest {
protected:
    // ×P multiplies X by P/YR: every press is a new state.
    static void Grow(int presses) {
        // A failed ASSERT leaves only this helper, so the calling test would run on with fewer
        // presses. With P/YR at 12 and X at 1, three presses give 12, 144 and 1728.
        for (int i = 0; i < presses; ++i) ASSERT_TRUE(ProcessKey(code::kTimesP));
    }
    // Counts undos until Undo refuses, which leaves the calculator in the oldest state still kept.
    static int UndoAll() {
        int steps = 0;
        while (Undo()) ++steps;
        return steps;
    }
};

TEST_F(UndoRedo, DigitsTypedIntoAnOpenEntryTakeNoStepOfTheirOwn) {
    ASSERT_TRUE(Keys({code::kDigit1, code::kDigit2, code::kDigit3, code::kAdd, code::kDigit4, code::kEquals}));
    ASSERT_EQ(X(), 127.0);
    // Digits 2 and 3 continue the entry that 1 opened, so the last undo goes from 123 straight to
    // 0, not by way of 12 and 1.
    const double steps[] = {4, 123, 123, 0};  // X after each undo: before =, before 4, before +, before 1
    for (double x : steps) {
        ASSERT_TRUE(Undo());
        EXPECT_EQ(X(), x);
    }
    EXPECT_FALSE(CanUndo()) << "1, +, 4 and = are the four steps";
    EXPECT_FALSE(Entering());
}

TEST_F(UndoRedo, ElevenChangesKeepTheLastTen) {
    SetX(1);
    Grow(11);
    EXPECT_EQ(UndoAll(), 10);
    EXPECT_EQ(X(), 12.0) << "the state before the first change was given up for the eleventh";
    EXPECT_FALSE(CanUndo());
}

TEST_F(UndoRedo, RedoWalksForwardAgainAndANewKeyClearsIt) {
    SetX(1);
    Grow(3);
    ASSERT_TRUE(Undo());
    ASSERT_TRUE(Undo());
    EXPECT_EQ(X(), 12.0);
    ASSERT_TRUE(CanRedo());
    ASSERT_TRUE(Redo());
    EXPECT_EQ(X(), 144.0);
    // One redo, to 1728, is still open here. This press reaches the same value, but as a new step,
    // so that redo has to go.
    Grow(1);
    EXPECT_FALSE(CanRedo());
    EXPECT_FALSE(Redo());
    EXPECT_EQ(UndoAll(), 3) << "two original steps and the new one";
}

TEST_F(UndoRedo, AfterUndoingEverythingTheRingStillTakesNewSteps) {
    SetX(1);
    Grow(10);
    EXPECT_EQ(UndoAll(), 10);
    Grow(2);
    EXPECT_EQ(UndoAll(), 2);
    EXPECT_EQ(X(), 1.0);
}

// Steps, undos and redos mixed across the ring's wrap, beside a model of the
// two lists: every state brought back must be that step's own.
TEST_F(UndoRedo, AMixedWalkBringsBackEachStepsOwnState) {
    SetX(1);
    std::vector<double> undo;  // X before each step, newest last
    std::vector<double> redo;
    // G is a ×P press, U an undo, R a redo. Runs longer than ten and an R right after a G also try
    // the moves that must be refused.
    const std::string_view walk = "GGGGGGGGGGGGUUURGGUUUUUUUUUUURRRRRGUURRGGGGGGGGGGGGRUUUUUUUUUUUURRRRRRRRRRRRGU";
    for (size_t i = 0; i < walk.size(); ++i) {
        const double before = X();
        std::vector<double>& from = walk[i] == 'R' ? redo : undo;
        std::vector<double>& to = walk[i] == 'R' ? undo : redo;
        if (walk[i] == 'G') {
            Grow(1);
            undo.push_back(before);
            // The model forgets its oldest step just as the ring does, so an eleventh G costs the
            // first.
            if (undo.size() > 10) undo.erase(undo.begin());
            redo.clear();
            continue;
        }
        ASSERT_EQ(walk[i] == 'U' ? Undo() : Redo(), !from.empty()) << "move " << i;
        if (from.empty()) continue;
        EXPECT_EQ(X(), from.back()) << "move " << i;
        from.pop_back();
        // A move only shifts one entry from list to list, so the two together stay within ten and
        // need no trimming here.
        to.push_back(before);
    }
    EXPECT_EQ(CanUndo(), !undo.empty());
    EXPECT_EQ(CanRedo(), !redo.empty());
}

TEST_F(UndoRedo, UndoAfterClearAllBringsBackRegistersStackAndMacro) {
    g_regs.reg[7] = 42.5;
    g_regs.regTag[7] = unit_tag::kMeters;
    // Differs from the 12 that clearing sets, so the test sees both the clear and its undo.
    g_regs.reg[reg::kPYR] = 4;
    g_calc.stackValue = {1, 2, 3, 4};
    g_macro.macroLength = 3;
    g_macro.macroKeys[0] = code::kRpn;
    g_macro.macroKeys[1] = code::kSqrt;
    g_macro.macroKeys[2] = code::kStop;
    const RegisterFile regs = g_regs;
    const MacroRecord macro = g_macro;
    const auto stack = g_calc.stackValue;
    g_regDirty = g_macroDirty = false;

    ASSERT_TRUE(Keys({code::kClearAllCA}));
    ASSERT_EQ(g_macro.macroLength, 0);
    ASSERT_EQ(g_regs.reg[reg::kPYR], 12.0);
    // Lowered again after the clear, so that finding them raised below is the work of Undo alone.
    g_regDirty = g_macroDirty = false;

    ASSERT_TRUE(Undo());
    // Comparing whole records also covers the fields this test never names.
    EXPECT_EQ(std::memcmp(&g_regs, &regs, sizeof regs), 0);
    EXPECT_EQ(std::memcmp(&g_macro, &macro, sizeof macro), 0);
    EXPECT_EQ(g_calc.stackValue, stack);
    EXPECT_TRUE(g_regDirty) << "the restored registers must reach the next save";
    EXPECT_TRUE(g_macroDirty);
}

TEST_F(UndoRedo, AKeyThatChangesNothingTakesNoStep) {
    SetX(0);
    ASSERT_TRUE(Keys({code::kClearX, code::kClearX}));
    EXPECT_FALSE(CanUndo());
}

TEST_F(UndoRedo, AKeyThatBringsBackAnEarlierStateIsAStepOfItsOwn) {
    // Beg toggles, so the second press returns to the starting mode. It still counts, because a
    // key is compared with the state just before it.
    ASSERT_TRUE(Keys({code::kBeg, code::kBeg, code::kBeg}));
    EXPECT_EQ(UndoAll(), 3);
    EXPECT_FALSE(ModeFlag(mode_flag::kBeginMode));
}

TEST_F(UndoRedo, TheShiftBitAloneIsNoChange) {
    // BeginKey marks the state to compare with, and PushUndo keeps a step only if something
    // besides kShift has changed since.
    BeginKey();
    SetEntryFlag(entry_flag::kShift, true);
    PushUndo();
    EXPECT_FALSE(CanUndo());
    SetViewFlag(view_flag::kRightShift, true);
    PushUndo();
    EXPECT_TRUE(CanUndo());
}

TEST_F(UndoRedo, ShiftComesBackOnlyWithStickyShift) {
    for (const bool sticky : {false, true}) {
        ResetAllRecords();
        ResetUndo();
        SetBit(g_config.config2, config2_field::kStickyShift, sticky);
        SetX(1);
        ASSERT_TRUE(Keys({code::kShift, code::kTimesP}));
        ASSERT_TRUE(Undo());
        EXPECT_EQ(X(), 1.0);
        EXPECT_EQ(EntryFlag(entry_flag::kShift), sticky) << "sticky " << sticky;
    }
}

TEST_F(UndoRedo, APendingFormatKeyAndItsDigitAreOneStep) {
    ASSERT_TRUE(Keys({code::kFix, code::kDigit4}));
    EXPECT_EQ(UndoAll(), 1);
    EXPECT_EQ(g_calc.pendingFormat, kNoFunction) << "undo goes back to before the format key";
}

// A front end that knows no Undo will come keeps no steps: the lists are
// emptied, the keys after it still run as before, and only ResetUndo (a new
// start) keeps steps again.
TEST_F(UndoRedo, KeepingNoUndoEmptiesTheListsUntilTheNextReset) {
    SetX(1);
    Grow(3);
    ASSERT_TRUE(Undo());
    ASSERT_TRUE(CanRedo());
    KeepNoUndo();
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(CanRedo());
    ASSERT_TRUE(Keys({code::kClearX, code::kDigit5, code::kAdd, code::kDigit2, code::kEquals}));
    EXPECT_EQ(X(), 7.0);
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(Undo());
    EXPECT_EQ(X(), 7.0);

    ResetUndo();
    Grow(2);
    EXPECT_EQ(UndoAll(), 2);
    EXPECT_EQ(X(), 7.0);
}

TEST_F(UndoRedo, NothingToUndoOrRedoOnAFreshStart) {
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(CanRedo());
    const CalcState before = g_calc;
    EXPECT_FALSE(Undo());
    EXPECT_FALSE(Redo());
    EXPECT_EQ(std::memcmp(&before, &g_calc, sizeof before), 0);
}

}  // namespace
}  // namespace tallix
