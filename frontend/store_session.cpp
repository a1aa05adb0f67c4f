#include "frontend/store_session.h"

#include <cstdint>
#include <string>

#include "engine/records.h"
#include "engine/undo.h"
#include "platform/registry.h"
#include "store/record_store.h"
#include "store/registry_migration.h"
#include "store/state_io.h"
#include "store/store_file.h"

namespace tallix {

namespace {

struct Session {
    std::filesystem::path path;  // empty: no store
    StoreHold hold = StoreHold::PerCommand;
    std::optional<int64_t> seen;  // the store's data version the records were read at
    std::string beginFailure;     // why the running command could not take the store
};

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

}  // namespace

CalculatorStart OpenCalculator(const std::filesystem::path& store,
                               const std::optional<std::filesystem::path>& registry, StoreHold hold) {
    CloseCalculator();
    ResetAllRecords();
    ResetUndo();
    CalculatorStart start;
    // Opening the store and taking it wait for other programs together no
    // longer than the timeout.
    const StoreDeadline deadline = StoreWaitDeadline();
    const bool opened = store.empty() ? (registry && OpenStore({})) : OpenStore(store, deadline);
    if (!opened && !store.empty()) start.store = {false, StoreProblem()};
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
        start.earlierPreferences = LoadState();
        return start;
    }
    if (!BeginStoreTransaction(StoreAccess::Write, deadline)) {
        start.store = {false, StoreProblem()};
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

std::vector<std::filesystem::path> StoreFilesToWatch() {
    if (g_session.path.empty()) return {};
    return {g_session.path, LogOf(g_session.path), g_session.path.parent_path()};
}

StoreOutcome BeginCommandOnStore(bool& reloaded) {
    reloaded = false;
    g_session.beginFailure.clear();
    if (!PerCommand()) return {};
    // A store that could not be opened before may be usable now; what it
    // holds is then the truth, as at a start.
    const bool reopened = !StoreIsOpen();
    if ((reopened && !OpenStore(g_session.path)) || !BeginStoreTransaction()) {
        g_session.beginFailure = StoreProblem();
        return {false, g_session.beginFailure};
    }
    if (reopened || OthersCommitted()) {
        ReadAnotherProcessState();
        reloaded = true;
    }
    return {};
}

StoreOutcome EndCommandOnStore() {
    if (!PerCommand()) return {};
    if (!g_session.beginFailure.empty()) return {false, g_session.beginFailure};
    if (!SaveState()) return {false, StoreProblem()};
    return {};
}

bool CatchUpWithStore() {
    if (!PerCommand() || !StoreIsOpen() || StoreInTransaction() || !OthersCommitted()) return false;
    if (!BeginStoreTransaction(StoreAccess::Read)) return false;
    ReadAnotherProcessState();
    CommitStoreTransaction();
    return true;
}

StoreOutcome SaveSession(bool& reloaded) {
    reloaded = false;
    if (g_session.path.empty()) return {};
    if (g_session.hold == StoreHold::WholeRun) {
        if (!StoreInTransaction()) return {false, "the store was not held for this run"};
        if (!SaveState()) return {false, StoreProblem()};
        return {};
    }
    const StoreOutcome begun = BeginCommandOnStore(reloaded);
    if (!begun.ok) return begun;
    return EndCommandOnStore();
}

}  // namespace tallix
