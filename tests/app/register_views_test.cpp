// SPDX-License-Identifier: GPL-3.0-or-later
// The register views driven as a person would: opened from the View menu, a
// display tap or a second prefix key, keys typed to the window and to the
// focused row, keypad keys by their shortcuts, on a real store in a
// temporary folder.

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "app/calc_frame.h"
#include "calculator_under_test.h"
#include "core/records.h"
#include "functions/unit_tags.h"
#include "panes/display_pane.h"
#include "panes/keypads.h"
#include "panes/main_display.h"
#include "scripted_boxes.h"
#include "views/amortization_view.h"
#include "views/cash_flow_view.h"
#include "views/constants_view.h"
#include "views/register_view.h"
#include "views/scroll_view.h"
#include "views/stack_view.h"
#include "views/user_registers_view.h"

namespace tallix {

namespace {

// Opens the modal views that show the calculator's registers, works them by key and mouse, and
// checks them from two sides: the names their rows give a screen reader, and the engine's globals
// g_calc, g_regs and g_config. A view blocks its opener in its own event loop, so inView queues
// the test's body on a timer before it opens the view, and the body runs inside that loop. init()
// starts a calculator for each test and cleanup() ends it, while the scripted message boxes are
// shared by the whole run. The scroll tests at the start need no register view and check the
// arithmetic and the scrolling widget by themselves.
QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// Names run in the order of Rows(), top row first. Rows that were hidden explicitly are left out,
// so the length of the list tells how many rows the view offers: the amortization test counts 5
// before amrt and 10 after it.
QStringList RowNames(const CRegisterView& view) {
    QStringList names;
    for (CDisplayPane* row : view.Rows()) {
        if (!row->isHidden()) names << AccessibleName(row);
    }
    return names;
}

// Keys go where a person's keys go: to the focused widget of the active window.
void TypeToFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    // A failed QVERIFY returns from this helper only. The test is marked as failed, but the caller
    // goes on with its next statement.
    QVERIFY(focus);
    QTest::keyClick(focus, key, modifiers);
}

}  // namespace

class RegisterViewsTest : public QObject, public CalculatorUnderTest {
    Q_OBJECT

private:
    void clickCell(CKeyboardWnd* keypad, Cell cell) {
        // KeyRect is in unzoomed units and the click needs widget pixels. Taking the centre in
        // floating point keeps a half unit until after the scaling: a key starting at 10 and 35
        // wide has its centre at 27.5, which is 55 at zoom 2.
        const QPointF centre = QRectF(keypad->KeyRect(cell)).center() * keypad->Zoom();
        QTest::mouseClick(keypad, Qt::LeftButton, {}, centre.toPoint());
    }

    // Rows and columns count from 1, so the empty Cell returned at the end, with row 0, can mean
    // "not on this page". The first match in reading order wins.
    Cell findKey(CKeyboardWnd* keypad, FunctionCode code, int shiftLevel) {
        for (int row = 1; row <= keypad->Rows(); ++row) {
            for (int column = 1; column <= keypad->Columns(); ++column) {
                if (keypad->CodeAt(row, column, shiftLevel) == code) return {row, column};
            }
        }
        return {};
    }

    // Clicks the key of a code on whichever keyboard page has it, after the
    // shift key when it is a shifted function.
    void clickKey(FunctionCode code) {
        for (int shift = 0; shift <= 1; ++shift) {
            for (int page = 0; page < kPageCount; ++page) {
                frame()->Commands().SelectPage(page);
                CKeyboardWnd* keypad = frame()->CurrentKeypad();
                const Cell cell = findKey(keypad, code, shift);
                if (cell.row == 0) continue;
                if (shift > 0) clickCell(keypad, findKey(keypad, code::kShift, 0));
                QCOMPARE(keypad->ShiftLevelShown(), shift);
                clickCell(keypad, cell);
                return;
            }
        }
        QFAIL(qPrintable(QString("no key for code %1").arg(code)));
    }

    void enter(const QString& number, FunctionCode key) {
        type(number);
        clickKey(key);
    }

