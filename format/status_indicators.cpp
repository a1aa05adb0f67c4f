// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/status_indicators.h"

#include "core/code_rewrite.h"
#include "core/records.h"

namespace tallix {

namespace {

// Adds at most one code. The RPN flag is tested first, so it wins if both flags are set; with
// neither set nothing is added.
void InputMethodIndicator(std::vector<uint16_t>& out) {
    if (ModeFlag(mode_flag::kRpn)) {
        out.push_back(indicator::kRpn);
    } else if (ModeFlag(mode_flag::kPrecedence)) {
        out.push_back(indicator::kPrecedence);
    }
}

void MacroIndicator(std::vector<uint16_t>& out) {
    // Pausing only picks the variant of the recording or playing code: set on its own it shows
    // nothing. Recording hides playing.
    const bool paused = ModeFlag(mode_flag::kMacroPaused);
    if (ModeFlag(mode_flag::kMacroRecording)) {
        out.push_back(paused ? indicator::kRecordingPaused : indicator::kRecording);
    } else if (ModeFlag(mode_flag::kMacroPlaying)) {
        out.push_back(paused ? indicator::kPlayingPaused : indicator::kPlaying);
    }
}

// The switch sees only the operation that PrefixOperation takes from the pending prefix; one
// outside these three adds nothing.
void PrefixIndicator(std::vector<uint16_t>& out) {
    switch (PrefixOperation(g_calc.pendingPrefix)) {
    case code::kStore: out.push_back(indicator::kStore); break;
    case code::kRecall: out.push_back(indicator::kRecall); break;
    case code::kExchange: out.push_back(indicator::kSwap); break;
    default: break;
    }
}

void FormatIndicator(std::vector<uint16_t>& out) {
    switch (g_calc.pendingFormat) {
    case code::kStd: out.push_back(indicator::kStd); break;
    case code::kSci: out.push_back(indicator::kSci); break;
    case code::kEng: out.push_back(indicator::kEng); break;
    case code::kFix: out.push_back(indicator::kFix); break;
    default: break;
    }
}

void ShiftIndicator(std::vector<uint16_t>& out) {
    // The lock alone adds nothing, it only changes which code a shift gets. The entry's shift
    // hides the right shift.
    const bool locked = ViewFlag(view_flag::kShiftLocked);
    if (EntryFlag(entry_flag::kShift)) {
        out.push_back(locked ? indicator::kShiftLocked : indicator::kShift);
    } else if (ViewFlag(view_flag::kRightShift)) {
        out.push_back(locked ? indicator::kRightShiftLocked : indicator::kRightShift);
    }
}

void ParenthesisIndicator(std::vector<uint16_t>& out) {
    const int depth = g_calc.parenDepth;
    // This test must come first: the codes below run on from kOneParenthesis, so depth 9 gives
    // 1630, the last one free, while depth 11 would give 1632, which is kShift.
    if (depth >= 10) {
        out.push_back(indicator::kManyParentheses);
    } else if (depth >= 1) {
        out.push_back(static_cast<uint16_t>(indicator::kOneParenthesis + depth - 1));
    }
}

void SpaceIndicator(std::vector<uint16_t>& out) {
    const int count = g_calc.opCount;
    // The newest pending operation is at count - 1. The range checks come before the read, since
    // an empty stack would otherwise index with -1 turned into a huge size_t.
    if (count >= 1 && count <= kOpStackSize && g_calc.opStack[static_cast<size_t>(count - 1)] == code::kEnter) {
        out.push_back(indicator::kSpace);
    }
}

void AngleIndicator(std::vector<uint16_t>& out) {
    switch (CurrentAngleMode()) {
    case AngleMode::Radians: out.push_back(indicator::kRadians); break;
    case AngleMode::Grads: out.push_back(indicator::kGrads); break;
    // Degrees go unmarked, as decimal does in BaseIndicator.
    case AngleMode::Degrees: break;
    }
}

void BaseIndicator(std::vector<uint16_t>& out) {
    switch (CurrentBase()) {
    case NumberBase::Binary: out.push_back(indicator::kBinary); break;
    case NumberBase::Octal: out.push_back(indicator::kOctal); break;
    case NumberBase::Hexadecimal: out.push_back(indicator::kHexadecimal); break;
    case NumberBase::Decimal: break;
    }
}

}  // namespace

// The order of these calls is the drawing order. Each step appends one code or none, so the strip
// holds at most twelve.
std::vector<uint16_t> StatusIndicators() {
    std::vector<uint16_t> out;
    InputMethodIndicator(out);
    MacroIndicator(out);
    // An exact comparison: a tiny memory value such as 1e-90 still shows the indicator, and
    // negative zero counts as empty.
    if (g_regs.memoryValue != 0.0) out.push_back(indicator::kMemory);
    PrefixIndicator(out);
    FormatIndicator(out);
    if (EntryFlag(entry_flag::kHypPending)) out.push_back(indicator::kHyp);
    ShiftIndicator(out);
    ParenthesisIndicator(out);
    SpaceIndicator(out);
    AngleIndicator(out);
    if (ModeFlag(mode_flag::kBeginMode)) out.push_back(indicator::kBegin);
    BaseIndicator(out);
    return out;
}

}  // namespace tallix
