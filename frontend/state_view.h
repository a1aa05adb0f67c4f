// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator's state as a front end shows it, read from the records each
// time it is asked: a window reads it when it paints and keeps no copy;
// tallix-cli reads it for its output. Nothing here changes the state.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/function_codes.h"
#include "core/register_numbers.h"
#include "core/value_tags.h"
#include "engine/tape/tape_export.h"
#include "format/display_text.h"
#include "platform/civil_time.h"

namespace tallix {

// A value with its tags, as stored.
struct ShownValue {
    double value = 0;
    ValueTag tag = 0;
    uint16_t index = 0;  // the second tag (a unit's, a word type's)
};

// The keys' state beside the stack, as the records keep it.
struct KeyState {
    bool entering = false;
    std::string_view entryText;  // the number being typed
    uint16_t entryFlags = 0;
    uint16_t viewFlags = 0;
    uint16_t modeFlags = 0;
    int32_t pendingPrefix = 0;
    int32_t pendingRegOp = 0;
    int32_t pendingRegDigit = 0;
    int32_t pendingFormat = 0;
    std::span<const int32_t> opStack;  // the pending operators, oldest first
    int16_t parenDepth = 0;
    int32_t lastOp = 0;
    int32_t lastKey = 0;
    int32_t lastRepeatKey = 0;
    uint8_t mantissaDigits = 0;
    uint8_t exponentDigits = 0;
};

struct RegisterState {
    std::span<const double> values;  // every register, the user's first
    std::span<const uint16_t> tags;  // the user registers' tags
    std::span<const int32_t> cashFlowCounts;
    int16_t cashFlowLast = 0;  // the last cash flow's register; negative: none
    ShownValue memory;
};

// The amortization schedule's window and its last row.
struct AmortizationState {
    int16_t start = 0;
    int16_t end = 0;
    uint16_t step = 0;
    double interest = 0;
    double principal = 0;
    double balance = 0;
};

struct MacroState {
    std::span<const int32_t> keys;  // the recorded macro
    uint16_t position = 0;
    int32_t resumeKey = 0;
};

// A line of the tape as printed.
struct TapeEntry {
    int64_t serial = 0;  // unique and increasing within a run
    std::string_view text;
};

class StateView {
public:
    // The stack's levels: 0 is X.
    static int StackLevels();
    // A level of the stack, and last X.
    ShownValue Level(int level) const;
    ShownValue LastX() const;
    // As one display line shows them, without a fixed label.
    DisplayLine LevelLine(int level) const;
    DisplayLine LastXLine() const;
    // Any value as a display line without a fixed label.
    static DisplayLine LineOf(const ShownValue& value, bool commaRadix);
    // The value's text in the display format, without a label; nothing when
    // it cannot be shown.
    static std::optional<std::string> ValueText(const ShownValue& value);
    static std::optional<std::string_view> TagName(ValueTag tag);

    KeyState Keys() const;
    // A register prefix (STO, RCL, x<>) waits for its register.
    bool PrefixPending() const;
    RegisterState Registers() const;
    AmortizationState Amortization() const;
    MacroState Macro() const;
    uint32_t RandomSeed() const;
    std::span<const int32_t> UserKeys() const;  // the keys the user assigned
    std::array<uint16_t, 6> ConfigWords() const;
    int RpnStackSize() const;  // as configured, whatever the input method in use
    bool HundredRegisters() const;
    // The input-method key (209, 210, 211) that the configuration names.
    FunctionCode ConfiguredInputMethodKey() const;
    // Where the User Registers and Constants views open.
    int UserRegisterPage() const;
    int LastConstant() const;
    // The display's status indicators, in the order shown.
    std::vector<uint16_t> Indicators() const;

    // The configuration the window is drawn with.
    uint16_t Theme() const;
    bool CommaRadix() const;
    bool ClearType() const;
    bool QuickSwitch() const;
    // The input method, the view and the keyboard page in use.
    bool Rpn() const;
    bool Precedence() const;
    bool ShowMode() const;
    bool DecimalBase() const;  // false in binary, octal and hexadecimal
    // The shift plane a keypad shows: 0 none, 1 the shift, 2 the right shift.
    int ShiftLevel() const;
    bool AdvancedView() const;
    int KeyboardPage() const;  // 0 .. PageCount() - 1
    static int PageCount();
    bool CanUndo() const;
    bool CanRedo() const;

    // The tape, oldest line first; its revision changes with every change.
    size_t TapeSize() const;
    TapeEntry TapeEntryAt(size_t i) const;
    uint64_t TapeRevision() const;
    // The serial the next line will have.
    int64_t TapeNextSerial() const;
    std::string TapeDocument(TapeFormat format) const;
    // The local time by the calculator's clock: the one the tape's lines are
    // stamped by (fixed by a front end's option, else the system's).
    platform::CivilTime LocalNow() const;
};

}  // namespace tallix
