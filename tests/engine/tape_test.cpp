// SPDX-License-Identifier: GPL-3.0-or-later
// The tape model with the undo ring and the recall from a line: the cases
// that golden key scripts cannot reach (the ring's limit, the capacity, the
// recall's lift, a clear between steps).

#include <random>
#include <string>
#include <vector>

#include "core/value_tags.h"
#include "engine/tape/singular_units.h"
#include "engine/tape/tape.h"
#include "tests/support/engine_fixture.h"

namespace tallix {
namespace {

using testing::EngineTest;
namespace c = code;

// Clears the tape after the engine's set-up, so that line counts in the tests start from 0.
class Tape : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ClearTape();
    }
    // The size is checked first, because on an empty tape the unsigned size minus 1 would wrap to
    // a huge index.
    static std::string Last() { return TapeSize() > 0 ? TapeLineAt(TapeSize() - 1).text : std::string(); }
};

TEST_F(Tape, UndoTakesBackTheLinesOfTheTenNewestStepsOnly) {
    // The remainder keeps the second operand a single digit key: the tenth line is 1 + 0 and the
    // eleventh 1 + 1.
    for (int i = 1; i <= 11; ++i) Keys({1, c::kAdd, static_cast<FunctionCode>(i % 10), c::kEquals});
    ASSERT_EQ(TapeSize(), 11u);
    // Each calculation is four steps: ten steps back undo the last two and
    // the = and the last operand of the ninth.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(Undo());
    // 34 of the 44 steps are still undone at this point, so it is the ring's limit that stops the
    // eleventh undo and not the start of the input.
    EXPECT_FALSE(Undo());
    EXPECT_EQ(TapeSize(), 8u);
    EXPECT_EQ(Last(), "1 + 8 = 9");
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(Redo());
    EXPECT_EQ(TapeSize(), 11u);
    EXPECT_EQ(Last(), "1 + 1 = 2");
}

TEST_F(Tape, ANewKeyAfterUndoDropsTheLinesRedoCouldHaveBroughtBack) {
    Keys({2, c::kAdd, 3, c::kEquals});
    ASSERT_TRUE(Undo());
    // The undo took back the = with its line, and pressing it again prints an equal line. A size
    // of 1 shows that the old line was dropped and not kept beside the new one.
    Keys({c::kEquals});
    EXPECT_EQ(TapeSize(), 1u);
    EXPECT_FALSE(Redo());
    EXPECT_EQ(Last(), "2 + 3 = 5");
}

TEST_F(Tape, RecallLiftsATypedNumberInRpnAndIsOneStep) {
    Keys({c::kRpn, 2, c::kEnter, 3, c::kAdd, 4});
    ASSERT_TRUE(RecallTapeLine(0));
    EXPECT_EQ(X(), 5.0);
    EXPECT_EQ(Y(), 4.0);
    EXPECT_FALSE(Entering());
    ASSERT_TRUE(Undo());
    EXPECT_EQ(X(), 4.0);
    EXPECT_TRUE(Entering());
}

TEST_F(Tape, RecallAfterAnOperatorIsItsOperand) {
    Keys({2, c::kAdd, 3, c::kEquals, 7, c::kAdd});
    ASSERT_TRUE(RecallTapeLine(0));
    Keys({c::kEquals});
    EXPECT_EQ(X(), 12.0);
    EXPECT_EQ(Last(), "7 + 5 = 12");
    // The size is one past the last valid index, and recalling it is refused.
    EXPECT_FALSE(RecallTapeLine(TapeSize()));
}

TEST_F(Tape, KeepsTheNewestThousandAndUndoesPastTheDroppedOnes) {
    // 1001 lines numbered from 0 overrun the capacity by one, so the line "0" falls out.
    for (int i = 0; i < 1001; ++i) AppendTapeLine("", "", {std::to_string(i), {}}, i, kPlainNumber, kNoIndex);
    ASSERT_EQ(TapeSize(), kTapeCapacity);
    EXPECT_EQ(TapeLineAt(0).text, "1");
    Keys({2, c::kAdd, 3, c::kEquals});
    EXPECT_EQ(TapeSize(), kTapeCapacity);
    EXPECT_EQ(TapeLineAt(0).text, "2");
    ASSERT_TRUE(Undo());
    // Undo removes the new line, but the line "1" that it pushed out does not return, which leaves
    // the tape one short of its capacity.
    EXPECT_EQ(TapeSize(), kTapeCapacity - 1);
    EXPECT_EQ(Last(), "1000");
}

