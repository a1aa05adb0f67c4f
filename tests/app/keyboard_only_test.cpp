// SPDX-License-Identifier: GPL-3.0-or-later
// Every form used with the keyboard alone, as a person without a mouse
// does: opened from the menus by their mnemonics, walked with Tab, answered
// with Return, Escape and F1, and the Customize Keyboard palettes worked
// with the arrows and Space. Keys go to the window or to the focus widget.

#include <functional>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "app/calc_frame.h"
#include "calculator_under_test.h"
#include "core/code_rewrite.h"
#include "core/records.h"
#include "layouts/keyboard_layouts.h"
#include "panes/key_labels.h"
#include "panes/keypads.h"
#include "prefs/customize_keyboard_dialog.h"
#include "prefs/input_method_dialog.h"
#include "scripted_boxes.h"

namespace tallix {

namespace {

// The KeyboardPage() value at which the form test stops pressing Down. The number has to keep
// matching that page: the loop leaves off at no other value.
constexpr int kDateTimePage = 7;

// Where the guide would have been opened.
class HelpRecorder : public QObject {
    Q_OBJECT
public slots:
    // Keeps the fragment alone, so a test compares the section asked for and not the path of the
    // guide. The slot is registered by its name in initTestCase, so renaming it needs a change
    // there too.
    void open(const QUrl& url) { anchors << url.fragment(); }

public:
    QStringList anchors;
};

// The focus widget is looked up anew for each key, so a key sent after Tab goes to the control Tab
// reached. A failed check leaves this helper only: the test is marked failed, but its caller runs
// on.
void Type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
}

QWidget* Focus() { return QApplication::focusWidget(); }

// The accessible child of a keypad's key; the page rows come first.
QAccessibleInterface* KeyInterface(CKeyboardWnd* pad, Cell cell) {
    QAccessibleInterface* keypad = QAccessible::queryAccessibleInterface(pad);
    const std::vector<Cell> cells = pad->KeyCells();
    // A key's position in KeyCells() is taken as its child index, so the two orders have to agree.
    // A cell the keypad lacks, or a keypad without an interface, gives null.
    const auto it = std::find(cells.begin(), cells.end(), cell);
    return keypad && it != cells.end() ? keypad->child(static_cast<int>(it - cells.begin())) : nullptr;
}

// One key's picture in a grab of its keypad.
QImage KeyPicture(CKeyboardWnd* pad, const QImage& grab, Cell cell) {
    const QRect r = pad->KeyRect(cell);
    // KeyRect is in units before zoom, the grab in device pixels, so both factors apply. With a
    // zoom of 1.5 and a pixel ratio of 2, a key at x = 10 starts at pixel 30. Rounding outward
    // keeps the key's partly covered edge pixels.
    const qreal scale = pad->Zoom() * grab.devicePixelRatio();
    return grab.copy(QRectF(QPointF(r.topLeft()) * scale, QSizeF(r.size()) * scale).toAlignedRect());
}

}  // namespace

// What a test does inside a form is handed over before the form is opened, since the opening call
// comes back only when the form has closed. Each response must therefore close its form itself,
// and modal_.answered() is read straight after the opening. Values a response finds are passed out
// through locals captured by reference, which outlive it for the same reason.
class KeyboardOnlyTest : public QObject, public CalculatorUnderTest {
    Q_OBJECT

private:
    // One recorder serves the whole run, as the handler is registered once; init() empties its
    // list so that no row sees the anchors of another.
    HelpRecorder help_;

    // T picks the dialog the response waits for; QDialog takes any form. Call it before the step
    // that opens the dialog.
    template <typename T>
    void answer(std::function<void(T*)> respond) {
        modal_.expect<T>(std::move(respond));
    }

