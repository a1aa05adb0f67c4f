// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panes lay out and draw in the handheld's logical pixels, scaled by the
// zoom. At a fractional zoom a widget is rarely a whole number of logical
// pixels; its logical size is rounded up, so the last row and column reach
// past the edge and no strip of the widget is left unpainted.

#include <QSize>
#include <cmath>

namespace tallix {

inline QSize CoveringLogicalSize(QSize size, qreal zoom) {
    // The tolerance keeps a size that is exact at the zoom from gaining a pixel by rounding.
    constexpr qreal kTolerance = 1e-6;
    return QSize(static_cast<int>(std::ceil(size.width() / zoom - kTolerance)),
                 static_cast<int>(std::ceil(size.height() / zoom - kTolerance)));
}

}  // namespace tallix
