// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help key of a dialog: F1 opens the guide at the dialog's section.

#include <string_view>

class QWidget;

namespace tallix {

// anchor: one of help_anchor:: (frontend/help_anchors.h).
void AddHelpKey(QWidget& dialog, std::string_view anchor);

}  // namespace tallix
