#include "panes/pane_fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QResource>
#include <QStringList>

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
    // A cell height counts the whole line box; find the largest pixel size whose box fits.
    int pixels = cellHeight;
    for (; pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetricsF(font).height() <= cellHeight + 0.5) break;
    }
    font.setPixelSize(pixels);
    return font;
}

}  // namespace tallix
