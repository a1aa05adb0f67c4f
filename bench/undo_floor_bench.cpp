// SPDX-License-Identifier: GPL-3.0-or-later
// What every key pays before it does anything of its own: the before-copy of
// the undoable records (the registers with their wide statistics sums, the
// engine record, the macro) and the tape's mark, their byte comparison with
// the live state after the key, and the hand-over of the copy to an undo step.
// A key cannot cost less than this.

#include <benchmark/benchmark.h>

#include "core/records.h"
#include "engine/undo.h"

namespace tallix {
namespace {

void UndoFloor(benchmark::State& state) {
    ResetAllRecords();
    ResetUndo();
    // The macro record is compared last and this is its last slot, so the
    // comparison runs over every byte before it finds the change and copies.
    int32_t& lastCompared = g_macro.macroKeys.back();
    for (auto _ : state) {
        BeginKey();
        lastCompared ^= 1;
        PushUndo();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(UndoFloor);

}  // namespace
}  // namespace tallix
