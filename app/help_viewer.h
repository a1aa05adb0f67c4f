#pragma once
// The user guide: opened at one of its anchors in the desktop's browser or,
// when the desktop cannot start one, in a window of the program's own.

#include <string_view>

#include <QString>

class QTextBrowser;

namespace tallix {

// The guide's file: the installed one beside the program, else the one built
// in the build tree.
QString HelpFile();
// Opens the guide at the anchor, one of help_anchor:: (frontend/help_anchors.h),
// which the guide's tests check against the guide. Returns the program's own
// viewer when the desktop's browser could not be started, else nullptr.
QTextBrowser* OpenHelpAt(std::string_view anchor);

}  // namespace tallix
