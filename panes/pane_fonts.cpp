// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/pane_fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QResource>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <future>

#include "panes/label_face.h"

// Resource initialisers live at global scope.
static void InitFontResources() { Q_INIT_RESOURCE(tallix_fonts); }

namespace tallix {
namespace {

constexpr int kDesignSize = 1000;

const QString kBundledFamily = QStringLiteral("DejaVu Sans");

QString& BundledFamily() {
    static QString family;
    return family;
}

// Whether the system's fonts include the bundled family's upright regular
// and bold styles.
bool SystemHasBundledFamily() {
    bool regular = false;
    bool bold = false;
    for (const QString& style : QFontDatabase::styles(kBundledFamily)) {
        if (QFontDatabase::italic(kBundledFamily, style)) continue;
        const int weight = QFontDatabase::weight(kBundledFamily, style);
        regular = regular || weight == QFont::Normal;
        bold = bold || weight == QFont::Bold;
    }
    return regular && bold;
}

std::future<void>& FontConfigurationRead() {
    static std::future<void> read;
    return read;
}

}  // namespace

void ReadFontConfigurationAhead() {
    // Where the reading fails, the toolkit's own attempt reports it.
    FontConfigurationRead() = std::async(std::launch::async, [] { FcInit(); });
}

QByteArray BundledFontData(bool bold) {
    static const bool initialised = (InitFontResources(), true);
    (void)initialised;
    // The font is stored uncompressed, so this is the resource's own memory:
    // registering and every later face load read it in place rather than
    // copying its megabyte afresh.
    return QResource(bold ? QStringLiteral(":/fonts/DejaVuSans-Bold.ttf") : QStringLiteral(":/fonts/DejaVuSans.ttf"))
        .uncompressedData();
}

void RegisterBundledFonts() {
    if (FontConfigurationRead().valid()) FontConfigurationRead().get();
    if (!BundledFamily().isEmpty()) return;
    // Where the system has the family itself, the font matcher picks the
    // system's files even over a registered copy, so registering would only
    // cost the start-up a scan of both files.
    if (SystemHasBundledFamily()) {
        BundledFamily() = kBundledFamily;
        return;
    }
    for (const bool bold : {false, true}) {
        const int id = QFontDatabase::addApplicationFontFromData(BundledFontData(bold));
        if (id >= 0 && BundledFamily().isEmpty()) {
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty()) BundledFamily() = families.front();
        }
    }
}

QFont PaneFont(int cellHeight, bool bold, bool clearType) {
    RegisterBundledFonts();
    QFont font(BundledFamily().isEmpty() ? QStringLiteral("Sans Serif") : BundledFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setStyleStrategy(clearType ? QFont::PreferAntialias : QFont::PreferDefault);
    // Drawn as designed, like the key labels: hinting would run the face's
    // hinting programs at every size, for edges that differ by a fraction of
    // a pixel at the display's sizes.
    font.setHintingPreference(QFont::PreferNoHinting);
    // A cell height counts the whole line box: the size is the largest pixel
    // size whose box fits, or 1. Each size tried loads the typeface at that
    // size, so the search starts where the last measured box height per pixel
    // predicts (at first, the face's design proportions) and walks from
    // there; line boxes never shrink as the size grows, so the walk ends on
    // the same size a full search would.
    const double designPerPixel = LineBox(LabelFace{bold, kDesignSize}) / kDesignSize;
    static double boxPerPixel = designPerPixel;
    const qreal limitBox = cellHeight + 0.5;
    int measuredAt = 0;
    qreal box = 0;
    auto fits = [&](int pixels) {
        font.setPixelSize(pixels);
        box = QFontMetricsF(font).height();
        measuredAt = pixels;
        boxPerPixel = box / pixels;
        return box <= limitBox;
    };
    // The size above the one just measured cannot fit when the toolkit keeps
    // this face's metrics as designed: the box just measured is the design's,
    // and not a whole number that rounding could have made, so the next box
    // is the design's too. Knowing that spares loading the face once more.
    auto nextCannotFit = [&](int pixels) {
        if (measuredAt != pixels) return false;
        const qreal design = designPerPixel * pixels;
        const qreal fraction = design - std::floor(design);
        return std::abs(box - design) < 1.0 / 32 && fraction > 0.1 && fraction < 0.9 &&
               designPerPixel * (pixels + 1) > limitBox + 1.0 / 32;
    };
    const int limit = std::max(cellHeight, 1);
    int pixels = std::clamp(static_cast<int>(limitBox / boxPerPixel), 1, limit);
    if (pixels > 1 && !fits(pixels)) {
        do --pixels;
        while (pixels > 1 && !fits(pixels));
    } else {
        while (pixels < limit && !nextCannotFit(pixels) && fits(pixels + 1)) ++pixels;
    }
    font.setPixelSize(pixels);
    return font;
}

}  // namespace tallix
