// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/run.h"

#include <algorithm>

namespace tallix::cli {

void Runner::BeginKeys() { report_.firstTapeSerial = calculator_.State().TapeNextSerial(); }

namespace {

bool IsUndoOrRedo(const Step& step) { return step.kind == StepKind::Undo || step.kind == StepKind::Redo; }

}  // namespace

void Runner::Run(const Script& script, bool undoMayFollow) {
    auto noUndoFrom = script.steps.end();
    if (!undoMayFollow && keepingUndo_) {
        noUndoFrom = std::find_if(script.steps.rbegin(), script.steps.rend(), IsUndoOrRedo).base();
    }
    for (auto step = script.steps.begin(); step != script.steps.end(); ++step) {
        if (step == noUndoFrom) {
            calculator_.KeepNoUndo();
            keepingUndo_ = false;
        }
        RunStep(*step, script);
    }
}

void Runner::RunStep(const Step& step, const Script& script) {
    switch (step.kind) {
    case StepKind::Key:
        // A key is run as a tap on the keypad runs it: one without a function
        // only raises its message and has no entry in `accepted`.
        if (const std::optional<bool> accepted =
                calculator_.KeypadKey(step.translate ? TranslateKeypadCode(step.value) : step.value)) {
            if (listAccepted_) report_.accepted.push_back(*accepted);
        }
        return;
    case StepKind::Undo: calculator_.UndoCommand(); return;
    case StepKind::Redo: calculator_.RedoCommand(); return;
    case StepKind::Copy: calculator_.Copy(); return;
    case StepKind::Cut: calculator_.Cut(); return;
    case StepKind::Paste:
        if (step.value >= 0) pasteText_ = &script.texts[static_cast<size_t>(step.value)];
        calculator_.Paste();
        pasteText_ = nullptr;
        return;
    case StepKind::Page: calculator_.SelectPage(step.value); return;
    case StepKind::View:
        if (step.value == 1) {
            calculator_.ShowBasicView();
        } else {
            calculator_.ShowAdvancedView();
        }
        return;
    }
}

void Runner::ShowMessage(const FrameMessage& message) {
    report_.messages.push_back({std::string(message.title), std::string(message.text)});
}

// A host without dialogs is never asked; should a new key ask, it goes ahead
// as the run's keys are meant to.
bool Runner::Confirm(std::string_view, std::string_view) { return true; }

// PASTE=TEXT pastes its text; PASTE alone what COPY or CUT kept.
std::string Runner::ClipboardText() {
    if (pasteText_) return *pasteText_;
    return report_.clipboard.value_or(std::string());
}

}  // namespace tallix::cli
