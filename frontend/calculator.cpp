#include "frontend/calculator.h"

#include "engine/records.h"
#include "frontend/store_session.h"

namespace tallix {

namespace {

constexpr const char* kNotSavedTitle = "State Not Saved";

std::string NotSavedText(const std::string& reason) {
    return "The calculator cannot save its state: " + reason +
           ".\n\nThe work on the screen is kept, and saving is tried again with every key.";
}

}  // namespace

Calculator::Calculator(FrameHost& host) : host_(host) {}

// Commands run inside commands (the input-method key inside the Preferences'
// confirmation): only the outermost one takes and commits the store.
template <typename Command>
auto Calculator::InCommand(Command command) {
    struct Scope {
        Calculator& calculator;
        explicit Scope(Calculator& c) : calculator(c) {
            if (calculator.depth_++ == 0) calculator.BeginCommand();
        }
        ~Scope() {
            if (--calculator.depth_ == 0) calculator.EndCommand();
        }
    } scope(*this);
    return command();
}

void Calculator::BeginCommand() {
    bool reloaded = false;
    // A store that cannot be taken is reported with the command's commit.
    BeginCommandOnStore(reloaded);
    if (reloaded) StateRead();
}

void Calculator::StateRead() {
    ++statesRead_;
    commands_.RefreshPanes();
}

void Calculator::EndCommand() { Report(EndCommandOnStore()); }

// Once per run of failures: the message comes back only after a save has
// succeeded again.
void Calculator::Report(const StoreOutcome& outcome) {
    if (outcome.ok) {
        failureShown_ = false;
        return;
    }
    if (failureShown_) return;
    failureShown_ = true;
    failureText_ = NotSavedText(outcome.reason);
    host_.ShowMessage({kNotSavedTitle, failureText_, MessageIcon::Error});
}

bool Calculator::ExecuteKey(FunctionCode code) {
    return InCommand([&] { return commands_.ExecuteKey(code); });
}
bool Calculator::FormKey(FunctionCode code) {
    return InCommand([&] { return commands_.ExecuteAndRefresh(code); });
}
void Calculator::RunCommand(const std::function<void()>& change) { InCommand(change); }
std::optional<bool> Calculator::KeypadKey(FunctionCode code) {
    return InCommand([&] { return commands_.KeypadKey(code); });
}
void Calculator::DisplayTap(int x, int width) {
    InCommand([&] { commands_.DisplayTap(x, width); });
}
bool Calculator::HardwareKeyPressed(const HardwareKey& key) {
    if (key.action == HardwareAction::None) return false;
    return InCommand([&] { return commands_.HardwareKeyPressed(key); });
}
void Calculator::Copy() {
    InCommand([&] { commands_.Copy(); });
}
void Calculator::Cut() {
    InCommand([&] { commands_.Cut(); });
}
void Calculator::Paste() {
    InCommand([&] { commands_.Paste(); });
}
void Calculator::UndoCommand() {
    InCommand([&] { commands_.UndoCommand(); });
}
void Calculator::RedoCommand() {
    InCommand([&] { commands_.RedoCommand(); });
}
void Calculator::RecallFromTape(int line) {
    InCommand([&] { commands_.RecallFromTape(line); });
}
void Calculator::ClearTapeCommand() {
    InCommand([&] { commands_.ClearTapeCommand(); });
}
void Calculator::SelectPage(int page) {
    InCommand([&] { commands_.SelectPage(page); });
}
void Calculator::ShowBasicView() {
    InCommand([&] { commands_.ShowBasicView(); });
}
void Calculator::ShowAdvancedView() {
    InCommand([&] { commands_.ShowAdvancedView(); });
}
void Calculator::OpenForm(int form) {
    InCommand([&] { commands_.OpenForm(form); });
}
void Calculator::RefreshKeypadIfNeeded() {
    InCommand([&] { commands_.RefreshKeypadIfNeeded(); });
}
// Only the panes: nothing the user did is in it to commit, and a store that
// cannot be written is said at the first command.
void Calculator::ShowLoadedState() { commands_.RefreshPanes(); }

bool Calculator::CatchUp() {
    if (depth_ > 0 || !CatchUpWithStore()) return false;
    StateRead();
    return true;
}

StoreOutcome Calculator::Save() {
    // A save asked for while a command runs is the command's own commit at its end.
    if (depth_ > 0) return {};
    bool reloaded = false;
    const StoreOutcome outcome = SaveSession(reloaded);
    if (reloaded) StateRead();
    Report(outcome);
    return outcome;
}

std::vector<DisplayLine> Calculator::DisplayLines(int count) {
    std::vector<DisplayLine> lines;
    for (int level = count - 1; level >= 0; --level) {
        lines.push_back(StackLine(level, count > 1 ? StackLineLabel(level) : std::string(), CommaRadix()));
    }
    return lines;
}

// ---- the host relay ----------------------------------------------------------

// The store is let go while the user reads a message, answers a question or
// works in a form: what the command did so far is committed, and what
// another process commits meanwhile is read before the command goes on.
// Meanwhile no command runs, so the idle check goes on and every key or
// confirmation in a form is a command of its own.
template <typename Wait>
auto Calculator::HostRelay::Waiting(Wait wait) {
    struct LetGo {
        Calculator& calculator;
        int depth;
        explicit LetGo(Calculator& c) : calculator(c), depth(c.depth_) {
            if (depth > 0) calculator.EndCommand();
            calculator.depth_ = 0;
        }
        ~LetGo() {
            calculator.depth_ = depth;
            if (depth > 0) calculator.BeginCommand();
        }
    } letGo(calculator_);
    return wait();
}

void Calculator::HostRelay::ShowMessage(const FrameMessage& message) {
    Waiting([&] { calculator_.host_.ShowMessage(message); });
}

bool Calculator::HostRelay::Confirm(std::string_view title, std::string_view text) {
    return Waiting([&] { return calculator_.host_.Confirm(title, text); });
}

bool Calculator::HostRelay::OfferForm(const FrameMessage& message, int form) {
    return Waiting([&] { return calculator_.host_.OfferForm(message, form); });
}

bool Calculator::HostRelay::PickDate(DateTimeFields& date) {
    return Waiting([&] { return calculator_.host_.PickDate(date); });
}

bool Calculator::HostRelay::PickTime(DateTimeFields& time) {
    return Waiting([&] { return calculator_.host_.PickTime(time); });
}

void Calculator::HostRelay::Beep() { calculator_.host_.Beep(); }
bool Calculator::HostRelay::HasDialogs() const { return calculator_.host_.HasDialogs(); }
void Calculator::HostRelay::RepaintDisplay(bool showMode) { calculator_.host_.RepaintDisplay(showMode); }
void Calculator::HostRelay::RefreshKeypad(bool rpn, bool precedence, int shiftLevel) {
    calculator_.host_.RefreshKeypad(rpn, precedence, shiftLevel);
}
void Calculator::HostRelay::ShowPage(int page) { calculator_.host_.ShowPage(page); }
void Calculator::HostRelay::ShowView(int viewMode) { calculator_.host_.ShowView(viewMode); }
bool Calculator::HostRelay::OpenForm(int form) {
    return Waiting([&] { return calculator_.host_.OpenForm(form); });
}
std::string Calculator::HostRelay::ClipboardText() { return calculator_.host_.ClipboardText(); }
bool Calculator::HostRelay::ClipboardHasText() { return calculator_.host_.ClipboardHasText(); }
void Calculator::HostRelay::SetClipboardText(const std::string& text) { calculator_.host_.SetClipboardText(text); }

}  // namespace tallix
