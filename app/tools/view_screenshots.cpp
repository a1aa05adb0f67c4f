// SPDX-License-Identifier: GPL-3.0-or-later
// Draws each register view over a worked example into docs/pictures, for
// the user guide:
//   scripts/screenshots (or the target guide_view_pictures)
// Runs on a store of its own in a temporary folder, never on the user's.

#include <QApplication>
#include <QDir>
#include <QTest>
#include <initializer_list>

#include "app/tools/guide_calculator.h"
#include "frontend/configuration.h"
#include "views/register_views.h"

namespace {

using tallix::FunctionCode;
namespace code = tallix::code;

void Keys(tallix::CCalcFrame& frame, const char* typed, std::initializer_list<FunctionCode> codes = {}) {
    QTest::keyClicks(&frame, QString::fromLatin1(typed));
    for (FunctionCode c : codes) frame.Commands().ExecuteKey(c);
}

// A loan, a few cash flows, statistics and registers.
void WorkExample(tallix::CCalcFrame& frame) {
    tallix::SetInputMethod(tallix::InputMethod::Rpn);
    Keys(frame, "12", {code::kPYR});
    Keys(frame, "360", {code::kN});
    Keys(frame, "6.5", {code::kIYR});
    Keys(frame, "200000", {code::kPV});
    Keys(frame, "0", {code::kFV, code::kPMT});
    Keys(frame, "25000", {code::kChangeSign, code::kCFj});
    Keys(frame, "6000", {code::kCFj});
    Keys(frame, "4", {code::kNj});
    Keys(frame, "9000", {code::kCFj});
    // y Enter x, then Σ+.
    for (const char* pair : {"2\r1", "4.1\r2", "5.9\r3", "8.2\r4"}) Keys(frame, pair, {code::kSigmaPlus});
    // Two digits name a register with the 100 registers of a first start.
    Keys(frame, "1.25S03");
    Keys(frame, "42S07");
    Keys(frame, "299792458S09");
}

// Twelve levels, more than the view shows at once.
void RpnStack(tallix::CCalcFrame& frame) {
    tallix::ConfigRecord config = tallix::Configuration();
    tallix::config1_field::kRpnStackSize.Set(config.config1, 12);
    tallix::WritePreferences(config);
    for (const char* x : {"3", "1.5", "2.75", "100"}) Keys(frame, x, {code::kEnter});
    Keys(frame, "12.5");
}

// The loan's first year.
void FirstYear(tallix::CCalcFrame& frame) { Keys(frame, "", {code::kAmrt}); }

void Nothing(tallix::CCalcFrame&) {}

struct Picture {
    int form;
    const char* name;
    void (*prepare)(tallix::CCalcFrame& frame);
};

constexpr Picture kPictures[] = {
    {4, "user-registers", Nothing}, {5, "constants", Nothing},      {6, "tvm", Nothing},    {8, "cash-flow", Nothing},
    {9, "statistical", Nothing},    {7, "amortization", FirstYear}, {3, "stack", RpnStack},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    QApplication app(argc, argv);
    const tallix::GuideCalculator calculator;
    tallix::CCalcFrame& frame = calculator.Frame();
    // The views are wide: a smaller zoom than the keypads' keeps them on a page.
    frame.SetZoom(1.5);
    if (!calculator.Shown()) return 1;
    WorkExample(frame);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool saved = true;
    for (const Picture& picture : kPictures) {
        picture.prepare(frame);
        const auto view = tallix::MakeRegisterView(picture.form, &frame, frame.Zoom(), frame.KeyPathForViews());
        view->show();
        if (!QTest::qWaitForWindowExposed(view.get())) return 1;
        QApplication::processEvents();
        saved = view->grab().save(out.filePath(QStringLiteral("view-%1.png").arg(picture.name))) && saved;
    }
    return saved ? 0 : 1;
}
