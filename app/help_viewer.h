#pragma once
// The user guide: opened at one of its anchors in the desktop's browser or,
// when the desktop cannot start one, in a window of the program's own.

#include <QString>

class QTextBrowser;

namespace tallix {

// The guide's file: the installed one beside the program, else the source tree's.
QString HelpFile();
// Opens the guide at the anchor ("Main_Contents", "prefs", ...). Returns the
// program's own viewer when the desktop's browser could not be started.
QTextBrowser* OpenHelpAt(const QString& anchor);

}  // namespace tallix
