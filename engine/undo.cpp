// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/undo.h"

#include <array>
#include <cstring>
#include <utility>

#include "core/records.h"
#include "engine/tape/tape.h"

namespace tallix {

namespace {

struct Snapshot {
    RegisterFile regs;
    // The wide statistics sums change with the registers they stand for.
    WideSumsRecord wideSums;
    CalcState calc;
    MacroRecord macro;
    // The tape is not a record; its mark ties the lines a key printed to
    // the key's step, so that undo takes them back and redo brings them back.
    TapeMark tape;
};

constexpr int kUndoLevels = 10;
constexpr size_t kPoolSize = kUndoLevels + 1;

// A list of the pool's buffers, newest first, kept in a ring, so that giving
// up the oldest step needs no walk through the buffers.
class SnapshotList {
public:
    bool Empty() const { return count_ == 0; }
    void Clear() { count_ = 0; }
    void PushNewest(Snapshot* snapshot) {
        head_ = (head_ + kPoolSize - 1) % kPoolSize;
        slots_[head_] = snapshot;
        ++count_;
    }
    Snapshot* PopNewest() {
        Snapshot* newest = slots_[head_];
        head_ = (head_ + 1) % kPoolSize;
        --count_;
        return newest;
    }
    Snapshot* PopOldest() {
        --count_;
        return slots_[(head_ + count_) % kPoolSize];
    }

private:
    std::array<Snapshot*, kPoolSize> slots_{};
    size_t head_ = 0;
    size_t count_ = 0;
};

// The pool lives for the whole process: pushing, undoing and redoing only
// copy the live state into a buffer and relink the buffers. The one buffer
// on no list is the coming key's before-copy; a step takes that buffer over
// instead of a copy of it, and gives one of its own back as the next spare.
std::array<Snapshot, kPoolSize> g_pool;
Snapshot* g_before = &g_pool.back();
// The step that last took the before-copy over, until the next copy is taken:
// a key that pushes a step without taking a copy of its own is measured
// against the copy in that step's buffer, as it was before the hand-over.
const Snapshot* g_handedTo = nullptr;
SnapshotList g_free;
SnapshotList g_undo;
SnapshotList g_redo;
bool g_poolLinked = false;
bool g_beforeTaken = false;  // the coming key's before-copy is already taken
bool g_keeping = true;       // steps are kept (false after KeepNoUndo)

void LinkPool() {
    g_free.Clear();
    g_undo.Clear();
    g_redo.Clear();
    for (Snapshot& snapshot : g_pool) {
        if (&snapshot != g_before) g_free.PushNewest(&snapshot);
    }
    g_poolLinked = true;
}

void EnsurePool() {
    if (!g_poolLinked) LinkPool();
}

void CopyLiveInto(Snapshot& snapshot) {
    snapshot.regs = g_regs;
    snapshot.wideSums = g_wideSums;
    snapshot.calc = g_calc;
    snapshot.macro = g_macro;
    snapshot.tape = CurrentTapeMark();
}

void TakeBeforeCopy() {
    CopyLiveInto(*g_before);
    g_handedTo = nullptr;
}

const Snapshot& BeforeCopy() { return g_handedTo != nullptr ? *g_handedTo : *g_before; }

// The before-copy becomes the newest step of the list; spare, a buffer off
// every list, holds the next one.
void HandOverBefore(SnapshotList& list, Snapshot* spare) {
    list.PushNewest(g_before);
    g_handedTo = g_before;
    g_before = spare;
}

void CopyContents(Snapshot& to, const Snapshot& from) {
    to.regs = from.regs;
    to.wideSums = from.wideSums;
    to.calc = from.calc;
    to.macro = from.macro;
    to.tape = from.tape;
}

// The shift bit is a matter of the keypad, not a change worth a step; a line
// printed on the tape is one.
bool SameAsLive(const Snapshot& snapshot) {
    if (snapshot.tape.visibleEnd != TapeVisibleEnd()) return false;
    constexpr size_t kFlagsAt = offsetof(CalcState, entryFlags);
    constexpr size_t kAfterFlags = kFlagsAt + sizeof(uint16_t);
    const auto* live = reinterpret_cast<const uint8_t*>(&g_calc);
    const auto* kept = reinterpret_cast<const uint8_t*>(&snapshot.calc);
    const uint16_t ignored = entry_flag::kShift;
    return (g_calc.entryFlags & ~ignored) == (snapshot.calc.entryFlags & ~ignored) &&
           std::memcmp(live, kept, kFlagsAt) == 0 &&
           std::memcmp(live + kAfterFlags, kept + kAfterFlags, sizeof(CalcState) - kAfterFlags) == 0 &&
           std::memcmp(&g_regs, &snapshot.regs, sizeof g_regs) == 0 &&
           std::memcmp(&g_wideSums, &snapshot.wideSums, sizeof g_wideSums) == 0 &&
           std::memcmp(&g_macro, &snapshot.macro, sizeof g_macro) == 0;
}

// Puts a snapshot over the live records. The records it brings back are
// marked changed, so that the next save writes what is now shown.
void Restore(const Snapshot& snapshot) {
    if (std::memcmp(&g_regs, &snapshot.regs, sizeof g_regs) != 0 ||
        std::memcmp(&g_wideSums, &snapshot.wideSums, sizeof g_wideSums) != 0) {
        g_regDirty = true;
    }
    if (std::memcmp(&g_macro, &snapshot.macro, sizeof g_macro) != 0) g_macroDirty = true;
    g_regs = snapshot.regs;
    g_wideSums = snapshot.wideSums;
    g_calc = snapshot.calc;
    g_macro = snapshot.macro;
    RestoreTapeMark(snapshot.tape);
    const bool keepShift = EntryFlag(entry_flag::kShift) && ConfigBit2(config2_field::kStickyShift);
    SetEntryFlag(entry_flag::kShift, keepShift);
}

// Undo and Redo are one move with the two lists exchanged.
bool StepBack(SnapshotList& from, SnapshotList& to) {
    EnsurePool();
    if (from.Empty()) return false;
    TakeBeforeCopy();
    Snapshot* snapshot = from.PopNewest();
    Restore(*snapshot);
    HandOverBefore(to, snapshot);
    return true;
}

}  // namespace

void BeginKey() {
    if (std::exchange(g_beforeTaken, false) || !g_keeping) return;
    TakeBeforeCopy();
}

void BeginKeyBeforeItsValue() {
    if (!g_keeping) return;
    TakeBeforeCopy();
    g_beforeTaken = true;
}

void PushUndo() {
    if (!g_keeping) return;
    EnsurePool();
    g_beforeTaken = false;
    // A key that changed nothing takes no step. The test is against the
    // state before this key: the newest step holds the state before the
    // previous key, and a key that happened to bring that state back (beg
    // pressed twice) would otherwise leave an undo that restores nothing.
    if (SameAsLive(BeforeCopy())) return;
    // A copy still in the last step's buffer is that step's; this step needs
    // its own.
    if (g_handedTo != nullptr) {
        CopyContents(*g_before, *g_handedTo);
        g_handedTo = nullptr;
    }
    // The redo list is given up first: its buffers then serve before the
    // oldest undo step is, and one is free even when every snapshot was on it.
    while (!g_redo.Empty()) g_free.PushNewest(g_redo.PopNewest());
    HandOverBefore(g_undo, !g_free.Empty() ? g_free.PopNewest() : g_undo.PopOldest());
}

bool Undo() { return StepBack(g_undo, g_redo); }

bool Redo() { return StepBack(g_redo, g_undo); }

bool CanUndo() { return !g_undo.Empty(); }

bool CanRedo() { return !g_redo.Empty(); }

void ResetUndo() {
    LinkPool();
    g_beforeTaken = false;
    g_keeping = true;
}

void KeepNoUndo() {
    ResetUndo();
    g_keeping = false;
}

}  // namespace tallix
