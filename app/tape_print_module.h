// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Print Tape from the window. Printing needs Qt Print Support, which no
// start needs: it is in a module of its own (tape_printing.h), loaded the
// first time the user prints, and handed the tape as shown.

#include "app/tape_printing.h"

class QWidget;

namespace tallix {

class MessageBoxes;

// The tape as it is printed now: its lines, the labels' typeface and today's date.
TapePrint TapeToPrint();

// The preview of the printed tape, from which it is printed; when the
// printing module cannot be loaded, a message says so and why.
void PreviewTapePrint(QWidget* parent, MessageBoxes& boxes);

}  // namespace tallix
