// F1 as a user presses it: the guide the build made is opened at its
// contents, from the build tree, in whatever the desktop opens files with.

#include <QDesktopServices>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "app/calc_frame.h"
#include "app/startup.h"
#include "engine/records.h"
#include "frontend/help_anchors.h"

namespace tallix {

// Stands in for the desktop's browser.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void f1OpensTheBuiltGuideAtItsContents() {
        QTemporaryDir dir;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.filePath("cache")));
        UrlCatcher browser;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "open");
        StartedCalculator run = StartCalculator((dir.path() + "/tallix.db").toStdString());
        QVERIFY(QTest::qWaitForWindowExposed(run.frame.get()));
        QTest::keyClick(run.frame->windowHandle(), Qt::Key_F1);
        QCOMPARE(browser.opened.size(), 1);
        const QUrl url = browser.opened.first();
        QCOMPARE(url.fragment(), QString::fromUtf8(help_anchor::kContents.data()));
        QFile guide(url.toLocalFile());
        QVERIFY2(guide.open(QIODevice::ReadOnly), qPrintable(url.toLocalFile()));
        QVERIFY(guide.readAll().contains("id=\"Main_Contents\""));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        EndCalculator(std::move(run.frame));
    }
};

}  // namespace tallix

QTEST_MAIN(tallix::HelpTest)
#include "help_test.moc"
