// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator every picture tool of the user guide draws from: a first
// start on a store and settings of its own in a temporary folder, never the
// user's, so that each picture shows the default theme whatever the machine
// holds. Ended when the tool is done, on every way out.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/calc_frame.h"
#include "app/startup.h"

namespace tallix {

// The zoom of the guide's pictures of the calculator and its keypads.
constexpr double kGuideZoom = 2.0;

class GuideCalculator {
public:
    GuideCalculator() {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath("config")));
        run_ = StartCalculator((dir_.path() + "/tallix.db").toStdString());
    }
    ~GuideCalculator() { EndCalculator(std::move(run_.frame)); }
    GuideCalculator(const GuideCalculator&) = delete;
    GuideCalculator& operator=(const GuideCalculator&) = delete;

    CCalcFrame& Frame() const { return *run_.frame; }
    // False when the frame never comes on screen.
    bool Shown() const { return QTest::qWaitForWindowExposed(run_.frame.get()); }

private:
    QTemporaryDir dir_;
    StartedCalculator run_;
};

}  // namespace tallix
