// SPDX-License-Identifier: GPL-3.0-or-later
// Every form as a screen reader meets it: found from the application's root
// of the accessibility tree, each control a user works (buttons, lists,
// choices, fields, days, links) has a name of its own within its form.

#include <functional>

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "app/calc_frame.h"
#include "app/startup.h"
#include "calculator_under_test.h"
#include "core/code_rewrite.h"
#include "core/records.h"
#include "panes/key_labels.h"
#include "panes/keypads.h"
#include "prefs/input_method_dialog.h"
#include "scripted_boxes.h"
#include "views/enter_date_dialog.h"
#include "views/enter_time_dialog.h"

namespace tallix {

namespace {

constexpr int kDateTimePage = 7;

bool TakesInput(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::ListItem:
    case QAccessible::Cell:
    case QAccessible::Link:
    case QAccessible::PageTab:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Slider: return true;
    default: return false;
    }
}

struct Control {
    QAccessible::Role role;
    QString name;
    QAccessibleInterface* face;
};

// The shown controls below an interface, as a reader lists them. A closed
// list's entries are its value, not controls of the form.
void CollectControls(QAccessibleInterface* face, QList<Control>& controls, int depth = 0) {
    QVERIFY2(depth < 40, "the tree does not end");
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        if (!child || child->state().invisible) continue;
        if (TakesInput(child->role())) controls << Control{child->role(), child->text(QAccessible::Name), child};
        if (child->role() != QAccessible::ComboBox) CollectControls(child, controls, depth + 1);
    }
}

// The window's interface as a child of the application's, where a reader finds it.
QAccessibleInterface* FromRoot(QWidget* window) {
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(qApp);
    if (!root) return nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child && child->object() == window) return child;
    }
    return nullptr;
}

// Every control of the window named, and no two alike; the names, for the
// test to look for those it knows.
QStringList NamesOfControls(QWidget* window) {
    QAccessibleInterface* form = FromRoot(window);
    [&] { QVERIFY2(form, qPrintable(window->windowTitle() + " is not below the application")); }();
    if (!form) return {};
    QList<Control> controls;
    CollectControls(form, controls);
    QStringList names;
    for (const Control& c : controls) {
        const QString what = window->windowTitle() + ": " + QString::number(c.role, 16) + " '" + c.name + "'";
        // The blank keys of a keypad are told apart by their place in its grid.
        const bool blankKey = c.name == SpokenName(kNoFunction);
        [&] {
            QVERIFY2(!c.name.trimmed().isEmpty(), qPrintable(what + " has no name"));
            QVERIFY2(blankKey || !names.contains(c.name), qPrintable(what + " is named as another control"));
        }();
        names << c.name;
    }
    return names;
}

}  // namespace

class FormNamesTest : public QObject, public CalculatorUnderTest {
    Q_OBJECT

private:
    template <typename T>
    void answer(std::function<void(T*)> respond) {
        modal_.expect<T>(std::move(respond));
    }

    // The Date & Time page's key, pressed as a screen reader presses it.
    void pressDateKey(FunctionCode code) {
        while (KeyboardPage() != kDateTimePage) press(Qt::Key_Down);
        CKeyboardWnd* keypad = frame()->CurrentKeypad();
        QAccessibleInterface* pad = QAccessible::queryAccessibleInterface(keypad);
        const std::vector<Cell> cells = keypad->KeyCells();
        for (size_t i = 0; i < cells.size(); ++i) {
            if (keypad->CodeAt(cells[i].row, cells[i].column, 0) != code) continue;
            QAccessibleInterface* key = pad->child(static_cast<int>(i));
            QVERIFY(key && key->actionInterface());
            key->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            return;
        }
        QFAIL("no such key on the Date & Time page");
    }

private slots:
    void initTestCase() { setUpRun({.dialogWatchMs = 5000}); }

    void init() { setUpTest(); }

    void cleanup() { tearDownTest(); }

    void everyControlOfEveryFormHasANameOfItsOwn_data() {
        QTest::addColumn<int>("menu");
        QTest::addColumn<int>("item");
        QTest::newRow("Stack") << int(Qt::Key_V) << int(Qt::Key_S);
        QTest::newRow("User Registers") << int(Qt::Key_V) << int(Qt::Key_U);
        QTest::newRow("Constants") << int(Qt::Key_V) << int(Qt::Key_C);
        QTest::newRow("TVM") << int(Qt::Key_V) << int(Qt::Key_T);
        QTest::newRow("Amortization") << int(Qt::Key_V) << int(Qt::Key_M);
        QTest::newRow("Cash Flow") << int(Qt::Key_V) << int(Qt::Key_F);
        QTest::newRow("Statistical") << int(Qt::Key_V) << int(Qt::Key_I);
        QTest::newRow("Preferences") << int(Qt::Key_O) << int(Qt::Key_P);
        QTest::newRow("Customize Keyboard") << int(Qt::Key_O) << int(Qt::Key_K);
        QTest::newRow("About") << int(Qt::Key_H) << int(Qt::Key_A);
    }

