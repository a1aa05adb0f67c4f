// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one typeface of the calculator's face, bundled with the program so it
// looks the same on every machine.

#include <QFont>

namespace tallix {

// The bundled typeface's font file, regular or bold.
QByteArray BundledFontData(bool bold);
// Starts reading the system's font configuration on a thread of its own,
// before the application object exists: the toolkit's font set-up begins
// with that reading, most of its work, and then finds it done. Called once,
// first thing in main; RegisterBundledFonts waits for it.
void ReadFontConfigurationAhead();
// Registers the bundled typeface with the application; safe to call again.
void RegisterBundledFonts();
// A font whose cell (ascent plus descent) is at most cellHeight logical pixels.
QFont PaneFont(int cellHeight, bool bold, bool clearType);

}  // namespace tallix
