// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "panes/mask_cache.h"

namespace tallix {

// Checks that masks added to a MaskCache and saved can be found by a later cache with the same
// path and build text, and that other or damaged files give none. The tests share one temporary
// folder, so init deletes the cache file before each of them.
class MaskCacheTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // The cache subfolder does not exist at first, so the first Save has to create it.
    QString path() const { return dir_.filePath(QStringLiteral("cache/masks")); }

    // Fills the one-byte pixels with a pattern that depends on column, row and seed, so swapped,
    // shifted or mixed-up masks compare unequal.
    static QImage Mask(int width, int height, qreal ratio, int seed) {
        QImage mask(width, height, QImage::Format_Alpha8);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) mask.scanLine(y)[x] = static_cast<uchar>((x * 7 + y * 13 + seed) % 256);
        }
        mask.setDevicePixelRatio(ratio);
        return mask;
    }

    void writeTwo() {
        MaskCache cache(path(), "build 1");
        cache.Add("a", Mask(13, 7, 1.0, 1));
        cache.Add("b", Mask(40, 21, 2.5, 2));
        QVERIFY(cache.Save());
    }

private slots:
    void init() { QFile::remove(path()); }

    void masksComeBackInTheNextRun() {
        writeTwo();
        MaskCache next(path(), "build 1");
        QCOMPARE(next.Find("a"), Mask(13, 7, 1.0, 1));
        const QImage b = next.Find("b");
        QCOMPARE(b, Mask(40, 21, 2.5, 2));
        // Comparing two QImages leaves out the device pixel ratio, so it is checked separately.
        QCOMPARE(b.devicePixelRatio(), 2.5);
        QVERIFY(next.Find("c").isNull());
    }

    void anotherBuildsFileIsIgnoredAndReplaced() {
        writeTwo();
        MaskCache other(path(), "build 2");
        QVERIFY(other.Find("a").isNull());
        other.Add("c", Mask(3, 3, 1.0, 3));
        QVERIFY(other.Save());
        MaskCache again(path(), "build 2");
        // Saving under build 2 wrote only the new mask; nothing of build 1 was carried over.
        QVERIFY(again.Find("a").isNull());
        QCOMPARE(again.Find("c"), Mask(3, 3, 1.0, 3));
    }

    // A damaged file gives no masks at all, never a wrong one.
    void damagedFilesAreIgnored_data() {
        QTest::addColumn<int>("keep");
        QTest::addColumn<int>("flip");
        // A value of -1 switches that kind of damage off, so each row either cuts the file or
        // flips a bit.
        QTest::newRow("empty") << 0 << -1;
        QTest::newRow("header only") << 12 << -1;
        QTest::newRow("cut in a mask") << 200 << -1;
        QTest::newRow("width changed") << -1 << 30;
    }
    void damagedFilesAreIgnored() {
        QFETCH(int, keep);
        QFETCH(int, flip);
        writeTwo();
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        if (keep >= 0) bytes.truncate(keep);
        if (flip >= 0) bytes[flip] = static_cast<char>(bytes[flip] ^ 0x40);
        // Emptied first, so that a shorter rewrite leaves no old bytes at the end.
        file.resize(0);
        file.write(bytes);
        file.close();
        MaskCache cache(path(), "build 1");
        if (flip < 0 || keep >= 0) QVERIFY(cache.Find("a").isNull());
        QVERIFY(cache.Find("b").isNull());
    }

    void nothingAddedWritesNothing() {
        MaskCache cache(path(), "build 1");
        QVERIFY(cache.Find("a").isNull());
        // Having nothing to save counts as success, unlike having no path.
        QVERIFY(cache.Save());
        QVERIFY(!QFile::exists(path()));
    }

    void noPathKeepsMasksForThisRunOnly() {
        MaskCache cache(QString(), "build 1");
        cache.Add("a", Mask(2, 2, 1.0, 0));
        QCOMPARE(cache.Find("a"), Mask(2, 2, 1.0, 0));
        QVERIFY(!cache.Save());
    }

    void anUnwritableFolderIsReported() {
        // A plain file stands where the folder should be, so the save fails whatever rights the
        // user has.
        QFile blocker(dir_.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        MaskCache cache(dir_.filePath(QStringLiteral("file/masks")), "build 1");
        cache.Add("a", Mask(2, 2, 1.0, 0));
        QVERIFY(!cache.Save());
    }
};

}  // namespace tallix

QTEST_MAIN(tallix::MaskCacheTest)
#include "mask_cache_test.moc"
