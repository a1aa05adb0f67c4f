// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstring>
#include <string>

#include "engine/tape/tape.h"
#include "frontend/calculator.h"
#include "tests/support/engine_fixture.h"

namespace tallix {
namespace {

namespace c = code;
using testing::EngineTest;

class StateViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ClearTape();
    }
};

// The view keeps nothing: what it is asked after a change is the change.
TEST_F(StateViewTest, ReadsTheRecordsWhenAsked) {
    const StateView state;
    Keys({7, c::kEnter, 5});
    EXPECT_EQ(state.Level(0).value, 5.0);
    EXPECT_EQ(state.Level(1).value, 7.0);
    EXPECT_TRUE(state.Keys().entering);
    EXPECT_EQ(state.Keys().entryText, "5");
    g_calc.stackValue[1] = 9;
    g_regs.reg[3] = 2.5;
    g_config.config4 = 0x1234;
    EXPECT_EQ(state.Level(1).value, 9.0);
    EXPECT_EQ(state.Registers().values[3], 2.5);
    EXPECT_EQ(state.ConfigWords()[4], 0x1234);
    EXPECT_EQ(LineText(state.LevelLine(1)), "9.");
}

// A stored count is a byte copy of whatever the file held: a view never
// reaches past the array it counts, nor past the entry text's capacity.
TEST_F(StateViewTest, CountsPastTheirArraysStopAtTheArrays) {
    struct Case {
        uint16_t opCount;
        uint16_t macroLength;
        size_t ops;
        size_t macroKeys;
    };
    const Case cases[] = {
        {0, 0, 0, 0},
        {3, 5, 3, 5},
        {kOpStackSize, kMacroSlots, kOpStackSize, kMacroSlots},
        {kOpStackSize + 1, kMacroSlots + 1, kOpStackSize, kMacroSlots},
        {0xFFFF, 0xFFFF, kOpStackSize, kMacroSlots},
    };
    const StateView state;
    for (const Case& test : cases) {
        g_calc.opCount = test.opCount;
        g_macro.macroLength = test.macroLength;
        EXPECT_EQ(state.Keys().opStack.size(), test.ops) << test.opCount;
        EXPECT_EQ(state.Macro().keys.size(), test.macroKeys) << test.macroLength;
    }
    std::memset(g_calc.entryText.data(), '1', g_calc.entryText.size());
    EXPECT_EQ(state.Keys().entryText, std::string(kEntryTextSize, '1'));
}

TEST_F(StateViewTest, TapeEntriesAreTheTapesLinesInOrder) {
    const StateView state;
    const int64_t first = state.TapeNextSerial();
    Keys({2, c::kAdd, 3, c::kEquals, c::kMultiply, 4, c::kEquals});
    ASSERT_EQ(state.TapeSize(), 2u);
    EXPECT_EQ(state.TapeEntryAt(0).text, TapeLineAt(0).text);
    EXPECT_EQ(state.TapeEntryAt(1).text, TapeLineAt(1).text);
    EXPECT_GE(state.TapeEntryAt(0).serial, first);
    EXPECT_GT(state.TapeEntryAt(1).serial, state.TapeEntryAt(0).serial);
    EXPECT_GT(state.TapeNextSerial(), state.TapeEntryAt(1).serial);
}

class QuietHost : public FrameHost {
public:
    void ShowMessage(const FrameMessage&) override {}
    bool Confirm(std::string_view, std::string_view) override { return true; }
    void Beep() override {}
    bool HasDialogs() const override { return false; }
    void RepaintDisplay(bool) override {}
    void RefreshKeypad(bool, bool, int) override {}
    void ShowPage(int) override {}
    void ShowView(View) override {}
    bool OpenForm(int) override { return false; }
    std::string ClipboardText() override { return {}; }
    bool ClipboardHasText() override { return false; }
    void SetClipboardText(const std::string&) override {}
};

// A configuration word given at the start may hold what no Preferences page
// offers; it is brought into range, and an input method it names is the one in use.
TEST_F(StateViewTest, AStartsConfigurationIsBroughtIntoRangeAndSelectsItsInputMethod) {
    QuietHost host;
    Calculator calculator(host);
    uint16_t word = config1_field::kRpn;
    config1_field::kRpnStackSize.Set(word, 31);
    RunSetup setup;
    setup.recordTape = false;
    setup.config = {{1, word}};
    calculator.StartRun(setup);
    Keys({2, c::kEnter, 3, c::kAdd});
    SetTapeRecording(true);
    const StateView state = calculator.State();
    EXPECT_EQ(state.RpnStackSize(), kStackLevels);
    EXPECT_TRUE(state.Rpn());
    EXPECT_EQ(state.Level(0).value, 5.0);
    EXPECT_EQ(state.TapeSize(), 0u);
}

}  // namespace
}  // namespace tallix