    // Menu texts carry an ampersand before their mnemonic letter, so it is removed before
    // comparing. The rest must match exactly, with the three dots. The result is null when no
    // action has that text.
    QAction* viewCommand(const QString& text) {
        for (QAction* a : frame()->menuBar()->findChildren<QAction*>()) {
            if (QString(a->text()).remove('&') == text) return a;
        }
        return nullptr;
    }

    // Runs body on the modal view that opening brings up, then closes the
    // view if the body left it open; a view that never comes is a failure.
    template <class View>
    void inView(const std::function<void()>& open, const std::function<void(View&)>& body) {
        // The timer's lambda holds this and body by reference. That works because open() returns
        // only after the view has closed, so the lambda runs while this call is still on the
        // stack.
        bool ran = false;
        // Queued before open() is called: once the view runs its modal loop, nothing after open()
        // executes until it closes. A zero timer fires on the first turn of that loop.
        QTimer::singleShot(0, this, [&] {
            auto* view = qobject_cast<View*>(QApplication::activeModalWidget());
            // Kept as a plain QWidget, apart from the cast above, so that a modal window of the
            // wrong type is closed too. The QPointer turns null if the window is destroyed while
            // the body runs.
            QPointer<QWidget> guard = QApplication::activeModalWidget();
            // Being modal is not enough. TypeToFocus sends keys to the application's focus widget,
            // which belongs to the active window, so the body waits for the view to become active.
            if (view && QTest::qWaitFor([view] { return QApplication::activeWindow() == view; })) {
                ran = true;
                body(*view);
            }
            if (guard && guard->isVisible()) static_cast<QDialog*>(guard.data())->reject();
        });
        // A view that does not close would hang the test.
        QTimer::singleShot(20000, this, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
        });
        open();
        // ran is set before the body starts, so it tells only that a view of the right type came
        // up and became active. Failures inside the body are reported by the body's own checks.
        QVERIFY2(ran, "the view did not open");
    }

    template <class View>
    void inMenuView(const QString& command, const std::function<void(View&)>& body) {
        QAction* action = viewCommand(command);
        // Triggering a disabled action does nothing, which would show up only as a view that did
        // not open. Checking here names the real cause.
        QVERIFY(action && action->isEnabled());
        inView<View>([action] { action->trigger(); }, body);
    }

