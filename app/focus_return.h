// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard goes back to the calculator when a window of the program
// that had it closes (a message box, a dialog, the guide's viewer), also
// where no window manager hands it back (a bare X server, the offscreen
// platform): without that, the keys typed next would go nowhere.

class QWidget;

namespace tallix {

void ReturnKeyboardAfterWindows(QWidget* frame);

}  // namespace tallix
