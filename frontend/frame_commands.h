// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main frame's command logic: everything the user does outside the keypad
// becomes a function code for ProcessKey or the opening of a form. Kept free
// of the window toolkit; the window reaches the screen through FrameHost.

#include "frontend/frame_host.h"
#include "frontend/hardware_keys.h"
#include <optional>

#include "core/function_codes.h"

namespace tallix {

// Form numbers, as stored in lastForm and the display's tap settings.
namespace form {
inline constexpr int kPreferences = 0;
inline constexpr int kCustomizeKeyboard = 2;
inline constexpr int kStack = 3;
inline constexpr int kUserRegisters = 4;
inline constexpr int kConstants = 5;
inline constexpr int kTvm = 6;
inline constexpr int kAmortization = 7;
inline constexpr int kCashFlow = 8;
inline constexpr int kStatistical = 9;
}  // namespace form

// ProcessKey as the frame runs every key: a shift key asks for the keypad to
// be brought up to date, any key but show ends the show flag. Returns whether
// the key was accepted.
bool ProcessFrameKey(FunctionCode code);

// The frame's logic, for any host: the window, tallix-cli and the tests reach
// it through Calculator (frontend/calculator.h), which makes each call one
// transaction on the store.
class FrameCommands {
public:
    explicit FrameCommands(FrameHost& host) : host_(host) {}

    // The single path from the frame and the keypads into the engine.
    bool ExecuteKey(FunctionCode code);
    bool ExecuteAndRefresh(FunctionCode code);
    // A tap on a keypad key: whether it was accepted, or nothing when the key
    // has no function (255) and only its message was shown.
    std::optional<bool> KeypadKey(FunctionCode code);
    // A tap on the display at x of a display width wide.
    void DisplayTap(int x, int width);
    // A hardware key; returns false when the key meant nothing here.
    bool HardwareKeyPressed(const HardwareKey& key);

    void Copy();
    void Cut();
    void Paste();
    void UndoCommand();
    void RedoCommand();
    // A tape line's result into X, as a recall does, as one undo step.
    void RecallFromTape(int line);
    // Empties the tape; not an undo step.
    void ClearTapeCommand();

    void SelectPage(int page);
    void ShowBasicView();
    void ShowAdvancedView();
    void OpenForm(int form);

    // Brings the keypad up to date after a key that asked for it.
    void RefreshKeypadIfNeeded();
    // Shows the view, page, keypad and display of records that were replaced
    // as a whole (another front end's state read from the store).
    void RefreshPanes();

private:
    void ClearAllCommand();
    bool EnterFromDialog(FunctionCode code);
    void ActionKey();
    void ShowView(View view);
    void RefreshKeypad();

    FrameHost& host_;
};

}  // namespace tallix
