// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/titled_dialog.h"

#include <QPainter>

#include "widgets/dialog_title.h"

namespace tallix {

// Lets the dialog paint itself first, so that the title band is drawn on top of it.
void CTitledDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    PaintDialogTitle(painter, *this, windowTitle());
}

}  // namespace tallix
