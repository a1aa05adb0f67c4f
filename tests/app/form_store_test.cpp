// SPDX-License-Identifier: GPL-3.0-or-later
// A form open in the window while tallix-cli writes to the same store, as a
// person looking at a view and a script running beside it would: the script
// is not kept waiting, the view shows what it wrote, and what the form
// confirms afterwards is made on top of it, so neither is lost.

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QProcess>
#include <QTest>
#include <functional>

#include "calculator_under_test.h"
#include "core/records.h"
#include "panes/display_pane.h"
#include "prefs/customize_keyboard_dialog.h"
#include "prefs/preferences_sheet.h"
#include "scripted_boxes.h"
#include "store/record_store.h"
#include "store_held.h"
#include "views/constants_view.h"
#include "views/stack_view.h"

namespace tallix {

namespace {

constexpr int kWatchdogMs = 10000;

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The bottom row of a register view: X in the Stack view.
QString LastRowName(const CRegisterView& view) { return AccessibleName(view.Rows().back()); }

// Keys go where a person's keys go: to the focused widget of the active window.
void TypeToFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key, modifiers);
}

QWidget* Control(QWidget& dialog, const QString& name) {
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (w->accessibleName() == name) return w;
    }
    return nullptr;
}

}  // namespace

class FormStoreTest : public QObject, public CalculatorUnderTest {
    Q_OBJECT

private:
    // The keys go to the window; the calculator itself holds the focus, as
    // after a click on its face.
    void type(const QString& text) {
        frame()->setFocus();
        CalculatorUnderTest::type(text);
    }

    // Runs body on the modal dialog that the menu command brings up; the
    // body ends with the key that closes it.
    template <class Dialog>
    void inDialog(const QString& name, const std::function<void(Dialog&)>& body) {
        modal_.expect<Dialog>([&body](Dialog* dialog) { body(*dialog); });
        QAction* action = command(name);
        QVERIFY(action);
        action->trigger();
        QVERIFY2(modal_.answered(), "the dialog did not open or was left open");
    }

private slots:
    void initTestCase() { setUpRun({.dialogWatchMs = kWatchdogMs}); }

    void init() { setUpTest(); }

    void cleanup() { tearDownTest(); }

    // The script runs while the view is open, the view's X row shows its
    // result by itself, and closing the view keeps it.
    void aScriptWritesWhileTheStackViewIsOpen() {
        QString during;
        inDialog<CStackView>("Stack...", [&](CStackView& view) {
            during = cli({"777"});
            QTRY_VERIFY_WITH_TIMEOUT(LastRowName(view).contains("777"), 2000);
            TypeToFocus(Qt::Key_Escape);
        });
        QCOMPARE(during, QString("777"));
        QCOMPARE(g_calc.stackValue[0], 777.0);
        QCOMPARE(g_calc.lastForm, form::kStack);
        QCOMPARE(cli({"+", "1", "="}), QString("778."));
        QVERIFY(boxes_.titles.isEmpty());
    }

    // A key of the view's keypad is committed when it is pressed, not when
    // the view closes: a script run while the view is still open sees it.
    void aKeyInAnOpenViewIsInTheStoreAtOnce() {
        SetBit(g_config.config1, config1_field::kRpn, true);
        SetModeFlag(mode_flag::kRpn, true);
        type("1\r2");
        QString during;
        inDialog<CStackView>("Stack...", [&](CStackView& view) {
            TypeToFocus(Qt::Key_4, Qt::AltModifier);  // x<>y
            QVERIFY(LastRowName(view).contains("1."));
            during = cli({});
            TypeToFocus(Qt::Key_Escape);
        });
        QCOMPARE(during, QString("1."));
    }

