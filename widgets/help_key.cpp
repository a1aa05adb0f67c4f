// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/help_key.h"

#include <QAction>
#include <QWidget>

#include "widgets/help_viewer.h"

namespace tallix {

// Ties the platform's help key to an action the dialog owns. The lambda keeps a view of anchor, so
// its characters must outlive the dialog.
void AddHelpKey(QWidget& dialog, std::string_view anchor) {
    auto* help = new QAction(&dialog);
    help->setShortcut(QKeySequence::HelpContents);
    help->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(help, &QAction::triggered, &dialog, [anchor] { OpenHelpAt(anchor); });
    dialog.addAction(help);
}

}  // namespace tallix
