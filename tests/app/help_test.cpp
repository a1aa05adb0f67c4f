// SPDX-License-Identifier: GPL-3.0-or-later
// F1 as a user presses it: the guide the build made is opened at its
// contents, from the build tree, in whatever the desktop opens files with;
// where no browser starts, in the program's own viewer, which a keyboard
// and a screen reader work.

#include <QAccessible>
#include <QDesktopServices>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include "calculator_under_test.h"
#include "frontend/help_anchors.h"
#include "widgets/help_viewer.h"

namespace tallix {

// Stands in for the desktop's browser.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

// The viewer's interface as a child of the application's, where a reader finds it.
QAccessibleInterface* FromRoot(QWidget* window) {
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(qApp);
    for (int i = 0; root && i < root->childCount(); ++i) {
        if (root->child(i) && root->child(i)->object() == window) return root->child(i);
    }
    return nullptr;
}

// The links of the guide's text as a reader lists them.
QList<QAccessibleInterface*> Links(QAccessibleInterface* face) {
    QList<QAccessibleInterface*> links;
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        if (!child) continue;
        if (child->role() == QAccessible::Link) links << child;
        links << Links(child);
    }
    return links;
}

QAccessibleInterface* LinkTo(QAccessibleInterface* face, const QString& fragment) {
    for (QAccessibleInterface* link : Links(face)) {
        if (QUrl(link->text(QAccessible::Value)).fragment() == fragment) return link;
    }
    return nullptr;
}

class HelpTest : public QObject, public CalculatorUnderTest {
    Q_OBJECT

    // F1 without a browser to start: the offscreen desktop has none.
    CHelpViewer* openViewer() {
        press(Qt::Key_F1);
        auto* viewer = frame()->findChild<CHelpViewer*>();
        [&] {
            QVERIFY(viewer);
            QVERIFY(QTest::qWaitForWindowActive(viewer));
        }();
        return viewer;
    }

private slots:
    void initTestCase() { setUpRun({.scriptedBoxes = false}); }

    void f1OpensTheBuiltGuideAtItsContents() {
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

    // Each link reads as a link with its text and where it goes, and its
    // press action follows it; Back and Forward are buttons of the window,
    // reached by their mnemonics; Escape and Ctrl+W close it.
    void viewerLinksAndHistoryWorkFromTheKeyboard() {
        start();
        CHelpViewer* viewer = openViewer();
        QVERIFY(viewer);
        QAccessibleInterface* window = FromRoot(viewer);
        QVERIFY2(window, "the viewer is not below the application");
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(viewer->browser());
        QVERIFY(text->textInterface());
        QVERIFY(text->textInterface()->text(0, text->textInterface()->characterCount()).contains("Tallix"));
        const QList<QAccessibleInterface*> links = Links(window);
        QVERIFY(links.size() > 10);
        QHash<QString, QString> targets;
        for (QAccessibleInterface* link : links) {
            const QString name = link->text(QAccessible::Name);
            const QString target = link->text(QAccessible::Value);
            QVERIFY2(!name.isEmpty() && !target.isEmpty(), qPrintable(name + " " + target));
            QVERIFY(link->hyperlinkInterface());
            QCOMPARE(link->hyperlinkInterface()->anchorTarget(), target);
            // Links of one text go to one place.
            QVERIFY2(targets.value(name, target) == target, qPrintable(name));
            targets.insert(name, target);
        }
        QVERIFY(!viewer->backButton()->isEnabled());
        QAccessibleInterface* about = LinkTo(window, "about");
        QVERIFY(about);
        QCOMPARE(about->text(QAccessible::Name), QString("About Tallix"));
        QVERIFY(QUrl(about->text(QAccessible::Value)).isLocalFile());
        about->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(viewer->browser()->source().fragment(), QString("about"));
        QVERIFY(viewer->backButton()->isEnabled());
        QTest::keyClick(viewer->windowHandle(), Qt::Key_B, Qt::AltModifier);
        QTRY_COMPARE(viewer->browser()->source().fragment(), QString("Main_Contents"));
        QVERIFY(viewer->forwardButton()->isEnabled());
        QTest::keyClick(viewer->windowHandle(), Qt::Key_F, Qt::AltModifier);
        QTRY_COMPARE(viewer->browser()->source().fragment(), QString("about"));
        QPointer<CHelpViewer> shown = viewer;
        QTest::keyClick(viewer->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!shown);
        frame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame()));
        shown = openViewer();
        QVERIFY(shown);
        QTest::keySequence(shown->windowHandle(), QKeySequence(Qt::CTRL | Qt::Key_W));
        QTRY_VERIFY(!shown);
        end();
    }

    // Tab goes from link to link in the text, and the link reached is the
    // one a reader finds focused.
    void tabReachesTheLinks() {
        start();
        CHelpViewer* viewer = openViewer();
        QVERIFY(viewer);
        const QList<QAccessibleInterface*> links = Links(FromRoot(viewer));
        QVERIFY(links.size() > 2);
        QCOMPARE(QApplication::focusWidget(), viewer->browser());
        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(viewer->windowHandle(), Qt::Key_Tab);
            QVERIFY2(links[i]->state().focused, qPrintable(links[i]->text(QAccessible::Name)));
            QVERIFY(!links[1 - i]->state().focused);
        }
        QCOMPARE(viewer->browser()->textCursor().selectedText(), links[1]->text(QAccessible::Name));
        viewer->close();
        end();
    }

    // A narrow window draws every picture at most as wide as the text, in
    // its file's proportions, and a wide one at its own size (the file's, or
    // the width the page gives it).
    void picturesFitTheViewersWidth() {
        start();
        CHelpViewer* viewer = openViewer();
        QVERIFY(viewer);
        constexpr int kWideWindow = 1000;
        QFile guide(HelpFile());
        QVERIFY(guide.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(guide.readAll());
        for (const int width : {300, kWideWindow + 400}) {
            viewer->resize(width, 600);
            QTRY_COMPARE(viewer->browser()->width(), width - 12);
            const qreal room = viewer->browser()->viewport()->width();
            QTextDocument* page = viewer->browser()->document();
            int pictures = 0;
            bool narrowed = false;
            for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    if (!it.fragment().charFormat().isImageFormat()) continue;
                    const QTextImageFormat picture = it.fragment().charFormat().toImageFormat();
                    const QUrl file = viewer->browser()->source().resolved(QUrl(picture.name()));
                    const QImage image(file.toLocalFile());
                    QVERIFY2(!image.isNull(), qPrintable(file.toString()));
                    QVERIFY2(picture.width() <= room, qPrintable(picture.name()));
                    QVERIFY(qAbs(picture.height() / picture.width() - qreal(image.height()) / image.width()) < 0.01);
                    narrowed = narrowed || picture.width() < image.width();
                    if (width > kWideWindow) {
                        const QRegularExpression sized("src=\"" + QRegularExpression::escape(picture.name()) +
                                                       "\"[^>]*width=\"(\\d+)\"");
                        const QRegularExpressionMatch given = sized.match(html);
                        const qreal own = given.hasMatch() ? given.captured(1).toDouble() : image.width();
                        QCOMPARE(picture.width(), own);
                    }
                    ++pictures;
                }
            }
            QVERIFY(pictures > 10);
            QVERIFY(narrowed);
        }
        viewer->close();
        end();
    }
};

}  // namespace tallix

QTEST_MAIN(tallix::HelpTest)
#include "help_test.moc"
