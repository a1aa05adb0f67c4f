// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Save Tape As: the tape kept in a file, as text or CSV, chosen in Qt's file
// dialog, which opens in the folder of the last save.

class QWidget;

namespace tallix {

class MessageBoxes;

// Asks for the file and writes the tape into it; a write that fails says why
// in a message box, and the tape stays as it is. Whether the tape was saved.
bool SaveTapeAs(QWidget* parent, MessageBoxes& boxes);

}  // namespace tallix
