// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/store_session.h"

#include <cctype>
#include <cstdint>
#include <string>
#include <system_error>
#include <utility>

#include "core/records.h"
#include "engine/undo.h"
#include "platform/registry.h"
#include "store/record_store.h"
#include "store/registry_migration.h"
#include "store/state_io.h"
#include "store/store_file.h"
#include "store/tape_store.h"

namespace tallix {

namespace {

// A note made for the middle of a sentence as a sentence of its own; empty stays empty.
std::string Sentence(std::string note) {
    if (note.empty()) return note;
    note[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
    return note + ".";
}

struct Session {
    std::filesystem::path path;  // empty: no store
    StoreHold hold = StoreHold::PerCommand;
    std::optional<int64_t> seen;  // the store's data version the records were read at
    std::string beginFailure;     // why the running command could not take the store
    bool beginBusy = false;       // that was another program holding it
    bool beginUnopened = false;   // it could not even be opened (and will be read once it can)
    // The open store's file was deleted or replaced: the records are written
    // whole to the file at the path by the next command that commits.
    bool rewrite = false;
    bool rewriteOverAnother = false;  // a store another program made was at the path by then
    std::string notice;               // said once after that commit
};

// Long enough for another window's commit, far too short to be seen.
constexpr int kBriefStoreWaitMs = 10;

Session g_session;

bool PerCommand() { return !g_session.path.empty() && g_session.hold == StoreHold::PerCommand; }

bool OthersCommitted() {
    const std::optional<int64_t> version = StoreDataVersion();
    return version && version != g_session.seen;
}

// Inside an open transaction, so that the version read belongs to the state read.
bool ReadStateInTransaction() {
    const bool earlierPreferences = LoadState();
    g_session.seen = StoreDataVersion();
    return earlierPreferences;
}

void ReadAnotherProcessState() {
    ReadStateInTransaction();
    // The undo steps were taken on a state that is no longer the one shown.
    ResetUndo();
}

// Why the store could not be used, saying so plainly when another program
// held it past the timeout.
std::string StoreProblem() {
    if (!LastStoreErrorWasBusy()) return LastStoreError();
    return "another program kept the store busy for more than " + std::to_string(kStoreBusyTimeoutMs / 1000) +
           " seconds (" + LastStoreError() + ")";
}

// Opened to read only, inside a read transaction (LoadState then uses it):
// each command still tries to open the store for writing.
bool ReadStoreThatCannotBeWritten(const std::filesystem::path& store) {
    if (!OpenStoreToRead(store)) return false;
    if (BeginStoreTransaction(StoreAccess::Read)) return true;
    CloseStore();
    return false;
}

// Every record is written at the next save, as into an empty store.
void MarkEveryRecordChanged() {
    g_configDirty = true;
    g_regDirty = true;
    g_macroDirty = true;
    g_userKeysDirty = true;
}

std::string RewriteNotice() {
    std::string text = "The store file '" + g_session.path.string() +
                       "' was deleted or replaced while the calculator ran. The whole state on the screen has been "
                       "written to a new store file there, and the calculator goes on with it.";
    if (g_session.rewriteOverAnother) {
        text += "\n\nAnother program had already made a new store at that path; the state it held there has been "
                "replaced by the one on the screen.";
    }
    return text;
}

StoreOutcome BeginFailure() { return {false, g_session.beginFailure, g_session.beginBusy, g_session.beginUnopened}; }

// How long a command may wait for other programs, opening and taking the
// store together.
StoreDeadline DeadlineOf(StoreWait wait) {
    return wait == StoreWait::Briefly ? std::chrono::steady_clock::now() + std::chrono::milliseconds(kBriefStoreWaitMs)
                                      : StoreWaitDeadline();
}

}  // namespace

CalculatorStart OpenCalculator(const std::filesystem::path& store, const std::optional<std::filesystem::path>& registry,
                               StoreHold hold) {
    CloseCalculator();
    ResetAllRecords();
    ResetUndo();
    CalculatorStart start;
    // Opening the store and taking it wait for other programs together no
    // longer than the timeout.
    const StoreDeadline deadline = StoreWaitDeadline();
    const bool opened = store.empty() ? (registry && OpenStore({})) : OpenStore(store, deadline);
    start.damaged = Sentence(TakeDamagedStoreNote());
    if (!opened && !store.empty()) start.store = {false, StoreProblem(), LastStoreErrorWasBusy(), true};
    if (registry) {
        SetRegistryRoot(*registry);
        RemoveObsoleteRegistryKey();
    }
    if (store.empty()) {
        // A private store in memory: the registry's values are migrated as on
        // a first start, and nothing is kept.
        if (opened) start.earlierPreferences = LoadState();
        CloseStore();
        return start;
    }
    g_session.path = store;
    g_session.hold = hold;
    if (!opened) {
        start.stateRead = hold == StoreHold::PerCommand && ReadStoreThatCannotBeWritten(store);
        if (start.stateRead) {
            start.earlierPreferences = LoadState();
            CloseStore();
        } else {
            start.earlierPreferences = LoadState();
            // Something is there, in the way: not a first start, whose
            // choices could not be kept either.
            std::error_code error;
            if (std::filesystem::exists(store, error)) start.earlierPreferences = true;
        }
        return start;
    }
    if (!BeginStoreTransaction(StoreAccess::Write, deadline)) {
        start.store = {false, StoreProblem(), LastStoreErrorWasBusy()};
        CloseCalculator();
        return start;
    }
    start.earlierPreferences = ReadStateInTransaction();
    if (hold == StoreHold::PerCommand) CommitStoreTransaction();
    return start;
}

StoreOutcome SaveCalculator() {
    bool reloaded = false;
    return SaveSession(reloaded);
}

void CloseCalculator() {
    CloseStore();
    g_session = Session{};
}

std::filesystem::path RegistryFolder() { return RegistryRoot(); }

std::vector<std::filesystem::path> StoreFilesToWatch() {
    if (g_session.path.empty()) return {};
    return {g_session.path, LogOf(g_session.path), g_session.path.parent_path()};
}

StoreOutcome BeginCommandOnStore(CommandStart& start, StoreWait wait) {
    start = CommandStart{};
    g_session.beginFailure.clear();
    g_session.beginBusy = false;
    g_session.beginUnopened = false;
    if (!PerCommand()) return {};
    if (StoreIsOpen() && StoreFileHasMoved()) {
        // Its commits would reach a file nobody can open again.
        CloseStore();
        g_session.rewrite = true;
        std::error_code error;
        g_session.rewriteOverAnother = std::filesystem::exists(g_session.path, error);
    }
    // A store that could not be opened before may be usable now; what it
    // holds is then the truth, as at a start (unless it takes the state of
    // a store that went away).
    const bool reopened = !StoreIsOpen();
    const StoreDeadline deadline = DeadlineOf(wait);
    if (reopened && !OpenStore(g_session.path, deadline)) {
        g_session.beginFailure = StoreProblem();
        g_session.beginBusy = LastStoreErrorWasBusy();
        g_session.beginUnopened = !g_session.rewrite;
        return BeginFailure();
    }
    g_session.notice = Sentence(TakeDamagedStoreNote());
    if (!BeginStoreTransaction(StoreAccess::Write, deadline)) {
        g_session.beginFailure = StoreProblem();
        g_session.beginBusy = LastStoreErrorWasBusy();
        return BeginFailure();
    }
    if (g_session.rewrite) {
        MarkEveryRecordChanged();
        ForgetStoredTape();
        g_session.seen = StoreDataVersion();
        start.rewriting = true;
    } else if (reopened || OthersCommitted()) {
        ReadAnotherProcessState();
        start.reloaded = true;
    }
    return {};
}

StoreOutcome EndCommandOnStore() {
    if (!PerCommand()) return {};
    if (!g_session.beginFailure.empty()) return BeginFailure();
    if (!SaveState()) return {false, StoreProblem()};
    if (g_session.rewrite) {
        if (!g_session.notice.empty()) g_session.notice += "\n\n";
        g_session.notice += RewriteNotice();
        g_session.rewrite = false;
    }
    return {};
}

std::string TakeStoreNotice() { return std::exchange(g_session.notice, std::string()); }

bool StoreWantsCommand() { return PerCommand() && (g_session.rewrite || !StoreIsOpen() || StoreFileHasMoved()); }

bool CatchUpWithStore() {
    if (!PerCommand() || g_session.rewrite || !StoreIsOpen() || StoreInTransaction() || !OthersCommitted())
        return false;
    if (!BeginStoreTransaction(StoreAccess::Read)) return false;
    ReadAnotherProcessState();
    CommitStoreTransaction();
    return true;
}

StoreOutcome SaveSession(bool& reloaded, StoreWait wait) {
    reloaded = false;
    if (g_session.path.empty()) return {};
    if (g_session.hold == StoreHold::WholeRun) {
        if (!StoreInTransaction()) return {false, "the store was not held for this run"};
        if (!SaveState()) return {false, StoreProblem()};
        return {};
    }
    CommandStart start;
    StoreOutcome begun = BeginCommandOnStore(start, wait);
    reloaded = start.reloaded;
    if (!begun.ok) return begun;
    return EndCommandOnStore();
}

}  // namespace tallix
