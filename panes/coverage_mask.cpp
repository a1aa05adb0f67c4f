#include "panes/coverage_mask.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace tallix {

QImage RenderMask(QSizeF logicalSize, qreal scale, const std::function<void(QPainter&)>& draw) {
    const QSize pixels(std::max(1, static_cast<int>(std::ceil(logicalSize.width() * scale))),
                       std::max(1, static_cast<int>(std::ceil(logicalSize.height() * scale))));
    QImage mask(pixels, QImage::Format_Alpha8);
    mask.fill(Qt::transparent);
    mask.setDevicePixelRatio(scale);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    draw(p);
    return mask;
}

void DrawMask(QPainter& painter, QPointF at, const QImage& mask, const QColor& color) {
    QImage tinted(mask.size(), QImage::Format_ARGB32_Premultiplied);
    tinted.setDevicePixelRatio(mask.devicePixelRatio());
    tinted.fill(color);
    {
        QPainter p(&tinted);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, mask);
    }
    painter.drawImage(at, tinted);
}

void DrawFittedText(QPainter& painter, const QString& text, const QRectF& box, const QFont& font) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    if (ink.isEmpty()) return;
    // Capitals sit centred on the box, so points, commas and exponents keep
    // their place relative to the letters; the ink is kept inside the box.
    const qreal sx = std::min<qreal>(1.0, box.width() / ink.width());
    const qreal sy = std::min<qreal>(1.0, box.height() / ink.height());
    qreal baseline = box.center().y() + QFontMetricsF(font).capHeight() * sy / 2;
    baseline = std::max(baseline, box.top() - ink.top() * sy);
    baseline = std::min(baseline, box.bottom() - ink.bottom() * sy);
    QTransform t;
    t.translate(box.center().x(), baseline);
    t.scale(sx, sy);
    t.translate(-ink.center().x(), 0);
    painter.fillPath(t.map(path), painter.brush());
}

}  // namespace tallix
