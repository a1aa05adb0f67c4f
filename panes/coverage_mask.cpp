// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/coverage_mask.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tallix {

// Sizes round up so that a partly covered edge pixel still has room: 10.2 by 5 at scale 1.5 gives
// 16 by 8 pixels. An empty size still yields one pixel, since a QImage without pixels is null and
// cannot be painted on.
QImage BlankMask(QSizeF logicalSize, qreal scale) {
    const QSize pixels(std::max(1, static_cast<int>(std::ceil(logicalSize.width() * scale))),
                       std::max(1, static_cast<int>(std::ceil(logicalSize.height() * scale))));
    QImage mask(pixels, QImage::Format_Alpha8);
    // QImage leaves new pixels uninitialised, so coverage must be cleared before drawing.
    mask.fill(Qt::transparent);
    // From here painters on the mask work in logical coordinates.
    mask.setDevicePixelRatio(scale);
    return mask;
}

// Only the alpha of black is stored in the mask; antialiasing turns fractional edges into partial
// coverage.
void FillMaskRect(QImage& mask, const QRectF& rect) {
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect, Qt::black);
}

namespace {

// The colour at each of the 256 coverages, premultiplied as drawn. A keypad
// draws all its labels in a handful of colours, so the last few tables are
// kept (the window's thread is the only one drawing).
const std::array<QRgb, 256>& Shades(QRgb rgba) {
    struct Table {
        QRgb color;
        std::array<QRgb, 256> shades;
    };
    static std::array<Table, 8> tables;
    static size_t used = 0;
    static size_t next = 0;
    for (size_t i = 0; i < used; ++i) {
        if (tables[i].color == rgba) return tables[i].shades;
    }
    // Slots are replaced in turn, so a returned reference holds its colour only until eight
    // further new colours have been added.
    Table& table = tables[next];
    next = (next + 1) % tables.size();
    // Counts filled slots: 3 after the third colour, then 8 once next wraps to 0, and it stays
    // there.
    used = std::max(used, next == 0 ? tables.size() : next);
    table.color = rgba;
    for (int coverage = 0; coverage < 256; ++coverage) {
        // The colour's own alpha scales with coverage: alpha 128 at coverage 128 gives 64.
        table.shades[static_cast<size_t>(coverage)] =
            qPremultiply(qRgba(qRed(rgba), qGreen(rgba), qBlue(rgba), qAlpha(rgba) * coverage / 255));
    }
    return table.shades;
}

}  // namespace

void DrawMask(QPainter& painter, QPointF at, const QImage& shape, const QColor& color) {
    // Alpha8 has one byte per pixel, which indexes the 256 shades directly without a range check.
    const QImage mask = shape.format() == QImage::Format_Alpha8 ? shape : shape.convertToFormat(QImage::Format_Alpha8);
    const std::array<QRgb, 256>& shade = Shades(color.rgba());
    QImage tinted(mask.size(), QImage::Format_ARGB32_Premultiplied);
    tinted.setDevicePixelRatio(mask.devicePixelRatio());
    const int width = mask.width();
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* from = mask.constScanLine(y);
        auto* to = reinterpret_cast<QRgb*>(tinted.scanLine(y));
        for (int x = 0; x < width; ++x) to[x] = shade[from[x]];
    }
    painter.drawImage(at, tinted);
}

}  // namespace tallix
