#include "cli/run.h"

#include "frontend/frame_commands.h"
#include "engine/clipboard.h"
#include "engine/code_rewrite.h"
#include "engine/dispatcher.h"
#include "engine/records.h"
#include "engine/undo.h"
#include "panes/layouts/keyboard_layouts.h"

namespace tallix::cli {

void Runner::ShowView() {
    view_flag::kShiftPlaneCount.Set(g_calc.viewFlags, static_cast<unsigned>(VisibleKeypadShiftLevels()));
}

bool Runner::ExecuteKey(FunctionCode code) {
    const bool recordingBefore = ModeFlag(mode_flag::kMacroRecording);
    const bool accepted = ExecuteAndRefresh(code);
    if (const std::optional<MessageId> message = MessageAfterKey(code, recordingBefore, accepted)) {
        report_.messages.push_back(*message);
    }
    return accepted;
}

bool Runner::ExecuteAndRefresh(FunctionCode code) {
    const bool accepted = ProcessFrameKey(code);
    if (ModeFlag(mode_flag::kRefreshKeypad)) RefreshKeypad();
    return accepted;
}

void Runner::RefreshKeypad() {
    SetModeFlag(mode_flag::kRefreshKeypad, false);
    ShowView();
}

void Runner::Run(const Script& script) {
    for (const Step& step : script.steps) RunStep(step, script);
}

void Runner::RunStep(const Step& step, const Script& script) {
    switch (step.kind) {
    case StepKind::Key:
        if (const std::optional<MessageId> message = MessageInsteadOfKey(step.value)) {
            report_.messages.push_back(*message);
            return;
        }
        report_.accepted.push_back(ExecuteKey(step.translate ? TranslateKeypadCode(step.value) : step.value));
        return;
    case StepKind::Undo: HistoryCommand(CanUndo, Undo, MessageId::NothingToUndo); return;
    case StepKind::Redo: HistoryCommand(CanRedo, Redo, MessageId::NothingToRedo); return;
    case StepKind::Copy: Copy(); return;
    case StepKind::Cut: Cut(); return;
    case StepKind::Paste:
        if (step.value >= 0) {
            PasteText(script.texts[static_cast<size_t>(step.value)]);
        } else if (report_.clipboard) {
            PasteText(*report_.clipboard);
        }
        return;
    case StepKind::Page:
        SetKeyboardPage(step.value);
        RefreshKeypad();
        return;
    case StepKind::View:
        view_flag::kViewMode.Set(g_calc.viewFlags, static_cast<unsigned>(step.value));
        RefreshKeypad();
        return;
    }
}

void Runner::Copy() {
    if (std::optional<std::string> text = CopyText()) report_.clipboard = std::move(text);
}

void Runner::Cut() {
    std::optional<std::string> text = CopyText();
    if (!text) return;
    report_.clipboard = std::move(text);
    ExecuteAndRefresh(code::kDrop);
}

// Undo and Redo: the message of the empty list, or the step and the
// keypad brought up to date with the restored page and input method.
void Runner::HistoryCommand(bool (*can)(), bool (*step)(), MessageId nothingToDo) {
    if (!can()) {
        report_.messages.push_back(nothingToDo);
        return;
    }
    step();
    RefreshKeypad();
}

}  // namespace tallix::cli
