// F1 as a user presses it: the guide the build made is opened at its
// contents, from the build tree, in whatever the desktop opens files with.

#include <QDesktopServices>
#include <QFile>
#include <QTest>
#include <QUrl>

#include "calculator_under_test.h"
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

class HelpTest : public QObject, public CalculatorUnderTest {
    Q_OBJECT

private slots:
    void f1OpensTheBuiltGuideAtItsContents() {
        useTemporaryHome();
        UrlCatcher browser;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "open");
        start();
        press(Qt::Key_F1);
        QCOMPARE(browser.opened.size(), 1);
        const QUrl url = browser.opened.first();
        QCOMPARE(url.fragment(), QString::fromUtf8(help_anchor::kContents.data()));
        QFile guide(url.toLocalFile());
        QVERIFY2(guide.open(QIODevice::ReadOnly), qPrintable(url.toLocalFile()));
        QVERIFY(guide.readAll().contains("id=\"Main_Contents\""));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        end();
    }
};

}  // namespace tallix

QTEST_MAIN(tallix::HelpTest)
#include "help_test.moc"
