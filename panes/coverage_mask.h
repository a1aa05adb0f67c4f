// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One-colour shapes (key labels, status indicators) kept as coverage masks:
// a mask holds how much of each device pixel the shape covers, so it is drawn
// in any colour and stays crisp at any zoom and device-pixel ratio. This is
// the "ink takes the brush colour, paper leaves the key" rule at the screen's
// own resolution.

#include <QColor>
#include <QImage>
#include <QPainter>

namespace tallix {

// An empty mask (Format_Alpha8) of the logical size at the scale.
QImage BlankMask(QSizeF logicalSize, qreal scale);
// Covers the rectangle, given in logical coordinates, with its edges
// antialiased.
void FillMaskRect(QImage& mask, const QRectF& rect);
// Draws the mask's coverage in the colour with its top-left at `at` (logical).
void DrawMask(QPainter& painter, QPointF at, const QImage& mask, const QColor& color);

}  // namespace tallix
