// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "frontend/calculator.h"
#include "frontend/hardware_keys.h"
#include "functions/date_time_entry.h"
#include "tests/support/engine_fixture.h"

namespace tallix {
namespace {

// Answers message boxes as told and remembers what the frame asked of it.
class FakeHost : public FrameHost {
public:
    // Keeps the title and drops the rest of the message, so the tests compare titles alone.
    void ShowMessage(const FrameMessage& message) override { messages.emplace_back(message.title); }
    bool Confirm(std::string_view title, std::string_view) override {
        messages.emplace_back(title);
        return confirmAnswer;
    }
    // Returning false stands for the user choosing OK over opening the form. The form number is
    // still recorded, so a test can tell an offered form from an opened one.
    bool OfferForm(const FrameMessage& message, int form) override {
        messages.emplace_back(message.title);
        offeredForms.push_back(form);
        return false;
    }
    void Beep() override { ++beeps; }
    void RepaintDisplay(bool) override { ++displayPaints; }
    void RefreshKeypad(bool, bool, int) override { ++keypadRefreshes; }
    void ShowPage(int page) override { shownPage = page; }
    void ShowView(View view) override { shownView = view; }
    // The request is recorded even when formsExist is false and the open is refused, so an empty
    // openedForms proves that the frame never asked.
    bool OpenForm(int form) override {
        openedForms.push_back(form);
        return formsExist;
    }
    bool PickDate(DateTimeFields& date) override {
        // The incoming value is saved before the pick overwrites it. pickedFrom therefore holds
        // what each dialog opened on, not what was chosen, and gains an entry on a cancelled
        // dialog too. PickTime does the same, and both share the one list in call order.
        pickedFrom.push_back(date);
        if (!pick) return false;
        date = *pick;
        return true;
    }
    bool PickTime(DateTimeFields& time) override {
        pickedFrom.push_back(time);
        if (!pick) return false;
        time = *pick;
        return true;
    }
    std::string ClipboardText() override { return clipboard; }
    bool ClipboardHasText() override { return hasText; }
    // Sets hasText along with the text, as the two are separate fields. A fresh host reports no
    // text until this has been called.
    void SetClipboardText(const std::string& text) override {
        clipboard = text;
        hasText = true;
    }

