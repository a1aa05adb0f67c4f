// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A register-view row as assistive technology sees it: named by what it
// shows now ("X: 12.5"), read from the records each time it is asked.

class QWidget;

namespace tallix {

// Installs the rows' accessibility factory; safe to call again.
void InstallRowAccessibility();
// Tells assistive technology that the row's text may have changed.
void AnnounceRowChange(QWidget* row);

}  // namespace tallix
