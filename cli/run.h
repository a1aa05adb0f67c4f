#pragma once
// The run loop: the steps of a script executed as the frame executes keys and
// commands, without dialogs, keeping the frame's bookkeeping.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/tokens.h"
#include "engine/function_codes.h"
#include "engine/messages.h"

namespace tallix::cli {

struct RunReport {
    std::vector<bool> accepted;             // one per executed key, commands excluded
    std::vector<MessageId> messages;        // in the order they were raised
    std::optional<std::string> clipboard;   // the text of the last COPY or CUT
    int64_t firstTapeSerial = 0;            // the run's tape lines are those from this serial on
};

class Runner {
public:
    // The frame showing the view of the loaded state: the visible keypad's
    // shift planes.
    void ShowView();

    // Runs a key as the frame does, but without the frame's dialogs; returns
    // whether it was accepted.
    bool ExecuteKey(FunctionCode code);
    void Run(const Script& script);

    RunReport& Report() { return report_; }

private:
    bool ExecuteAndRefresh(FunctionCode code);
    void RefreshKeypad();
    void RunStep(const Step& step, const Script& script);
    void Copy();
    void Cut();
    void HistoryCommand(bool (*can)(), bool (*step)(), MessageId nothingToDo);

    RunReport report_;
};

}  // namespace tallix::cli
