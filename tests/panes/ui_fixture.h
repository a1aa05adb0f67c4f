// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Widget tests start from the records of a first start and a freshly applied theme.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

#include "core/records.h"
#include "engine/undo.h"
#include "panes/theme.h"

namespace tallix::testing {

inline void ResetFace(uint16_t themeId = 1) {
    ResetAllRecords();
    ResetUndo();
    BuildThemes();
    ApplyTheme(*SelectTheme(themeId));
}

// The widget as it paints now.
inline QImage Render(QWidget& w) {
    QImage image(w.size(), QImage::Format_RGB32);
    w.render(&image);
    return image;
}

// Whether any pixel inside the rectangle has exactly the colour.
inline bool HasColor(const QImage& image, const QRect& rect, const QColor& color) {
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (image.pixelColor(x, y).rgb() == color.rgb()) return true;
        }
    }
    return false;
}

}  // namespace tallix::testing
