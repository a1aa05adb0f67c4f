// SPDX-License-Identifier: GPL-3.0-or-later
// Every keypad in every theme at zoom 1, compared with the committed pictures.
// After an intended change to the drawing, rewrite them with
//   TALLIX_UPDATE_GOLDEN=1 ctest --preset debug -R panes.golden_test
// and review the new pictures before committing them.

#include <QDir>
#include <QTest>
#include <memory>

#include "panes/keypads.h"
#include "ui_fixture.h"

namespace tallix {

// Renders a keypad into an off-screen image and compares it pixel by pixel with a PNG named after
// the keypad kind and theme number. The data function pairs both kinds with the themes 1 to
// kBuiltInThemes; the test body draws one pair, rewrites its picture if asked to, and hands both
// images to Compare. Compare answers with a reason, or with an empty string for a match, and that
// answer becomes the failure message.
class GoldenTest : public QObject {
    Q_OBJECT

    // Glyph edges may differ slightly between rasterisers; shapes and colours may not.
    static constexpr int kChannelTolerance = 48;
    // Share of pixels that may exceed the tolerance. For the 240 x 200 basic keypad, 0.002 of
    // 48000 is 96 pixels, so 96 still pass and 97 fail.
    static constexpr double kDifferingShare = 0.002;

    static QString Compare(const QImage& actual, const QImage& expected) {
        // A missing file loads as a null image; testing that before the size keeps it from being
        // reported as a size mismatch.
        if (expected.isNull()) return QStringLiteral("no golden picture");
        if (expected.size() != actual.size()) return QStringLiteral("size differs");
        qint64 differing = 0;
        for (int y = 0; y < actual.height(); ++y) {
            for (int x = 0; x < actual.width(); ++x) {
                const QColor a = actual.pixelColor(x, y);
                const QColor e = expected.pixelColor(x, y);
                if (std::abs(a.red() - e.red()) > kChannelTolerance ||
                    std::abs(a.green() - e.green()) > kChannelTolerance ||
                    std::abs(a.blue() - e.blue()) > kChannelTolerance) {
                    ++differing;
                }
            }
        }
        const double share = static_cast<double>(differing) / (actual.width() * actual.height());
        return share > kDifferingShare ? QStringLiteral("%1 pixels differ").arg(differing) : QString();
    }

private slots:
    void initTestCase() { testing::ResetFace(); }

    void keypadMatchesItsPicture_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("theme");
        for (const QString& kind : {QStringLiteral("advanced"), QStringLiteral("basic")}) {
            for (int t = 1; t <= kBuiltInThemes; ++t) {
                // The row name is the picture's file name without the extension, so a failing row
                // points to its file.
                QTest::newRow(qPrintable(QStringLiteral("%1-%2").arg(kind).arg(t))) << kind << t;
            }
        }
    }
    void keypadMatchesItsPicture() {
        QFETCH(QString, kind);
        QFETCH(int, theme);
        testing::ResetFace(static_cast<uint16_t>(theme));
        std::unique_ptr<CKeyboardWnd> pad;
        if (kind == QLatin1String("basic")) {
            pad = std::make_unique<CBasicKeypad>(nullptr);
            pad->resize(240, 200);
        } else {
            pad = std::make_unique<CAdvancedKeypad>(nullptr);
            pad->resize(240, 280);
        }
        pad->show();
        QImage actual(pad->size(), QImage::Format_RGB32);
        pad->render(&actual);
        const QString path =
            QDir(QStringLiteral(TALLIX_GOLDEN_DIR)).filePath(QStringLiteral("%1-%2.png").arg(kind).arg(theme));
        // Saving comes before the comparison, so an update run reads back the file it has just
        // written, and a failed write stops the test here.
        if (qEnvironmentVariableIsSet("TALLIX_UPDATE_GOLDEN")) QVERIFY(actual.save(path));
        const QString difference = Compare(actual, QImage(path).convertToFormat(QImage::Format_RGB32));
        QVERIFY2(difference.isEmpty(), qPrintable(path + QStringLiteral(": ") + difference));
    }
};

}  // namespace tallix

QTEST_MAIN(tallix::GoldenTest)
#include "golden_test.moc"
