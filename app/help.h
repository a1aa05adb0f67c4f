#pragma once
// The user guide, opened at an anchor in the desktop's browser.

#include <QString>

class QWidget;

namespace tallix {

// The guide's file: the installed one beside the program, else the source tree's.
QString HelpFile();
// Opens the guide at the anchor ("Main_Contents", "prefs", ...).
void OpenHelp(QWidget* parent, const QString& anchor);

}  // namespace tallix
