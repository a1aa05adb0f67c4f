// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/focus_return.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace tallix {
namespace {

bool TakesTheKeyboard(const QWidget* window) {
    switch (window->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen: return false;
    default: return true;
    }
}

// From the moment one of the program's windows closes until a window has
// the keyboard again, the keyboard belongs back to the frame. The window
// system may take it from the closed window only later, and to nowhere, or
// even hand it to the closed window after it closed (a message box answered
// at once); the frame then takes it as soon as that is seen.
class KeyboardReturn : public QObject {
public:
    explicit KeyboardReturn(QWidget* frame) : QObject(frame), frame_(frame) {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
            if (focused && focused->isVisible()) {
                returning_ = false;
            } else if (focused || returning_) {
                TakeKeyboard();
            }
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Hide || !watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || window == frame_ || !TakesTheKeyboard(window)) return false;
        returning_ = true;
        // Once the closing window has let go: another of the program's windows may take over.
        QTimer::singleShot(0, this, [this] {
            const QWindow* focused = QGuiApplication::focusWindow();
            if (focused && focused->isVisible()) {
                returning_ = false;
            } else {
                TakeKeyboard();
            }
        });
        return false;
    }

private:
    void TakeKeyboard() {
        if (frame_->isVisible() && !QApplication::activeModalWidget()) frame_->activateWindow();
    }

    QWidget* frame_;
    bool returning_ = false;
};

}  // namespace

void ReturnKeyboardAfterWindows(QWidget* frame) { qApp->installEventFilter(new KeyboardReturn(frame)); }

}  // namespace tallix
