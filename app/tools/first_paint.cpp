// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the calculator as the program does and ends it right after the
// display and the keypad have painted once; prints the resident memory then,
// and, when the launcher put its clock reading (nanoseconds since the epoch)
// into TALLIX_LAUNCH_NS, the time from launch to the end of that first paint.
// scripts/bench-startup times it against a bare Qt window.

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/calc_frame.h"
#include "app/startup.h"
#include "panes/keyboard_wnd.h"
#include "panes/main_display.h"
#include "panes/pane_fonts.h"

namespace {

void PrintPaintTime() {
    const char* launch = std::getenv("TALLIX_LAUNCH_NS");
    if (!launch) return;
    const auto now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
    std::printf("paint_us %lld\n", static_cast<long long>((now.count() - std::atoll(launch)) / 1000));
}

class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* display, QWidget* keypad) : display_(display), keypad_(keypad) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            displayPainted_ = displayPainted_ || watched == display_;
            keypadPainted_ = keypadPainted_ || watched == keypad_;
            // Runs once the paint that is starting now has been flushed.
            if (displayPainted_ && keypadPainted_ && !done_) {
                done_ = true;
                QTimer::singleShot(0, qApp, [] {
                    PrintPaintTime();
                    QApplication::quit();
                });
            }
        }
        return false;
    }

private:
    QWidget* display_;
    QWidget* keypad_;
    bool displayPainted_ = false;
    bool keypadPainted_ = false;
    bool done_ = false;
};

long ResidentKilobytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    tallix::ReadFontConfigurationAhead();
    QApplication app(argc, argv);
    tallix::StartedCalculator run = tallix::StartCalculator(argv[1]);
    FirstPaint watcher(run.frame->Display(), run.frame->CurrentKeypad());
    run.frame->Display()->installEventFilter(&watcher);
    run.frame->CurrentKeypad()->installEventFilter(&watcher);
    app.exec();
    std::printf("rss_kb %ld\n", ResidentKilobytes());
    tallix::EndCalculator(std::move(run.frame));
    return 0;
}
