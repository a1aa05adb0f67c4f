// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up and the end of a run, in their fixed order, apart from the
// application object so that tests can start and end the calculator again.

#include <filesystem>
#include <memory>

#include "frontend/calculator.h"

namespace tallix {

class CCalcFrame;

struct StartedCalculator {
    std::unique_ptr<CCalcFrame> frame;
    bool firstStart = false;  // no configuration record and no earlier preferences
    CalculatorStart start;    // what opening the store found, to be said in the window
};

// Opens the calculator on the store (OpenCalculator: the defaults if it cannot
// be opened) while the fonts are set up; then builds the themes and shows the
// frame.
StartedCalculator StartCalculator(const std::filesystem::path& storePath);
// What the window says once it is up: a store that cannot be saved or was
// found damaged; then, on a first start, the Input Method dialog.
void RunStartDialogs(CCalcFrame& frame, const StartedCalculator& started);
// The first start's Input Method dialog, and the Preferences after it when chosen.
void RunFirstStartDialog(CCalcFrame& frame);
// Saves the window settings and the state, then closes the store and releases
// the themes. Keys still waiting for the store run first, each waiting as
// long as the store's timeout. False, with the reason on standard error,
// when any work could not be kept: the program's exit status says so.
bool EndCalculator(std::unique_ptr<CCalcFrame> frame);

}  // namespace tallix
