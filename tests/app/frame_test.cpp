// The main window driven as a person would: hardware keys, keypad clicks,
// the clipboard, message boxes answered by the test, and restarts on a real
// store in a temporary folder.

#include <cmath>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/calc_frame.h"
#include "app/page_list.h"
#include "app/page_toolbar.h"
#include "app/startup.h"
#include "engine/records.h"
#include "panes/keypads.h"
#include "panes/label_face.h"
#include "panes/main_display.h"
#include "prefs/input_method_dialog.h"
#include "scripted_boxes.h"
#include "temporary_home.h"

namespace tallix {

class FrameTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    StartedCalculator run_;
    ScriptedBoxes boxes_;

    std::filesystem::path storePath() const { return std::filesystem::path(dir_.path().toStdString()) / "tallix.db"; }

    void start() {
        run_ = StartCalculator(storePath());
        run_.frame->setMessageBoxes(&boxes_);
        QVERIFY(QTest::qWaitForWindowExposed(run_.frame.get()));
    }

    void restart() {
        EndCalculator(std::move(run_.frame));
        ResetAllRecords();
        start();
    }

    void type(const QString& text) { QTest::keyClicks(run_.frame.get(), text); }

    void clickKey(FunctionCode code) {
        CKeyboardWnd* keypad = run_.frame->currentKeypad();
        for (int row = 1; row <= keypad->Rows(); ++row) {
            for (int column = 1; column <= keypad->Columns(); ++column) {
                if (keypad->CodeAt(row, column, keypad->ShiftLevelShown()) != code) continue;
                const QPointF centre = QRectF(keypad->KeyRect({row, column})).center() * keypad->Zoom();
                QTest::mouseClick(keypad, Qt::LeftButton, {}, centre.toPoint());
                return;
            }
        }
        QFAIL(qPrintable(QString("no key for code %1").arg(code)));
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        UseTemporaryHome(dir_);
    }

    void init() {
        std::filesystem::remove(storePath());
        ResetAllRecords();
        boxes_.titles.clear();
        boxes_.answer = true;
        start();
    }

    void cleanup() { EndCalculator(std::move(run_.frame)); }

