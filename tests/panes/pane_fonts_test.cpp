// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFontMetricsF>
#include <QTest>

#include "panes/pane_fonts.h"

namespace tallix {

class PaneFontsTest : public QObject {
    Q_OBJECT

    // The size a search over every pixel size from the cell height down finds.
    static int LargestFittingSize(QFont font, int cellHeight) {
        for (int pixels = cellHeight; pixels > 1; --pixels) {
            font.setPixelSize(pixels);
            if (QFontMetricsF(font).height() <= cellHeight + 0.5) return pixels;
        }
        return 1;
    }

private slots:
    void bundledTypefaceIsUsed() {
        QCOMPARE(PaneFont(14, true, true).family(), QStringLiteral("DejaVu Sans"));
        QVERIFY(PaneFont(14, true, true).bold());
        QVERIFY(!PaneFont(14, false, true).bold());
    }

    // The search starts from the previous font's proportions, so the heights
    // are asked for out of order, both styles taking turns.
    void sizeIsTheLargestWhoseLineBoxFitsTheCell() {
        const int cells[] = {22, 3, 40, 13, 1, 18, 2, 64, 11, 14, 7, 30, 19, 5};
        for (const bool clearType : {true, false}) {
            for (const int cell : cells) {
                for (const bool bold : {true, false}) {
                    const QFont font = PaneFont(cell, bold, clearType);
                    QCOMPARE(font.pixelSize(), LargestFittingSize(font, cell));
                }
            }
        }
    }
};

}  // namespace tallix

QTEST_MAIN(tallix::PaneFontsTest)
#include "pane_fonts_test.moc"