    // The response has to end with a key that closes the dialog, or the check here fails. That
    // failure returns from this helper and not from the test that called it.
    void openKeyboardDialog(std::function<void(CCustomizeKeyboardDialog*)> respond) {
        answer<CCustomizeKeyboardDialog>(std::move(respond));
        chooseFromMenu(Qt::Key_O, Qt::Key_K);
        QVERIFY2(modal_.answered(), "Customize Keyboard did not open or stayed open");
    }

private slots:
    void initTestCase() {
        setUpRun({.dialogWatchMs = 5000});
        // From here on every file URL given to QDesktopServices goes to help_, so F1 starts no
        // browser. The registration holds for the process, not for one test.
        QDesktopServices::setUrlHandler("file", &help_, "open");
    }

    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("file"); }

    // Runs before each data row as well as each test. LastChoices() outlives the dialog, so
    // without the reset a row would start from the choices the row before it left.
    void init() {
        CCustomizeKeyboardDialog::LastChoices() = {};
        help_.anchors.clear();
        setUpTest();
    }

    void cleanup() { tearDownTest(); }

    // ---- every form ------------------------------------------------------------

    // Each form, opened as a keyboard user opens it: Tab walks a closed
    // round of visible, named controls (Shift+Tab walks it back), no two
    // mnemonics clash, F1 opens the guide at the form's section, Escape
    // closes it and typing goes on in the calculator; opened again, Return
    // confirms it.
    void everyFormWorksFromTheKeyboard_data() {
        QTest::addColumn<int>("menu");  // 0: the Date & Time page's key named by item
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("anchor");
        QTest::newRow("Stack") << int(Qt::Key_V) << int(Qt::Key_S) << "rpnstack";
        QTest::newRow("User Registers") << int(Qt::Key_V) << int(Qt::Key_U) << "userregisters";
        QTest::newRow("Constants") << int(Qt::Key_V) << int(Qt::Key_C) << "constants";
        QTest::newRow("TVM") << int(Qt::Key_V) << int(Qt::Key_T) << "tvm";
        QTest::newRow("Amortization") << int(Qt::Key_V) << int(Qt::Key_M) << "amortization";
        QTest::newRow("Cash Flow") << int(Qt::Key_V) << int(Qt::Key_F) << "cashflow";
        QTest::newRow("Statistical") << int(Qt::Key_V) << int(Qt::Key_I) << "statistical";
        QTest::newRow("Preferences") << int(Qt::Key_O) << int(Qt::Key_P) << "prefs";
        QTest::newRow("Customize Keyboard") << int(Qt::Key_O) << int(Qt::Key_K) << "keyboard";
        QTest::newRow("About") << int(Qt::Key_H) << int(Qt::Key_A) << "about";
        // With menu 0 the item is no mnemonic but the function code looked for on the keypad page.
        QTest::newRow("Enter Date") << 0 << int(code::kDate) << "date";
        QTest::newRow("Enter Time") << 0 << int(code::kTime) << "time";
        // A negative menu calls the first start dialog directly, and the item is not used.
        QTest::newRow("Input Method") << -1 << 0 << "inputmethods";
    }

    void everyFormWorksFromTheKeyboard() {
        QFETCH(int, menu);
        QFETCH(int, item);
        QFETCH(QString, anchor);
        // The Cash Flow view lists the flows stored; without one it only says so.
        if (anchor == "cashflow") frame()->Commands().KeypadKey(code::kCFj);
        // Used twice, once for the Escape round and once for Return. Every branch returns void,
        // which the bare return inside QFAIL requires; a failure there leaves the lambda only.
        const auto open = [&] {
            if (menu > 0) return chooseFromMenu(menu, item);
            if (menu < 0) return RunFirstStartDialog(*frame());
            while (KeyboardPage() != kDateTimePage) press(Qt::Key_Down);
            CKeyboardWnd* keypad = frame()->CurrentKeypad();
            for (const Cell cell : keypad->KeyCells()) {
                if (keypad->CodeAt(cell.row, cell.column, 0) != item) continue;
                // The centre is taken in floating point before scaling, because the integer centre
                // of a QRect is rounded. For a key 5 wide at 0 and a zoom of 3 this gives 7.5,
                // where the rounded centre would give 6.
                const QPointF centre = QRectF(keypad->KeyRect(cell)).center() * keypad->Zoom();
                return QTest::mouseClick(keypad, Qt::LeftButton, {}, centre.toPoint());
            }
            QFAIL("no such key on the Date & Time page");
        };
        // Neither Rejected (0) nor Accepted (1), so a response that never reached its end cannot
        // pass for either.
        int result = -1;
        answer<QDialog>([&](QDialog* dialog) {
            QWidget* first = Focus();
            QVERIFY2(first && dialog->isAncestorOf(first), "the form opens without the keyboard focus");
            QList<QWidget*> round;
            // Notes each stop until Tab returns to the first: with stops A, B, C the third Tab
            // lands on A and ends the loop. The limit of 40 ends a walk that circles without ever
            // meeting the first stop, which the check below then reports.
            for (QWidget* stop = first; round.size() < 40;) {
                round << stop;
                QAccessibleInterface* named = QAccessible::queryAccessibleInterface(stop);
                const QString what = QString(stop->metaObject()->className());
                QVERIFY2(stop->isVisible() && stop->isEnabled() && dialog->isAncestorOf(stop), qPrintable(what));
                QVERIFY2(named && !named->text(QAccessible::Name).isEmpty(), qPrintable(what + " has no name"));
                Type(Qt::Key_Tab);
                stop = Focus();
                if (stop == first) break;
            }
            QVERIFY2(Focus() == first, "Tab does not come back round");
            // The walk starts from the first stop, so Shift+Tab must reach the last one first: C,
            // B, A for the round A, B, C. It ends where it began. The index is signed so that it
            // can pass below zero.
            for (qsizetype i = round.size() - 1; i >= 0; --i) {
                Type(Qt::Key_Backtab, Qt::ShiftModifier);
                QCOMPARE(Focus(), round[i]);
            }
            QStringList mnemonics;
            for (QWidget* w : dialog->findChildren<QWidget*>()) {
                // Controls on a tab page not shown are left out, so two pages may use the same
                // letter.
                if (!w->isVisible()) continue;
                QStringList texts;
                if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
                // A label's mnemonic acts only through its buddy, so labels without one cannot
                // clash.
                if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy()) texts << label->text();
                if (auto* tabs = qobject_cast<QTabBar*>(w)) {
                    for (int t = 0; t < tabs->count(); ++t) texts << tabs->tabText(t);
                }
                for (const QString& text : texts) {
                    // Turns "&Name" into Alt+N. A text without a mnemonic, or with only a doubled
                    // ampersand, gives an empty sequence and is skipped.
                    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
                    if (mnemonic.isEmpty()) continue;
                    QVERIFY2(!mnemonics.contains(mnemonic.toString()),
                             qPrintable("two controls take " + mnemonic.toString()));
                    mnemonics << mnemonic.toString();
                }
            }
            // F1 must leave the form open, since the Escape after it is what has to produce the
            // Rejected result.
            Type(Qt::Key_F1);
            Type(Qt::Key_Escape);
            result = dialog->result();
        });
        open();
        QVERIFY2(modal_.answered(), "the form did not open or stayed open");
        QCOMPARE(result, int(QDialog::Rejected));
        // Comparing the whole list also catches a guide opened twice or not at all.
        QCOMPARE(help_.anchors, QStringList{anchor});
        // The window system hands activation back some time after the form closes, and the keys
        // typed next need the calculator active.
        QVERIFY(QTest::qWaitForWindowActive(frame()));
        type("7*6=");
        QCOMPARE(X(), 42.0);

        // Return is pressed with the focus where the form puts it on opening, with no Tab before
        // it.
        answer<QDialog>([&](QDialog* dialog) {
            Type(Qt::Key_Return);
            result = dialog->result();
        });
        open();
        QVERIFY2(modal_.answered(), "Return left the form open");
        QCOMPARE(result, int(QDialog::Accepted));
    }

    // ---- Customize Keyboard's palettes -------------------------------------------

    // A user key marked and given a function with the arrows and Space or
    // Return alone, then OK: the "User" page runs the function.
    void userKeyAssignedByKeyboardOnly_data() {
        QTest::addColumn<int>("pressing");
        QTest::addColumn<bool>("shifted");
        QTest::addColumn<int>("source");
        QTest::addColumn<QList<int>>("userMoves");
        QTest::addColumn<QPoint>("userCell");  // (column, row)
        QTest::addColumn<QList<int>>("sourceMoves");
        QTest::addColumn<QPoint>("sourceCell");
        // From row 1, column 1, Down gives (2, 1), End (2, 6) and Left (2, 5), written as
        // QPoint(5, 2) because x is the column. On the source side two Rights give row 1, column
        // 3.
        QTest::newRow("Space, plain layer, from Scientific")
            << int(Qt::Key_Space) << false << 2 << QList<int>{Qt::Key_Down, Qt::Key_End, Qt::Key_Left} << QPoint(5, 2)
            << QList<int>{Qt::Key_Right, Qt::Key_Right} << QPoint(3, 1);
        QTest::newRow("Return, shifted layer, from Financial")
            << int(Qt::Key_Return) << true << 1 << QList<int>{Qt::Key_Right} << QPoint(2, 1)
            << QList<int>{Qt::Key_Down, Qt::Key_End} << QPoint(6, 2);
    }

    void userKeyAssignedByKeyboardOnly() {
        QFETCH(int, pressing);
        QFETCH(bool, shifted);
        QFETCH(int, source);
        QFETCH(QList<int>, userMoves);
        QFETCH(QPoint, userCell);
        QFETCH(QList<int>, sourceMoves);
        QFETCH(QPoint, sourceCell);
        const Cell user{userCell.y(), userCell.x()};
        const Cell from{sourceCell.y(), sourceCell.x()};
        // Cells count from 1, the stored array from 0, row by row, with the shifted layer after
        // the plain one. With six columns, row 2, column 5 is (2 - 1) * 6 + 5 - 1 = 10; shifted,
        // kPageKeys is added.
        const size_t index =
            static_cast<size_t>((user.row - 1) * kAdvancedColumns + user.column - 1) + (shifted ? kPageKeys : 0);
        FunctionCode assigned = kNoFunction;
        openKeyboardDialog([&](CCustomizeKeyboardDialog* dialog) {
            CKeyPalette* userKeys = dialog->UserKeys();
            CKeyPalette* sourceKeys = dialog->SourceKeys();
            if (shifted) {
                // The layer is switched before the palette is worked, so that the mark and the
                // function go to the layer read back below.
                Type(Qt::Key_S, Qt::AltModifier);
                QTRY_VERIFY(dialog->UserShiftedBox()->isChecked());
            }
            Type(Qt::Key_U, Qt::AltModifier);
            // The cast gives both sides of QCOMPARE the same pointer type, which its template
            // needs.
            QCOMPARE(Focus(), static_cast<QWidget*>(userKeys));
            QCOMPARE(userKeys->FocusCell(), (Cell{1, 1}));
            QAccessibleInterface* pad = QAccessible::queryAccessibleInterface(userKeys);
            QCOMPARE(pad->focusChild(), KeyInterface(userKeys, {1, 1}));
            QVERIFY(pad->focusChild()->state().focused);
            QCOMPARE(pad->focusChild()->text(QAccessible::Name), QString("no function, row 1, column 1"));

            for (const int key : userMoves) Type(key);
            QCOMPARE(userKeys->FocusCell(), user);
            QCOMPARE(pad->focusChild(), KeyInterface(userKeys, user));
            QVERIFY(pad->focusChild()->state().focused);
            QVERIFY(!KeyInterface(userKeys, {1, 1})->state().focused);
            // The first half of an assignment: this press marks the user key, and the same press
            // on a source key later gives the marked key its function.
            Type(pressing);
            QVERIFY(userKeys->IsMarked(user));
            QVERIFY(KeyInterface(userKeys, user)->state().checked);
            QCOMPARE(userKeys->RawCodeAt(user.row, user.column, shifted), kNoFunction);  // a mark only

            Type(Qt::Key_A, Qt::AltModifier);
            QCOMPARE(Focus(), static_cast<QWidget*>(dialog->SourceList()));
            // Home makes the number of Downs count from the top of the list, whatever entry was
            // selected before; a source of 2 is the third entry.
            Type(Qt::Key_Home);
            for (int i = 0; i < source; ++i) Type(Qt::Key_Down);
            Type(Qt::Key_Tab);
            QCOMPARE(Focus(), static_cast<QWidget*>(dialog->SourceShiftedBox()));
            Type(Qt::Key_Tab);
            QCOMPARE(Focus(), static_cast<QWidget*>(sourceKeys));
            for (const int key : sourceMoves) Type(key);
            QCOMPARE(sourceKeys->FocusCell(), from);
            // Read before the press, from the layer the source palette is showing, as the value
            // that the user key must hold afterwards.
            assigned = sourceKeys->CodeAt(from.row, from.column, sourceKeys->ShiftLevelShown());
            // The user key was empty until now, so an empty source key would let the comparison
            // after the press succeed with nothing assigned.
            QVERIFY(assigned != kNoFunction);
            QCOMPARE(KeyInterface(sourceKeys, from)->text(QAccessible::Name), SpokenName(assigned));
            Type(pressing);
            QCOMPARE(userKeys->RawCodeAt(user.row, user.column, shifted), assigned);
            QCOMPARE(KeyInterface(userKeys, user)->text(QAccessible::Name), SpokenName(assigned));

            // On to OK, and Return there.
            for (int i = 0; i < 6 && QAccessible::queryAccessibleInterface(Focus())->text(QAccessible::Name) != "OK";
                 ++i) {
                // The limit of six Tabs keeps the loop from running on when no control named OK is
                // reached.
                Type(Qt::Key_Tab);
            }
            QVERIFY(qobject_cast<QPushButton*>(Focus()));
            Type(Qt::Key_Return);
        });
        QCOMPARE(g_userKeys.keys[index], assigned);
        // Up from "General" wraps round to "User".
        press(Qt::Key_Up);
        QCOMPARE(KeyboardPage(), kUserPage);
        CKeyboardWnd* keypad = frame()->CurrentKeypad();
        // The user key stores the code as assigned, while the keypad gives its translated form, so
        // the expected value is translated as well.
        QCOMPARE(keypad->CodeAt(user.row, user.column, shifted ? 1 : 0), TranslateKeypadCode(assigned));
        if (!shifted) QCOMPARE(KeyInterface(keypad, user)->text(QAccessible::Name), SpokenName(assigned));
    }

    // The focus key moves within the grid and stops at its edges; it is
    // drawn only while the palette has the focus, and a click while it has
    // the focus moves it to the key clicked.
    void focusKeyMovesWithinThePaletteAndIsDrawn() {
        openKeyboardDialog([](CCustomizeKeyboardDialog* dialog) {
            CKeyPalette* keys = dialog->SourceKeys();
            Type(Qt::Key_A, Qt::AltModifier);
            Type(Qt::Key_Tab);
            Type(Qt::Key_Tab);
            QCOMPARE(Focus(), static_cast<QWidget*>(keys));
            const QImage onFirst = keys->grab().toImage();
            struct Step {
                int key;
                Qt::KeyboardModifiers modifiers;
                Cell after;
            };
            // Each step starts from the cell the one before it reached, so their order matters.
            // The grid is 2 rows by 6 columns: End and Home stay in the row, with Ctrl they go to
            // the last and first key. The final step must stop on (1, 2), which the pictures below
            // rely on.
            const Step steps[] = {
                {Qt::Key_Left, {}, {1, 1}},  {Qt::Key_Up, {}, {1, 1}},   {Qt::Key_End, Qt::ControlModifier, {2, 6}},
                {Qt::Key_Right, {}, {2, 6}}, {Qt::Key_Down, {}, {2, 6}}, {Qt::Key_Home, {}, {2, 1}},
                {Qt::Key_Up, {}, {1, 1}},    {Qt::Key_End, {}, {1, 6}},  {Qt::Key_Home, Qt::ControlModifier, {1, 1}},
                {Qt::Key_Right, {}, {1, 2}},
            };
            for (const Step& step : steps) {
                Type(step.key, step.modifiers);
                QCOMPARE(keys->FocusCell(), step.after);
            }
            const QImage onSecond = keys->grab().toImage();
            // Key (1, 1) has lost the focus mark and (1, 2) gained it, so both differ between the
            // grabs. Key (2, 4) had the focus in neither and must be the same, which shows that
            // the change is confined to the focus key.
            QVERIFY(KeyPicture(keys, onFirst, {1, 1}) != KeyPicture(keys, onSecond, {1, 1}));
            QVERIFY(KeyPicture(keys, onFirst, {1, 2}) != KeyPicture(keys, onSecond, {1, 2}));
            QCOMPARE(KeyPicture(keys, onFirst, {2, 4}), KeyPicture(keys, onSecond, {2, 4}));
            Type(Qt::Key_Tab);  // away: no key is drawn with the focus
            const QImage away = keys->grab().toImage();
            // Each key is compared with the grab in which it lacked the focus: (1, 2) with the
            // first, (1, 1) with the second.
            QCOMPARE(KeyPicture(keys, away, {1, 2}), KeyPicture(keys, onFirst, {1, 2}));
            QCOMPARE(KeyPicture(keys, away, {1, 1}), KeyPicture(keys, onSecond, {1, 1}));

            // The focus has to be in the palette before the click, as this is the case under test.
            Type(Qt::Key_U, Qt::AltModifier);
            CKeyPalette* userKeys = dialog->UserKeys();
            const QPointF centre = QRectF(userKeys->KeyRect({2, 3})).center() * userKeys->Zoom();
            QTest::mouseClick(userKeys, Qt::LeftButton, {}, centre.toPoint());
            QCOMPARE(userKeys->FocusCell(), (Cell{2, 3}));
            QVERIFY(userKeys->IsMarked({2, 3}));
            // An arrow after the click goes on from the clicked key, not from the cell the
            // keyboard last reached.
            Type(Qt::Key_Right);
            QCOMPARE(userKeys->FocusCell(), (Cell{2, 4}));
            Type(Qt::Key_Escape);
        });
    }
};

}  // namespace tallix

// The moc output is included after this because the Q_OBJECT classes are defined in this source
// file; without it their meta-objects would be undefined at link time.
QTEST_MAIN(tallix::KeyboardOnlyTest)
#include "keyboard_only_test.moc"
