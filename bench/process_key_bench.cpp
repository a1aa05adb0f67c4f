// SPDX-License-Identifier: GPL-3.0-or-later
// The whole key path, one key per iteration, over five kinds of use: typing
// numbers and operators, chains of scientific functions, a financial solve, a
// rate conversion, and statistics.
// Each workload ends where it can start again, so cycling through it keeps the
// state from drifting; the undo bookkeeping runs as it does for every key.

#include <benchmark/benchmark.h>

#include <span>

#include "core/records.h"
#include "engine/dispatcher.h"
#include "engine/undo.h"
#include "key_workloads.h"

namespace tallix {
namespace {

using namespace bench;
namespace c = code;

void KeysOfWorkload(benchmark::State& state, std::span<const FunctionCode> workload, FunctionCode inputMethod,
                    std::span<const FunctionCode> setup = {}) {
    ResetAllRecords();
    ResetUndo();
    ProcessKey(inputMethod);
    for (const FunctionCode key : setup) ProcessKey(key);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ProcessKey(workload[i]));
        i = (i + 1) % workload.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void TypedNumbersAndOperators(benchmark::State& state, std::span<const FunctionCode> workload,
                              FunctionCode inputMethod) {
    KeysOfWorkload(state, workload, inputMethod);
}
BENCHMARK_CAPTURE(TypedNumbersAndOperators, Simple, kTyping, c::kSimp);
BENCHMARK_CAPTURE(TypedNumbersAndOperators, Precedence, kTyping, c::kPrc);
BENCHMARK_CAPTURE(TypedNumbersAndOperators, Rpn, kTypingRpn, c::kRpn);

void ScientificFunctions(benchmark::State& state) { KeysOfWorkload(state, kScientific, c::kSimp); }
BENCHMARK(ScientificFunctions);

void FinancialSolve(benchmark::State& state) { KeysOfWorkload(state, kFinancialSolve, c::kSimp); }
BENCHMARK(FinancialSolve);

void EffectiveRate(benchmark::State& state) { KeysOfWorkload(state, kEffectiveRate, c::kSimp, kNominalRate); }
BENCHMARK(EffectiveRate);
void StatisticsKeys(benchmark::State& state) { KeysOfWorkload(state, kStatistics, c::kSimp); }
BENCHMARK(StatisticsKeys);

}  // namespace
}  // namespace tallix