    std::vector<std::string> messages;
    std::vector<int> openedForms;
    std::vector<int> offeredForms;
    std::vector<DateTimeFields> pickedFrom;
    std::optional<DateTimeFields> pick;  // the dialog's answer; none cancels
    bool confirmAnswer = true;
    bool formsExist = false;
    int beeps = 0;
    int displayPaints = 0;
    int keypadRefreshes = 0;
    // Starts at -1 so that a call to ShowPage(0) can be told from no call at all.
    int shownPage = -1;
    std::optional<View> shownView;
    std::string clipboard;
    bool hasText = false;
};

// Googletest builds a new fixture for each test, so recorded calls never carry over from one test
// to the next. Engine state is different: it lives in globals such as g_calc, g_regs and g_config,
// which the tests set and read directly.
class FrameCommandsTest : public testing::EngineTest {
protected:
    // Must stay above frame_: members are built in declaration order and destroyed in reverse, so
    // the host exists before the frame that is given it and outlives that frame.
    FakeHost host_;
    Calculator frame_{host_};
};

TEST_F(FrameCommandsTest, ConfirmedClearAllClears) {
    g_regs.reg[5] = 42;
    // Relies on confirmAnswer being true by default; the fake would otherwise refuse a
    // confirmation.
    frame_.ExecuteKey(code::kClearAllCLA);
    EXPECT_EQ(g_regs.reg[5], 0);
}

TEST_F(FrameCommandsTest, KeyWithoutFunctionSaysSoAndOffersTheKeyboardDialog) {
    frame_.KeypadKey(kNoFunction);
    EXPECT_EQ(host_.messages, std::vector<std::string>{"No Function"});
    EXPECT_EQ(host_.offeredForms, std::vector<int>{form::kCustomizeKeyboard});
    EXPECT_TRUE(host_.openedForms.empty());  // the user chose OK
}

// ---- the date and time keys with nothing typed --------------------------------

class DateTimeKeysTest : public FrameCommandsTest {
protected:
    void SetUp() override {
        FrameCommandsTest::SetUp();
        // The remembered date and time are globals that decide where a dialog opens, so a pick
        // made in one test would otherwise shift the starting point in the next.
        g_rememberedDate = {};
        g_rememberedTime = {};
    }
    static double Serial(int y, int mo, int d, int h = 0, int mi = 0) {
        return DateTimeToSerial({y, mo, d, h, mi, 0, 0});
    }
};

TEST_F(DateTimeKeysTest, TypedNumberOrWaitingPrefixRunsTheKeyWithoutDialog) {
    // The digits on either side of key 16 are read as the year and then month and day: 2005 and
    // 0314 give March 14, 2005.
    Keys({2, 0, 0, 5, 16, 0, 3, 1, 4});
    frame_.ExecuteKey(code::kDate);
    EXPECT_TRUE(host_.pickedFrom.empty());
    EXPECT_EQ(X(), Serial(2005, 3, 14));
    EXPECT_EQ(XTag(), tag::kDate);

    // Leaves a store prefix waiting, so the time key that follows completes it instead of asking
    // for a time. An opened dialog would show up in pickedFrom even though no pick is set.
    frame_.ExecuteKey(code::kStoreOne);
    frame_.ExecuteKey(code::kTime);
    EXPECT_TRUE(host_.pickedFrom.empty());
}

TEST_F(DateTimeKeysTest, PickedDateIsLiftedIntoXAndStored) {
    Keys({5, code::kAdd, 2, code::kEquals});  // a result: the lift is enabled
    host_.pick = DateTimeFields{2024, 2, 29, 0, 0, 0, 0};
    EXPECT_TRUE(frame_.ExecuteKey(code::kDate));
    EXPECT_EQ(X(), Serial(2024, 2, 29));
    EXPECT_EQ(XTag(), tag::kDate);
    EXPECT_EQ(Y(), 7);
    EXPECT_EQ(RegisterValue(reg::kDate), X());
    // The next opening starts on the date picked last.
    host_.pick.reset();
    // X still holds the picked date. Without its tag X no longer counts as a date, so the dialog
    // has to start from the remembered one; a tagged X would supply the start itself.
    SetXTag(0);
    frame_.ExecuteKey(code::kDate);
    // An assertion that stops the test, because the lines below index the second entry and would
    // read past the end if no second dialog had opened.
    ASSERT_EQ(host_.pickedFrom.size(), 2U);
    EXPECT_EQ(host_.pickedFrom[1].year, 2024);
    EXPECT_EQ(host_.pickedFrom[1].month, 2);
    EXPECT_EQ(host_.pickedFrom[1].day, 29);
}

// One undo step for the dialog and its key: Undo gives back the stack as it
// was before the dialog, Redo the picked date again.
TEST_F(DateTimeKeysTest, UndoTakesBackThePickedDateAndItsLift) {
    Keys({5, code::kAdd, 2, code::kEquals});
    // Taken after the equals key, so it holds the 7 in X and the stack as they were just before
    // the dialog.
    const CalcState before = g_calc;
    host_.pick = DateTimeFields{2024, 2, 29, 0, 0, 0, 0};
    frame_.ExecuteKey(code::kDate);
    const double picked = X();
    frame_.UndoCommand();
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(XTag(), 0);
    EXPECT_EQ(g_calc.stackValue, before.stackValue);
    // The pick also wrote the date register, so the undo step has to cover the registers as well
    // as the stack.
    EXPECT_EQ(RegisterValue(reg::kDate), 0);
    frame_.RedoCommand();
    EXPECT_EQ(X(), picked);
    EXPECT_EQ(Y(), 7);
    // The key after it takes its own step as usual.
    Keys({code::kAdd, 1, code::kEquals});
    // Takes back the equals key alone. X returns to the typed operand 1, not to the picked date
    // from before the addition.
    frame_.UndoCommand();
    EXPECT_EQ(X(), 1);
}

TEST_F(DateTimeKeysTest, WithoutLiftThePickReplacesX) {
    g_config.config1 |= config1_field::kRpn;
    SetModeFlag(mode_flag::kRpn, true);
    // Enter copies the 4 into Y and leaves the lift disabled, so the pick overwrites the 4 in X
    // instead of pushing it up.
    Keys({4, code::kEnter});
    host_.pick = DateTimeFields{0, 0, 0, 13, 30, 0, 0};
    frame_.ExecuteKey(code::kTime);
    // A time without a date is its count of seconds since midnight: 13 * 3600 + 30 * 60 = 48600.
    EXPECT_EQ(X(), 48600);
    EXPECT_EQ(XTag(), tag::kTime);
    EXPECT_EQ(Y(), 4);
    EXPECT_EQ(RegisterValue(reg::kTime), 48600);
}

TEST_F(DateTimeKeysTest, DialogsOpenOnTheDateAndTimeInX) {
    // One value carries both parts. No pick is set, so the date dialog is cancelled and X is still
    // intact when the time dialog opens on it.
    SetX(Serial(2010, 7, 4, 18, 45));
    SetXTag(tag::kDateTime);
    frame_.ExecuteKey(code::kDate);
    frame_.ExecuteKey(code::kTime);
    ASSERT_EQ(host_.pickedFrom.size(), 2U);
    EXPECT_EQ(host_.pickedFrom[0].year, 2010);
    EXPECT_EQ(host_.pickedFrom[0].month, 7);
    EXPECT_EQ(host_.pickedFrom[0].day, 4);
    EXPECT_EQ(host_.pickedFrom[1].hour, 18);
    EXPECT_EQ(host_.pickedFrom[1].minute, 45);
}

TEST_F(DateTimeKeysTest, CancelChangesNothing) {
    Keys({9, code::kAdd, 1, code::kEquals});
    const CalcState calc = g_calc;
    const RegisterFile regs = g_regs;
    // A cancelled dialog still counts as a handled key, hence true. The byte comparisons below
    // then cover the whole calculator state and register file, so even a changed flag or
    // undo-relevant field in them would show.
    EXPECT_TRUE(frame_.ExecuteKey(code::kTime));
    EXPECT_EQ(std::memcmp(&calc, &g_calc, sizeof calc), 0);
    EXPECT_EQ(std::memcmp(&regs, &g_regs, sizeof regs), 0);
    // Opening the dialog fills the remembered time even when it is cancelled. The at() call throws
    // if no dialog opened, where plain indexing would read an empty vector.
    EXPECT_EQ(g_rememberedTime.year, host_.pickedFrom.at(0).year);  // the clock's, as offered
}

TEST_F(FrameCommandsTest, PageArrowsDoNothingInTheBasicView) {
    frame_.ShowBasicView();
    frame_.HardwareKeyPressed({HardwareAction::NextPage});
    EXPECT_EQ(KeyboardPage(), 0);
    EXPECT_EQ(host_.shownView, View::Basic);
    frame_.HardwareKeyPressed({HardwareAction::ToggleView});
    EXPECT_EQ(ViewMode(), View::Advanced);
}

TEST_F(FrameCommandsTest, ActionKeyShiftsOnlyAKeypadWithShiftPlanes) {
    // With this setting the Action key toggles to shift instead of acting as = or Enter, provided
    // the keypad has a shift plane: a count of 0 leaves the flag clear, a count of 1 lets it be
    // set.
    config4_field::kActionKey.Set(g_config.config4, 2);
    view_flag::kShiftPlaneCount.Set(g_calc.viewFlags, 0);
    frame_.HardwareKeyPressed({HardwareAction::Action});
    EXPECT_FALSE(EntryFlag(entry_flag::kShift));
    view_flag::kShiftPlaneCount.Set(g_calc.viewFlags, 1);
    frame_.HardwareKeyPressed({HardwareAction::Action});
    EXPECT_TRUE(EntryFlag(entry_flag::kShift));
}

// The default Action is = or Enter as the keypad shows them: by the input
// method in use, which a simp, prc or rpn key may have changed from the
// Preferences' one until the next C.
TEST_F(FrameCommandsTest, DefaultActionFollowsTheInputMethodInUse) {
    struct Case {
        const char* name;
        uint16_t config1;
        FunctionCode method;
        std::vector<FunctionCode> before, after;  // the keys around Return
        double x;
    };
    // The two config1 values differ in the lowest bit alone. Precedence must give 2 + 3 * 4 = 14,
    // where working left to right would give 20. In the RPN case Action has to separate the 2 from
    // the 3 before the add key makes 5.
    const Case cases[] = {
        {"RPN set, Simple in use", 0x0291, code::kSimp, {code::kDigit2, code::kAdd, code::kDigit3}, {}, 5},
        {"RPN set, Precedence in use",
         0x0291,
         code::kPrc,
         {code::kDigit2, code::kAdd, code::kDigit3, code::kMultiply, code::kDigit4},
         {},
         14},
        {"Simple set, RPN in use", 0x0290, code::kRpn, {code::kDigit2}, {code::kDigit3, code::kAdd}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAllRecords();
        g_config.config1 = c.config1;
        // The method key changes the method in use after the preference has been set, which makes
        // the two disagree.
        frame_.ExecuteKey(c.method);
        for (const FunctionCode key : c.before) frame_.ExecuteKey(key);
        frame_.HardwareKeyPressed({HardwareAction::Action});
        for (const FunctionCode key : c.after) frame_.ExecuteKey(key);
        EXPECT_EQ(X(), c.x);
    }
}

TEST_F(FrameCommandsTest, DisplayTapOpensTheFormOfItsThird) {
    config3_field::kTapRight.Set(g_config.config3, form::kStatistical);
    config3_field::kTapLeft.Set(g_config.config3, form::kStack);
    host_.formsExist = true;
    // The second argument is the display width, so each third is 80 wide: 230 falls in the right
    // one and 10 in the left.
    frame_.DisplayTap(230, 240);
    frame_.DisplayTap(10, 240);
    EXPECT_EQ(host_.openedForms, (std::vector<int>{form::kStatistical, form::kStack}));
    EXPECT_EQ(g_calc.lastForm, form::kStack);
}

// The keypad sends STO in its register-prefix form, the S key as it is; both repeat the prefix.
TEST_F(FrameCommandsTest, ASecondPrefixKeyOpensTheUserRegisters) {
    host_.formsExist = true;
    for (const FunctionCode second : {FunctionCode{245}, code::kStore}) {
        SetBit(g_config.config2, config2_field::kHundredRegisters, true);
        frame_.ExecuteKey(code::kStore);
        frame_.ExecuteKey(second);
        // Opening the form leaves the prefix pending. With a hundred registers it takes two
        // digits, so 1 and 2 together name register 12 and end it.
        EXPECT_NE(g_calc.pendingPrefix, static_cast<int32_t>(kNoFunction));
        frame_.ExecuteKey(1);
        frame_.ExecuteKey(2);
        EXPECT_EQ(g_calc.pendingPrefix, static_cast<int32_t>(kNoFunction));
    }
    // A store after a recall is a different prefix, not a repeat, so the list below still holds
    // just the two forms opened in the loop.
    frame_.ExecuteKey(code::kRecall);
    frame_.ExecuteKey(code::kStore);
    EXPECT_EQ(host_.openedForms, (std::vector<int>{form::kUserRegisters, form::kUserRegisters}));
}

// Inside the User Registers view its own STO key restarts the prefix: the view is already open.
TEST_F(FrameCommandsTest, AFormsOwnPrefixKeyGoesToTheEngine) {
    host_.formsExist = true;
    SetBit(g_config.config2, config2_field::kHundredRegisters, true);
    Calculator calculator{host_};
    EXPECT_TRUE(calculator.FormKey(245));
    EXPECT_TRUE(calculator.FormKey(245));
    EXPECT_TRUE(host_.openedForms.empty());
    EXPECT_EQ(g_calc.pendingPrefix, 245);
    calculator.FormKey(1);
    calculator.FormKey(5);
    EXPECT_EQ(g_calc.pendingPrefix, static_cast<int32_t>(kNoFunction));
}

TEST_F(FrameCommandsTest, NoCashFlowsSayTheyAreNone) {
    host_.formsExist = true;
    frame_.OpenForm(form::kCashFlow);
    EXPECT_EQ(host_.messages, std::vector<std::string>{"No Cash Flow Entries"});
    EXPECT_TRUE(host_.openedForms.empty());
    // One entry in slot 0 is enough for the form to open. Before that the frame refuses by itself,
    // without asking the host.
    g_regs.cfLast = 0;
    g_regs.cfCount[0] = 1;
    frame_.OpenForm(form::kCashFlow);
    EXPECT_EQ(host_.openedForms, std::vector<int>{form::kCashFlow});
    EXPECT_EQ(g_calc.lastForm, form::kCashFlow);
}

TEST_F(FrameCommandsTest, FormsNotBuiltLeaveLastFormAlone) {
    g_calc.lastForm = 1;
    // formsExist is false here, so the host refuses and lastForm must keep the earlier form.
    frame_.OpenForm(form::kTvm);
    EXPECT_EQ(g_calc.lastForm, 1);
}

TEST_F(FrameCommandsTest, UndoAndRedoWithEmptyListsSaySo) {
    frame_.UndoCommand();
    frame_.RedoCommand();
    EXPECT_EQ(host_.messages, (std::vector<std::string>{"Nothing to Undo", "Nothing to Redo"}));
}

TEST_F(FrameCommandsTest, NothingOnTheClipboardChangesNothing) {
    SetX(3);
    frame_.Paste();
    EXPECT_EQ(X(), 3);
}

TEST_F(FrameCommandsTest, PastedTextThatIsNoNumberBeepsAndChangesNothing) {
    SetX(3);
    host_.SetClipboardText("three");
    frame_.Paste();
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(host_.beeps, 1);
    EXPECT_EQ(host_.displayPaints, 0);
    // The grouping comma is dropped and the sign kept, giving -1234.5. The beep count stays at 1
    // from the failed paste, and this is the first repaint.
    host_.SetClipboardText("-1,234.5");
    frame_.Paste();
    EXPECT_EQ(X(), -1234.5);
    EXPECT_EQ(host_.beeps, 1);
    EXPECT_EQ(host_.displayPaints, 1);
}

// Typed characters, as the window hands them over: a key that cannot be
// used beeps and leaves the number as it was; a digit that the base lacks
// is no such key, it makes the number decimal.
TEST_F(FrameCommandsTest, TypedKeysThatCannotBeUsedBeep) {
    struct Case {
        const char* name;
        int page;
        FunctionCode base;  // pressed on the keypad first, or none
        const char* typed;
        int beeps;
        const char* shown;  // the entry's text after the keys
    };
    const Case cases[] = {
        {"a thirteenth digit", 0, kNoFunction, "1234567890123", 1, "123456789012"},
        {"a hexadecimal digit off the Programmer page", 0, kNoFunction, "12A", 1, "12"},
        {"a ninth hexadecimal digit", kProgrammerPage, code::kHex, "123456789", 1, "12345678"},
        {"a point in hexadecimal", kProgrammerPage, code::kHex, "5.", 1, "5"},
        {"E is a digit in hexadecimal", kProgrammerPage, code::kHex, "5E", 0, "5E"},
        {"a 7 in binary makes the number decimal", kProgrammerPage, code::kBin, "17", 0, "17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAllRecords();
        // The host is shared by all cases, so its count is cleared by hand next to the engine's
        // records.
        host_.beeps = 0;
        // The page comes before the base key, since hexadecimal digits are refused off the
        // Programmer page.
        frame_.SelectPage(c.page);
        if (c.base != kNoFunction) frame_.KeypadKey(c.base);
        for (const char* ch = c.typed; *ch != '\0'; ++ch) {
            // The base is read again for every character because a typed digit can change it: in
            // binary the 1 of "17" is accepted, then the 7 turns the entry decimal.
            frame_.HardwareKeyPressed(CharacterKey(static_cast<char32_t>(*ch), CurrentBase() == NumberBase::Decimal));
        }
        EXPECT_EQ(host_.beeps, c.beeps);
        EXPECT_EQ(std::string(g_calc.entryText.data()), c.shown);
    }
}

}  // namespace
}  // namespace tallix
