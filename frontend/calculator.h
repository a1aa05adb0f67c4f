// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one door into the calculator for every front end: the window,
// tallix-cli and the tests. Behind it are the engine's records, the frame's
// key logic (calculator_commands.cpp) and the record store; a front end
// brings only what it shows and how it asks the user (a FrameHost).
//
// The store is the truth. A front end that keeps the store per command (the
// window) makes every call below that changes the state one transaction: it
// takes the store, reads what another process committed since it last read
// (which then replaces the records, and the undo lists are emptied), runs
// the command and commits. It never waits for another program that holds
// the store: the command then waits, in order, with the others that came
// after it, and runs once the store is free, on the newest state (the host
// is told, ShowStoreWait, and calls ApplyPendingKeys until none wait). A front end that holds the store for its whole
// run (tallix-cli) takes it once when it opens the calculator and commits
// once when it saves; other front ends wait for it meanwhile.

#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/function_codes.h"
#include "format/display_text.h"
#include "frontend/forms.h"
#include "frontend/frame_host.h"
#include "frontend/hardware_keys.h"
#include "frontend/run_options.h"
#include "frontend/state_view.h"

namespace tallix {

struct StoreOutcome {
    bool ok = true;
    std::string reason;     // why the store could not be used or written; empty when ok
    bool busy = false;      // it was another program holding the store
    bool unopened = false;  // the store could not be opened: what it holds is read once it can be
};

// How long a command waits for another program that holds the store.
enum class StoreWait {
    Usual,    // up to the store's busy timeout
    Briefly,  // a few milliseconds: a store another program holds is said at once
};

enum class StoreHold {
    PerCommand,  // the window: each command is one transaction
    WholeRun,    // tallix-cli: one write transaction from the load to the save
};

struct CalculatorStart {
    StoreOutcome store;
    bool earlierPreferences = true;  // false on a first start: no configuration and no older settings
    bool stateRead = true;           // the records are the store's (false: the defaults)
    std::string damaged;             // a damaged store file was kept aside: what was said about it
};

// Start-up, in its one order: sets every record to its defaults and empties
// the undo lists; opens the store at `store` (creating it and its folder; a
// damaged file is kept aside, see OpenStore); removes the obsolete registry
// key below `registry`; loads every record, migrating an earlier release's
// registry values when the store holds no configuration. No `registry`: no
// registry is read. An empty `store`: no store, nothing will be saved (with a
// registry, its values are still migrated into the records). When the store
// cannot be used the calculator runs on its defaults and `store` says why;
// with WholeRun that includes a store another program kept busy past the
// store's timeout. Per command, a store file that cannot be written (or is
// busy) is still read, so that its state is shown; and only a path with
// nothing at it is a first start.
CalculatorStart OpenCalculator(const std::filesystem::path& store, const std::optional<std::filesystem::path>& registry,
                               StoreHold hold);

// Saves as the end of a run does, without asking anyone: with WholeRun this
// commits the run's transaction; per command, another process's newer state
// is read first and wins. Nothing to do without a store. The reason when the
// state could not be written; it is then not saved.
StoreOutcome SaveCalculator();

// Lets go of the store; a held run that was not saved leaves the store as it was.
void CloseCalculator();

// The files another process's commit changes: the store and its write-ahead
// log, and the folder that holds them (where a new log or a new store
// appears). Empty without a store. A front end that watches them calls
// Calculator::CatchUp when one changes, instead of looking at intervals.
std::vector<std::filesystem::path> StoreFilesToWatch();

// The registry folder a start migrates from: the one the last start was
// given, otherwise the user's own.
std::filesystem::path RegistryFolder();

// How long a command waits, at most, for another program that holds the store.
int StoreBusyTimeoutSeconds();

class Calculator {
public:
    explicit Calculator(FrameHost& host);
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    // A key as the frame runs it (Clear All asks first, a second press of a
    // register prefix opens User Registers, when the host has dialogs), with
    // the frame's messages afterwards. Whether the key was accepted.
    bool ExecuteKey(FunctionCode code);
    // A key from a form's own keypad: run and shown as the frame runs a key,
    // without the frame's interceptions (the form they would open is open).
    // An open form does not hold the store, so each such key is a command of
    // its own.
    bool FormKey(FunctionCode code);
    // What a form does when the user confirms it (the settings written, a
    // register chosen, a constant recalled), as one command: the store is
    // taken and another process's newer state read first, so the change is
    // made on that state and both are committed together. The change cannot
    // wait for later (it reads the form): the keys still waiting go first,
    // for as long as the store's timeout, and a store still held after it
    // leaves the change undone, with the "Store Busy" message.
    void RunCommand(const std::function<void()>& change);
    // A tap on a keypad key: whether it was accepted, or nothing when the
    // key has no function and "No Function" was shown instead.
    std::optional<bool> KeypadKey(FunctionCode code);
    // A tap on the display at x of width: the form of that third's tap setting.
    void DisplayTap(int x, int width);
    // A key of a hardware keyboard; false when it means nothing here.
    bool HardwareKeyPressed(const HardwareKey& key);

    // The clipboard: Copy and Cut give the host the text of X; Paste reads
    // the host's text into X. Neither makes an undo step.
    void Copy();
    void Cut();
    void Paste();

    // Edit's Undo and Redo; "Nothing to Undo" / "Nothing to Redo" when empty.
    void UndoCommand();
    void RedoCommand();
    // For a front end that knows neither command will come any more (the
    // rest of a script holds none): the keys from now on keep no undo steps,
    // whose copies of the records only those commands would read.
    void KeepNoUndo();
    // A tape line's result into X, as a recall does, as one undo step.
    void RecallFromTape(int line);
    // Empties the tape; not an undo step.
    void ClearTapeCommand();

