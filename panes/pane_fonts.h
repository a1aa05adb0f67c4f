#pragma once
// The one typeface of the calculator's face, bundled with the program so it
// looks the same on every machine.

#include <QFont>

namespace tallix {

// The bundled typeface's font file, regular or bold.
QByteArray BundledFontData(bool bold);
// Registers the bundled typeface with the application; safe to call again.
void RegisterBundledFonts();
// A font whose cell (ascent plus descent) is at most cellHeight logical pixels.
QFont PaneFont(int cellHeight, bool bold, bool clearType);

}  // namespace tallix
