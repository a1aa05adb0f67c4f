/*
 * Gives a dialog a help shortcut that works whichever of its controls has the focus.
 */
#include "views/help_key.h"

#include <QAction>
#include <QWidget>

#include "app/help.h"

namespace tallix {

void AddHelpKey(QWidget& dialog, const char* anchor) {
    auto* help = new QAction(&dialog);
    help->setShortcut(QKeySequence::HelpContents);
    help->setShortcutContext(Qt::WindowShortcut);
    // Only the pointer to the anchor is kept, so its text must live as long as the dialog.
    QObject::connect(help, &QAction::triggered, &dialog, [&dialog, anchor] { OpenHelp(&dialog, QString::fromLatin1(anchor)); });
    dialog.addAction(help);
}

}  // namespace tallix
