// SPDX-License-Identifier: GPL-3.0-or-later
// The tape panel driven as a person would: keys typed into the window, lines
// clicked, the panel's buttons, restarts on a real store in a temporary folder.

#include <sqlite3.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "app/calc_frame.h"
#include "app/startup.h"
#include "app/tape_panel.h"
#include "calculator_under_test.h"
#include "core/records.h"
#include "panes/keypads.h"
#include "scripted_boxes.h"

namespace tallix {

// Drives the calculator window with simulated keys and clicks, then checks the tape's list model,
// the values from X() and Y(), and which widget has the keyboard focus. QtTest runs init() and
// cleanup() around each test slot, so a test starts with cleared settings, the tape hidden and the
// focus on the frame. Tests show the panel before they read its lines, because the list is reached
// through a panel that doesn't exist until then. The start() and restart() here wrap those of the
// base class and add the check that the frame got the focus back.
class TapePanelTest : public QObject, public CalculatorUnderTest {
    Q_OBJECT

private:
    CTapePanel* panel() const { return frame()->TapePanel(); }
    // The panel is made when it is first shown.
    bool tapeShown() const { return panel() && panel()->isVisible(); }
    // Dereferences panel() without a check, so the panel must have been made first; tapeShown() is
    // the query that copes with a null panel.
    QAbstractItemModel* lines() const { return panel()->List()->model(); }
    QString line(int row) const { return lines()->index(row, 0).data().toString(); }

    // By default a failed QVERIFY returns only from the function it stands in, so after a failure
    // in this helper the calling test still runs on.
    void start() {
        CalculatorUnderTest::start();
        QVERIFY(frameHasTheKeys());
    }

    void restart() {
        CalculatorUnderTest::restart();
        QVERIFY(frameHasTheKeys());
    }

    // Ctrl+T is a toggle: call this only while the panel is hidden, since a second call would hide
    // it and fail the check.
    void showTape() {
        press(Qt::Key_T, Qt::ControlModifier);
        QVERIFY(panel()->isVisible());
    }

    void clickLine(int row, bool twice = false) {
        QWidget* viewport = panel()->List()->viewport();
        // visualRect() is in viewport coordinates, which is why the click is sent to the viewport
        // and not to the list itself.
        const QPoint at = panel()->List()->visualRect(lines()->index(row, 0)).center();
        if (twice) {
            // A double-click as a mouse delivers it: a click, then the second press.
            QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
            QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
        } else {
            QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        }
    }

    bool frameHasTheKeys() const { return QApplication::focusWidget() == frame(); }

    // isAncestorOf() is false for the widget itself, so focus on the panel is compared separately.
    bool focusInPanel() const {
        const QWidget* focus = QApplication::focusWidget();
        return focus && (focus == panel() || panel()->isAncestorOf(focus));
    }

private slots:
    void initTestCase() { setUpRun(); }

    void init() {
        // Cleared before setUpTest() brings up the calculator, so that no panel state kept by an
        // earlier test is restored; panelFollowsACalculation() counts on a hidden tape.
        QSettings().clear();
        setUpTest();
        QVERIFY(frameHasTheKeys());
    }

    void cleanup() { tearDownTest(); }

    void panelFollowsACalculation() {
        QVERIFY(!tapeShown());
        const int widthBefore = frame()->width();
        const QSize keypadBefore = frame()->CurrentKeypad()->size();
        showTape();
        // The window has to grow to make room: a wider frame with an unchanged keypad shows that
        // the panel took nothing from the keys.
        QVERIFY(frame()->width() > widthBefore);
        QCOMPARE(frame()->CurrentKeypad()->size(), keypadBefore);
        QVERIFY(frameHasTheKeys());

        type("2+3*4=");
        // Operators work from left to right: 2 + 3 gives 5, then 5 × 4 gives 20, not the 14 that
        // precedence would give. The whole chain makes one tape line.
        QCOMPARE(X(), 20.0);
        QCOMPARE(lines()->rowCount(), 1);
        QCOMPARE(line(0), QString("2 + 3 × 4 = 20"));
        type("5+5=");
        QCOMPARE(lines()->rowCount(), 2);
        // The newest line is scrolled into view, and each line is named for a screen reader.
        QVERIFY(panel()->List()->viewport()->rect().intersects(panel()->List()->visualRect(lines()->index(1, 0))));
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(panel()->List());
        QVERIFY(list);
        QCOMPARE(list->child(1)->text(QAccessible::Name), QString("5 + 5 = 10"));

        press(Qt::Key_T, Qt::ControlModifier);
        QVERIFY(!tapeShown());
        QVERIFY(std::abs(frame()->width() - widthBefore) <= 1);
    }

