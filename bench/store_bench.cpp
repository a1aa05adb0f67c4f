// Saving, loading and the per-key undo bookkeeping.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/dispatcher.h"
#include "engine/records.h"
#include "engine/undo.h"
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
