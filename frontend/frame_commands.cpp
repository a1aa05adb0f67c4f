// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/frame_commands.h"

#include <algorithm>
#include <string>

#include "engine/clipboard.h"
#include "core/code_rewrite.h"
#include "engine/dispatcher.h"
#include "engine/evaluate.h"
#include "core/records.h"
#include "engine/tape/tape.h"
#include "engine/undo.h"
#include "format/format.h"
#include "functions/date_time_entry.h"
#include "layouts/keyboard_layouts.h"

namespace tallix {

namespace {

// Turns keys, clipboard actions, undo steps, tape recalls and view changes into engine calls, then
// tells the host what to show. A key passes through ExecuteKey, which may open a dialog or form
// first, then ExecuteAndRefresh, ProcessFrameKey and ProcessKey. The steps share g_calc and
// g_config: kRefreshKeypad requests a keypad update, and kShowMode tells the display how to
// repaint. State is changed before the host repaints, because the repaint is given values read
// from it.
constexpr const char* kClearAllTitle = "Clear All";
constexpr const char* kClearAllText =
    "This operation will clear the operating stack and all user, financial, statistical, and date "
    "registers, and the keyboard macro.";
bool Recording() { return ModeFlag(mode_flag::kMacroRecording); }

}  // namespace

bool FrameCommands::ExecuteKey(FunctionCode code) {
    // Without dialogs, a clear-all code runs unconfirmed and a repeated prefix goes to the engine
    // like any other key.
    if (host_.HasDialogs()) {
        if (code == code::kClearAllCA || code == code::kClearAllCLA) {
            ClearAllCommand();
            return true;
        }
        // The same prefix again: a hardware key (S, R) arrives unrewritten, so
        // the two are compared by the operation they stand for.
        if (g_calc.pendingPrefix != kNoFunction && PrefixOperation(code) == PrefixOperation(g_calc.pendingPrefix)) {
            OpenForm(form::kUserRegisters);
            return true;
        }
        // A cancelled dialog still counts as accepted, so HardwareKeyPressed does not beep. After
        // a confirmed one, control falls through and the key works on the value just entered.
        if (OpensEntryDialog(code) && !EnterFromDialog(code)) return true;
    }
    // Read before the key runs, since the key itself may start or stop recording.
    const bool recordingBefore = Recording();
    const bool accepted = ExecuteAndRefresh(code);
    if (const auto message = MessageAfterKey(code, recordingBefore, accepted)) host_.ShowMessage(Message(*message));
    return accepted;
}

// The date and time keys with nothing typed ask for their value first; the
// key then runs on it. False when the dialog was cancelled.
bool FrameCommands::EnterFromDialog(FunctionCode code) {
    DateTimeFields picked = code == code::kDate ? DateToPick() : TimeToPick();
    if (!(code == code::kDate ? host_.PickDate(picked) : host_.PickTime(picked))) return false;
    // The key's undo step starts before the picked value is lifted into X,
    // so that Undo gives back the stack as it was before the dialog.
    // (A key run while a prefix waits or a macro runs takes no step of its own.)
    if (!AnyPrefixPending() && !ModeFlag(mode_flag::kMacroRunning)) BeginKeyBeforeItsValue();
    if (code == code::kDate) {
        EnterPickedDate(picked.year, picked.month, picked.day);
    } else {
        EnterPickedTime(picked.hour, picked.minute);
    }
    return true;
}

// Wraps ProcessKey with two display rules that apply even when the key is refused. A shift key
// only sets kRefreshKeypad, leaving the drawing to RefreshKeypadIfNeeded, and leaves show mode as
// it was; any other key except kShow ends show mode.
bool ProcessFrameKey(FunctionCode code) {
    const bool accepted = ProcessKey(code);
    if (IsShiftKey(code)) {
        SetModeFlag(mode_flag::kRefreshKeypad, true);
    } else if (code != code::kShow) {
        SetEntryFlag(entry_flag::kShowMode, false);
    }
    return accepted;
}

bool FrameCommands::ExecuteAndRefresh(FunctionCode code) {
    const bool accepted = ProcessFrameKey(code);
    // The flag is read after the key has run, so the repaint follows a show mode the key has just
    // ended.
    host_.RepaintDisplay(EntryFlag(entry_flag::kShowMode));
    RefreshKeypadIfNeeded();
    return accepted;
}

void FrameCommands::RefreshKeypadIfNeeded() {
    if (ModeFlag(mode_flag::kRefreshKeypad)) RefreshKeypad();
}

// The plane count comes from the layout tables the keypad draws, so every
// host, with or without a keypad on screen, stores the same count.
void FrameCommands::RefreshKeypad() {
    view_flag::kShiftPlaneCount.Set(g_calc.viewFlags, static_cast<unsigned>(VisibleKeypadShiftLevels()));
    host_.RefreshKeypad(ModeFlag(mode_flag::kRpn), ModeFlag(mode_flag::kPrecedence), ShiftLevel());
    // Clearing the request here means RefreshKeypadIfNeeded does not draw again until something
    // sets it anew.
    SetModeFlag(mode_flag::kRefreshKeypad, false);
}

void FrameCommands::RefreshPanes() {
    host_.ShowView(ViewMode());
    host_.ShowPage(ShownPage(KeyboardPage()));
    RefreshKeypad();
    host_.RepaintDisplay(EntryFlag(entry_flag::kShowMode));
}

std::optional<bool> FrameCommands::KeypadKey(FunctionCode code) {
    // The message points to the dialog that gives the key a function.
    if (const auto message = MessageInsteadOfKey(code)) {
        if (host_.OfferForm(Message(*message), form::kCustomizeKeyboard)) OpenForm(form::kCustomizeKeyboard);
        // An empty result says that no key was run, which differs from false, a key that was
        // refused.
        return std::nullopt;
    }
    return ExecuteKey(code);
}

void FrameCommands::DisplayTap(int x, int width) {
    if (width <= 0) return;
    // With width 300, x = 99 gives 0, x = 100 gives 1 and x = 299 gives 2. The clamp catches taps
    // on or past the edge: x = 300 would give 3, beyond the table.
    const int third = std::clamp(x * 3 / width, 0, 2);
    constexpr BitField kTapFields[] = {config3_field::kTapLeft, config3_field::kTapCentre, config3_field::kTapRight};
    OpenForm(static_cast<int>(kTapFields[third].Get(g_config.config3)));
}

bool FrameCommands::HardwareKeyPressed(const HardwareKey& key) {
    switch (key.action) {
    case HardwareAction::None: return false;
    case HardwareAction::Code:
        // A refused key beeps but is still reported as handled.
        if (!ExecuteKey(key.code)) host_.Beep();
        return true;
    case HardwareAction::Cut: Cut(); return true;
    case HardwareAction::Copy: Copy(); return true;
    case HardwareAction::Paste: Paste(); return true;
    case HardwareAction::Undo: UndoCommand(); return true;
    case HardwareAction::Redo: RedoCommand(); return true;
    case HardwareAction::Action: ActionKey(); return true;
    case HardwareAction::PreviousPage:
    case HardwareAction::NextPage:
        if (ViewMode() == View::Advanced) {
            // Going back adds kPageCount - 1 so that the remainder never turns negative: page 1
            // gives kPageCount % kPageCount = 0, and page 0 wraps to the last page.
            const int step = key.action == HardwareAction::NextPage ? 1 : kPageCount - 1;
            SelectPage((KeyboardPage() + step) % kPageCount);
        }
        return true;
    case HardwareAction::ToggleView:
        if (ViewMode() == View::Advanced) {
            ShowBasicView();
        } else {
            ShowAdvancedView();
        }
        return true;
    }
    return false;
}

void FrameCommands::ActionKey() {
    // The results of ExecuteKey are dropped here, so a refused action key does not beep, unlike
    // one arriving as HardwareAction::Code.
    switch (config4_field::kActionKey.Get(g_config.config4)) {
    case 0:
        ExecuteKey(ModeFlag(mode_flag::kRpn) ? code::kEnter : code::kEquals);
        break;
    case 2:
        if (ShiftPlaneCount() > 0) ExecuteKey(code::kShift);
        break;
    case 3:
        if (g_calc.lastRepeatKey != kNoFunction) ExecuteKey(g_calc.lastRepeatKey);
        break;
    case 4: OpenForm(g_calc.lastForm); break;
    case 5: ExecuteKey(code::kPlay); break;
    default: break;  // 1: do nothing
    }
}

void FrameCommands::ClearAllCommand() {
    const bool ok = host_.Confirm(kClearAllTitle, kClearAllText);
    // Calls ExecuteAndRefresh directly, because ExecuteKey would send the clear-all code back here
    // and ask again. A cancelled question still runs kNoFunction, so the display is repainted
    // either way.
    ExecuteAndRefresh(ok ? code::kClearAllCA : kNoFunction);
}

void FrameCommands::Copy() {
    if (const auto text = CopyText()) host_.SetClipboardText(*text);
}

void FrameCommands::Cut() {
    const auto text = CopyText();
    if (!text) return;
    host_.SetClipboardText(*text);
    // The text is taken before the drop, which changes the stack it came from.
    ExecuteAndRefresh(code::kDrop);
}

void FrameCommands::Paste() {
    if (!host_.ClipboardHasText()) return;
    const std::string clip = host_.ClipboardText();
    if (clip.empty()) return;
    if (!PasteText(clip)) {
        host_.Beep();
        return;
    }
    host_.RepaintDisplay(EntryFlag(entry_flag::kShowMode));
}

void FrameCommands::UndoCommand() {
    if (!CanUndo()) {
        host_.ShowMessage(Message(MessageId::NothingToUndo));
        return;
    }
    Undo();
    host_.RepaintDisplay(EntryFlag(entry_flag::kShowMode));
    SelectPage(KeyboardPage());
    // SelectPage returns early when the restored page is out of range; this call updates the
    // keypad even then.
    RefreshKeypad();
}

void FrameCommands::RedoCommand() {
    if (!CanRedo()) {
        host_.ShowMessage(Message(MessageId::NothingToRedo));
        return;
    }
    Redo();
    // Repaints in the same order as UndoCommand, for the same reasons.
    host_.RepaintDisplay(EntryFlag(entry_flag::kShowMode));
    SelectPage(KeyboardPage());
    RefreshKeypad();
}

void FrameCommands::RecallFromTape(int line) {
    // The sign is tested before the cast, since -1 as size_t would become a huge line number.
    if (line < 0 || !RecallTapeLine(static_cast<size_t>(line))) return;
    SetEntryFlag(entry_flag::kShowMode, false);
    host_.RepaintDisplay(false);
    RefreshKeypadIfNeeded();
}

void FrameCommands::ClearTapeCommand() {
    ClearTape();
    host_.RepaintDisplay(EntryFlag(entry_flag::kShowMode));
}

void FrameCommands::SelectPage(int page) {
    // A bad page is dropped before anything is stored, so the saved page and the host's stay in
    // step.
    if (page < 0 || page >= kPageCount) return;
    SetKeyboardPage(page);
    host_.ShowPage(page);
    RefreshKeypad();
}

void FrameCommands::ShowBasicView() { ShowView(View::Basic); }
void FrameCommands::ShowAdvancedView() { ShowView(View::Advanced); }

void FrameCommands::ShowView(View view) {
    SetViewMode(view);
    host_.ShowView(view);
    RefreshKeypad();
    host_.RepaintDisplay(EntryFlag(entry_flag::kShowMode));
}

void FrameCommands::OpenForm(int number) {
    // An empty cash-flow list is said, not shown.
    if (number == form::kCashFlow && g_regs.cfLast < 0) {
        host_.ShowMessage(Message(MessageId::NoCashFlowEntries));
        return;
    }
    // The number is remembered only once the host has opened the form, so the action key's "last
    // form" keeps its former value after a refusal or an empty cash-flow list.
    if (!host_.OpenForm(number)) return;
    g_calc.lastForm = static_cast<uint16_t>(number);
}

}  // namespace tallix
