// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/dialog_title.h"

#include <QPainter>
#include <QWidget>

namespace tallix {

void PaintDialogTitle(QPainter& painter, const QWidget& dialog, const QString& title) {
    QFont font = dialog.font();
    font.setWeight(QFont::Bold);
    painter.save();
    painter.setFont(font);
    painter.setPen(dialog.palette().color(QPalette::Highlight));
    const int width = dialog.width();
    painter.drawText(QRect(8, 0, width - 8, kDialogTitleHeight), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     title);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(0, kDialogTitleHeight, width, kDialogTitleHeight);
    painter.restore();
}

}  // namespace tallix
