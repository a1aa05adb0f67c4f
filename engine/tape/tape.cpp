// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tape/tape.h"

#include <algorithm>
#include <cstring>

#include "core/records.h"
#include "engine/evaluate.h"
#include "engine/undo.h"
#include "platform/clock.h"

namespace tallix {

namespace {

// Keeps the tape as one deque split by a count: lines before it are shown, lines from it on were
// undone. Appending drops the undone part and numbers the new line; undo and redo only move the
// count, using marks that hold a serial and the pending expression. Serials must rise along the
// deque, because restoring a mark searches by them. A change to the lines or the count raises the
// revision.
struct Tape {
    // The lines shown, then those taken back by undo that a redo can bring back.
    std::deque<TapeLine> lines;
    size_t visible = 0;
    int64_t nextSerial = 0;
    uint64_t revision = 0;
    PendingExpression pending{};
    bool recording = true;
};

Tape g_tape;

constexpr std::string_view kEllipsis = "\xE2\x80\xA6 ";  // "… "

// The newest part of a text that fits, starting at a word so that no
// character is cut in two.
std::string NewestPart(std::string_view text, size_t capacity) {
    const size_t room = capacity - kEllipsis.size();
    // Expects a text longer than the capacity. With 150 bytes for 120, room is 116 and the search
    // starts at byte 34; a space at 40 keeps bytes 41 to 149, 113 bytes with the ellipsis. If no
    // space follows, only the ellipsis remains.
    size_t start = text.size() - room;
    const size_t space = text.find(' ', start);
    start = space == std::string_view::npos ? text.size() : space + 1;
    std::string kept(kEllipsis);
    kept += text.substr(start);
    return kept;
}

void Changed() { ++g_tape.revision; }

}  // namespace

template <size_t Capacity>
void TapeText<Capacity>::Assign(std::string_view text) {
    if (text.size() > Capacity) {
        const std::string kept = NewestPart(text, Capacity);
        // The shortened text always fits, so this recurses just once.
        Assign(kept);
        return;
    }
    std::memcpy(bytes.data(), text.data(), text.size());
    length = static_cast<uint16_t>(text.size());
}

template <size_t Capacity>
void TapeText<Capacity>::Append(std::string_view text) {
    if (length + text.size() <= Capacity) {
        std::memcpy(bytes.data() + length, text.data(), text.size());
        length = static_cast<uint16_t>(length + text.size());
        return;
    }
    std::string joined(View());
    joined += text;
    Assign(joined);
}

// The member bodies live in this source file, so each capacity used elsewhere must be instantiated
// here or it will not link.
template struct TapeText<320>;
template struct TapeText<120>;

size_t TapeSize() { return g_tape.visible; }

const TapeLine& TapeLineAt(size_t i) { return g_tape.lines[i]; }

uint64_t TapeRevision() { return g_tape.revision; }

int64_t TapeNextSerial() { return g_tape.nextSerial; }

void AppendTapeLine(std::string what, std::string_view arrow, const TapeValue& result, double value, ValueTag tag,
                    uint16_t index) {
    std::string text = std::move(what);
    text.reserve(text.size() + arrow.size() + result.number.size() + 1 + result.label.size());
    text += arrow;
    // Offsets are byte positions: "2 + 3", " = ", "5" and "feet" give resultAt 8 and labelAt 10.
    // With no label, labelAt is the text's end.
    const auto resultAt = static_cast<uint16_t>(text.size());
    text += result.number;
    if (!result.label.empty()) text += ' ';
    const auto labelAt = static_cast<uint16_t>(text.size());
    text += result.label;
    // A new line ends the chance of redo; afterwards the count equals the deque's size, so
    // push_back lands right behind the last shown line.
    g_tape.lines.erase(g_tape.lines.begin() + static_cast<std::ptrdiff_t>(g_tape.visible), g_tape.lines.end());
    g_tape.lines.push_back(
        {g_tape.nextSerial++, std::move(text), value, tag, index, resultAt, labelAt, platform::LocalNow()});
    ++g_tape.visible;
    if (g_tape.visible > kTapeCapacity) {
        g_tape.lines.pop_front();
        --g_tape.visible;
    }
    Changed();
}

void ClearTape() {
    g_tape.lines.clear();
    // nextSerial is not reset, so a mark taken before the clearing cannot count later lines as its
    // own.
    g_tape.visible = 0;
    g_tape.pending = PendingExpression{};
    Changed();
}

PendingExpression& TapePending() { return g_tape.pending; }

int64_t TapeVisibleEnd() {
    // A serial, unlike an index, survives the dropping of old lines: with serials 4, 5, 6 and two
    // shown the end is 6, and once 4 is gone it still means "up to 5".
    return g_tape.visible < g_tape.lines.size() ? g_tape.lines[g_tape.visible].serial : g_tape.nextSerial;
}

TapeMark CurrentTapeMark() { return {TapeVisibleEnd(), g_tape.pending}; }

void RestoreTapeMark(const TapeMark& mark) {
    const auto end = std::partition_point(g_tape.lines.begin(), g_tape.lines.end(),
                                          [&](const TapeLine& line) { return line.serial < mark.visibleEnd; });
    const auto visible = static_cast<size_t>(end - g_tape.lines.begin());
    // Restored even when the count stays the same, a case that leaves the revision alone.
    g_tape.pending = mark.pending;
    if (visible == g_tape.visible) return;
    g_tape.visible = visible;
    Changed();
}

void LoadTapeLines(std::deque<TapeLine> lines, const PendingExpression& pending) {
    while (lines.size() > kTapeCapacity) lines.pop_front();
    // Read before the move below empties the parameter; numbering goes on after the last loaded
    // line.
    g_tape.nextSerial = lines.empty() ? 0 : lines.back().serial + 1;
    g_tape.lines = std::move(lines);
    g_tape.visible = g_tape.lines.size();
    g_tape.pending = pending;
    Changed();
}

bool RecallTapeLine(size_t i) {
    if (i >= g_tape.visible) return false;
    const TapeLine& line = g_tape.lines[i];
    // Copied out first, so the engine calls below cannot affect them through the reference.
    const double value = line.value;
    const ValueTag tag = line.tag;
    const uint16_t index = line.index;

    BeginKey();
    // A recall ends whatever was half-typed: an entry, a prefix, a format key.
    g_calc.pendingPrefix = kNoFunction;
    g_calc.pendingFormat = kNoFunction;
    LiftForNewValue();
    SetX(value);
    SetXTag(tag);
    g_calc.stackIndex[0] = index;
    SetEntryFlag(entry_flag::kEntering | entry_flag::kPrefixConsumed | entry_flag::kHypPending | entry_flag::kNoLift |
                     entry_flag::kKeepLift,
                 false);
    SetEntryFlag(entry_flag::kLiftEnabled, true);
    SetModeFlag(mode_flag::kOperatorPending, false);
    g_tape.pending.operand.Clear();
    g_tape.pending.xWritten = false;
    PushUndo();
    return true;
}

void SetTapeRecording(bool on) { g_tape.recording = on; }

bool TapeRecording() { return g_tape.recording; }

}  // namespace tallix