    // A key of an open view waits, as the window's keys do, while a script
    // holds the store, and the view shows it when it has run on the
    // script's state.
    void aKeyInAnOpenViewWaitsForAScriptThatHoldsTheStore() {
        SetBit(g_config.config1, config1_field::kRpn, true);
        SetModeFlag(mode_flag::kRpn, true);
        type("1\r2");
        QProcess script;
        inDialog<CStackView>("Stack...", [&](CStackView& view) {
            script.start(TALLIX_CLI, {"--store", QString::fromStdString(storePath().string()), "--registry",
                                      dir().filePath("registry"), "-"});
            if (script.waitForStarted()) QTRY_VERIFY_WITH_TIMEOUT(StoreFileIsHeld(storePath()), 10000);
            TypeToFocus(Qt::Key_4, Qt::AltModifier);  // x<>y
            const size_t waiting = frame()->Commands().PendingKeys();
            const QString before = LastRowName(view);
            script.closeWriteChannel();
            script.waitForFinished(20000);
            QCOMPARE(waiting, 1u);
            QVERIFY2(!before.contains("1."), qPrintable(before));
            QTRY_VERIFY_WITH_TIMEOUT(LastRowName(view).contains("1."), 5000);
            TypeToFocus(Qt::Key_Escape);
        });
        QCOMPARE(cli({}), QString("1."));
        QVERIFY(boxes_.titles.isEmpty());
    }

    // The view's own change, a constant recalled into X, is made on the
    // script's state: its memory stays and its X is lifted to Y.
    void aConstantIsRecalledOnTopOfTheScriptsWrite() {
        inDialog<CConstantsView>("Constants...", [&](CConstantsView& view) {
            QCOMPARE(cli({"5", "M+"}), QString("5."));
            QListWidget* list = view.List();
            list->setCurrentRow(7);  // the speed of light
            TypeToFocus(Qt::Key_Return);
        });
        QCOMPARE(g_regs.memoryValue, 5.0);
        QCOMPARE(g_calc.stackValue[0], 299792458.0);
        QCOMPARE(g_calc.stackValue[1], 5.0);
        QCOMPARE(cli({}), QString("m/s 299,792,458."));
        QCOMPARE(cli({"RM"}), QString("5."));
    }

    // Confirmed after the script's commit, a settings dialog keeps the
    // script's memory and adds its own settings; both are in the store.
    void aConfirmedSettingsDialogKeepsTheScriptsWrite_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("Preferences") << "Preferences...";
        QTest::newRow("Customize Keyboard") << "Keyboard...";
    }

    void aConfirmedSettingsDialogKeepsTheScriptsWrite() {
        QFETCH(QString, command);
        const bool preferences = command == "Preferences...";
        QString during;
        auto runScriptAndConfirm = [&](QDialog& dialog, const std::function<void()>& change) {
            during = cli({"5", "M+"});
            change();
            QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
        };
        if (preferences) {
            inDialog<CPreferencesSheet>(command, [&](CPreferencesSheet& sheet) {
                runScriptAndConfirm(sheet, [&] {
                    // Algebraic with precedence: the input-method key runs on OK.
                    qobject_cast<QComboBox*>(Control(sheet, "Input"))->setCurrentIndex(1);
                });
            });
        } else {
            inDialog<CCustomizeKeyboardDialog>(command, [&](CCustomizeKeyboardDialog& dialog) {
                runScriptAndConfirm(dialog, [&] {
                    // On the box itself, at the left of its label.
                    QCheckBox* integer = dialog.IntegerBox();
                    QTest::mouseClick(integer, Qt::LeftButton, {}, QPoint(6, integer->height() / 2));
                    QVERIFY(integer->isChecked());
                });
            });
        }
        QCOMPARE(during, QString("5."));
        auto settingMade = [preferences] {
            return preferences ? ModeFlag(mode_flag::kPrecedence)
                               : HasBit(g_config.config4, config4_field::kIntegerUserKeys);
        };
        QCOMPARE(g_regs.memoryValue, 5.0);
        QVERIFY(settingMade());

        // What the store holds, as a new start reads it.
        restart();
        QCOMPARE(g_regs.memoryValue, 5.0);
        QVERIFY(settingMade());
        QVERIFY(boxes_.titles.isEmpty());
    }
};

}  // namespace tallix

QTEST_MAIN(tallix::FormStoreTest)
#include "form_store_test.moc"
