// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

namespace tallix {

namespace {

// Shows each message in a modal box that lives on the stack, where exec() blocks the caller until
// the user answers. The caller therefore has its result on return, though other events are still
// processed meanwhile. Any icon other than Error is shown as information.
QMessageBox::Icon BoxIcon(MessageIcon icon) {
    return icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information;
}

}  // namespace

void DesktopMessageBoxes::Inform(QWidget* parent, const QString& title, const QString& text, MessageIcon icon) {
    QMessageBox box(BoxIcon(icon), title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool DesktopMessageBoxes::Offer(QWidget* parent, const QString& title, const QString& text, MessageIcon icon,
                                const QString& choice) {
    QMessageBox box(BoxIcon(icon), title, text, QMessageBox::Ok, parent);
    QPushButton* open = box.addButton(choice, QMessageBox::ActionRole);
    box.exec();
    // The added button belongs to the box, so it is compared while the box still exists; OK gives
    // false.
    return box.clickedButton() == open;
}

bool DesktopMessageBoxes::Confirm(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    // Escape counts as Cancel, so dismissing the box never confirms.
    return box.exec() == QMessageBox::Ok;
}

}  // namespace tallix
