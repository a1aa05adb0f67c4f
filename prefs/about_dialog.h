// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About box: the logo, the product name and version, the libraries it
// runs on and the licence of its typeface.

#include "widgets/titled_dialog.h"

namespace tallix {

class CAboutDialog : public CTitledDialog {
    Q_OBJECT
public:
    explicit CAboutDialog(QWidget* parent = nullptr);

    // "Qt 6.4.2, SQLite 3.40.1, ICU 72.1": the versions in use.
    static QString LibraryVersions();
};

}  // namespace tallix
