// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator's display as a screen reader meets it: a read-only text
// whose name and text are X as shown (with its unit label) and whose
// description is the keyboard page and the status indicators. It stands for
// the frame's keyboard: it is the object reported focused while the main
// window holds the keyboard, so a change of its name is read after every key.

class QString;

namespace tallix {

class CMainDisplay;

void InstallDisplayAccessibility();

// Tells assistive technology that the display's name or description changed.
void AnnounceDisplayName(CMainDisplay& display);
void AnnounceDisplayDescription(CMainDisplay& display);

// The description: "Scientific page, RPN, Shift"; the page only in the Advanced view.
QString DisplayStatusText();

}  // namespace tallix