TEST_F(Tape, ClearingIsNotUndoneAndLeavesTheStepsWorking) {
    Keys({2, c::kAdd, 3, c::kEquals});
    ClearTape();
    ASSERT_TRUE(Undo());
    // The step itself is undone and redone, as X shows at the end, but its line was cleared and
    // neither direction brings it back.
    EXPECT_EQ(TapeSize(), 0u);
    ASSERT_TRUE(Redo());
    EXPECT_EQ(TapeSize(), 0u);
    EXPECT_EQ(X(), 5.0);
}

TEST_F(Tape, ALongExpressionKeepsItsNewestPart) {
    for (int i = 0; i < 200; ++i) Keys({1, c::kAdd});
    Keys({1, c::kEquals});
    const std::string line = Last();
    // The bytes are an ellipsis in UTF-8, set where the older part was cut off.
    EXPECT_TRUE(line.starts_with("\xE2\x80\xA6 ")) << line;
    EXPECT_TRUE(line.ends_with("+ 1 + 1 = 201")) << line;
    // Uncut, the line would take 807 bytes: 801 for the sum and 6 for the result.
    EXPECT_LT(line.size(), 400u);
}

// Copies the texts, so a snapshot stays as it was when undo and redo change the tape.
std::vector<std::string> AllLines() {
    std::vector<std::string> lines;
    for (size_t i = 0; i < TapeSize(); ++i) lines.push_back(TapeLineAt(i).text);
    return lines;
}

// Whatever the keys, an undo followed by a redo shows the same tape again,
// and an undo never shows a line that was not there before its key.
TEST_F(Tape, UndoThenRedoGivesTheSameTapeForRandomKeys) {
    constexpr FunctionCode kKeys[] = {1,
                                      2,
                                      7,
                                      c::kPoint,
                                      c::kAdd,
                                      c::kSubtract,
                                      c::kMultiply,
                                      c::kDivide,
                                      c::kEquals,
                                      c::kSqrt,
                                      c::kSquare,
                                      c::kOpenParen,
                                      c::kCloseParen,
                                      c::kEnter,
                                      c::kStore,
                                      c::kRecall,
                                      c::kMemoryAdd,
                                      c::kClear,
                                      c::kRpn,
                                      c::kSimp,
                                      c::kPrc,
                                      c::kPV,
                                      c::kFoot,
                                      c::kMeter,
                                      c::kChangeSign,
                                      c::kBackspace};
    std::mt19937 random(20261218);
    std::uniform_int_distribution<size_t> pick(0, std::size(kKeys) - 1);
    for (int step = 0; step < 3000; ++step) {
        ProcessKey(kKeys[pick(random)]);
        // Checks every seventh step only, so that the keys between build up a history; with
        // nothing to undo the step is skipped.
        if (step % 7 != 0 || !CanUndo()) continue;
        const std::vector<std::string> before = AllLines();
        ASSERT_TRUE(Undo());
        const std::vector<std::string> undone = AllLines();
        // The size check has to come first, because std::equal reads as many lines from before as
        // undone has.
        ASSERT_LE(undone.size(), before.size());
        ASSERT_TRUE(std::equal(undone.begin(), undone.end(), before.begin())) << "step " << step;
        ASSERT_TRUE(Redo());
        ASSERT_EQ(AllLines(), before) << "step " << step;
    }
}

TEST_F(Tape, StoppedRecordingPrintsNothing) {
    SetTapeRecording(false);
    Keys({2, c::kAdd, 3, c::kEquals});
    // Recording is switched on again before the checks, so the setting does not stay off after
    // them.
    SetTapeRecording(true);
    EXPECT_EQ(TapeSize(), 0u);
    EXPECT_EQ(X(), 5.0);
}

// A unit label spelled out in the plural ("feet", "gallons UK") has its
// singular; abbreviations ("kg", "ft/s", "fps", "h.mmss") have none.
TEST(SingularUnits, EveryPluralUnitLabelHasItsSingular) {
    int plurals = 0;
    for (const TagInfo& info : kNamedTags) {
        if (info.category == 0) continue;
        const std::string_view name = info.name;
        // Judges "gallons UK" by "gallons". In a name without the suffix find returns npos, and
        // the whole name is kept.
        const std::string_view word = name.substr(0, name.find(" UK"));
        // "feet" is named because it does not end in s. For other words the length keeps out
        // "fps", the double s "h.mmss", and the slash "ft/s".
        const bool plural =
            word.ends_with("feet") || (word.size() > 3 && word.ends_with('s') && !word.ends_with("ss") &&
                                       name.find('/') == std::string_view::npos);
        if (!plural) {
            EXPECT_EQ(SingularUnit(name), name);
            continue;
        }
        ++plurals;
        EXPECT_NE(SingularUnit(name), name) << name;
    }
    // Guards the test itself: if the rule above matched nothing, no plural would ever be checked
    // and the loop would still pass.
    EXPECT_GT(plurals, 20);
}

}  // namespace
}  // namespace tallix
