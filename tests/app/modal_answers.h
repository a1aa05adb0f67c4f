#pragma once
// Answers the modal dialogs a test opens: an answer runs once a dialog of
// its type is the active window, a dialog the answer leaves open is closed
// and counts as unanswered, and a watchdog closes a dialog nobody answers,
// so that a fault fails the test instead of hanging it.

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>

namespace tallix {

class ModalAnswers {
public:
    void start() {
        stuck_ = false;
        watchdog_.callOnTimeout([this] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                stuck_ = true;
                dialog->close();
            }
        });
        watchdog_.start(5000);
        poller_.callOnTimeout([this] {
            if (pending_ && pending_()) {
                pending_ = nullptr;
                poller_.stop();
            }
        });
    }

    void stop() {
        watchdog_.stop();
        watchdog_.disconnect();
        poller_.stop();
        poller_.disconnect();
        pending_ = nullptr;
    }

    template <typename T>
    void answer(std::function<void(T*)> respond) {
        answered_ = false;
        pending_ = [this, respond]() {
            auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!dialog) return false;
            // Typing goes to the dialog once it is the active window.
            dialog->activateWindow();
            if (QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; })) respond(dialog);
            answered_ = !dialog->isVisible();
            if (!answered_) dialog->reject();
            return true;
        };
        poller_.start(10);
    }

    // Whether the last dialog answered was closed by its answer.
    bool answered() const { return answered_; }
    // Whether the watchdog had to close a dialog.
    bool stuck() const { return stuck_; }

private:
    QTimer watchdog_;
    QTimer poller_;
    std::function<bool()> pending_;
    bool answered_ = false;
    bool stuck_ = false;
};

}  // namespace tallix
