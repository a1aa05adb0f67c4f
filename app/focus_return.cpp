#include "app/focus_return.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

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

class KeyboardReturn : public QObject {
public:
    explicit KeyboardReturn(QWidget* frame) : QObject(frame), frame_(frame) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Hide || !watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || window == frame_ || !TakesTheKeyboard(window)) return false;
        // Once the closing window has let go: another of the program's windows may take over.
        QTimer::singleShot(0, frame_, [frame = QPointer<QWidget>(frame_)] {
            const QWidget* active = QApplication::activeWindow();
            if (frame && frame->isVisible() && (!active || !active->isVisible())) frame->activateWindow();
        });
        return false;
    }

private:
    QWidget* frame_;
};

}  // namespace

void ReturnKeyboardAfterWindows(QWidget* frame) { qApp->installEventFilter(new KeyboardReturn(frame)); }

}  // namespace tallix
