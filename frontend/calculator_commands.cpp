// SPDX-License-Identifier: GPL-3.0-or-later
// The frame's key logic: everything the user does outside the keypad becomes
// a function code for ProcessKey or the opening of a form. Each public
// command is one transaction on the store (InCommand); the host is reached
// through the relay, which lets go of the store while the user is asked.
#include "frontend/calculator.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "core/code_rewrite.h"
#include "core/records.h"
#include "engine/clipboard.h"
#include "engine/dispatcher.h"
#include "engine/evaluate.h"
#include "engine/tape/tape.h"
#include "engine/undo.h"
#include "format/format.h"
#include "functions/date_time_entry.h"
#include "layouts/keyboard_layouts.h"

namespace tallix {

namespace {

constexpr const char* kClearAllTitle = "Clear All";
constexpr const char* kClearAllText =
    "This operation will clear the operating stack and all user, financial, statistical, and date "
    "registers, and the keyboard macro.";
bool Recording() { return ModeFlag(mode_flag::kMacroRecording); }

// ProcessKey as the frame runs every key: a shift key asks for the keypad to
// be brought up to date, any key but show ends the show flag. Returns whether
// the key was accepted.
bool ProcessFrameKey(FunctionCode code) {
    const bool accepted = ProcessKey(code);
    if (IsShiftKey(code)) {
        SetModeFlag(mode_flag::kRefreshKeypad, true);
    } else if (code != code::kShow) {
        SetEntryFlag(entry_flag::kShowMode, false);
    }
    return accepted;
}

}  // namespace

// A command that cannot have the store at once, or that comes after one
// that waits, waits too: nothing typed is run out of order or on a state
// that is about to be replaced. The caller is told it was taken.
template <typename Command>
auto Calculator::InCommand(Command command) {
    using Result = decltype(command());
    if (depth_ > 0) return command();
    if (pending_.empty() && TakeStore(StoreWait::Briefly)) {
        CommandScope scope(*this);
        return command();
    }
    Queue(command);
    if constexpr (std::is_void_v<Result>) {
        return;
    } else {
        return Result{true};
    }
}

bool Calculator::ExecuteKey(FunctionCode code) {
    return InCommand([this, code] {
        if (relay_.HasDialogs()) {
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
            if (OpensEntryDialog(code) && !EnterFromDialog(code)) return true;
        }
        const bool recordingBefore = Recording();
        const bool accepted = ExecuteAndRefresh(code);
        if (const auto message = MessageAfterKey(code, recordingBefore, accepted))
            relay_.ShowMessage(Message(*message));
        return accepted;
    });
}

bool Calculator::FormKey(FunctionCode code) {
    return InCommand([this, code] { return ExecuteAndRefresh(code); });
}

// The date and time keys with nothing typed ask for their value first; the
// key then runs on it. False when the dialog was cancelled.
bool Calculator::EnterFromDialog(FunctionCode code) {
    DateTimeFields picked = code == code::kDate ? DateToPick() : TimeToPick();
    if (!(code == code::kDate ? relay_.PickDate(picked) : relay_.PickTime(picked))) return false;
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

bool Calculator::ExecuteAndRefresh(FunctionCode code) {
    const bool accepted = ProcessFrameKey(code);
    relay_.RepaintDisplay(EntryFlag(entry_flag::kShowMode));
    RefreshKeypadIfNeeded();
    return accepted;
}

void Calculator::RefreshKeypadIfNeeded() {
    InCommand([this] {
        if (ModeFlag(mode_flag::kRefreshKeypad)) RefreshKeypad();
    });
}

void Calculator::RefreshKeypadForSettings() {
    InCommand([this] { RefreshKeypad(); });
}

// The plane count comes from the layout tables the keypad draws, so every
// host, with or without a keypad on screen, stores the same count.
void Calculator::RefreshKeypad() {
    view_flag::kShiftPlaneCount.Set(g_calc.viewFlags, static_cast<unsigned>(VisibleKeypadShiftLevels()));
    relay_.RefreshKeypad(ModeFlag(mode_flag::kRpn), ModeFlag(mode_flag::kPrecedence), ShiftLevel());
    SetModeFlag(mode_flag::kRefreshKeypad, false);
}

void Calculator::RefreshPanes() {
    relay_.ShowView(ViewMode());
    relay_.ShowPage(ShownPage(KeyboardPage()));
    RefreshKeypad();
    relay_.RepaintDisplay(EntryFlag(entry_flag::kShowMode));
}

// Only the panes: nothing the user did is in it to commit, and a store that
// cannot be written is said by SayStartProblems.
void Calculator::ShowLoadedState() { RefreshPanes(); }

std::optional<bool> Calculator::KeypadKey(FunctionCode code) {
    return InCommand([this, code]() -> std::optional<bool> {
        // The message points to the dialog that gives the key a function.
        if (const auto message = MessageInsteadOfKey(code)) {
            if (relay_.OfferForm(Message(*message), form::kCustomizeKeyboard)) OpenForm(form::kCustomizeKeyboard);
            return std::nullopt;
        }
        return ExecuteKey(code);
    });
}

void Calculator::DisplayTap(int x, int width) {
    InCommand([this, x, width] {
        if (width <= 0) return;
        const int third = std::clamp(x * 3 / width, 0, 2);
        constexpr BitField kTapFields[] = {config3_field::kTapLeft, config3_field::kTapCentre,
                                           config3_field::kTapRight};
        OpenForm(static_cast<int>(kTapFields[third].Get(g_config.config3)));
    });
}

bool Calculator::HardwareKeyPressed(const HardwareKey& key) {
    if (key.action == HardwareAction::None) return false;
    return InCommand([this, key] {
        switch (key.action) {
        case HardwareAction::None: return false;
        case HardwareAction::Code:
            if (!ExecuteKey(key.code)) relay_.Beep();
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
    });
}

void Calculator::ActionKey() {
    switch (config4_field::kActionKey.Get(g_config.config4)) {
    case 0: ExecuteKey(ModeFlag(mode_flag::kRpn) ? code::kEnter : code::kEquals); break;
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

void Calculator::ClearAllCommand() {
    const bool ok = relay_.Confirm(kClearAllTitle, kClearAllText);
    ExecuteAndRefresh(ok ? code::kClearAllCA : kNoFunction);
}

void Calculator::Copy() {
    InCommand([this] {
        if (const auto text = CopyText()) relay_.SetClipboardText(*text);
    });
}

void Calculator::Cut() {
    InCommand([this] {
        const auto text = CopyText();
        if (!text) return;
        relay_.SetClipboardText(*text);
        ExecuteAndRefresh(code::kDrop);
    });
}

void Calculator::Paste() {
    InCommand([this] {
        if (!relay_.ClipboardHasText()) return;
        const std::string clip = relay_.ClipboardText();
        if (clip.empty()) return;
        if (!PasteText(clip)) {
            relay_.Beep();
            return;
        }
        relay_.RepaintDisplay(EntryFlag(entry_flag::kShowMode));
    });
}

void Calculator::UndoCommand() {
    InCommand([this] { StepThroughUndo(CanUndo(), Undo, MessageId::NothingToUndo); });
}

void Calculator::RedoCommand() {
    InCommand([this] { StepThroughUndo(CanRedo(), Redo, MessageId::NothingToRedo); });
}

void Calculator::StepThroughUndo(bool possible, bool (*step)(), MessageId nothing) {
    if (!possible) {
        relay_.ShowMessage(Message(nothing));
        return;
    }
    step();
    relay_.RepaintDisplay(EntryFlag(entry_flag::kShowMode));
    SelectPage(KeyboardPage());
    RefreshKeypad();
}

void Calculator::RecallFromTape(int line) {
    InCommand([this, line] {
        if (line < 0 || !RecallTapeLine(static_cast<size_t>(line))) return;
        SetEntryFlag(entry_flag::kShowMode, false);
        relay_.RepaintDisplay(false);
        RefreshKeypadIfNeeded();
    });
}

void Calculator::ClearTapeCommand() {
    InCommand([this] {
        ClearTape();
        relay_.RepaintDisplay(EntryFlag(entry_flag::kShowMode));
    });
}

void Calculator::SelectPage(int page) {
    InCommand([this, page] {
        if (page < 0 || page >= kPageCount) return;
        SetKeyboardPage(page);
        relay_.ShowPage(page);
        RefreshKeypad();
    });
}

void Calculator::ShowBasicView() {
    InCommand([this] { ShowView(View::Basic); });
}
void Calculator::ShowAdvancedView() {
    InCommand([this] { ShowView(View::Advanced); });
}

void Calculator::ShowView(View view) {
    SetViewMode(view);
    relay_.ShowView(view);
    RefreshKeypad();
    relay_.RepaintDisplay(EntryFlag(entry_flag::kShowMode));
}

void Calculator::OpenForm(int number) {
    InCommand([this, number] {
        // An empty cash-flow list is said, not shown.
        if (number == form::kCashFlow && g_regs.cfLast < 0) {
            relay_.ShowMessage(Message(MessageId::NoCashFlowEntries));
            return;
        }
        if (!relay_.OpenForm(number)) return;
        g_calc.lastForm = static_cast<uint16_t>(number);
    });
}

}  // namespace tallix
