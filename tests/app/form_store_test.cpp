// A form open in the window while tallix-cli writes to the same store, as a
// person looking at a view and a script running beside it would: the script
// is not kept waiting, the view shows what it wrote, and what the form
// confirms afterwards is made on top of it, so neither is lost.

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/calc_frame.h"
#include "app/startup.h"
#include "engine/records.h"
#include "panes/display_pane.h"
#include "prefs/customize_keyboard_dialog.h"
#include "prefs/preference_fields.h"
#include "prefs/preferences_sheet.h"
#include "scripted_boxes.h"
#include "temporary_home.h"
#include "views/constants_view.h"
#include "views/stack_view.h"

namespace tallix {

namespace {

constexpr int kDialogWatchdogMs = 20000;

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

class FormStoreTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    StartedCalculator run_;
    ScriptedBoxes boxes_;

    std::filesystem::path storePath() const { return std::filesystem::path(dir_.path().toStdString()) / "tallix.db"; }

    void start() {
        run_ = StartCalculator(storePath());
        run_.frame->setMessageBoxes(&boxes_);
        run_.frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(run_.frame.get()));
    }

    void type(const QString& text) {
        run_.frame->setFocus();
        for (const QChar c : text) QTest::keyClick(run_.frame->windowHandle(), c.toLatin1());
    }

    // One tallix-cli run on the window's store; its display line. A store
    // held by the window makes the run give up after its busy timeout, exit 1.
    QString cli(const QStringList& tokens) {
        QProcess process;
        process.start(TALLIX_CLI, QStringList{"--store", QString::fromStdString(storePath().string()), "--registry",
                                              dir_.filePath("registry")} +
                                      tokens);
        if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            return "failed: " + QString::fromUtf8(process.readAllStandardError());
        }
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    QAction* menuCommand(const QString& text) {
        for (QAction* a : run_.frame->menuBar()->findChildren<QAction*>()) {
            if (QString(a->text()).remove('&') == text) return a;
        }
        return nullptr;
    }

    // Runs body on the modal dialog that the menu command brings up; a dialog
    // the body leaves open is closed and is a failure.
    template <class Dialog>
    void inDialog(const QString& command, const std::function<void(Dialog&)>& body) {
        bool ran = false;
        bool leftOpen = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            QPointer<QWidget> guard = QApplication::activeModalWidget();
            if (dialog) {
                dialog->activateWindow();
                if (QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; })) {
                    ran = true;
                    body(*dialog);
                }
            }
            if (guard && guard->isVisible()) {
                leftOpen = true;
                static_cast<QDialog*>(guard.data())->reject();
            }
        });
        QTimer::singleShot(kDialogWatchdogMs, this, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
        });
        QAction* action = menuCommand(command);
        QVERIFY(action);
        action->trigger();
        QVERIFY2(ran, "the dialog did not open");
        QVERIFY2(!leftOpen, "the dialog was left open");
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        UseTemporaryHome(dir_);
    }

    void init() {
        std::filesystem::remove_all(storePath());
        for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(storePath().string() + suffix);
        ResetAllRecords();
        boxes_.titles.clear();
        start();
    }

    void cleanup() { EndCalculator(std::move(run_.frame)); }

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
                    QCheckBox* integer = dialog.integerBox();
                    QTest::mouseClick(integer, Qt::LeftButton, {}, QPoint(6, integer->height() / 2));
                    QVERIFY(integer->isChecked());
                });
            });
        }
        QCOMPARE(during, QString("5."));
        auto settingMade = [preferences] {
            return preferences ? ModeFlag(mode_flag::kPrecedence) : HasBit(g_config.config4, config4_field::kIntegerUserKeys);
        };
        QCOMPARE(g_regs.memoryValue, 5.0);
        QVERIFY(settingMade());

        // What the store holds, as a new start reads it.
        EndCalculator(std::move(run_.frame));
        ResetAllRecords();
        start();
        QCOMPARE(g_regs.memoryValue, 5.0);
        QVERIFY(settingMade());
        QVERIFY(boxes_.titles.isEmpty());
    }
};

}  // namespace tallix

QTEST_MAIN(tallix::FormStoreTest)
#include "form_store_test.moc"
