#include "panes/pane_fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QResource>
#include <QStringList>
#include <algorithm>

// Resource initialisers live at global scope.
static void InitFontResources() { Q_INIT_RESOURCE(tallix_fonts); }

namespace tallix {
namespace {

QString& BundledFamily() {
    static QString family;
    return family;
}

}  // namespace

void RegisterBundledFonts() {
    if (!BundledFamily().isEmpty()) return;
    InitFontResources();
    for (const char* file : {":/fonts/DejaVuSans.ttf", ":/fonts/DejaVuSans-Bold.ttf"}) {
        // The font is stored uncompressed, so this is the resource's own
        // memory: registering and every later face load read it in place
        // rather than copying its megabyte afresh.
        const QByteArray data = QResource(QString::fromLatin1(file)).uncompressedData();
        const int id = QFontDatabase::addApplicationFontFromData(data);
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
    // A cell height counts the whole line box: the size is the largest pixel
    // size whose box fits, or 1. Each size tried loads the typeface at that
    // size, so the search starts where the last measured box height per pixel
    // predicts and walks from there; line boxes never shrink as the size
    // grows, so the walk ends on the same size a full search would.
    static double boxPerPixel = 0;
    auto fits = [&](int pixels) {
        font.setPixelSize(pixels);
        const qreal box = QFontMetricsF(font).height();
        boxPerPixel = box / pixels;
        return box <= cellHeight + 0.5;
    };
    const int limit = std::max(cellHeight, 1);
    if (boxPerPixel == 0 && fits(limit)) return font;
    int pixels = std::clamp(static_cast<int>((cellHeight + 0.5) / boxPerPixel), 1, limit);
    if (pixels > 1 && !fits(pixels)) {
        do --pixels;
        while (pixels > 1 && !fits(pixels));
    } else {
        while (pixels < limit && fits(pixels + 1)) ++pixels;
    }
    font.setPixelSize(pixels);
    return font;
}

}  // namespace tallix
