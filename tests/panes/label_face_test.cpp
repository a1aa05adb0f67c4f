// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "core/function_codes.h"
#include "panes/coverage_mask.h"
#include "panes/key_labels.h"
#include "panes/label_face.h"
#include "panes/status_indicators.h"

namespace tallix {

// Tests how key labels are sized, drawn and coloured. DrawFittedText puts text into a mask from
// BlankMask, one coverage byte per device pixel, and Ink reduces such a mask to the rectangle of
// its non-zero bytes, so position can be tested without stored pictures. DrawMask then paints a
// colour through a mask onto an image, and its result is checked pixel by pixel.
class LabelFaceTest : public QObject {
    Q_OBJECT

    // The covered pixels of a mask, in its device pixels; null when empty.
    static QRect Ink(const QImage& mask) {
        QRect ink;
        for (int y = 0; y < mask.height(); ++y) {
            const uchar* line = mask.constScanLine(y);
            for (int x = 0; x < mask.width(); ++x) {
                // Uniting with a null rectangle gives the other one, so the first covered pixel
                // starts the result and a blank mask returns null. A coverage of 1 already counts,
                // so faint edge pixels widen the rectangle.
                if (line[x] != 0) ink |= QRect(x, y, 1, 1);
            }
        }
        return ink;
    }

private slots:
    // A character the face lacks would be drawn as the empty-box glyph.
    void everyLabelAndIndicatorHasItsGlyphs() {
        for (FunctionCode code = 0; code < kFunctionCodeCount; ++code) {
            const QString text = KeyLabelOf(code).text;
            // Labels are tested in both weights, the indicators below only in bold.
            for (const bool bold : {false, true}) QVERIFY2(HasAllGlyphs(text, bold), qPrintable(text));
        }
        for (const IndicatorGroup& group : kIndicatorGroupTable) {
            for (const int code : group.codes)
                QVERIFY2(HasAllGlyphs(IndicatorText(code), true), qPrintable(IndicatorText(code)));
        }
    }

    void sizeIsTheLargestWhoseLineBoxFitsTheCell() {
        for (const int cell : {1, 2, 9, 10, 11, 14, 19, 22, 40}) {
            for (const bool bold : {false, true}) {
                const LabelFace face = LabelFaceFor(cell, bold);
                QVERIFY(face.pixelSize >= 1);
                // Size 1 is the floor even if its line box is taller than the cell, so only larger
                // sizes have to fit. For a cell of 10 the box may reach 10.5, and the next size up
                // must go beyond that.
                if (face.pixelSize > 1) QVERIFY(LineBox(face) <= cell + 0.5);
                QVERIFY(LineBox(LabelFace{bold, face.pixelSize + 1}) > cell + 0.5);
            }
        }
    }

    // The text lands inside its box at every scale, centred, narrowed when
    // it is too wide, and adds to what the mask holds already.
    void textIsDrawnInsideItsBox_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("scale");
        for (const qreal scale : {1.0, 1.5, 2.0, 3.0}) {
            QTest::newRow(qPrintable(QStringLiteral("STO at %1").arg(scale))) << QStringLiteral("STO") << scale;
            QTest::newRow(qPrintable(QStringLiteral("narrowed at %1").arg(scale)))
                << QStringLiteral("Conversion 2") << scale;
            QTest::newRow(qPrintable(QStringLiteral("symbols at %1").arg(scale)))
                << QStringLiteral("\u02E3\u221Ay") << scale;
        }
    }
    void textIsDrawnInsideItsBox() {
        QFETCH(QString, text);
        QFETCH(qreal, scale);
        const QRectF box(3, 2, 30, 15);
        QImage mask = BlankMask(QSizeF(40, 20), scale);
        DrawFittedText(mask, text, box, LabelFaceFor(19, true));
        const QRect ink = Ink(mask);
        QVERIFY(!ink.isNull());
        // The box in device pixels, rounded: at 1.5 it starts at (5, 3) and measures 45 x 23. One
        // pixel of slack on each side absorbs this rounding and soft glyph edges.
        const QRect device((box.topLeft() * scale).toPoint(), (box.size() * scale).toSize());
        QVERIFY2(
            device.adjusted(-1, -1, 1, 1).contains(ink),
            qPrintable(QStringLiteral("ink %1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
        QVERIFY(std::abs(ink.center().x() - device.center().x()) <= 1 + scale);

        // QImage shares its data until one copy is written to, so this keeps the first pass while
        // the second goes into mask.
        const QImage once = mask;
        DrawFittedText(mask, text, box, LabelFaceFor(19, true));
        bool darker = false;
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x) {
                const int before = once.constScanLine(y)[x];
                const int after = mask.constScanLine(y)[x];
                QVERIFY(after >= before);
                darker = darker || after > before;
            }
        }
        // Solid pixels cannot rise above 255, so the gain shows in partly covered ones. If the
        // second pass replaced the first, the mask would stay the same and this would fail.
        QVERIFY(darker);
    }

    void blankTextLeavesTheMaskEmpty() {
        QImage mask = BlankMask(QSizeF(20, 10), 2);
        DrawFittedText(mask, QStringLiteral("  "), QRectF(0, 0, 20, 10), LabelFaceFor(9, true));
        DrawFittedText(mask, QString(), QRectF(0, 0, 20, 10), LabelFaceFor(9, true));
        QVERIFY(Ink(mask).isNull());
    }

    void maskIsDrawnInTheColour() {
        QImage mask = BlankMask(QSizeF(4, 2), 1);
        mask.scanLine(0)[0] = 255;
        mask.scanLine(0)[1] = 128;
        QImage target(4, 2, QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::white);
        {
            // The painter lives in its own scope so that it has finished before the pixels are
            // read.
            QPainter p(&target);
            DrawMask(p, QPointF(0, 0), mask, QColor(200, 0, 0));
        }
        QCOMPARE(target.pixelColor(0, 0), QColor(200, 0, 0));
        // Coverage 128 of 255 mixes about half of each colour: red is 200 * 128 / 255 + 255 * 127
        // / 255, about 227, and green is 127 from the white alone. The margin of 2 allows for
        // rounding.
        QVERIFY(std::abs(target.pixelColor(1, 0).red() - 228) <= 2);
        QVERIFY(std::abs(target.pixelColor(1, 0).green() - 127) <= 2);
        QCOMPARE(target.pixelColor(2, 0), QColor(Qt::white));

        // Colours taking turns, more of them than are remembered at once.
        for (int round = 0; round < 2; ++round) {
            // Twelve hues 30 degrees apart stay below 360 and are all distinct. The second round
            // asks again for colours that have been pushed out meanwhile, so a stale entry would
            // show up as a wrong hue.
            for (int hue = 0; hue < 12; ++hue) {
                const QColor color = QColor::fromHsv(hue * 30, 255, 200);
                target.fill(Qt::white);
                {
                    QPainter p(&target);
                    DrawMask(p, QPointF(0, 0), mask, color);
                }
                QCOMPARE(target.pixel(0, 0), color.rgb());
            }
        }
    }
};

}  // namespace tallix

QTEST_MAIN(tallix::LabelFaceTest)
#include "label_face_test.moc"
