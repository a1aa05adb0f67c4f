#pragma once
// The help key of a dialog: F1 opens the guide at the dialog's section.

class QWidget;

namespace tallix {

void AddHelpKey(QWidget& dialog, const char* anchor);

}  // namespace tallix
