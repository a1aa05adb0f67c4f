// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tape: every completed calculation as a printing calculator prints it,
// one line a calculation, oldest first. The lines live beside the global
// records, not in them: the stored records keep their layout, and the undo
// steps tie lines to keys through a TapeMark kept with each snapshot.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "core/value_tags.h"
#include "engine/tape/tape_value.h"
#include "platform/civil_time.h"

namespace tallix {

// The newest lines kept, in memory and in the store.
inline constexpr size_t kTapeCapacity = 1000;

// The arrows between what a line computed and its result: gives, is stored
// as, becomes (a conversion).
inline constexpr std::string_view kTapeGives = " = ";
inline constexpr std::string_view kTapeStores = " \xE2\x86\x90 ";   // " ← "
inline constexpr std::string_view kTapeBecomes = " \xE2\x86\x92 ";  // " → "

// A line reads "what was computed", an arrow (" = ", " ← ", " → "), then the
// result's number and its label; the two offsets say where in the text.
struct TapeLine {
    int64_t serial;    // unique and increasing; never reused within a process
    std::string text;  // as printed
    double value;      // the line's result, recalled into X from the tape
    ValueTag tag;
    uint16_t index;
    uint16_t resultAt;                        // where the result's number begins
    uint16_t labelAt;                         // where its label begins; the text's length when it has none
    std::optional<platform::CivilTime> time;  // the local time of the key; none when not known
};

// Text of fixed capacity, so that the recorder's state can travel in the
// undo snapshots as a byte copy. A text that grows past it loses its oldest
// part, marked by an ellipsis.
template <size_t Capacity>
struct TapeText {
    std::array<char, Capacity> bytes;
    uint16_t length;

    // Every key copies the recorder's state into the undo's before-copy:
    // only the bytes in use are copied.
    TapeText() = default;
    TapeText(const TapeText& other) : length(other.length) { CopyBytes(other); }
    TapeText& operator=(const TapeText& other) {
        length = other.length;
        CopyBytes(other);
        return *this;
    }

    std::string_view View() const { return {bytes.data(), length}; }
    void Clear() { length = 0; }
    void Assign(std::string_view text);
    void Append(std::string_view text);

private:
    void CopyBytes(const TapeText& other) { std::copy_n(other.bytes.begin(), other.length, bytes.begin()); }
};

// What the recorder knows of an infix expression still being typed.
struct PendingExpression {
    TapeText<320> text;     // the operands and operators so far, each followed by a space
    TapeText<120> operand;  // how X came to be (a function of a typed value); empty: X itself
    double operandValue;    // the X that operand stands for; another X makes it stale
    bool xWritten;          // X already ends the text (after a closing parenthesis)
};

// The tape's part of an undo step: the lines shown are those with a serial
// below visibleEnd; the expression is the recorder's at that moment.
struct TapeMark {
    int64_t visibleEnd;
    PendingExpression pending;
};

// The lines shown, oldest first.
size_t TapeSize();
const TapeLine& TapeLineAt(size_t i);
// Changes with every change of the lines shown, for windows that follow the tape.
uint64_t TapeRevision();
// The serial the next appended line gets.
int64_t TapeNextSerial();

// Appends the line "what arrow result", stamped with the host clock's time;
// lines taken back by undo can no longer be brought back.
void AppendTapeLine(std::string what, std::string_view arrow, const TapeValue& result, double value, ValueTag tag,
                    uint16_t index);
// Removes every line and the expression being recorded. Not an undo step.
void ClearTape();

// The recorder's state, read and written by the recorder only.
PendingExpression& TapePending();

TapeMark CurrentTapeMark();
// The mark's visibleEnd alone, without copying the expression.
int64_t TapeVisibleEnd();
// Shows the lines of the mark: lines appended since are taken back, lines
// taken back by an undo are brought back by the matching redo.
void RestoreTapeMark(const TapeMark& mark);

// A tape as loaded from the store: lines oldest first, with their serials.
void LoadTapeLines(std::deque<TapeLine> lines, const PendingExpression& pending);

// Puts a line's result into X as a recall does (with the lift), as one undo
// step; false when there is no such line.
bool RecallTapeLine(size_t i);

// Recording can be switched off, to measure what it costs a key.
void SetTapeRecording(bool on);
bool TapeRecording();

}  // namespace tallix
