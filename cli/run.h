// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The run loop: tallix-cli as a host of the frame's logic. The script's steps
// are the frame's keys and commands; the host has no dialogs, so the keys that
// would ask the user run straight through ProcessKey, and what the frame would
// show (its messages, the clipboard) is kept for the output.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/tokens.h"
#include "frontend/calculator.h"
#include "frontend/key_codes.h"

namespace tallix::cli {

struct ReportedMessage {
    std::string title;
    std::string text;
};

struct RunReport {
    std::vector<bool> accepted;             // one per executed key, commands excluded
    std::vector<ReportedMessage> messages;  // in the order they were raised
    std::optional<std::string> clipboard;   // the text of the last COPY or CUT
    int64_t firstTapeSerial = 0;            // the run's tape lines are those from this serial on
};

class Runner : private FrameHost {
public:
    Runner() = default;
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    Calculator& Commands() { return calculator_; }
    // Whether the report lists each key's acceptance; only the JSON document
    // shows it, and a long stream would otherwise keep a bit for every key.
    void ListAccepted(bool list) { listAccepted_ = list; }
    // The run's own keys begin: the tape lines from here on are the run's.
    void BeginKeys();
    // The run holds the store from its load to its save, so its steps are
    // one command of the calculator's: no key takes and commits the store on
    // its own.
    void AsOneCommand(const std::function<void()>& steps) { calculator_.RunCommand(steps); }
    // Runs steps; standard input's come a token at a time. When no UNDO or
    // REDO can follow them (undoMayFollow false), the keys after the last one
    // among them keep no undo steps.
    void Run(const Script& script, bool undoMayFollow);
    const RunReport& Report() const { return report_; }

private:
    void RunStep(const Step& step, const Script& script);

    void ShowMessage(const FrameMessage& message) override;
    bool Confirm(std::string_view title, std::string_view text) override;
    void Beep() override {}
    bool HasDialogs() const override { return false; }
    void RepaintDisplay(bool) override {}
    void RefreshKeypad(bool, bool, int) override {}
    void ShowPage(int) override {}
    void ShowView(View) override {}
    bool OpenForm(int) override { return false; }
    std::string ClipboardText() override;
    bool ClipboardHasText() override { return !ClipboardText().empty(); }
    void SetClipboardText(const std::string& text) override { report_.clipboard = text; }

    RunReport report_;
    bool listAccepted_ = true;
    bool keepingUndo_ = true;
    const std::string* pasteText_ = nullptr;  // the text of a PASTE=TEXT while it runs
    Calculator calculator_{*this};
};

}  // namespace tallix::cli