private slots:
    void initTestCase() { setUpRun(); }

    void init() {
        setUpTest();
        // The page list takes the first focus and would keep the digits for
        // its own search; the calculator's keys are the frame's.
        frame()->setFocus();
        type("5");
        QCOMPARE(X(), 5.0);
        frame()->Commands().ExecuteKey(code::kClearAllCA);
        boxes_.titles.clear();
    }

    void cleanup() { tearDownTest(); }

    void scrollArithmetic_data() {
        QTest::addColumn<int>("content");
        QTest::addColumn<int>("viewHeight");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("thumb");
        QTest::addColumn<int>("expected");
        // 1000 pixels of rows in a view 210 high, 20 a line: a page of 200, the last position 799.
        const auto row = [](const char* name, int pos, ScrollAction action, int expected, int thumb = 0) {
            // The enum is stored as an int to fit the int column and is cast back in
            // scrollArithmetic(). The last position is 799 rather than 800 because the range ends
            // at 999, the last pixel of the rows: 999 - 200 = 799.
            QTest::newRow(name) << 1000 << 210 << 20 << pos << static_cast<int>(action) << thumb << expected;
        };
        row("line down", 0, ScrollAction::LineDown, 20);
        // 790 + 20 would be 810, past the last position, so the step is cut to 9 pixels.
        row("line down near the end stops at max - page", 790, ScrollAction::LineDown, 799);
        row("line down at the bottom stays", 799, ScrollAction::LineDown, 799);
        row("line up", 100, ScrollAction::LineUp, 80);
        row("line up stops at the top", 10, ScrollAction::LineUp, 0);
        row("line up at the top stays", 0, ScrollAction::LineUp, 0);
        row("page down", 0, ScrollAction::PageDown, 200);
        // 700 + 200 would be 900. The result is the last position, not the last multiple of a
        // page.
        row("page down stops at the last full page", 700, ScrollAction::PageDown, 799);
        row("page down at the bottom stays", 799, ScrollAction::PageDown, 799);
        row("page up", 500, ScrollAction::PageUp, 300);
        row("page up stops at the top", 150, ScrollAction::PageUp, 0);
        row("thumb track", 0, ScrollAction::ThumbTrack, 345, 345);
        row("top", 500, ScrollAction::Top, 0);
        row("bottom", 0, ScrollAction::Bottom, 799);
        // The thumb value of 10 is there to be ignored: only ThumbTrack takes the position from
        // the thumb.
        row("thumb position changes nothing", 420, ScrollAction::ThumbPosition, 420, 10);
        row("end of scroll changes nothing", 420, ScrollAction::EndScroll, 420);
        // Rows that fit into the view do not scroll.
        QTest::newRow("short content") << 100 << 210 << 20 << 0 << static_cast<int>(ScrollAction::LineDown) << 0 << 0;
        // With 100 pixels of rows in a view of 210, the bottom is the same place as the top. The
        // result must be 0 and not a negative position.
        QTest::newRow("short content bottom")
            << 100 << 210 << 20 << 0 << static_cast<int>(ScrollAction::Bottom) << 0 << 0;
        // A page is a whole number of lines: 215 pixels of 24-pixel lines make 192.
        QTest::newRow("page of whole lines")
            << 1000 << 215 << 24 << 0 << static_cast<int>(ScrollAction::PageDown) << 0 << 192;
    }

    void scrollArithmetic() {
        QFETCH(int, content);
        QFETCH(int, viewHeight);
        QFETCH(int, step);
        QFETCH(int, pos);
        QFETCH(int, action);
        QFETCH(int, thumb);
        QFETCH(int, expected);
        // The range depends only on the content, view height and step. The position is passed
        // separately, so each row of the table is independent of the others.
        const ScrollRange range = RangeFor(content, viewHeight, step);
        QCOMPARE(ScrolledPosition(range, pos, static_cast<ScrollAction>(action), thumb), expected);
    }

    void pageIsWholeLines() {
        // Whole lines are counted first and then multiplied back: 210 / 20 gives 10 lines, so 200;
        // 199 / 20 gives 9, so 180; a view lower than one line gives a page of 0.
        QCOMPARE(WholeLinePage(210, 20), 200);
        QCOMPARE(WholeLinePage(199, 20), 180);
        QCOMPARE(WholeLinePage(19, 20), 0);
        const ScrollRange range = RangeFor(1000, 210, 20);
        QCOMPARE(range.max, 999);
        QCOMPARE(LastPosition(range), 799);
        // Showing a row scrolls only as far as needed.
        QCOMPARE(PositionShowing(range, 0, 300, 320, 210), 110);
        // From 400 the row lies above the view, so its top edge is aligned. From 200, in the next
        // line, the view covers 200 to 410 and already holds the row, so nothing moves.
        QCOMPARE(PositionShowing(range, 400, 300, 320, 210), 300);
        QCOMPARE(PositionShowing(range, 200, 300, 320, 210), 200);
    }

    // The scroll bar's own steps are replaced by the view's arithmetic, and the pane follows.
    void scrollViewFollowsItsBar() {
        QWidget host;
        CScrollViewWnd view(&host);
        host.show();
        view.SetLineStep(20);
        view.SetContentHeight(1000);
        view.resize(200, 210);
        QScrollBar* bar = view.ScrollBar();
        // The bar ends at the last reachable position, not at the range's 999, so dragging it to
        // the end shows the last row at the bottom of the view.
        QCOMPARE(bar->maximum(), 799);
        QCOMPARE(bar->pageStep(), 200);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(view.Position(), 20);
        // The pane is a child widget moved upwards under the view, so its y is the negative of the
        // position.
        QCOMPARE(view.Pane()->y(), -20);
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        QCOMPARE(view.Position(), 799);
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(view.Position(), 799);
        QCOMPARE(view.Pane()->y(), -799);
        QCOMPARE(view.Pane()->width(), 200 - CScrollViewWnd::kScrollBarWidth);
        // A taller view keeps the position within its new range.
        view.resize(200, 410);
        // At a height of 410 the page is 400, so the last position drops to 999 - 400 = 599, and
        // the old 799 is pulled back to it.
        QCOMPARE(view.Position(), 599);
    }

    void stackViewRowsFromTheTop_data() {
        QTest::addColumn<int>("depth");
        QTest::newRow("four levels") << 4;
        QTest::newRow("twenty levels") << 20;
    }

    void stackViewRowsFromTheTop() {
        QFETCH(int, depth);
        config1_field::kRpnStackSize.Set(g_config.config1, static_cast<unsigned>(depth));
        SetBit(g_config.config1, config1_field::kRpn, true);
        // RPN is set both in the configuration and in the running mode flags, because nothing here
        // restarts the calculator to carry one into the other.
        SetModeFlag(mode_flag::kRpn, true);
        // Each \r enters a number and lifts the stack. The last one, 4.5, is left without it, so
        // the view opens while X is still being typed.
        type("1\r2\r3\r4.5");
        inMenuView<CStackView>("Stack...", [depth](CStackView& view) {
            QCOMPARE(view.windowTitle(), QString("RPN Stack"));
            QCOMPARE(static_cast<int>(view.Rows().size()), depth);
            const QStringList names = RowNames(view);
            // The highest level comes first, so the four named levels are the last four rows. With
            // 20 levels they start at index 16, and the row at the top is named by its number,
            // "20: 0.".
            QCOMPARE(names.mid(depth - 4), (QStringList{"T: 1.", "Z: 2.", "Y: 3.", "X: 4.5"}));
            if (depth > 4) QCOMPARE(names.first(), QString("%1: 0.").arg(depth));
            // Opened on X, which has the focus.
            CScrollViewWnd* scroll = view.ScrollView();
            QCOMPARE(scroll->Position(), LastPosition(scroll->Range()));
            // Four levels may fit without scrolling, so a position of 0 is accepted for them.
            // Twenty must have scrolled to bring X into sight.
            QVERIFY(depth == 4 || scroll->Position() > 0);
            QCOMPARE(QApplication::focusWidget(), view.Rows().back());
            // The visible part is as high as the row itself, so X is shown whole and not cut off
            // at the lower edge.
            QVERIFY(view.Rows().back()->visibleRegion().boundingRect().height() == view.Rows().back()->height());
            // x<>y from the view's keypad, by its shortcut: the rows show it at once.
            TypeToFocus(Qt::Key_4, Qt::AltModifier);
            QCOMPARE(RowNames(view).mid(depth - 2), (QStringList{"Y: 4.5", "X: 3."}));
            // Up moves to the row above and brings it into sight.
            for (int i = 0; i < depth - 1; ++i) TypeToFocus(Qt::Key_Up);
            // Going from the last row to the first takes depth - 1 presses: 3 for four levels, 19
            // for twenty.
            QCOMPARE(QApplication::focusWidget(), view.Rows().front());
            QCOMPARE(scroll->Position(), 0);
            TypeToFocus(Qt::Key_Escape);
            QVERIFY(!view.isVisible());
        });
        QCOMPARE(g_calc.lastForm, 3);
        // The exchange made inside the view worked on the calculator itself, so closing with
        // Escape does not take it back.
        QCOMPARE(X(), 3.0);
    }

    void userRegistersCompleteAPrefix_data() {
        QTest::addColumn<bool>("hundred");
        QTest::newRow("100 registers") << true;
        QTest::newRow("20 registers") << false;
    }

    // STO pressed twice opens the view; Return on the row of register 15
    // stores there and closes the view.
    void userRegistersCompleteAPrefix() {
        QFETCH(bool, hundred);
        SetBit(g_config.config2, config2_field::kHundredRegisters, hundred);
        type("7S");
        inView<CUserRegistersView>([this] { type("S"); },
                                   [hundred](CUserRegistersView& view) {
                                       QCOMPARE(view.PageCount(), hundred ? 10 : 2);
                                       QCOMPARE(view.PageButton(2)->isEnabled(), hundred);
                                       QCOMPARE(view.Page(), 0);
                                       QVERIFY(view.Rows().front()->IsPressable());
                                       TypeToFocus(Qt::Key_PageUp);
                                       QCOMPARE(view.Page(), 1);
                                       QVERIFY(view.PageButton(1)->isChecked());
                                       // From the top row (19) down to the row of register 15.
                                       for (int i = 0; i < 4; ++i) TypeToFocus(Qt::Key_Down);
                                       QCOMPARE(AccessibleName(QApplication::focusWidget()), QString("5: 0."));
                                       TypeToFocus(Qt::Key_Return);
                                       QVERIFY(!view.isVisible());
                                   });
        QCOMPARE(g_regs.reg[15], 7.0);
        QCOMPARE(g_calc.pendingPrefix, static_cast<int32_t>(kNoFunction));
        QCOMPARE(g_regs.reg[5], 0.0);
        // The page is remembered.
        QCOMPARE(mode_flag::kUserRegPage.Get(g_calc.modeFlags), 1u);
    }

    // A prefix from the view's own keypad is completed by a tap, and the view stays.
    void userRegistersTapAfterTheirOwnPrefix() {
        type("25");
        inMenuView<CUserRegistersView>("User Registers...", [](CUserRegistersView& view) {
            CDisplayPane* row3 = view.Rows()[6];
            QVERIFY(!row3->IsPressable());
            QTest::mouseClick(row3, Qt::LeftButton, {}, row3->rect().center());  // nothing waits: nothing happens
            QCOMPARE(g_calc.pendingPrefix, static_cast<int32_t>(kNoFunction));
            TypeToFocus(Qt::Key_1, Qt::AltModifier);  // STO
            QVERIFY(row3->IsPressable());
            QTest::mouseClick(row3, Qt::LeftButton, {}, row3->rect().center());
            QCOMPARE(g_regs.reg[3], 25.0);
            QVERIFY(view.isVisible());
            QCOMPARE(AccessibleName(row3), QString("3: 25."));
        });
    }

    // Without 100 registers there are two pages, and Up from the top row of page 1 comes round to page 0.
    void userRegisterPagesWrapAround() {
        SetBit(g_config.config2, config2_field::kHundredRegisters, false);
        inMenuView<CUserRegistersView>("User Registers...", [](CUserRegistersView& view) {
            view.PageButton(1)->click();
            QCOMPARE(view.Page(), 1);
            // Choosing a page by its button puts the focus on the top row, register 19, the
            // highest there is without the hundred registers.
            QCOMPARE(QApplication::focusWidget(), view.Rows().front());
            TypeToFocus(Qt::Key_Up);
            QCOMPARE(view.Page(), 0);
            // Going up from 19 passes the end and comes in at the lowest row, register 0. Down
            // from there leads back to page 1.
            QCOMPARE(AccessibleName(QApplication::focusWidget()), QString("0: 0."));
            TypeToFocus(Qt::Key_Down);
            QCOMPARE(view.Page(), 1);
        });
    }

    // Page Up shows the ten registers above, Page Down the ten below, and
    // Page Down from the first page comes round to the last.
    void userRegisterPagesFollowPageUpAndPageDown() {
        inMenuView<CUserRegistersView>("User Registers...", [](CUserRegistersView& view) {
            QCOMPARE(view.Page(), 0);
            TypeToFocus(Qt::Key_PageUp);
            TypeToFocus(Qt::Key_PageUp);
            QCOMPARE(view.Page(), 2);
            TypeToFocus(Qt::Key_PageDown);
            QCOMPARE(view.Page(), 1);
            QVERIFY(view.PageButton(1)->isChecked());
            TypeToFocus(Qt::Key_PageDown);
            TypeToFocus(Qt::Key_PageDown);
            QCOMPARE(view.Page(), 9);
        });
    }

    void constantsRecallAndKeepTheTopRow() {
        SetBit(g_config.config1, config1_field::kRpn, true);
        SetModeFlag(mode_flag::kRpn, true);
        type("5\r");
        inMenuView<CConstantsView>("Constants...", [](CConstantsView& view) {
            QListWidget* list = view.List();
            QCOMPARE(list->count(), 33);
            QCOMPARE(list->item(7)->text(), QString("Speed of light in vacuum, c"));
            QCOMPARE(list->item(32)->text(), QString("Reference intensity, I0"));
            QCOMPARE(QApplication::focusWidget(), list);
            list->verticalScrollBar()->setValue(list->verticalScrollBar()->value() + 3);
            const int top = view.TopRow();
            QVERIFY(top > 0);
            list->setCurrentRow(top);
            for (int i = top; i < 7; ++i) TypeToFocus(Qt::Key_Down);
            QCOMPARE(list->currentRow(), 7);
            TypeToFocus(Qt::Key_Return);
            QVERIFY(!view.isVisible());
        });
        QCOMPARE(X(), 299792458.0);
        QCOMPARE(XTag(), unit_tag::kMPerS);
        QCOMPARE(Y(), 5.0);
        QVERIFY(!Entering());
        const int top = g_calc.lastConstant;
        QVERIFY(top > 0);
        inMenuView<CConstantsView>("Constants...", [top](CConstantsView& view) { QCOMPARE(view.TopRow(), top); });
        QCOMPARE(X(), 299792458.0);
        QCOMPARE(frame()->Display()->XText(), QString("m/s 299,792,458."));
    }

    // The label of N depends on the payments per year: 12 gives months, 1 gives years, and 4
    // stands for a value that has no word of its own and keeps the plain N.
    void tvmRowsFollowPaymentsPerYear_data() {
        QTest::addColumn<QString>("perYear");
        QTest::addColumn<QString>("nLabel");
        QTest::newRow("monthly") << "12"
                                 << "months";
        QTest::newRow("yearly") << "1"
                                << "years";
        QTest::newRow("quarterly") << "4"
                                   << "N";
    }

    void tvmRowsFollowPaymentsPerYear() {
        QFETCH(QString, perYear);
        QFETCH(QString, nLabel);
        enter(perYear, code::kPYR);
        enter("360", code::kN);
        enter("6.5", code::kIYR);
        enter("200000", code::kPV);
        enter("0", code::kFV);
        inMenuView<CRegisterView>("TVM...", [nLabel, perYear](CRegisterView& view) {
            QCOMPARE(view.windowTitle(), QString("TVM"));
            // PMT was neither entered nor solved for, so it shows 0 beside the values typed in.
            QCOMPARE(RowNames(view), (QStringList{"P/YR " + perYear + ".", nLabel + " 360.", "I/YR 6.5", "PV 200,000.",
                                                  "PMT 0.", "FV 0."}));
        });
        QCOMPARE(g_calc.lastForm, 6);
    }

    void statisticalRows() {
        for (const char* x : {"2", "4", "9"}) enter(x, code::kSigmaPlus);
        inMenuView<CRegisterView>("Statistical...", [](CRegisterView& view) {
            QCOMPARE(view.windowTitle(), QString("Statistical Registers"));
            QCOMPARE(RowNames(view),
                     (QStringList{"n 3.", "sum x 15.", "sum x² 101.", "sum y 0.", "sum y² 0.", "sum xy 0."}));
        });
    }

    // Start, End and the results show only once an amortization has left Int, Prin and Bal.
    void amortizationRowsAfterAmrt() {
        enter("12", code::kPYR);
        enter("360", code::kN);
        enter("6", code::kIYR);
        enter("100000", code::kPV);
        enter("0", code::kFV);
        // The payment has to be solved before amrt, which splits it into interest and principal.
        clickKey(code::kPMT);
        inMenuView<CAmortizationView>("Amortization...", [](CAmortizationView& view) {
            for (CDisplayPane* row : view.ResultRows()) QVERIFY(row->isHidden());
            QCOMPARE(RowNames(view).size(), 5);
            TypeToFocus(Qt::Key_1, Qt::AltModifier);  // amrt
            for (CDisplayPane* row : view.ResultRows()) QVERIFY(row->isVisible());
            const QStringList names = RowNames(view);
            QCOMPARE(names.size(), 10);
            QCOMPARE(names.mid(5, 2), (QStringList{"Start 1.", "End 1."}));
            // The first month's interest is 100,000 x 6% / 12 = 500, negative because it is paid
            // out. Only the beginnings are compared here and below, so the test does not depend on
            // the decimals shown.
            QVERIFY(names[7].startsWith("Int -500."));
            QVERIFY(names[8].startsWith("Prin -"));
            QVERIFY(names[9].startsWith("Bal 99,"));
            // Down reaches the rows shown now.
            for (int i = 0; i < 9; ++i) TypeToFocus(Qt::Key_Down);
            // Nine presses lead from the first of the ten rows to the last, so the rows that
            // appeared while the view was open have joined the focus order.
            QCOMPARE(QApplication::focusWidget(), view.ResultRows().back());
            TypeToFocus(Qt::Key_3, Qt::AltModifier);  // anxt
            QCOMPARE(AccessibleName(view.ResultRows()[0]), QString("Start 2."));
        });
        // amrt from the main keypad shows them too.
        clickKey(code::kAmrt);
        inMenuView<CAmortizationView>("Amortization...", [](CAmortizationView& view) {
            for (CDisplayPane* row : view.ResultRows()) QVERIFY(row->isVisible());
        });
    }

    void cashFlowViewListsTheFlows() {
        QAction* command = viewCommand("Cash Flow...");
        // Triggered directly and not through inMenuView, because with no flows a message box comes
        // instead of a view, and the scripted box returns at once.
        command->trigger();
        QCOMPARE(boxes_.titles, QStringList{"No Cash Flow Entries"});
        QVERIFY(!QApplication::activeModalWidget());
        // A view that was refused is not remembered as the last form.
        QCOMPARE(g_calc.lastForm, 0);
        enter("1500", code::kCFj);
        inMenuView<CCashFlowView>("Cash Flow...", [](CCashFlowView& view) {
            QCOMPARE(view.windowTitle(), QString("Cash Flow Entries"));
            QCOMPARE(RowNames(view), QStringList{"CFj 0 1,500."});
        });
        enter("200", code::kCFj);
        // Nj applies to the flow entered just before it, so 200 gets the count 3. Flows that occur
        // once show no count.
        enter("3", code::kNj);
        enter("50", code::kCFj);
        inMenuView<CCashFlowView>("Cash Flow...", [](CCashFlowView& view) {
            QCOMPARE(RowNames(view), (QStringList{"CFj 0 1,500.", "CFj 1 x3 200.", "CFj 2 50."}));
        });
        QCOMPARE(g_calc.lastForm, 8);
    }

    // A tap on the display opens the form of its third; the Action key reopens the last one.
    void displayTapAndOpenLastForm() {
        config3_field::kTapLeft.Set(g_config.config3, 9);
        config4_field::kActionKey.Set(g_config.config4, 4);
        CMainDisplay* display = frame()->Display();
        inView<CRegisterView>(
            [display] { QTest::mouseClick(display, Qt::LeftButton, {}, QPoint(4, display->height() / 2)); },
            [](CRegisterView& view) { QCOMPARE(view.windowTitle(), QString("Statistical Registers")); });
        QCOMPARE(g_calc.lastForm, 9);
        inView<CRegisterView>(
            [this] { QTest::keyClick(frame()->windowHandle(), Qt::Key_Return); },
            [](CRegisterView& view) { QCOMPARE(view.windowTitle(), QString("Statistical Registers")); });
    }

    // The rows scale with the main window's zoom and stretch with the dialog.
    void viewsFollowTheZoom() {
        frame()->SetZoom(2.0);
        inMenuView<CRegisterView>("TVM...", [](CRegisterView& view) {
            CDisplayPane* row = view.Rows().front();
            QCOMPARE(row->height(), 2 * row->RowHeight());
            QCOMPARE(view.width(), 2 * CRegisterView::kLogicalWidth);
            view.resize(view.width() + 100, view.height());
            QVERIFY(std::abs(row->width() - (view.width() - 8)) <= 2);
        });
    }
};

}  // namespace tallix

QTEST_MAIN(tallix::RegisterViewsTest)
#include "register_views_test.moc"
