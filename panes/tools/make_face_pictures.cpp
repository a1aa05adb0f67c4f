// SPDX-License-Identifier: GPL-3.0-or-later
// Writes pictures of the three key-label glyph sheets and of the status
// indicator images, as the calculator draws them at zoom 1:
//   make_face_pictures OUTPUT_DIR [SCALE]
// The program itself renders the same glyphs at run time at the screen's
// scale; these pictures are for reading and review.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "panes/glyph_sheets.h"
#include "panes/status_indicators.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: make_face_pictures OUTPUT_DIR [SCALE]\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const qreal scale = argc > 2 ? QString::fromLocal8Bit(argv[2]).toDouble() : 1.0;
    if (!out.exists() || scale <= 0) {
        std::fputs("the output folder must exist and the scale be positive\n", stderr);
        return 2;
    }
    const struct {
        tallix::GlyphSheet sheet;
        const char* name;
    } sheets[] = {{tallix::GlyphSheet::Small, "glyphs-small.png"},
                  {tallix::GlyphSheet::Medium, "glyphs-medium.png"},
                  {tallix::GlyphSheet::Large, "glyphs-large.png"}};
    bool ok = true;
    for (const auto& s : sheets) {
        ok = tallix::RenderSheetPicture(s.sheet, scale).save(out.filePath(QString::fromLatin1(s.name))) && ok;
    }

    // The indicator groups one under another, black on white.
    int width = 0;
    for (const tallix::IndicatorGroup& g : tallix::kIndicatorGroupTable) width = std::max(width, g.imageWidth);
    QImage indicators(QSize(width, tallix::kIndicatorHeight * tallix::kIndicatorGroups) * scale, QImage::Format_RGB32);
    indicators.setDevicePixelRatio(scale);
    indicators.fill(Qt::white);
    {
        QPainter p(&indicators);
        for (int g = 0; g < tallix::kIndicatorGroups; ++g) {
            p.drawImage(QPointF(0, g * tallix::kIndicatorHeight), tallix::RenderIndicatorGroup(g, scale));
        }
    }
    ok = indicators.save(out.filePath(QStringLiteral("indicators.png"))) && ok;
    if (!ok) std::fputs("a picture could not be written\n", stderr);
    return ok ? 0 : 1;
}
