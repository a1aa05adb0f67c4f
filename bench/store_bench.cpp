// SPDX-License-Identifier: GPL-3.0-or-later
// Saving, loading and the per-key undo bookkeeping.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/records.h"
#include "engine/dispatcher.h"
#include "engine/undo.h"
#include "frontend/calculator.h"
#include "platform/registry.h"
#include "store/record_store.h"
#include "store/state_io.h"

namespace tallix {
namespace {

// A store in a temporary folder, saved once with every record.
class BenchStore {
public:
    BenchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tallix-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
        SetRegistryRoot(dir_ / "registry");
        ResetAllRecords();
        ok_ = OpenStore(dir_ / "tallix.db") && (LoadState(), SaveState());
    }
    ~BenchStore() {
        CloseStore();
        std::filesystem::remove_all(dir_);
    }
    bool ok() const { return ok_; }

private:
    std::filesystem::path dir_;
    bool ok_ = false;
};

void BM_SaveStateEngineRecordOnly(benchmark::State& state) {
    BenchStore store;
    if (!store.ok()) state.SkipWithError(LastStoreError().c_str());
    double x = 0;
    for (auto _ : state) {
        SetX(++x);
        benchmark::DoNotOptimize(SaveState());
    }
}
BENCHMARK(BM_SaveStateEngineRecordOnly);

void BM_LoadState(benchmark::State& state) {
    BenchStore store;
    if (!store.ok()) state.SkipWithError(LastStoreError().c_str());
    for (auto _ : state) benchmark::DoNotOptimize(LoadState());
}
BENCHMARK(BM_LoadState);

// A host that shows nothing: the cost measured is the key and the store.
class SilentHost : public FrameHost {
public:
    void ShowMessage(const FrameMessage&) override {}
    bool Confirm(std::string_view, std::string_view) override { return true; }
    void Beep() override {}
    void RepaintDisplay(bool) override {}
    void RefreshKeypad(bool, bool, int) override {}
    void ShowPage(int) override {}
    void ShowView(View) override {}
    bool OpenForm(int) override { return false; }
    std::string ClipboardText() override { return {}; }
    bool ClipboardHasText() override { return false; }
    void SetClipboardText(const std::string&) override {}
};

// The calculator opened per command on a store in a temporary folder (the
// local disk unless TMPDIR says otherwise).
class BenchCalculator {
public:
    BenchCalculator() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tallix-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
        ok_ = OpenCalculator(dir_ / "tallix.db", dir_ / "registry", StoreHold::PerCommand).store.ok;
    }
    ~BenchCalculator() {
        CloseCalculator();
        std::filesystem::remove_all(dir_);
    }
    bool ok() const { return ok_; }
    Calculator& Commands() { return calculator_; }

private:
    std::filesystem::path dir_;
    bool ok_ = false;
    SilentHost host_;
    Calculator calculator_{host_};
};

// One key as the window runs it: the store taken, checked for another
// writer's commit, the key, the commit (synchronous, so it reaches the disk).
void BM_KeyWithCommit(benchmark::State& state) {
    BenchCalculator bench;
    if (!bench.ok()) state.SkipWithError(LastStoreError().c_str());
    SetX(1);
    bool up = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.Commands().ExecuteKey(up ? code::kTimesP : code::kDivideP));
        up = !up;
    }
}
BENCHMARK(BM_KeyWithCommit)->Unit(benchmark::kMicrosecond);

// What an idle window pays at every look for another writer's commit.
void BM_IdleCheckForAnotherWriter(benchmark::State& state) {
    BenchCalculator bench;
    if (!bench.ok()) state.SkipWithError(LastStoreError().c_str());
    for (auto _ : state) benchmark::DoNotOptimize(bench.Commands().CatchUp());
}
BENCHMARK(BM_IdleCheckForAnotherWriter)->Unit(benchmark::kMicrosecond);

// Each key takes the before-copy, changes the state and pushes a snapshot.
void BM_ProcessKeyWithUndo(benchmark::State& state) {
    ResetAllRecords();
    ResetUndo();
    SetX(1);
    bool up = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ProcessKey(up ? code::kTimesP : code::kDivideP));
        up = !up;
    }
}
BENCHMARK(BM_ProcessKeyWithUndo);

}  // namespace
}  // namespace tallix
