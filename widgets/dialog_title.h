// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title band that every dialog paints across its top 24 pixels.

#include <QString>

class QPainter;
class QWidget;

namespace tallix {

inline constexpr int kDialogTitleHeight = 24;

void PaintDialogTitle(QPainter& painter, const QWidget& dialog, const QString& title);

}  // namespace tallix