    void firstStartAsksForTheInputMethodAndKeepsTheChoice() {
        QVERIFY(run_.firstStart);
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<CInputMethodDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->inputCombo()->setCurrentIndex(2);
            dialog->accept();
        });
        RunFirstStartDialog(*run_.frame);
        QCOMPARE(CurrentInputMethod(), InputMethod::Rpn);
        restart();
        QVERIFY(!run_.firstStart);
        QVERIFY(HasBit(g_config.config1, config1_field::kRpn));
    }

    void hardwareKeysCompute() {
        type("2+3=");
        QCOMPARE(X(), 5.0);
        type("S47");
        QCOMPARE(g_regs.reg[47], 5.0);
    }

    void upArrowOnGeneralSelectsUser() {
        QTest::keyClick(run_.frame.get(), Qt::Key_Up);
        QCOMPARE(KeyboardPage(), kUserPage);
        QTest::keyClick(run_.frame.get(), Qt::Key_Down);
        QCOMPARE(KeyboardPage(), 0);
    }

    void keypadClickRunsItsCode() {
        clickKey(code::kDigit4);
        clickKey(code::kDigit2);
        QCOMPARE(X(), 42.0);
        clickKey(code::kSqrt);
        QCOMPARE(X(), std::sqrt(42.0));
        clickKey(code::kClear);
        QCOMPARE(X(), 0.0);
    }

    void copyAndPasteGoThroughTheSystemClipboard() {
        type("1.5*3=");
        QTest::keyClick(run_.frame.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("4.5"));
        QApplication::clipboard()->setText("-12.5");
        QTest::keyClick(run_.frame.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(X(), -12.5);
    }

    void cutOfAnErrorChangesNothing() {
        type("1/0=");
        QApplication::clipboard()->setText("kept");
        const double y = Y();
        QTest::keyClick(run_.frame.get(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("kept"));
        QCOMPARE(Y(), y);
    }

    void samePrefixTwiceOpensTheUserRegistersWithThePrefixPending() {
        QString opened;
        QTimer::singleShot(0, [&opened] {
            if (auto* view = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = view->windowTitle();
                view->reject();
            }
        });
        type("SS");
        QCOMPARE(opened, QString("User Registers"));
        QCOMPARE(g_calc.pendingPrefix, code::kStoreTwo);
        QVERIFY(boxes_.titles.isEmpty());
    }

    void cancelledClearAllChangesNothing() {
        type("9S12");
        boxes_.answer = false;
        run_.frame->commands().ExecuteKey(code::kClearAllCA);
        QCOMPARE(boxes_.titles, QStringList{"Clear All"});
        QCOMPARE(g_regs.reg[12], 9.0);
    }

    void restartRestoresWhereTheUserWas() {
        type("12+34");
        QTest::keyClick(run_.frame.get(), Qt::Key_Down);
        QTest::keyClick(run_.frame.get(), Qt::Key_Down);
        type("S");
        const CalcState before = g_calc;
        restart();
        QVERIFY(Entering());
        QCOMPARE(QByteArray(g_calc.entryText.data()), QByteArray("34"));
        QCOMPARE(g_calc.pendingPrefix, before.pendingPrefix);
        QCOMPARE(KeyboardPage(), 2);
        QCOMPARE(g_calc.stackValue, before.stackValue);
        // The end of a run keeps the label masks it drew for the next start.
        QVERIFY(QFileInfo(dir_.filePath("cache/tallix/label-masks")).size() > 0);
        QTest::keyClick(run_.frame.get(), Qt::Key_Left);
        QCOMPARE(ViewMode(), 1);
        restart();
        QCOMPARE(ViewMode(), 1);
        QCOMPARE(run_.frame->currentKeypad(), static_cast<CKeyboardWnd*>(run_.frame->basicKeypad()));
    }

    // With "Quick Switch" the pages are chosen by nine picture buttons at the
    // bottom, sized with the zoom, and the page list is hidden.
    void quickSwitchShowsThePageToolbar() {
        g_config.config3 |= config3_field::kQuickSwitch;
        run_.frame->refreshAfterSettings();
        auto* bar = run_.frame->findChild<CPageToolbar*>();
        QVERIFY(bar);
        QVERIFY(bar->isVisible());
        QVERIFY(!run_.frame->findChild<QComboBox*>()->isVisible());
        const QList<QToolButton*> pages = bar->findChildren<QToolButton*>();
        QCOMPARE(pages.size(), kPageCount);
        QCOMPARE(pages.at(7)->toolTip(), QStringLiteral("Date & Time"));
        QVERIFY(pages.at(0)->isChecked());

        run_.frame->setZoom(2.0);
        QCOMPARE(pages.at(3)->size(), QSize(2 * CPageToolbar::kButtonWidth, 2 * CPageToolbar::kButtonHeight));
        QCOMPARE(bar->height(), 2 * CPageToolbar::kBarHeight);
        QCOMPARE(bar->geometry().bottom(), bar->parentWidget()->height() - 1);
        QCOMPARE(run_.frame->currentKeypad()->geometry().bottom() + 1, bar->y());
        QCOMPARE(bar->width(), bar->parentWidget()->width() + 2);
        const QPixmap picture = pages.at(3)->icon().pixmap(pages.at(3)->iconSize());
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(2 * CPageToolbar::kPictureWidth, 2 * CPageToolbar::kPictureHeight));
        const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y) {
            for (int x = 0; x < image.width() && !ink; ++x) ink = qAlpha(image.pixel(x, y)) > 0;
        }
        QVERIFY(ink);
        run_.frame->setZoom(1.0);

        QTest::mouseClick(pages.at(2), Qt::LeftButton);
        QCOMPARE(KeyboardPage(), 2);
        QVERIFY(pages.at(2)->isChecked());
        QVERIFY(!pages.at(0)->isChecked());
        QTest::keyClick(run_.frame.get(), Qt::Key_Down);
        QVERIFY(pages.at(3)->isChecked());

        QTest::keyClick(run_.frame.get(), Qt::Key_Left);  // the Basic view has no page selector
        QVERIFY(!bar->isVisible());
    }

    // At 100 % the window is the handheld's width, and the menus and the
    // page list still fit the menu bar without an overflow button.
    void menusAndPageListFitTheNarrowestWindow() {
        run_.frame->zoomWindow(1.0);
        QCOMPARE(run_.frame->centralWidget()->width(), 240);
        QMenuBar* bar = run_.frame->menuBar();
        auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(overflow);
        QVERIFY(!overflow->isVisible());
        for (QAction* menu : bar->actions()) QVERIFY2(!bar->actionGeometry(menu).isEmpty(), qPrintable(menu->text()));
        QVERIFY(run_.frame->findChild<QComboBox*>()->isVisible());
    }

    // The page list gives its fixed width as its size, with the height the
    // toolkit gives a list of the same entries.
    void pageListIsAsHighAsAnOrdinaryList() {
        CPageList pages(nullptr);
        QComboBox plain;
        for (int i = 0; i < pages.count(); ++i) plain.addItem(pages.itemText(i));
        QCOMPARE(pages.count(), kPageCount);
        QCOMPARE(pages.sizeHint(), QSize(CPageList::kWidth, plain.sizeHint().height()));
        QCOMPARE(pages.minimumSizeHint(), pages.sizeHint());
        QFont larger = pages.font();
        larger.setPixelSize(3 * QFontMetrics(larger).height());
        pages.setFont(larger);
        plain.setFont(larger);
        QCOMPARE(pages.sizeHint(), QSize(CPageList::kWidth, plain.sizeHint().height()));
    }

    // The zoom commands scale the window with the calculator.
    void zoomCommandsScaleTheWindow() {
        auto command = [this](const QString& text) {
            for (QAction* a : run_.frame->findChildren<QAction*>()) {
                if (a->text() == text) return a;
            }
            return static_cast<QAction*>(nullptr);
        };
        QWidget* client = run_.frame->centralWidget();
        const QSize before = client->size();
        const double zoom = run_.frame->currentKeypad()->Zoom();
        command("Zoom In")->trigger();
        QCOMPARE(run_.frame->currentKeypad()->Zoom(), zoom + 0.25);
        QVERIFY(std::abs(client->width() - before.width() * (zoom + 0.25) / zoom) <= 1);
        QVERIFY(std::abs(client->height() - before.height() * (zoom + 0.25) / zoom) <= 1);
        command("Actual Size")->trigger();
        QCOMPARE(run_.frame->currentKeypad()->Zoom(), 1.0);
        QVERIFY(std::abs(client->width() - before.width() / zoom) <= 1);
        command("Zoom Out")->trigger();  // already the smallest
        QCOMPARE(run_.frame->currentKeypad()->Zoom(), 1.0);
    }

    void everyPagePictureIsInTheTypeface() {
        for (int page = 0; page < kPageCount; ++page) {
            QVERIFY2(HasAllGlyphs(CPageToolbar::PictureText(page), true), qPrintable(CPageToolbar::PictureText(page)));
        }
    }
};

}  // namespace tallix

QTEST_MAIN(tallix::FrameTest)
#include "frame_test.moc"
