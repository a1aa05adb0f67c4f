/*
 * Drives FrameCommands, and in one test Calculator, against a fake host that stands in for the
 * window. A test prepares the engine's global records and the host's answers, sends a key, tap or
 * command, then reads back what the host was asked to do and what changed in g_regs, g_calc or
 * g_config. The host's counters and lists add up over a whole test, so later checks in a test
 * include the effects of its earlier calls.
 */
#include <string>
#include <vector>

#include "frontend/calculator.h"
#include "frontend/frame_commands.h"
#include "engine_fixture.h"

namespace tallix {
namespace {

// Answers message boxes as told and remembers what the frame asked of it.
class FakeHost : public FrameHost {
public:
    // Keeps the title alone, so these tests cannot tell two messages apart by their body.
    void ShowMessage(const FrameMessage& message) override { messages.emplace_back(message.title); }
    // Questions go into the same list as plain messages, in call order. A test that expects an
    // exact message list therefore also proves that no confirmation was asked.
    bool Confirm(std::string_view title, std::string_view) override {
        messages.emplace_back(title);
        return confirmAnswer;
    }
    void Beep() override { ++beeps; }
    void RepaintDisplay(bool) override { ++displayPaints; }
    void RefreshKeypad(bool, bool, int) override { ++keypadRefreshes; }
    void ShowPage(int page) override { shownPage = page; }
    void ShowView(int viewMode) override { shownView = viewMode; }
    // The request is recorded before the answer is given, even when formsExist is false. An empty
    // openedForms therefore means the host was not asked at all, not that it refused.
    bool OpenForm(int form) override {
        openedForms.push_back(form);
        return formsExist;
    }
    std::string ClipboardText() override { return clipboard; }
    bool ClipboardHasText() override { return hasText; }
    // Text and flag change together here; a test that assigned clipboard directly would leave
    // ClipboardHasText answering false.
    void SetClipboardText(const std::string& text) override {
        clipboard = text;
        hasText = true;
    }

