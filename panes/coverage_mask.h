#pragma once
// One-colour shapes (key labels, status indicators) kept as coverage masks:
// a mask holds how much of each device pixel the shape covers, so it is drawn
// in any colour and stays crisp at any zoom and device-pixel ratio. This is
// the "ink takes the brush colour, paper leaves the key" rule at the screen's
// own resolution.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <functional>

namespace tallix {

// A transparent mask of the logical size at the scale, with `draw` painting
// the shape in logical coordinates (any opaque colour marks coverage).
QImage RenderMask(QSizeF logicalSize, qreal scale, const std::function<void(QPainter&)>& draw);
// Draws the mask's coverage in the colour with its top-left at `at` (logical).
void DrawMask(QPainter& painter, QPointF at, const QImage& mask, const QColor& color);
// Text centred in the box, its height set by the font and narrowed to the
// box's width when it would not fit.
void DrawFittedText(QPainter& painter, const QString& text, const QRectF& box, const QFont& font);

}  // namespace tallix
