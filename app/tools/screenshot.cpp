// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the calculator into a PNG for the user guide, at one zoom and in the
// default theme, the keys reached as a user reaches them:
//   tallix_screenshot OUTPUT.png            the General page after a sum
//   tallix_screenshot OUTPUT.png page N     keyboard page N (0..8)
//   tallix_screenshot OUTPUT.png basic      the Basic view
//   tallix_screenshot OUTPUT.png tape       the tape beside the keypad after a few sums
// scripts/screenshots makes every picture of the guide with it. Runs on a
// store of its own in a temporary folder, never on the user's.

#include <QApplication>
#include <QTest>
#include <cstring>
#include <optional>

#include "app/tools/guide_calculator.h"

namespace {

struct Shot {
    int page = 0;
    bool basic = false;
    bool tape = false;
    const char* keys = "12.5*4+1234.5=";
};

std::optional<Shot> ParseShot(int argc, char** argv) {
    Shot shot;
    if (argc == 2) return shot;
    if (argc == 3 && std::strcmp(argv[2], "basic") == 0) {
        shot.basic = true;
        return shot;
    }
    if (argc == 3 && std::strcmp(argv[2], "tape") == 0) {
        shot.tape = true;
        shot.keys = "12.5*4+1234.5=1/8=";
        return shot;
    }
    if (argc == 4 && std::strcmp(argv[2], "page") == 0) {
        char* end = nullptr;
        const long page = std::strtol(argv[3], &end, 10);
        if (*end != '\0' || page < 0 || page >= tallix::StateView::PageCount()) return std::nullopt;
        shot.page = static_cast<int>(page);
        shot.keys = "";
        return shot;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Shot> shot = ParseShot(argc, argv);
    if (!shot) {
        std::fputs("usage: tallix_screenshot OUTPUT.png [page N | basic | tape]\n", stderr);
        return 2;
    }
    QApplication app(argc, argv);
    const tallix::GuideCalculator calculator;
    calculator.Frame().SetZoom(tallix::kGuideZoom);
    calculator.Frame().resize(480, 600);
    if (!calculator.Shown()) return 1;
    QWidget* window = &calculator.Frame();
    for (int i = 0; i < shot->page; ++i) QTest::keyClick(window, Qt::Key_Down);
    if (shot->basic) QTest::keyClick(window, Qt::Key_Right);
    QTest::keyClicks(window, shot->keys);
    if (shot->tape) QTest::keyClick(window, Qt::Key_T, Qt::ControlModifier);
    QApplication::processEvents();
    return calculator.Frame().grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