    std::vector<std::string> messages;
    std::vector<int> openedForms;
    // Confirmations are answered with yes unless a test says otherwise; the clear-all test relies
    // on this.
    bool confirmAnswer = true;
    bool formsExist = false;
    int beeps = 0;
    int displayPaints = 0;
    int keypadRefreshes = 0;
    // Starts at -1 so that a call with page 0 can be told from no call; shownView does the same
    // for view 0.
    int shownPage = -1;
    int shownView = -1;
    std::string clipboard;
    bool hasText = false;
};

class FrameCommandsTest : public testing::EngineTest {
protected:
    FakeHost host;
    // Must stay declared after host: members are built in declaration order, and frame is given
    // host by its initializer.
    FrameCommands frame{host};
};

TEST_F(FrameCommandsTest, ConfirmedClearAllClears) {
    g_regs.reg[5] = 42;
    frame.ExecuteKey(code::kClearAllCLA);
    EXPECT_EQ(g_regs.reg[5], 0);
}

TEST_F(FrameCommandsTest, KeyWithoutFunctionSaysSo) {
    frame.KeypadKey(kNone);
    EXPECT_EQ(host.messages, std::vector<std::string>{"No Function"});
}

// The basic view is mode 1, and toggling from it returns to mode 0. The page stays 0 although a
// next-page key was pressed in between.
TEST_F(FrameCommandsTest, PageArrowsDoNothingInTheBasicView) {
    frame.ShowBasicView();
    frame.HardwareKeyPressed({HardwareAction::NextPage});
    EXPECT_EQ(KeyboardPage(), 0);
    EXPECT_EQ(host.shownView, 1);
    frame.HardwareKeyPressed({HardwareAction::ToggleView});
    EXPECT_EQ(ViewMode(), 0);
}

// The same key is pressed twice with nothing but the shift plane count changed, from 0 to 1, so
// the count alone decides whether the shift flag is set.
TEST_F(FrameCommandsTest, ActionKeyShiftsOnlyAKeypadWithShiftPlanes) {
    config4_field::kActionKey.Set(g_config.config4, 2);
    view_flag::kShiftPlaneCount.Set(g_calc.viewFlags, 0);
    frame.HardwareKeyPressed({HardwareAction::Action});
    EXPECT_FALSE(EntryFlag(entry_flag::kShift));
    view_flag::kShiftPlaneCount.Set(g_calc.viewFlags, 1);
    frame.HardwareKeyPressed({HardwareAction::Action});
    EXPECT_TRUE(EntryFlag(entry_flag::kShift));
}

TEST_F(FrameCommandsTest, DisplayTapOpensTheFormOfItsThird) {
    config3_field::kTapRight.Set(g_config.config3, form::kStatistical);
    config3_field::kTapLeft.Set(g_config.config3, form::kStack);
    host.formsExist = true;
    // On a width of 240 a third is 80, so 230 falls in the right one and 10 in the left one.
    frame.DisplayTap(230, 240);
    frame.DisplayTap(10, 240);
    EXPECT_EQ(host.openedForms, (std::vector<int>{form::kStatistical, form::kStack}));
    EXPECT_EQ(g_calc.lastForm, form::kStack);
}

// The keypad sends STO in its register-prefix form, the S key as it is; both repeat the prefix.
TEST_F(FrameCommandsTest, ASecondPrefixKeyOpensTheUserRegisters) {
    host.formsExist = true;
    // Each pass opens the form once and leaves the prefix pending, so the digits 1 and 2 can still
    // complete it. With the hundred-registers bit set, two digits are needed before the prefix
    // clears.
    for (const FunctionCode second : {FunctionCode{245}, code::kStore}) {
        SetBit(g_config.config2, config2_field::kHundredRegisters, true);
        frame.ExecuteKey(code::kStore);
        frame.ExecuteKey(second);
        EXPECT_NE(g_calc.pendingPrefix, static_cast<int32_t>(kNone));
        frame.ExecuteKey(1);
        frame.ExecuteKey(2);
        EXPECT_EQ(g_calc.pendingPrefix, static_cast<int32_t>(kNone));
    }
    // A different prefix replaces the pending one without opening the form, so the list still
    // holds just the two entries from the loop.
    frame.ExecuteKey(code::kRecall);
    frame.ExecuteKey(code::kStore);
    EXPECT_EQ(host.openedForms, (std::vector<int>{form::kUserRegisters, form::kUserRegisters}));
}

// Inside the User Registers view its own STO key restarts the prefix: the view is already open.
TEST_F(FrameCommandsTest, AFormsOwnPrefixKeyGoesToTheEngine) {
    host.formsExist = true;
    SetBit(g_config.config2, config2_field::kHundredRegisters, true);
    Calculator calculator{host};
    // FormKey bypasses the frame's repeated-prefix rule: the second 245 opens nothing and 245
    // stays pending until the digits 1 and 5 finish it.
    EXPECT_TRUE(calculator.FormKey(245));
    EXPECT_TRUE(calculator.FormKey(245));
    EXPECT_TRUE(host.openedForms.empty());
    EXPECT_EQ(g_calc.pendingPrefix, 245);
    calculator.FormKey(1);
    calculator.FormKey(5);
    EXPECT_EQ(g_calc.pendingPrefix, static_cast<int32_t>(kNone));
}

TEST_F(FrameCommandsTest, NoCashFlowsSayTheyAreNone) {
    host.formsExist = true;
    frame.OpenForm(form::kCashFlow);
    EXPECT_EQ(host.messages, std::vector<std::string>{"No Cash Flow Entries"});
    EXPECT_TRUE(host.openedForms.empty());
    // One entry at index 0 with a count of 1 is enough for the list to count as filled, and the
    // same call now opens the form.
    g_regs.cfLast = 0;
    g_regs.cfCount[0] = 1;
    frame.OpenForm(form::kCashFlow);
    EXPECT_EQ(host.openedForms, std::vector<int>{form::kCashFlow});
    EXPECT_EQ(g_calc.lastForm, form::kCashFlow);
}

// The host refuses by default, since formsExist is false; lastForm may change only after a form
// has really opened.
TEST_F(FrameCommandsTest, FormsNotBuiltLeaveLastFormAlone) {
    g_calc.lastForm = 1;
    frame.OpenForm(form::kTvm);
    EXPECT_EQ(g_calc.lastForm, 1);
}

TEST_F(FrameCommandsTest, UndoAndRedoWithEmptyListsSaySo) {
    frame.UndoCommand();
    frame.RedoCommand();
    EXPECT_EQ(host.messages, (std::vector<std::string>{"Nothing to Undo", "Nothing to Redo"}));
}

TEST_F(FrameCommandsTest, NothingOnTheClipboardChangesNothing) {
    SetX(3);
    frame.Paste();
    EXPECT_EQ(X(), 3);
}

// Text that does not parse gives one beep and no repaint, with X untouched. The second paste drops
// the grouping comma and reads -1234.5; the beep count staying at 1 shows that it was accepted
// quietly.
TEST_F(FrameCommandsTest, PastedTextThatIsNoNumberBeepsAndChangesNothing) {
    SetX(3);
    host.SetClipboardText("three");
    frame.Paste();
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(host.displayPaints, 0);
    host.SetClipboardText("-1,234.5");
    frame.Paste();
    EXPECT_EQ(X(), -1234.5);
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(host.displayPaints, 1);
}

}  // namespace
}  // namespace tallix
