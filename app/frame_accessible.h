// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window as a screen reader walks it from the application's root:
// only what is shown is in the tree (not the keypad of the other view, not a
// closed dialog), the page list in the menu bar's corner is the window's own
// child (the menu bar lists only its menus), and the keyboard the window
// holds is reported on the display.

namespace tallix {

void InstallFrameAccessibility();

}  // namespace tallix
