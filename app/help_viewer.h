#pragma once
// The user guide, opened in the desktop's browser at one of its anchors.

#include <QString>

namespace tallix {

void OpenHelpAt(const QString& anchor);

}  // namespace tallix