    void panelGoesBelowTheKeypadInATallWindow() {
        showTape();
        frame()->resize(400, 900);
        QTRY_COMPARE(frame()->dockWidgetArea(panel()), Qt::BottomDockWidgetArea);
        CKeyboardWnd* keypad = frame()->CurrentKeypad();
        // The keypad's bottom edge is mapped into frame coordinates, the ones the docked panel's
        // geometry uses. Both checks retry because the layout may settle only after events are
        // processed.
        QTRY_VERIFY(panel()->geometry().top() >= keypad->mapTo(frame(), QPoint(0, keypad->height())).y());
        frame()->resize(900, 400);
        QTRY_COMPARE(frame()->dockWidgetArea(panel()), Qt::RightDockWidgetArea);
    }

    void recallOfAnEarlierLine() {
        showTape();
        type("2+3=");
        type("4*5=");
        clickLine(0);
        QVERIFY(focusInPanel());
        press(Qt::Key_Return);
        // The recall lifts the result of 4 × 5, as RCL would.
        QCOMPARE(X(), 5.0);
        QCOMPARE(Y(), 20.0);
        // Escape gives the keys back to the calculator.
        press(Qt::Key_Escape);
        QVERIFY(frameHasTheKeys());
        type("+1=");
        QCOMPARE(X(), 6.0);
        QCOMPARE(line(2), QString("5 + 1 = 6"));

        // A double-click recalls too, and the recall is one undo step.
        clickLine(1, true);
        QCOMPARE(X(), 20.0);
        press(Qt::Key_Escape);
        // The double-click took X from 6 to 20. Had its two presses recalled twice, a single undo
        // would leave 20 here.
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(X(), 6.0);
    }

    void tabReachesThePanelAndItsKeysWork() {
        showTape();
        type("2+3=");
        // The limit of six makes a broken tab order fail the comparison below instead of looping
        // forever.
        for (int i = 0; i < 6 && !focusInPanel(); ++i) press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(panel()->List()));
        press(Qt::Key_Up);
        press(Qt::Key_Return);
        QCOMPARE(X(), 5.0);
        // X was 5 before the recall too, so only the 5 lifted into Y proves that Return recalled
        // the line.
        QCOMPARE(Y(), 5.0);
        press(Qt::Key_Escape);
        QVERIFY(frameHasTheKeys());
    }

    // Hiding the panel while it has the keys gives them back to the calculator.
    void hidingThePanelFromItGivesTheKeysBack() {
        showTape();
        type("2+3=");
        clickLine(0);
        QVERIFY(focusInPanel());
        press(Qt::Key_T, Qt::ControlModifier);
        QVERIFY(!tapeShown());
        QVERIFY(frameHasTheKeys());
        type("*2=");
        QCOMPARE(X(), 10.0);
    }

    // The zoom scales the calculator beside the tape and leaves the panel as wide as it was.
    void zoomKeepsThePanelsWidth() {
        showTape();
        const int panelWidth = panel()->width();
        const QSize client = frame()->centralWidget()->size();
        press(Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(frame()->Zoom(), 1.25);
        // Scaling by 1.25 can give a fraction of a pixel, hence the tolerance of one; going back
        // to the original zoom must restore the exact size.
        QVERIFY(std::abs(frame()->centralWidget()->width() - client.width() * 1.25) <= 1);
        QVERIFY(std::abs(frame()->centralWidget()->height() - client.height() * 1.25) <= 1);
        QCOMPARE(panel()->width(), panelWidth);
        press(Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(frame()->centralWidget()->size(), client);
        QCOMPARE(panel()->width(), panelWidth);
    }

    void digitsTypedInThePanelStillReachTheCalculator() {
        showTape();
        type("7+1=");
        clickLine(0);
        QVERIFY(focusInPanel());
        type("9");
        QCOMPARE(X(), 9.0);
    }

    void copyTheTapeOrTheSelectedLines() {
        showTape();
        type("2+3=");
        type("4*5=");
        // Takes whichever button is found first, so the accessible name is checked before it is
        // clicked.
        auto* copy = panel()->findChild<QPushButton*>();
        QVERIFY(copy);
        QCOMPARE(copy->accessibleName(), QString("Copy Tape"));
        QTest::mouseClick(copy, Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), QString("2 + 3 = 5\n4 × 5 = 20\n"));
        QVERIFY(frameHasTheKeys());

        // Ctrl+C is the list's while it has the keys, and the calculator's again after Escape.
        clickLine(1);
        press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("4 × 5 = 20\n"));
        press(Qt::Key_Escape);
        press(Qt::Key_C, Qt::ControlModifier);
        // The calculator's own copy gives "20." with its point, which tells it apart from the tape
        // line copied just before.
        QCOMPARE(QApplication::clipboard()->text(), QString("20."));
    }

