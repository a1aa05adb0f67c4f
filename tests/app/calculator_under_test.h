// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator as the window tests run it: on a real store in a temporary
// folder that also holds its settings, started, ended and started again as a
// user does, with the keys typed into its window, its message boxes answered
// by the test. A test class derives from it beside QObject and calls its
// set-up from initTestCase, init and cleanup. And the means to answer a modal
// dialog, or to close one that a failing test leaves open.

#include <filesystem>
#include <functional>
#include <optional>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app/calc_frame.h"
#include "app/startup.h"
#include "core/records.h"
#include "scripted_boxes.h"
#include "temporary_home.h"

namespace tallix {

// Runs `answer` on the next modal dialog or message box once it is open;
// gives up after a few seconds. (A timer of 0 ms would fire too early: a key
// sent to the window runs the pending events before it is delivered.)
inline void WhenModalOpens(const std::function<void(QWidget*)>& answer) {
    auto* poll = new QTimer;
    auto* waited = new QElapsedTimer;
    waited->start();
    QObject::connect(poll, &QTimer::timeout, [poll, waited, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && waited->elapsed() < 5000) return;
        if (modal) answer(modal);
        poll->deleteLater();
        delete waited;
    });
    poll->start(10);
}

// Closes a modal dialog still open at each interval, so that a test that
// leaves one open fails instead of hanging the run; started in init, checked
// in cleanup.
class ModalWatchdog {
public:
    explicit ModalWatchdog(int intervalMs) {
        timer_.setInterval(intervalMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                closedOne_ = true;
                modal->reject();
            }
        });
    }
    void start() {
        closedOne_ = false;
        timer_.start();
    }
    // Stops watching; true when it had to close a dialog.
    bool stop() {
        timer_.stop();
        return closedOne_;
    }

private:
    QTimer timer_;
    bool closedOne_ = false;
};

// Answers the next modal dialog of type T once it is the active window, so
// that typing reaches it; an answer that leaves the dialog open counts as
// none and closes it. Stopped in cleanup.
class ModalAnswer {
public:
    ModalAnswer() {
        QObject::connect(&poller_, &QTimer::timeout, [this] {
            if (pending_ && pending_()) {
                pending_ = nullptr;
                poller_.stop();
            }
        });
    }

    template <typename T>
    void expect(std::function<void(T*)> respond) {
        answered_ = false;
        pending_ = [this, respond]() {
            auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!dialog) return false;
            dialog->activateWindow();
            if (QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; })) respond(dialog);
            answered_ = !dialog->isVisible();
            if (!answered_) dialog->reject();
            return true;
        };
        poller_.start(10);
    }
    // Whether the dialog came and its answer closed it.
    bool answered() const { return answered_; }
    void stop() {
        poller_.stop();
        pending_ = nullptr;
    }

private:
    QTimer poller_;
    std::function<bool()> pending_;
    bool answered_ = false;
};

// How a window test class runs: whether the window's message boxes are the
// test's (CalculatorUnderTest::boxes_) or the desktop's own, and the interval
// after which a dialog still open is closed and fails the test (0: not watched).
struct RunSetUp {
    bool scriptedBoxes = true;
    int dialogWatchMs = 0;
};

class CalculatorUnderTest {
public:
    // For initTestCase: settings, store and caches in the temporary folder.
    void setUpRun(RunSetUp how = {}) {
        QVERIFY(dir_.isValid());
        UseTemporaryHome(dir_);
        if (how.scriptedBoxes) messageBoxes_ = &boxes_;
        if (how.dialogWatchMs > 0) watchdog_.emplace(how.dialogWatchMs);
    }
    // For init: a first start, the message boxes answered afresh.
    void setUpTest() {
        boxes_ = ScriptedBoxes();
        startAfresh();
        if (watchdog_) watchdog_->start();
    }
    // For cleanup: the run ended; a dialog the test left open fails it.
    void tearDownTest() {
        const bool dialogLeftOpen = watchdog_ && watchdog_->stop();
        modal_.stop();
        end();
        QVERIFY2(!dialogLeftOpen, "a dialog was left open");
    }

    const QTemporaryDir& dir() const { return dir_; }
    std::filesystem::path storePath() const { return std::filesystem::path(dir_.path().toStdString()) / "tallix.db"; }
    // The store and its journal gone (whatever a test left in their place),
    // so that the next start is a first one.
    void removeStore() const {
        std::filesystem::remove_all(storePath());
        for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(storePath().string() + suffix);
    }

    // Starts on the store and waits until the window is the active one.
    void start() {
        run_ = StartCalculator(storePath());
        if (messageBoxes_) run_.frame->SetMessageBoxes(messageBoxes_);
        // As the program says them; the first start's dialog is left to the tests of it.
        if (messageBoxes_) run_.frame->Commands().SayStartProblems(run_.start);
        QVERIFY(QTest::qWaitForWindowExposed(run_.frame.get()));
        run_.frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(run_.frame.get()));
    }
    // A first start: no store, the records at their defaults.
    void startAfresh() {
        removeStore();
        ResetAllRecords();
        start();
    }
    void end() { EndCalculator(std::move(run_.frame)); }
    // Ends the run and starts again on what it saved, nothing kept in memory.
    void restart() {
        end();
        ResetAllRecords();
        start();
    }

    CCalcFrame* frame() const { return run_.frame.get(); }
    bool firstStart() const { return run_.firstStart; }

    // Keys go to the window, which hands them to whatever holds the keyboard
    // focus, as the window system's keys do.
    QWindow* window() const { return run_.frame->windowHandle(); }
    void type(const QString& text) const {
        for (const QChar c : text) QTest::keyClick(window(), c.toLatin1());
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const { QTest::keyClick(window(), key, modifiers); }
    // A menu opened by Alt and its mnemonic, then the item's mnemonic typed.
    void chooseFromMenu(int menu, int item) const {
        press(static_cast<Qt::Key>(menu), Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), static_cast<Qt::Key>(item));
    }

    // The command of the window's menus with this text, mnemonic aside.
    QAction* command(const QString& text) const {
        for (QAction* a : run_.frame->findChildren<QAction*>()) {
            if (QString(a->text()).remove('&') == text) return a;
        }
        return nullptr;
    }

    // One tallix-cli run on the window's store; its display line, or why it
    // failed (a store the window holds makes it give up after its busy
    // timeout, exit 1).
    QString cli(const QStringList& tokens) const {
        QProcess process;
        process.start(TALLIX_CLI, QStringList{"--store", QString::fromStdString(storePath().string()), "--registry",
                                              dir_.filePath("registry")} +
                                      tokens);
        if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            return "failed: " + QString::fromUtf8(process.readAllStandardError());
        }
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

protected:
    ScriptedBoxes boxes_;  // what the window's message boxes said, and their answers
    ModalAnswer modal_;    // the answer to the next dialog

private:
    QTemporaryDir dir_;
    StartedCalculator run_;
    MessageBoxes* messageBoxes_ = nullptr;
    std::optional<ModalWatchdog> watchdog_;
};

}  // namespace tallix
