#include "engine/undo.h"

#include <array>
#include <cstring>

#include "engine/records.h"
#include "engine/tape/tape.h"

namespace tallix {

namespace {

struct Snapshot {
    RegisterFile regs;
    CalcState calc;
    MacroRecord macro;
    // The tape is not a record; its mark ties the lines a key printed to
    // the key's step, so that undo takes them back and redo brings them back.
    TapeMark tape;
    Snapshot* next;
};

constexpr int kUndoLevels = 10;

// The pool lives for the whole process: pushing, undoing and redoing only
// copy bytes between these buffers and relink them.
std::array<Snapshot, kUndoLevels> g_pool;
Snapshot g_before;
Snapshot* g_free = nullptr;
Snapshot* g_undo = nullptr;  // newest first
Snapshot* g_redo = nullptr;  // newest first
bool g_poolLinked = false;

void LinkPool() {
    g_free = g_undo = g_redo = nullptr;
    for (Snapshot& snapshot : g_pool) {
        snapshot.next = g_free;
        g_free = &snapshot;
    }
    g_poolLinked = true;
}

void EnsurePool() {
    if (!g_poolLinked) LinkPool();
}

void CopyLiveInto(Snapshot& snapshot) {
    snapshot.regs = g_regs;
    snapshot.calc = g_calc;
    snapshot.macro = g_macro;
    snapshot.tape = CurrentTapeMark();
}

void CopyContents(Snapshot& to, const Snapshot& from) {
    to.regs = from.regs;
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
           std::memcmp(&g_macro, &snapshot.macro, sizeof g_macro) == 0;
}

Snapshot* PopHead(Snapshot*& list) {
    Snapshot* head = list;
    list = head->next;
    return head;
}

void PushHead(Snapshot*& list, Snapshot* snapshot) {
    snapshot->next = list;
    list = snapshot;
}

// The last element of a list of at least one.
Snapshot* PopTail(Snapshot*& list) {
    Snapshot** link = &list;
    while ((*link)->next != nullptr) link = &(*link)->next;
    Snapshot* tail = *link;
    *link = nullptr;
    return tail;
}

// Puts a snapshot over the live records. The records it brings back are
// marked changed, so that the next save writes what is now shown.
void Restore(const Snapshot& snapshot) {
    if (std::memcmp(&g_regs, &snapshot.regs, sizeof g_regs) != 0) g_regDirty = true;
    if (std::memcmp(&g_macro, &snapshot.macro, sizeof g_macro) != 0) g_macroDirty = true;
    g_regs = snapshot.regs;
    g_calc = snapshot.calc;
    g_macro = snapshot.macro;
    RestoreTapeMark(snapshot.tape);
    const bool keepShift = EntryFlag(entry_flag::kShift) && ConfigBit2(config2_field::kStickyShift);
    SetEntryFlag(entry_flag::kShift, keepShift);
}

// Undo and Redo are one move with the two lists exchanged.
bool StepBack(Snapshot*& from, Snapshot*& to) {
    EnsurePool();
    if (from == nullptr) return false;
    BeginKey();
    Snapshot* snapshot = PopHead(from);
    Restore(*snapshot);
    CopyContents(*snapshot, g_before);
    PushHead(to, snapshot);
    return true;
}

}  // namespace

void BeginKey() { CopyLiveInto(g_before); }

void PushUndo() {
    EnsurePool();
    // A key that changed nothing takes no step. The test is against the
    // state before this key: the newest step holds the state before the
    // previous key, and a key that happened to bring that state back (beg
    // pressed twice) would otherwise leave an undo that restores nothing.
    if (SameAsLive(g_before)) return;
    // The redo list is given up first: its buffers then serve before the
    // oldest undo step is, and one is free even when every snapshot was on it.
    while (g_redo != nullptr) PushHead(g_free, PopHead(g_redo));
    Snapshot* snapshot = g_free != nullptr ? PopHead(g_free) : PopTail(g_undo);
    CopyContents(*snapshot, g_before);
    PushHead(g_undo, snapshot);
}

bool Undo() { return StepBack(g_undo, g_redo); }

bool Redo() { return StepBack(g_redo, g_undo); }

bool CanUndo() { return g_undo != nullptr; }

bool CanRedo() { return g_redo != nullptr; }

void ResetUndo() { LinkPool(); }

}  // namespace tallix