    // The list's menu opens from the keyboard too (the panel's buttons take no keys).
    void clearTapeFromTheKeyboard() {
        showTape();
        type("2+3=");
        for (int i = 0; i < 6 && !focusInPanel(); ++i) press(Qt::Key_Tab);
        QVERIFY(focusInPanel());
        bool chosen = false;
        // Set up before the key press, so that the menu is driven from the timer even if press()
        // doesn't return while the menu is open.
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [&chosen, poll] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            poll->stop();
            QTest::keyClick(menu->windowHandle(), Qt::Key_Up);  // from the bottom: "Clear Tape"
            chosen = menu->activeAction() && menu->activeAction()->text() == "Clear Tape";
            QTest::keyClick(menu->windowHandle(), Qt::Key_Return);
        });
        poll->start(10);
        // Closes a popup left open after five seconds, so the test fails rather than hangs. With
        // poll as its context, this call is dropped when poll is deleted.
        QTimer::singleShot(5000, poll, [] {
            if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
        });
        press(Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        delete poll;
        QVERIFY(chosen);
        QCOMPARE(lines()->rowCount(), 0);
        QVERIFY(focusInPanel());
        press(Qt::Key_Escape);
        QVERIFY(frameHasTheKeys());
        type("*2=");
        QCOMPARE(X(), 10.0);
    }

    void clearTapeEmptiesItForGood() {
        showTape();
        type("2+3=");
        QPushButton* clear = nullptr;
        for (QPushButton* button : panel()->findChildren<QPushButton*>()) {
            if (button->accessibleName() == "Clear Tape") clear = button;
        }
        QVERIFY(clear);
        QTest::mouseClick(clear, Qt::LeftButton);
        QCOMPARE(lines()->rowCount(), 0);
        QCOMPARE(X(), 5.0);
        // The panel was visible, so it comes back by itself and lines() can be read without
        // showTape().
        restart();
        QCOMPARE(lines()->rowCount(), 0);
    }

    void undoRemovesTheLineAndRedoBringsItBack() {
        showTape();
        type("2+3=");
        QCOMPARE(lines()->rowCount(), 1);
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(lines()->rowCount(), 0);
        press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(lines()->rowCount(), 1);
        QCOMPARE(line(0), QString("2 + 3 = 5"));
    }

    void tapeAndPanelAfterARestart() {
        showTape();
        type("2+3=");
        // 6 ÷ 4 is left with a pending +, which adds no line yet: the count stays 1 until "1="
        // completes 1.5 + 1 = 2.5.
        type("6/4+");
        const int panelWidth = panel()->width();
        restart();
        QVERIFY(panel()->isVisible());
        QVERIFY(std::abs(panel()->width() - panelWidth) <= 2);
        QCOMPARE(lines()->rowCount(), 1);
        // The expression begun before the restart is finished after it.
        type("1=");
        QCOMPARE(line(1), QString("6 ÷ 4 + 1 = 2.5"));
    }

    // Quit closes the window before the program ends and keeps its settings.
    void panelKeptWhenTheWindowClosesBeforeTheEnd() {
        showTape();
        const int panelWidth = panel()->width();
        // Widgets in a closed window report isVisible() as false, so this fails if the panel's
        // state is taken that way again during restart().
        frame()->close();
        restart();
        QVERIFY(tapeShown());
        QVERIFY(std::abs(panel()->width() - panelWidth) <= 2);
    }

    void damagedTapeTableGivesAnEmptyTapeAndAnIntactCalculator() {
        showTape();
        type("42S07");
        type("2+3=");
        // The calculator is ended before the database is opened directly, and started only after
        // the connection is closed.
        end();
        ResetAllRecords();
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(storePath().c_str(), &db), SQLITE_OK);
        // Overwrites just the line column of the tape table. Register 7 and X must therefore
        // survive, while the tape comes up empty.
        QCOMPARE(sqlite3_exec(db, "UPDATE TallixTape SET line = x'ff00' WHERE serial >= 0", nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(db);
        start();
        QCOMPARE(lines()->rowCount(), 0);
        QCOMPARE(X(), 5.0);
        QCOMPARE(g_regs.reg[7], 42.0);
        type("*2=");
        QCOMPARE(X(), 10.0);
        // The new calculation lands in row 0, so the tape takes lines again after the damage.
        QCOMPARE(line(0), QString("5 × 2 = 10"));
    }
};

}  // namespace tallix

// Supplies a main() with a QApplication, which widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tallix::TapePanelTest)
#include "tape_panel_test.moc"
