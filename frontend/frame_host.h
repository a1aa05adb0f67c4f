// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the frame's command logic needs from the window that hosts it. The
// window implements it with Qt; tests implement it to watch and to answer.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/messages.h"
#include "core/records.h"
#include "functions/dates.h"

namespace tallix {

class FrameHost {
public:
    virtual ~FrameHost() = default;

    // A message box with one OK button.
    virtual void ShowMessage(const FrameMessage& message) = 0;
    // A warning with OK and Cancel; true for OK.
    virtual bool Confirm(std::string_view title, std::string_view text) = 0;
    // The message with a second button that opens the form it speaks of;
    // true when the user chose that button. Without dialogs: the message alone.
    virtual bool OfferForm(const FrameMessage& message, int /*form*/) {
        ShowMessage(message);
        return false;
    }
    virtual void Beep() = 0;

    // False for a host without dialogs (tallix-cli): the keys that would ask
    // the user (Clear All's confirmation, the User Registers view on a second
    // press of a register prefix, the date and time keys' dialogs) then run
    // straight through ProcessKey.
    virtual bool HasDialogs() const { return true; }

    virtual void RepaintDisplay(bool showMode) = 0;
    // Draws at once what the command asked to repaint, before its commit
    // waits for the disk: a key is seen as soon as it has run.
    virtual void PaintNow() {}
    // Gives the visible keypad the input method and the shift level to show.
    virtual void RefreshKeypad(bool rpn, bool precedence, int shiftLevel) = 0;
    virtual void ShowPage(int page) = 0;
    virtual void ShowView(View view) = 0;
    // Opens a form; false when the form does not exist in this build.
    virtual bool OpenForm(int form) = 0;
    // The Enter Date and Enter Time dialogs, opened on the fields given; on
    // OK (true) they hold the picked year, month and day, or hour and minute.
    // Only a host with dialogs is asked; the default answers as Cancel does.
    virtual bool PickDate(DateTimeFields& /*date*/) { return false; }
    virtual bool PickTime(DateTimeFields& /*time*/) { return false; }

    // How many commands wait for the store, which another program holds (0:
    // none any more), and whether more are refused until it is free: shown
    // beside the calculator, never in the way of typing.
    virtual void ShowStoreWait(size_t /*waiting*/, bool /*refusing*/) {}

    virtual std::string ClipboardText() = 0;  // UTF-8; empty when there is no text
    virtual bool ClipboardHasText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
};

}  // namespace tallix
