// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The typeface of the key labels and the status indicators: the bundled face
// read straight from its data by FreeType, unhinted, laid out glyph by glyph
// and rendered by FreeType's own antialiasing rasteriser into coverage masks.
// A label then has the same outline on every machine, whatever fonts the
// system has, and scales smoothly to any zoom; and drawing one needs neither
// the font matcher nor a text shaper, nor the hinting interpreter that the
// toolkit's outline calls run on every glyph, which keeps them all off the
// first paint.

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>

namespace tallix {

struct LabelFace {
    bool bold = false;
    int pixelSize = 1;
};

// The bundled face at the largest pixel size whose line box (ascent plus
// descent) fits cellHeight logical pixels, or 1.
LabelFace LabelFaceFor(int cellHeight, bool bold);
// The face's line box at the size, in pixels.
qreal LineBox(LabelFace face);
// Reads both styles of the face now, which the first of these calls would.
void ReadLabelTypefaces();
// The rasteriser's version and the face's size, which name what drew a mask.
QByteArray LabelRasteriserVersion();
// Whether the face has a glyph of its own for every character of the text.
bool HasAllGlyphs(const QString& text, bool bold);
// Adds the text to the coverage mask (see coverage_mask.h), centred in the
// box (logical coordinates), its height set by the face and narrowed to the
// box's width when it would not fit.
void DrawFittedText(QImage& mask, const QString& text, const QRectF& box, LabelFace face);

}  // namespace tallix