    void SelectPage(int page);
    void ShowBasicView();
    void ShowAdvancedView();
    void OpenForm(int form);
    // Brings the keypad up to date when the last key asked for it.
    void RefreshKeypadIfNeeded();
    // Brings the keypad up to date after the settings changed.
    void RefreshKeypadForSettings();
    // Shows the view, page, keypad and display of the records as loaded (a
    // front end's first picture of the state).
    void ShowLoadedState();
    // A run's start after OpenCalculator, for a front end whose options set
    // it up (tallix-cli): the locale, the clock and the tape's recording as
    // `setup` says, the loaded state shown, then the configuration words. A
    // word given here can hold what no Preferences page offers (an RPN depth
    // of 31, a 15th digit setting): the fields are brought into range
    // exactly as when the word is loaded from a store. A word that sets the
    // input method selects it, as its key does.
    void StartRun(const RunSetup& setup);

    // The state as it is now, for a front end to show.
    StateView State() const { return {}; }

    // The idle check: when another process has committed to the store since
    // this one last read it, reads its state and shows it; when the store's
    // file has gone, writes the state to a new one; when the store could not
    // be opened, tries again (and shows its state once it can). Never waits for a
    // writer; does nothing while a command runs or commands wait. True when it read.
    bool CatchUp();

    // The commands waiting for the store, which another program holds.
    size_t PendingKeys() const { return pending_.size(); }
    // Runs the waiting commands, in order, as far as the store can be taken
    // without waiting; each is a command of its own. How many ran.
    int ApplyPendingKeys();
    // At the end: runs the waiting commands, each waiting for the store as
    // long as its timeout. How many are left that could not run.
    size_t FinishPendingKeys();
    // How often the records have been replaced by another process's state,
    // by the idle check or at the start of a command: a front end that shows
    // records outside the panes (an open form) compares it around a call.
    int StatesRead() const { return statesRead_; }

    // SaveCalculator, with the panes brought up to date when it read another
    // process's state first, and a failure shown once (as after a key).
    // Says at the start what the user must know about the store: a damaged
    // file kept aside, a store whose state cannot be saved (as after a key,
    // so the first key does not say it again; not a busy one, whose keys
    // wait and say so).
    void SayStartProblems(const CalculatorStart& start);

    // Without waiting for another program: while commands wait for the
    // store, there is nothing to save but what each saves when it runs.
    StoreOutcome Save();

    // The display's lines as a display of `count` lines (1 to 4) draws them,
    // top line first.
    static std::vector<DisplayLine> DisplayLines(int count);

private:
    // Every public command runs its body through InCommand: one transaction
    // on the store, or, inside another command, part of that one.
    template <typename Command>
    auto InCommand(Command command);
    // While it lives, a command runs on the store taken by the caller (or
    // inside a command); the outermost one commits at its end.
    class CommandScope {
    public:
        explicit CommandScope(Calculator& calculator);
        ~CommandScope();
        CommandScope(const CommandScope&) = delete;
        CommandScope& operator=(const CommandScope&) = delete;

    private:
        Calculator& calculator_;
    };
    // False when another program holds the store (past `wait`): the command
    // must not run. Otherwise true, also when the store cannot be used at
    // all: the command runs on the records and its commit says why.
    bool TakeStore(StoreWait wait);
    void Queue(std::function<void()> command);
    // Runs the waiting commands in order while the store can be taken; how many ran.
    int RunPending(StoreWait wait);
    void ShowWaiting();
    void EndCommand();
    void SayStoreNotice();
    void StateRead();
    void Report(const StoreOutcome& outcome);

    // The frame's key logic, inside a command.
    bool ExecuteAndRefresh(FunctionCode code);
    void ClearAllCommand();
    bool EnterFromDialog(FunctionCode code);
    void ActionKey();
    // Undo or Redo: the step when `possible`, else the message that there is nothing to step to.
    void StepThroughUndo(bool possible, bool (*step)(), MessageId nothing);
    void ShowView(View view);
    void RefreshKeypad();
    // Shows the view, page, keypad and display of records that were replaced
    // as a whole (another front end's state read from the store).
    void RefreshPanes();

    // Passes the frame's requests on to the front end's host; a message box,
    // a confirmation, a date or time to pick and a form let go of the store
    // while they wait for the user.
    class HostRelay final : public FrameHost {
    public:
        explicit HostRelay(Calculator& calculator) : calculator_(calculator) {}
        void ShowMessage(const FrameMessage& message) override;
        bool Confirm(std::string_view title, std::string_view text) override;
        bool OfferForm(const FrameMessage& message, int form) override;
        void Beep() override;
        bool HasDialogs() const override;
        void RepaintDisplay(bool showMode) override;
        void RefreshKeypad(bool rpn, bool precedence, int shiftLevel) override;
        void ShowPage(int page) override;
        void ShowView(View view) override;
        bool OpenForm(int form) override;
        bool PickDate(DateTimeFields& date) override;
        bool PickTime(DateTimeFields& time) override;
        std::string ClipboardText() override;
        bool ClipboardHasText() override;
        void SetClipboardText(const std::string& text) override;

    private:
        // Runs what waits for the user with the store let go meanwhile.
        template <typename Wait>
        auto Waiting(Wait wait);

        Calculator& calculator_;
    };

    FrameHost& host_;
    HostRelay relay_{*this};  // the host as the commands reach it
    int statesRead_ = 0;
    int depth_ = 0;                              // commands running inside one another, none while the user is asked
    std::deque<std::function<void()>> pending_;  // waiting for the store, oldest first
    bool replaying_ = false;                     // ApplyPendingKeys is running them
    bool refusedKeys_ = false;                   // pending_ was full: keys were refused
    bool failureShown_ = false;
    std::string failureText_;
};

}  // namespace tallix
