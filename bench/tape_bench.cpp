// SPDX-License-Identifier: GPL-3.0-or-later
// What the tape costs a key: the same workloads through the whole key path
// with the recorder off and on. With it on the tape is full after the first
// thousand lines, so every further line also drops the oldest one, as in a
// long session.

#include <benchmark/benchmark.h>

#include <span>

#include "core/records.h"
#include "engine/dispatcher.h"
#include "engine/tape/tape.h"
#include "engine/undo.h"
#include "key_workloads.h"

namespace tallix {
namespace {

using namespace bench;

void KeyCost(benchmark::State& state, std::span<const FunctionCode> workload, FunctionCode inputMethod) {
    ResetAllRecords();
    ResetUndo();
    ClearTape();
    SetTapeRecording(state.range(0) != 0);
    ProcessKey(inputMethod);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ProcessKey(workload[i]));
        i = (i + 1) % workload.size();
    }
    SetTapeRecording(true);
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(state.range(0) != 0 ? "tape on" : "tape off");
}

BENCHMARK_CAPTURE(KeyCost, Simple, kTyping, code::kSimp)->ArgName("tape")->Arg(0)->Arg(1);
BENCHMARK_CAPTURE(KeyCost, Rpn, kTypingRpn, code::kRpn)->ArgName("tape")->Arg(0)->Arg(1);
BENCHMARK_CAPTURE(KeyCost, Scientific, kScientific, code::kSimp)->ArgName("tape")->Arg(0)->Arg(1);

}  // namespace
}  // namespace tallix
