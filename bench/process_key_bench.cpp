// The whole key path for what users do most: type a number, press an operator.

#include <benchmark/benchmark.h>

#include <array>

#include "engine/dispatcher.h"
#include "engine/records.h"
#include "engine/undo.h"

namespace tallix {
namespace {

namespace c = code;

// 12.5 × 3.75 + 1e3 − 42 = , then the same again on the result.
constexpr std::array<FunctionCode, 21> kWorkload = {
    1, 2, c::kPoint, 5, c::kMultiply, 3, c::kPoint, 7, 5, c::kAdd, 1,
    c::kEEX, 3, c::kSubtract, 4, 2, c::kEquals, c::kMultiply, 2, c::kEquals, c::kClearX,
};

void TypedNumbersAndOperators(benchmark::State& state, FunctionCode inputMethod) {
    ResetAllRecords();
    ResetUndo();
    ProcessKey(inputMethod);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ProcessKey(kWorkload[i]));
        i = (i + 1) % kWorkload.size();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(TypedNumbersAndOperators, Simple, c::kSimp);
BENCHMARK_CAPTURE(TypedNumbersAndOperators, Precedence, c::kPrc);
BENCHMARK_CAPTURE(TypedNumbersAndOperators, Rpn, c::kRpn);

}  // namespace
}  // namespace tallix
