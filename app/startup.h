#pragma once
// Start-up and the end of a run, in their fixed order, apart from the
// application object so that tests can start and end the calculator again.

#include <filesystem>
#include <memory>

namespace tallix {

class CCalcFrame;

struct StartedCalculator {
    std::unique_ptr<CCalcFrame> frame;
    bool firstStart = false;  // no configuration record and no earlier preferences
};

// Opens the calculator on the store (OpenCalculator: the defaults if it cannot
// be opened) while the fonts are set up; then builds the themes and shows the
// frame.
StartedCalculator StartCalculator(const std::filesystem::path& storePath);
// The first start's Input Method dialog, and the Preferences after it when chosen.
void RunFirstStartDialog(CCalcFrame& frame);
// Saves the window settings and the state, then closes the store and releases
// the themes. Keys still waiting for the store run first, each waiting as
// long as the store's timeout. False, with the reason on standard error,
// when any work could not be kept: the program's exit status says so.
bool EndCalculator(std::unique_ptr<CCalcFrame> frame);

}  // namespace tallix
