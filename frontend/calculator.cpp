// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/calculator.h"

#include "core/records.h"
#include "engine/undo.h"
#include "frontend/store_session.h"
#include "store/record_store.h"

namespace tallix {

namespace {

constexpr const char* kNotSavedTitle = "State Not Saved";
constexpr const char* kStoreBusyTitle = "Store Busy";
constexpr const char* kNewStoreTitle = "State Kept in a New Store";
constexpr const char* kDamagedTitle = "Damaged Store Kept Aside";
// More would wait than anyone types while another program holds the store;
// past it a key is refused and the user is told.
constexpr size_t kMostPendingKeys = 1000;

std::string NotSavedText(const StoreOutcome& outcome) {
    std::string text = "The calculator cannot save its state: " + outcome.reason + ".\n\n";
    if (outcome.busy) {
        return text + "What was done is shown but not saved: when the store is free again, its newest state is read "
                      "and takes the place of it.";
    }
    if (outcome.unopened) {
        return text + "What is done now is shown but not saved: once the store can be opened again, the state it "
                      "holds is read and takes the place of it.";
    }
    return text + "The work on the screen is kept, and saving is tried again with every key.";
}

}  // namespace

int StoreBusyTimeoutSeconds() { return kStoreBusyTimeoutMs / 1000; }

Calculator::Calculator(FrameHost& host) : host_(host) {}

// Commands run inside commands (the input-method key inside the
// Preferences' confirmation): only the outermost one commits the store.
Calculator::CommandScope::CommandScope(Calculator& calculator) : calculator_(calculator) { ++calculator_.depth_; }

Calculator::CommandScope::~CommandScope() {
    if (--calculator_.depth_ == 0) calculator_.EndCommand();
}

bool Calculator::TakeStore(StoreWait wait) {
    CommandStart start;
    const StoreOutcome outcome = BeginCommandOnStore(start, wait);
    if (outcome.busy) return false;
    if (start.reloaded) StateRead();
    return true;
}

void Calculator::Queue(std::function<void()> command) {
    if (pending_.size() >= kMostPendingKeys) {
        refusedKeys_ = true;
        host_.Beep();
    } else {
        pending_.push_back(std::move(command));
    }
    ShowWaiting();
}

void Calculator::ShowWaiting() {
    if (pending_.empty()) refusedKeys_ = false;
    host_.ShowStoreWait(pending_.size(), refusedKeys_);
}

int Calculator::RunPending(StoreWait wait) {
    if (depth_ > 0 || replaying_ || pending_.empty()) return 0;
    replaying_ = true;
    int ran = 0;
    // A command that opens a dialog lets go of the store meanwhile; the
    // ones after it wait until it has ended.
    while (!pending_.empty() && TakeStore(wait)) {
        std::function<void()> command = std::move(pending_.front());
        pending_.pop_front();
        CommandScope scope(*this);
        command();
        ++ran;
    }
    replaying_ = false;
    ShowWaiting();
    return ran;
}

int Calculator::ApplyPendingKeys() { return RunPending(StoreWait::Briefly); }

size_t Calculator::FinishPendingKeys() {
    RunPending(StoreWait::Usual);
    return pending_.size();
}

void Calculator::StateRead() {
    ++statesRead_;
    RefreshPanes();
}

// The screen first: the commit waits for the disk, and the next key is
// handled only after it, so nothing waits on a commit still to come.
void Calculator::EndCommand() {
    host_.PaintNow();
    Report(EndCommandOnStore());
    SayStoreNotice();
}

void Calculator::SayStoreNotice() {
    const std::string notice = TakeStoreNotice();
    if (!notice.empty()) host_.ShowMessage({kNewStoreTitle, notice, MessageIcon::Information});
}

void Calculator::SayStartProblems(const CalculatorStart& start) {
    if (!start.damaged.empty()) host_.ShowMessage({kDamagedTitle, start.damaged, MessageIcon::Error});
    // Keys typed on a store another program holds wait for it, and say so then.
    if (start.store.ok || start.store.busy) return;
    failureShown_ = true;
    failureText_ = NotSavedText(start.store) + (start.stateRead ? "\n\nThe state shown is the one the store holds."
                                                                : "\n\nThe calculator starts from its defaults.");
    host_.ShowMessage({kNotSavedTitle, failureText_, MessageIcon::Error});
}

// Once per run of failures: the message comes back only after a save has
// succeeded again.
void Calculator::Report(const StoreOutcome& outcome) {
    if (outcome.ok) {
        failureShown_ = false;
        return;
    }
    if (failureShown_) return;
    failureShown_ = true;
    failureText_ = NotSavedText(outcome);
    host_.ShowMessage({kNotSavedTitle, failureText_, MessageIcon::Error});
}

void Calculator::RunCommand(const std::function<void()>& change) {
    if (depth_ > 0) {
        change();
        return;
    }
    if (FinishPendingKeys() > 0 || !TakeStore(StoreWait::Usual)) {
        host_.ShowMessage({kStoreBusyTitle,
                           "Another program has kept the store busy for more than " +
                               std::to_string(StoreBusyTimeoutSeconds()) +
                               " seconds, so this change was not made. Make it again once the store is free.",
                           MessageIcon::Error});
        return;
    }
    CommandScope scope(*this);
    change();
}
void Calculator::KeepNoUndo() { tallix::KeepNoUndo(); }

bool Calculator::CatchUp() {
    if (depth_ > 0 || replaying_ || !pending_.empty()) return false;
    if (StoreWantsCommand()) {
        // At once, as an empty command whose commit is all there is to do: a
        // state written before anyone makes another store there, a store's
        // state shown as soon as it can be opened.
        if (TakeStore(StoreWait::Briefly)) CommandScope scope(*this);
        return false;
    }
    if (!CatchUpWithStore()) return false;
    StateRead();
    return true;
}

StoreOutcome Calculator::Save() {
    // A save asked for while a command runs is the command's own commit at its end.
    if (depth_ > 0 || replaying_) return {};
    // Whatever waits is saved when it runs; what the store has is all there
    // is to save until then.
    if (!pending_.empty()) return {};
    bool reloaded = false;
    StoreOutcome outcome = SaveSession(reloaded, StoreWait::Briefly);
    if (reloaded) StateRead();
    if (!outcome.busy) Report(outcome);
    SayStoreNotice();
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
            // The command goes on: a store still busy after the usual wait
            // is said with its commit.
            if (depth > 0) calculator.TakeStore(StoreWait::Usual);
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
void Calculator::HostRelay::ShowView(View view) { calculator_.host_.ShowView(view); }
bool Calculator::HostRelay::OpenForm(int form) {
    return Waiting([&] { return calculator_.host_.OpenForm(form); });
}
std::string Calculator::HostRelay::ClipboardText() { return calculator_.host_.ClipboardText(); }
bool Calculator::HostRelay::ClipboardHasText() { return calculator_.host_.ClipboardHasText(); }
void Calculator::HostRelay::SetClipboardText(const std::string& text) { calculator_.host_.SetClipboardText(text); }

}  // namespace tallix
