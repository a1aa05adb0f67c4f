// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <limits>
#include <vector>

#include "core/messages.h"
#include "engine/macro.h"
#include "tests/support/engine_fixture.h"

namespace tallix {
namespace {

using testing::EngineTest;

// Records key sequences, plays them back and checks the stored keys, the mode flags, the input
// method and the undo history. A recording begins with the key of the input method in force and
// ends with kStop, so playback can switch to that method and return to the caller's when it ends.
// Key codes live in g_macro, while the playback position and flags live in g_calc. Tests that
// count undo steps call ResetUndo() just before the key under test.
class Macro : public EngineTest {
protected:
    // Copies the used part of the key array, including the leading method key and the final stop
    // key. It needs a macroLength that fits the array.
    static std::vector<FunctionCode> Recorded() {
        return {g_macro.macroKeys.begin(), g_macro.macroKeys.begin() + g_macro.macroLength};
    }
    static bool Idle() {
        return !ModeFlag(mode_flag::kMacroRecording | mode_flag::kMacroPlaying | mode_flag::kMacroPaused |
                         mode_flag::kMacroRunning);
    }
    // The keys also take effect while they are recorded, so callers change modes back before
    // playing. A failed ASSERT here leaves this helper but not the calling test.
    static void Record(std::initializer_list<FunctionCode> keys) {
        ASSERT_TRUE(ProcessKey(code::kRecord));
        for (FunctionCode key : keys) ProcessKey(key);
        ASSERT_TRUE(ProcessKey(code::kStop));
        ASSERT_TRUE(Idle());
    }
};

TEST_F(Macro, RecordedInRpnPausesInsidePlaybackAndReturnsToSimple) {
    ASSERT_TRUE(Keys({code::kRpn, code::kRecord, code::kBeg, code::kPause}));
    EXPECT_TRUE(ModeFlag(mode_flag::kMacroPaused));
    ASSERT_TRUE(Keys({code::kShow, code::kPause, code::kRad, code::kStop}));
    EXPECT_EQ(Recorded(), (std::vector<FunctionCode>{code::kRpn, code::kBeg, code::kPause, code::kRad, code::kStop}))
        << "keys typed while paused are not recorded";

    // Begin mode toggles, so this second kBeg turns it off again. Playback then has three visible
    // changes to make: method, begin mode and angle.
    ASSERT_TRUE(Keys({code::kSimp, code::kBeg, code::kDeg}));
    ResetUndo();
    ASSERT_TRUE(Keys({code::kPlay}));
    EXPECT_TRUE(ModeFlag(mode_flag::kMacroPlaying) && ModeFlag(mode_flag::kMacroPaused));
    EXPECT_FALSE(ModeFlag(mode_flag::kMacroRunning));
    EXPECT_EQ(CurrentInputMethod(), InputMethod::Rpn) << "the macro runs in the input method it was recorded in";
    EXPECT_TRUE(ModeFlag(mode_flag::kBeginMode));
    EXPECT_EQ(CurrentAngleMode(), AngleMode::Degrees) << "the keys after the recorded pause wait";

    // While playback is paused, the play key resumes it after the pause instead of starting from
    // the first key.
    ASSERT_TRUE(Keys({code::kPlay}));
    EXPECT_TRUE(Idle());
    EXPECT_EQ(CurrentAngleMode(), AngleMode::Radians);
    EXPECT_EQ(CurrentInputMethod(), InputMethod::Simple);

    ASSERT_TRUE(Undo());
    EXPECT_EQ(CurrentInputMethod(), InputMethod::Rpn) << "the resumed part is one step";
    EXPECT_TRUE(ModeFlag(mode_flag::kMacroPaused));
    ASSERT_TRUE(Undo());
    EXPECT_EQ(CurrentInputMethod(), InputMethod::Simple) << "the part before the pause is one step";
    EXPECT_FALSE(ModeFlag(mode_flag::kBeginMode));
    EXPECT_FALSE(CanUndo());
}

TEST_F(Macro, ASumRecordedInRpnGivesTheRpnResultWhilePlayedInSimple) {
    ASSERT_TRUE(Keys({code::kRpn}));
    const std::initializer_list<FunctionCode> keys = {code::kDigit2,   code::kAdd,    code::kDigit3,
                                                      code::kMultiply, code::kDigit4, code::kEquals};
    Record(keys);
    // The expected value is taken from a real RPN run. In Simple the same keys give (2 + 3) × 4 =
    // 20, and the inequality check below makes sure the two differ.
    const double inRpn = X();
    ASSERT_TRUE(Keys({code::kSimp, code::kClear}));
    ASSERT_TRUE(Keys(keys));
    ASSERT_NE(X(), inRpn) << "the keys must tell the input methods apart";
    ASSERT_TRUE(Keys({code::kClear, code::kDigit9}));
    ASSERT_TRUE(Keys({code::kPlay}));
    EXPECT_EQ(X(), inRpn);
    EXPECT_EQ(CurrentInputMethod(), InputMethod::Simple);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(X(), 9.0);
}

TEST_F(Macro, ANumberTypedBeforeRecordingIsKeptBelowTheFirstRecordedNumber) {
    // Starting to record must close the entry of 12. The 3 then lifts it and the sum is 15; with
    // the entry still open, the digits would join to 123.
    ASSERT_TRUE(Keys({code::kRpn, code::kDigit5, code::kEnter, code::kDigit1, code::kDigit2, code::kRecord,
                      code::kDigit3, code::kAdd}));
    EXPECT_EQ(X(), 15.0);
    EXPECT_EQ(Y(), 5.0);
}

TEST_F(Macro, AWholePlaybackIsOneUndoStep) {
    Record({code::kRad, code::kBeg});
    // Undoes by hand what recording changed, so that playback has something to alter and undo has
    // something to restore.
    ASSERT_TRUE(Keys({code::kDeg, code::kBeg}));
    ResetUndo();
    ASSERT_TRUE(Keys({code::kPlay}));
    ASSERT_EQ(CurrentAngleMode(), AngleMode::Radians);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(CurrentAngleMode(), AngleMode::Degrees);
    EXPECT_FALSE(CanUndo()) << "the recorded stop key took no second step";
}

TEST_F(Macro, StopAtPausedPlaybackIsOneStep) {
    // The first pause suspends recording and is stored; the second resumes it and is not.
    Record({code::kPause, code::kPause, code::kRad});
    ASSERT_EQ(Recorded(), (std::vector<FunctionCode>{code::kSimp, code::kPause, code::kRad, code::kStop}));
    ASSERT_TRUE(Keys({code::kDeg, code::kRpn, code::kPlay}));
    ASSERT_TRUE(ModeFlag(mode_flag::kMacroPaused));
    ResetUndo();
    // Stopping here skips the recorded kRad, so the angle stays in degrees, and the method goes
    // back from Simple to RPN.
    ASSERT_TRUE(Keys({code::kStop}));
    EXPECT_TRUE(Idle());
    EXPECT_EQ(CurrentInputMethod(), InputMethod::Rpn);
    EXPECT_EQ(CurrentAngleMode(), AngleMode::Degrees);
    ASSERT_TRUE(Undo());
    EXPECT_FALSE(CanUndo()) << "the input-method key of the stop belongs to its step";
}

TEST_F(Macro, TheSixtySecondRecordableKeyIsRefused) {
    ASSERT_TRUE(Keys({code::kRecord}));
    // The method key already fills the first place, so 61 more keys make a length of 62. The last
    // place is kept for the stop key, which is why the next key is refused and kStop goes to index
    // 62.
    for (int i = 0; i < 61; ++i) ASSERT_TRUE(ProcessKey(code::kShow)) << i;
    ASSERT_EQ(g_macro.macroLength, 62);
    EXPECT_FALSE(ProcessKey(code::kBeg));
    EXPECT_EQ(MessageAfterKey(code::kBeg, true, false), MessageId::MacroLengthExceeded);
    EXPECT_FALSE(ModeFlag(mode_flag::kMacroRecording));
    EXPECT_EQ(g_macro.macroLength, 63);
    EXPECT_EQ(g_macro.macroKeys[62], code::kStop);
    EXPECT_TRUE(ModeFlag(mode_flag::kBeginMode)) << "the refused key still ran";
}

TEST_F(Macro, PlaybackStopsAtOnceAtAnError) {
    Record({code::kPYR, code::kRad});
    // Set after recording, so the key runs into the infinity during playback. The method key is at
    // position 0 and kPYR at 1, hence the stop at position 2 before kRad.
    g_regs.reg[reg::kPYR] = std::numeric_limits<double>::infinity();
    ASSERT_TRUE(Keys({code::kDeg, code::kPrc, code::kPlay}));
    EXPECT_TRUE(Idle());
    EXPECT_EQ(g_calc.macroPos, 2) << "stopped right after the key that left the error";
    EXPECT_EQ(CurrentAngleMode(), AngleMode::Degrees);
    EXPECT_EQ(CurrentInputMethod(), InputMethod::Precedence);
}

TEST_F(Macro, KeysThatRunOutWithoutAStopKeyEndThePlayback) {
    // Written directly, because Record() would append a stop key.
    g_macro.macroLength = 3;
    g_macro.macroKeys[0] = code::kRpn;
    g_macro.macroKeys[1] = code::kRad;
    g_macro.macroKeys[2] = code::kBeg;
    ASSERT_TRUE(Keys({code::kPlay}));
    EXPECT_TRUE(Idle());
    EXPECT_EQ(CurrentInputMethod(), InputMethod::Simple);
    EXPECT_TRUE(ModeFlag(mode_flag::kBeginMode));
}

TEST_F(Macro, PlayWithoutAMacroDoesNothingAndSaysSo) {
    const CalcState before = g_calc;
    ASSERT_TRUE(Keys({code::kPlay}));
    EXPECT_EQ(MessageAfterKey(code::kPlay, false, true), MessageId::NoMacro);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(g_calc.modeFlags, before.modeFlags);
    Record({code::kRad});
    EXPECT_EQ(MessageAfterKey(code::kPlay, false, true), std::nullopt);
}

TEST_F(Macro, IntegerModeRecordsTheIntegerTwins) {
    SetKeyboardPage(kProgrammerPage);
    // The stored keys are the integer versions themselves, not the plain keys that were pressed.
    Record({code::kAdd, code::kMemoryAdd});
    EXPECT_EQ(Recorded(), (std::vector<FunctionCode>{code::kSimp, code::kIntAdd, code::kIntMemoryAdd, code::kStop}));
}

TEST_F(Macro, NoWriteBeyondTheLastPlaceWhateverTheLoadedLength) {
    // A length of 62 leaves one place for the stop key and becomes 63. From 63 upwards there is no
    // room, so recording ends and the length stays as loaded.
    for (const uint16_t length : {62, 63, 64, 1000}) {
        ResetAllRecords();
        g_macro.macroLength = length;
        SetModeFlag(mode_flag::kMacroRecording, true);
        EXPECT_FALSE(ProcessKey(code::kBeg)) << length;
        EXPECT_FALSE(ModeFlag(mode_flag::kMacroRecording)) << length;
        EXPECT_EQ(g_macro.macroLength, length <= 62 ? 63 : length) << length;
        // Playback has to come to an end even when the length claims 1000 keys.
        ProcessKey(code::kPlay);
        EXPECT_FALSE(ModeFlag(mode_flag::kMacroRunning)) << length;
    }
}

TEST_F(Macro, ClearAllForgetsTheMacro) {
    Record({code::kRad, code::kBeg});
    // Cleared after recording, so a true value below must come from the clear key.
    g_macroDirty = false;
    ASSERT_TRUE(Keys({code::kClearAllCA}));
    EXPECT_EQ(g_macro.macroLength, 0);
    EXPECT_EQ(g_calc.macroResumeKey, kNoFunction);
    EXPECT_TRUE(g_macroDirty);
    EXPECT_TRUE(Idle());
}

}  // namespace
}  // namespace tallix
