// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key-label glyphs: one per function code in each of the three sheet
// sizes, drawn from the key labels in the bundled typeface. They are made as
// coverage masks at the scale they are shown at, so a label is as sharp at
// zoom 3 on a HiDPI screen as at zoom 1.

#include <QImage>
#include <QRectF>

#include "core/function_codes.h"
#include "panes/keypad_geometry.h"

namespace tallix {

inline constexpr int kSheetColumns = 10;
inline constexpr int kSheetRows = 27;

// Adds the glyph of the code in the cell (logical coordinates) to the mask.
void DrawGlyph(QImage& mask, FunctionCode code, const QRectF& cell, GlyphSheet sheet);
// The glyph as a mask of the sheet's cell size at the scale (cached).
const QImage& GlyphMask(GlyphSheet sheet, FunctionCode code, qreal scale);
// A whole sheet, glyph c at cell (c mod 10, c div 10), black on white.
QImage RenderSheetPicture(GlyphSheet sheet, qreal scale);

}  // namespace tallix
