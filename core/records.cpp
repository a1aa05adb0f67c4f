// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records.h"

#include <cstring>

namespace tallix {

// Holds the engine's global records and the routines that give them defaults, clear parts of them
// and access the top of the stack. The Set...Defaults functions zero a whole record and then fill
// in what must not be zero, partly by calling the Clear and Reset routines that also serve at run
// time. Configuration comes first, because resetting the stack copies the input method from
// g_config into g_calc. Clears of registers or the macro raise the matching changed flag.
CalcState g_calc;
RegisterFile g_regs;
ConfigRecord g_config;
MacroRecord g_macro;
UserKeysRecord g_userKeys;
WideSumsRecord g_wideSums;

bool g_configDirty = false;
bool g_regDirty = false;
bool g_macroDirty = false;
bool g_userKeysDirty = false;

namespace {
// The depth sits in bits 2 to 6: 0x290 & 0x7C is 0x10, and shifted right by 2 that gives 4.
constexpr uint16_t kDefaultConfig1 = 0x290;  // Simple, RPN depth 4, s32, Standard, all digits
constexpr uint16_t kDefaultConfig2 = config2_field::kHundredRegisters;

template <typename Record>
void Zero(Record& record) {
    std::memset(&record, 0, sizeof record);
}
}  // namespace

void SetConfigDefaults() {
    Zero(g_config);
    g_config.configVersion = kRecordVersion;
    g_config.config1 = kDefaultConfig1;
    g_config.config2 = kDefaultConfig2;
}

void SetRegisterDefaults() {
    Zero(g_regs);
    g_regs.regVersion = kRecordVersion;
    // These clears rely on the zeroed record: P/YR and the frame rate are replaced by 12 and 30
    // only when they are 0.
    ClearUserRegisters();
    ClearFinancial();
    ClearStatistics();
    ClearDates();
    SetWideSumsDefaults();
}

void SetWideSumsDefaults() {
    Zero(g_wideSums);
    g_wideSums.wideVersion = kWideSumsVersion;
}

void SetStateDefaults() {
    Zero(g_calc);
    g_calc.version = kRecordVersion;
    SetViewMode(View::Advanced);
    // Zeroing is not enough, since an empty stack index is 0xFFFF; this also reads g_config, which
    // must already be set.
    ResetStack();
}

void SetMacroDefaults() { Zero(g_macro); }

void SetUserKeyDefaults() { g_userKeys.keys.fill(kNoFunction); }

void ResetAllRecords() {
    SetConfigDefaults();
    SetRegisterDefaults();
    SetStateDefaults();
    SetMacroDefaults();
    SetUserKeyDefaults();
    // Must come last, because the register clears above set g_regDirty.
    g_configDirty = g_regDirty = g_macroDirty = g_userKeysDirty = false;
}

// A stored depth of 25 becomes 20 and 0 becomes 4; a depth already in range leaves the changed
// flag alone.
void ClampRpnStackSize() {
    const int depth = RpnStackSize();
    const int clamped = depth < 4 ? 4 : (depth > 20 ? 20 : depth);
    if (clamped != depth) {
        config1_field::kRpnStackSize.Set(g_config.config1, static_cast<unsigned>(clamped));
        g_configDirty = true;
    }
}

InputMethod CurrentInputMethod() {
    // RPN wins if both bits are set, the same priority ConfiguredInputMethodKey uses.
    if (ModeFlag(mode_flag::kRpn)) return InputMethod::Rpn;
    if (ModeFlag(mode_flag::kPrecedence)) return InputMethod::Precedence;
    return InputMethod::Simple;
}

FunctionCode InputMethodKey() {
    switch (CurrentInputMethod()) {
    case InputMethod::Rpn: return code::kRpn;
    case InputMethod::Precedence: return code::kPrc;
    case InputMethod::Simple: break;
    }
    return code::kSimp;
}

FunctionCode ConfiguredInputMethodKey() {
    if (HasBit(g_config.config1, config1_field::kRpn)) return code::kRpn;
    if (HasBit(g_config.config1, config1_field::kPrecedence)) return code::kPrc;
    return code::kSimp;
}

// ---- stack accessors --------------------------------------------------------

void SetX(double value) {
    g_calc.stackValue[0] = value;
    g_calc.stackTag[0] = kPlainNumber;
    g_calc.stackIndex[0] = kNoIndex;
}

void SetXTag(ValueTag tag) { g_calc.stackTag[0] = tag; }

void SetY(double value) {
    g_calc.stackValue[1] = value;
    g_calc.stackTag[1] = kPlainNumber;
}

void SetYTag(ValueTag tag) { g_calc.stackTag[1] = tag; }

void SaveLastX() {
    g_calc.lastX = g_calc.stackValue[0];
    g_calc.lastXTag = g_calc.stackTag[0];
    g_calc.lastXIndex = g_calc.stackIndex[0];
}

// Overwrites X without lifting, so a caller that wants to keep X must lift the stack first.
void RecallLastX() {
    g_calc.stackValue[0] = g_calc.lastX;
    g_calc.stackTag[0] = g_calc.lastXTag;
    g_calc.stackIndex[0] = g_calc.lastXIndex;
}

int StackDepth() { return ModeFlag(mode_flag::kRpn) ? RpnStackSize() : kStackLevels; }

// ---- reset and clear routines ----------------------------------------------

void ResetStack() {
    g_calc.stackValue.fill(0.0);
    g_calc.stackTag.fill(kPlainNumber);
    g_calc.stackIndex.fill(kNoIndex);
    g_calc.opCount = 0;
    g_calc.pendingPrefix = kNoFunction;
    g_calc.pendingFormat = kNoFunction;
    SetEntryFlag(entry_flag::kNoLift | entry_flag::kKeepLift | entry_flag::kHypPending, false);
    g_calc.lastX = 0.0;
    g_calc.lastXTag = kPlainNumber;
    g_calc.lastXIndex = kNoIndex;
    g_calc.lastOp = kNoFunction;
    g_calc.parenDepth = 0;
    SetModeFlag(mode_flag::kOperatorPending, false);
    // The method in use returns to the configured one, dropping any difference between the mode
    // flags and config1.
    SetModeFlag(mode_flag::kRpn, HasBit(g_config.config1, config1_field::kRpn));
    SetModeFlag(mode_flag::kPrecedence, HasBit(g_config.config1, config1_field::kPrecedence));
    SetModeFlag(mode_flag::kStackReset | mode_flag::kRefreshKeypad, true);
}

// Covers registers 0 to 115, so the financial and statistics registers go too; P/YR (106) keeps
// its value.
void ClearUserRegisters() {
    for (int r = 0; r <= reg::kStatN; ++r) {
        if (r != reg::kPYR) g_regs.reg[r] = 0.0;
    }
    g_regs.regTag.fill(kPlainNumber);
    g_regs.cfCount.fill(0);
    g_regs.cfLast = -1;
    g_regs.memoryValue = 0.0;
    g_regs.memoryTag = kPlainNumber;
    g_regDirty = true;
}

void ClearFinancial() {
    for (int r = reg::kN; r <= reg::kMarginOrMarkup; ++r) {
        if (r != reg::kPYR) g_regs.reg[r] = 0.0;
    }
    // A P/YR the user has set survives; only 0 is replaced.
    if (g_regs.reg[reg::kPYR] == 0.0) g_regs.reg[reg::kPYR] = 12.0;
    SetEntryFlag(entry_flag::kMarkupMode, false);
    g_calc.amortStart = 0;
    g_calc.amortEnd = 0;
    g_calc.amortInterest = 0.0;
    g_calc.amortPrincipal = 0.0;
    g_calc.amortBalance = 0.0;
    ClearCashFlows();
    g_regDirty = true;
}

void ClearCashFlows() {
    // The list is contiguous from flow 0; the first count below 1 ends it.
    for (int j = 0; j < kUserRegisters && g_regs.cfCount[j] >= 1; ++j) {
        g_regs.cfCount[j] = 0;
        g_regs.reg[j] = 0.0;
        g_regs.regTag[j] = kPlainNumber;
    }
    g_regs.cfLast = -1;
    g_regDirty = true;
}

void ClearStatistics() {
    for (int r = reg::kSumX; r <= reg::kStatN; ++r) g_regs.reg[r] = 0.0;
    g_regDirty = true;
}

void ClearDates() {
    g_regs.reg[reg::kDate] = 0.0;
    g_regs.reg[reg::kTime] = 0.0;
    g_regs.reg[reg::kNow] = 0.0;
    g_regs.reg[reg::kDpy] = 365.25;
    // One twelfth of 365.25, so months and years agree.
    g_regs.reg[reg::kDpm] = 30.4375;
    g_regs.reg[reg::kDpw] = 7.0;
    g_regs.reg[reg::kHpd] = 24.0;
    if (g_regs.reg[reg::kFps] == 0.0) g_regs.reg[reg::kFps] = 30.0;
    g_regDirty = true;
}

void ClearMacro() {
    SetModeFlag(
        mode_flag::kMacroRecording | mode_flag::kMacroPlaying | mode_flag::kMacroPaused | mode_flag::kMacroRunning,
        false);
    g_calc.macroPos = 0;
    g_calc.macroResumeKey = kNoFunction;
    // The length alone empties the macro; the old key codes stay in macroKeys.
    g_macro.macroLength = 0;
    g_macroDirty = true;
}

void ClearAll() {
    // Zeroed first so that ClearFinancial and ClearDates restore 12 and 30 instead of keeping the
    // user's values. Configuration and user keys are untouched.
    g_regs.reg[reg::kPYR] = 0.0;
    g_regs.reg[reg::kFps] = 0.0;
    ClearUserRegisters();
    ClearFinancial();
    ClearStatistics();
    ClearDates();
    ResetStack();
    ClearMacro();
}

}  // namespace tallix
