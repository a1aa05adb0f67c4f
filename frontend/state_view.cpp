// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/state_view.h"

#include <algorithm>

#include "core/records.h"
#include "engine/undo.h"
#include "format/format.h"
#include "format/status_indicators.h"
#include "platform/clock.h"

namespace tallix {

namespace {

// A count read from the records, kept within the array it counts.
size_t Bounded(long long count, size_t size) { return count < 0 ? 0 : std::min(static_cast<size_t>(count), size); }

// A view of the used front part of a record's array. With N = 10, a count of 4 gives four entries,
// -1 none and 25 all ten. Nothing is copied, so later changes to those entries show through, while
// the length stays as it was at the call.
template <typename T, size_t N>
std::span<const T> First(const std::array<T, N>& array, long long count) {
    return std::span<const T>(array.data(), Bounded(count, N));
}

}  // namespace

int StateView::StackLevels() { return kStackLevels; }

// The level indexes three parallel arrays directly, so it must be from 0 to StackLevels() - 1; a
// negative one would become a huge index.
ShownValue StateView::Level(int level) const {
    const auto i = static_cast<size_t>(level);
    return {g_calc.stackValue[i], g_calc.stackTag[i], g_calc.stackIndex[i]};
}

ShownValue StateView::LastX() const { return {g_calc.lastX, g_calc.lastXTag, g_calc.lastXIndex}; }

DisplayLine StateView::LevelLine(int level) const { return StackLine(level, "", tallix::CommaRadix()); }

DisplayLine StateView::LastXLine() const { return LineOf(LastX(), tallix::CommaRadix()); }

// The caller passes the radix and the value, so this also serves values that are not in the
// records.
DisplayLine StateView::LineOf(const ShownValue& value, bool commaRadix) {
    return ValueLine(value.value, value.tag, value.index, false, "", commaRadix);
}

std::optional<std::string> StateView::ValueText(const ShownValue& value) {
    FormattedText text = FormatValue(value.value, value.tag, false);
    if (!text.ok) return std::nullopt;
    // A member of a local is not moved by a plain return, so std::move is what saves copying the
    // string.
    return std::move(text.text);
}

// The tallix:: is needed here and in the other methods that share a name with a free function:
// without it the method would call itself without end.
std::optional<std::string_view> StateView::TagName(ValueTag tag) { return tallix::TagName(tag); }

KeyState StateView::Keys() const {
    // The entry text lives in a fixed array padded after a NUL, so the view is cut at the first
    // one: "12.5" followed by NULs gives four characters. Without a NUL, find returns npos and
    // substr keeps the whole array. The view points into g_calc and changes with the next typing.
    const std::string_view text(g_calc.entryText.data(), g_calc.entryText.size());
    return {
        .entering = Entering(),
        .entryText = text.substr(0, text.find('\0')),
        .entryFlags = g_calc.entryFlags,
        .viewFlags = g_calc.viewFlags,
        .modeFlags = g_calc.modeFlags,
        .pendingPrefix = g_calc.pendingPrefix,
        .pendingRegOp = g_calc.pendingRegOp,
        .pendingRegDigit = g_calc.pendingRegDigit,
        .pendingFormat = g_calc.pendingFormat,
        .opStack = First(g_calc.opStack, g_calc.opCount),
        .parenDepth = g_calc.parenDepth,
        .lastOp = g_calc.lastOp,
        .lastKey = g_calc.lastKey,
        .lastRepeatKey = g_calc.lastRepeatKey,
        .mantissaDigits = g_calc.mantissaDigits,
        .exponentDigits = g_calc.exponentDigits,
    };
}

bool StateView::PrefixPending() const { return g_calc.pendingPrefix != kNoFunction; }

// The spans look into g_regs itself, so a caller that needs the values after a later command must
// copy them. The memory value is given 0 as its second tag.
RegisterState StateView::Registers() const {
    return {
        .values = g_regs.reg,
        .tags = g_regs.regTag,
        .cashFlowCounts = g_regs.cfCount,
        .cashFlowLast = g_regs.cfLast,
        .memory = {g_regs.memoryValue, g_regs.memoryTag, 0},
    };
}

// Filled by position, so the order must match AmortizationState: three window fields, then
// interest, principal and balance.
AmortizationState StateView::Amortization() const {
    return {g_calc.amortStart,    g_calc.amortEnd,       g_calc.amortStep,
            g_calc.amortInterest, g_calc.amortPrincipal, g_calc.amortBalance};
}

// The span ends at macroLength, so keys beyond the recorded macro are not shown.
MacroState StateView::Macro() const {
    return {First(g_macro.macroKeys, g_macro.macroLength), g_calc.macroPos, g_calc.macroResumeKey};
}

uint32_t StateView::RandomSeed() const { return g_calc.randomSeed; }
std::span<const int32_t> StateView::UserKeys() const { return g_userKeys.keys; }

// Index n holds config word n, the same numbering that ConfigSetting::word uses.
std::array<uint16_t, 6> StateView::ConfigWords() const {
    return {g_config.config0, g_config.config1, g_config.config2, g_config.config3, g_config.config4, g_config.config5};
}

int StateView::RpnStackSize() const { return tallix::RpnStackSize(); }
bool StateView::HundredRegisters() const { return tallix::HundredRegisters(); }
FunctionCode StateView::ConfiguredInputMethodKey() const { return tallix::ConfiguredInputMethodKey(); }
// The page has no record of its own; it is unpacked from a field within modeFlags.
int StateView::UserRegisterPage() const { return static_cast<int>(mode_flag::kUserRegPage.Get(g_calc.modeFlags)); }
int StateView::LastConstant() const { return g_calc.lastConstant; }

std::vector<uint16_t> StateView::Indicators() const { return StatusIndicators(); }

uint16_t StateView::Theme() const { return ConfiguredThemeId(); }
bool StateView::CommaRadix() const { return tallix::CommaRadix(); }
bool StateView::ClearType() const { return HasBit(g_config.config5, config5_field::kClearType); }
bool StateView::QuickSwitch() const { return HasBit(g_config.config3, config3_field::kQuickSwitch); }
// Reads the mode flags in use, whereas ConfiguredInputMethodKey reads the configuration, so the
// two can differ.
bool StateView::Rpn() const { return ModeFlag(mode_flag::kRpn); }
bool StateView::Precedence() const { return ModeFlag(mode_flag::kPrecedence); }
bool StateView::ShowMode() const { return EntryFlag(entry_flag::kShowMode); }
int StateView::ShiftLevel() const { return tallix::ShiftLevel(); }
bool StateView::DecimalBase() const { return CurrentBase() == NumberBase::Decimal; }
bool StateView::AdvancedView() const { return ViewMode() == View::Advanced; }
int StateView::KeyboardPage() const { return tallix::KeyboardPage(); }
int StateView::PageCount() { return kPageCount; }
bool StateView::CanUndo() const { return tallix::CanUndo(); }
bool StateView::CanRedo() const { return tallix::CanRedo(); }

size_t StateView::TapeSize() const { return tallix::TapeSize(); }

// The index must be below TapeSize(). The text is a view of the tape's own line, so copy it to
// keep it past a change to the tape.
TapeEntry StateView::TapeEntryAt(size_t i) const {
    const TapeLine& line = TapeLineAt(i);
    return {line.serial, line.text};
}

uint64_t StateView::TapeRevision() const { return tallix::TapeRevision(); }
int64_t StateView::TapeNextSerial() const { return tallix::TapeNextSerial(); }
// The same text that WriteTapeFile puts into a file.
std::string StateView::TapeDocument(TapeFormat format) const { return tallix::TapeDocument(format); }
platform::CivilTime StateView::LocalNow() const { return platform::LocalNow(); }

}  // namespace tallix