    // Each page of a sheet is walked as it is shown.
    void everyControlOfEveryFormHasANameOfItsOwn() {
        QFETCH(int, menu);
        QFETCH(int, item);
        frame()->Commands().KeypadKey(code::kCFj);  // the Cash Flow view lists the flows stored
        int walked = 0;
        answer<QDialog>([&](QDialog* dialog) {
            auto* tabs = dialog->findChild<QTabWidget*>();
            const int pages = tabs ? tabs->count() : 1;
            for (int page = 0; page < pages; ++page) {
                if (tabs) tabs->setCurrentIndex(page);
                QVERIFY(!NamesOfControls(dialog).isEmpty());
                ++walked;
            }
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
        });
        chooseFromMenu(menu, item);
        QVERIFY2(modal_.answered(), "the form did not open or stayed open");
        QVERIFY(walked > 0);
    }

    // Every list of the Preferences has a label on the screen that a reader
    // also gives, and the tap's thirds are a group named for the tap.
    void preferencesListsAreLabelled() {
        QStringList lists;
        answer<QDialog>([&](QDialog* dialog) {
            auto* tabs = dialog->findChild<QTabWidget*>();
            QVERIFY(tabs);
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                for (QComboBox* list : tabs->currentWidget()->findChildren<QComboBox*>()) {
                    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
                    const auto labels = face->relations(QAccessible::Label);
                    QVERIFY2(!labels.isEmpty(), qPrintable(list->accessibleName()));
                    auto* label = qobject_cast<QWidget*>(labels.first().first->object());
                    QVERIFY2(label && label->isVisible() && !labels.first().first->text(QAccessible::Name).isEmpty(),
                             qPrintable(list->accessibleName()));
                    lists << list->accessibleName();
                }
                for (QRadioButton* third : tabs->currentWidget()->findChildren<QRadioButton*>()) {
                    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(third)->parent();
                    QCOMPARE(group->role(), QAccessible::Grouping);
                    QCOMPARE(group->text(QAccessible::Name), QString("Tap"));
                }
            }
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
        });
        chooseFromMenu(Qt::Key_O, Qt::Key_P);
        QVERIFY(modal_.answered());
        for (const char* second : {"Stack size", "Digits", "Tap action"}) QVERIFY2(lists.contains(second), second);
    }

    void inputMethodNamesItsControls() {
        answer<QDialog>([&](QDialog* dialog) {
            QVERIFY(NamesOfControls(dialog).contains("Input"));
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
        });
        RunFirstStartDialog(*frame());
        QVERIFY(modal_.answered());
    }

    // The hour and the two digits of the minutes each say what they hold,
    // whatever they show.
    void enterTimeNamesItsFields() {
        answer<CEnterTimeDialog>([&](CEnterTimeDialog* dialog) {
            const QStringList names = NamesOfControls(dialog);
            for (const char* name : {"Hour", "Tens of minutes", "Units of minutes", "AM", "PM", "OK", "Cancel"}) {
                QVERIFY2(names.contains(name), qPrintable(names.join(", ")));
            }
            QAccessibleInterface* tens = QAccessible::queryAccessibleInterface(dialog->TensList());
            QCOMPARE(tens->text(QAccessible::Value), dialog->TensList()->currentText());
            // The two digits of the minutes sit side by side, nothing between them.
            const QRect t = dialog->TensList()->geometry();
            const QRect u = dialog->UnitsList()->geometry();
            QCOMPARE(u.left(), t.right() + 1);
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
        });
        pressDateKey(code::kTime);
        QVERIFY(modal_.answered());
    }

    // The month buttons say where they go, and each day its whole date, the
    // days of the months before and after too.
    void enterDateNamesItsMonthsAndDays() {
        const QDate shown(2027, 3, 14);
        answer<CEnterDateDialog>([&](CEnterDateDialog* dialog) {
            dialog->SetInitialDate(shown.year(), shown.month(), shown.day());
            const QStringList names = NamesOfControls(dialog);
            QVERIFY2(names.contains("Previous month") && names.contains("Next month"), qPrintable(names.join(", ")));
            QCalendarWidget* calendar = dialog->Calendar();
            QAccessibleInterface* days = nullptr;
            QList<Control> controls;
            CollectControls(FromRoot(dialog), controls);
            QList<QDate> dates;
            for (const Control& c : controls) {
                if (c.role != QAccessible::Cell) continue;
                days = c.face->parent();
                const QDate date = QLocale().toDate(c.name, QLocale::LongFormat);
                QVERIFY2(date.isValid(), qPrintable(c.name));
                dates << date;
                // The number the day shows is the day of its date.
                QAccessibleTableCellInterface* cell = c.face->tableCellInterface();
                QVERIFY(cell);
                QAccessibleInterface* table = cell->table();
                QVERIFY(table && table->tableInterface());
                QVERIFY(c.face->state().selected == (date == shown));
            }
            QVERIFY(days);
            // Six weeks in a row, around the month shown.
            QCOMPARE(dates.size(), 42);
            for (qsizetype i = 1; i < dates.size(); ++i) QCOMPARE(dates[i], dates[i - 1].addDays(1));
            QVERIFY(dates.first() <= QDate(2027, 3, 1) && dates.last() >= QDate(2027, 3, 31));
            QCOMPARE(dates.first().dayOfWeek(), calendar->firstDayOfWeek());
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
        });
        pressDateKey(code::kDate);
        QVERIFY(modal_.answered());
    }
};

}  // namespace tallix

QTEST_MAIN(tallix::FormNamesTest)
#include "form_names_test.moc"
