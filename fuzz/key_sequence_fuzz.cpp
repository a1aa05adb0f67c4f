// SPDX-License-Identifier: GPL-3.0-or-later
// Any starting state and any key sequence: the records stay consistent and
// every stack level formats or fails cleanly.

#include <cstdlib>

#include "core/records.h"
#include "engine/dispatcher.h"
#include "engine/undo.h"
#include "format/format.h"
#include "fuzz_input.h"

namespace tallix {
namespace {

// Plays fuzzer input against the calculator's global records. The front of the input sets up the
// configuration, stack and a few registers; each byte after that is one key, except the two values
// here, which call Undo and Redo. The invariants are checked after every step, so an abort follows
// directly on the key that broke them.
constexpr uint8_t kUndoByte = 252;
constexpr uint8_t kRedoByte = 253;

// Unlike assert, this still fires when NDEBUG is defined.
void Check(bool ok) {
    if (!ok) std::abort();
}

bool IsPrefixOrNone(int32_t code) {
    return code == kNoFunction || (code >= code::kStoreOne && code <= code::kExchangeTwo);
}

void CheckInvariants() {
    // Must pass before the loop over opStack below, which relies on the count to stay inside the
    // array.
    Check(g_calc.opCount <= kOpStackSize);
    Check(g_calc.parenDepth >= 0);
    Check(g_macro.macroLength <= kMacroSlots);
    Check(g_regs.cfLast >= -1 && g_regs.cfLast < kUserRegisters);
    Check(IsPrefixOrNone(g_calc.pendingPrefix));
    Check(g_calc.pendingFormat == kNoFunction || g_calc.pendingFormat == code::kStd ||
          g_calc.pendingFormat == code::kSci || g_calc.pendingFormat == code::kEng ||
          g_calc.pendingFormat == code::kFix);
    for (int i = 0; i < g_calc.opCount; ++i) Check(g_calc.opStack[i] >= 0 && g_calc.opStack[i] < kFunctionCodeCount);
    Check(KeyboardPage() < kPageCount);
    // One terminator anywhere in the buffer is enough; what follows it is not checked.
    bool terminated = false;
    for (char c : g_calc.entryText) terminated = terminated || c == '\0';
    Check(terminated);
    for (int i = 0; i < kStackLevels; ++i) {
        const FormattedText text = FormatValue(g_calc.stackValue[i], g_calc.stackTag[i], false);
        // A value may fail to format, but a success with empty text is an error.
        Check(!text.ok || !text.text.empty());
    }
}

// The order and width of these reads define the input layout; changing them gives saved inputs a
// different meaning.
void ChooseStartingState(fuzz::FuzzInput& in) {
    g_config.config1 = in.Take<uint16_t>();
    g_config.config2 = in.Take<uint16_t>();
    g_config.config4 = in.Take<uint16_t>();
    g_config.config5 = in.Take<uint16_t>();
    ClampRpnStackSize();
    ResetStack();
    const uint8_t choice = in.Take<uint8_t>();
    // One byte feeds three settings: 0x50 gives page 80 % kPageCount, number base 1 and view mode
    // 1.
    SetKeyboardPage(choice % kPageCount);
    SetNumberBase(static_cast<NumberBase>((choice >> 4) & 3));
    view_flag::kViewMode.Set(g_calc.viewFlags, (choice >> 6) & 1);
    view_flag::kShiftPlaneCount.Set(g_calc.viewFlags, in.Take<uint8_t>() % 3);
    for (int level = 0; level < 4; ++level) {
        // Raw bits, so NaN, infinities and arbitrary tags are all possible.
        g_calc.stackValue[level] = in.Take<double>();
        g_calc.stackTag[level] = in.Take<uint16_t>();
    }
    for (int r : {0, 1, reg::kPV, reg::kPYR}) g_regs.reg[r] = in.Take<double>();
}

}  // namespace
}  // namespace tallix

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tallix;
    // The records outlive a call, so without both resets a result would depend on earlier inputs.
    ResetAllRecords();
    ResetUndo();
    fuzz::FuzzInput in(data, size);
    ChooseStartingState(in);
    // The starting state uses 82 bytes; an input no longer than that plays no keys.
    while (in.Remaining() > 0) {
        const uint8_t key = in.Take<uint8_t>();
        if (key == kUndoByte) {
            Undo();
        } else if (key == kRedoByte) {
            Redo();
        } else {
            ProcessKey(key);
        }
        CheckInvariants();
    }
    return 0;
}
