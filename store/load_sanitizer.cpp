// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/load_sanitizer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "core/records.h"

namespace tallix {

namespace {

// Brings values in the live records back into range, replacing what is unsound instead of
// rejecting the load. SanitizeLoadedRecords runs one pass per area, and no pass reports a failure
// that would stop the next. Single codes become "no function", bit fields go through the limit
// tables of ApplyLimits, and counts are cut or recounted before anything is indexed with them. The
// passes over the configuration, registers, user keys and macro raise that record's dirty flag
// only when one of its values changed.
bool IsDefinedCode(int32_t code) { return code >= 0 && code < kFunctionCodeCount; }
bool IsCodeOrNone(int32_t code) { return IsDefinedCode(code) || code == kNoFunction; }

// true when the code had to be replaced by "no function".
bool KeepCodeOrNone(int32_t& code) {
    if (IsCodeOrNone(code)) return false;
    code = kNoFunction;
    return true;
}

bool OneOf(int32_t code, std::initializer_list<int32_t> allowed) {
    return std::find(allowed.begin(), allowed.end(), code) != allowed.end();
}

// ---- the typed number ------------------------------------------------------

constexpr size_t kLongestEntryText = 39;
constexpr std::array<int, 4> kMantissaLimit = {12, 32, 11, 8};  // by number base
constexpr int kExponentLimit = 3;

// Case matters: 'E' is a hexadecimal digit, 'e' the exponent marker.
bool IsEntryCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || c == '.' || c == 'e' || c == '-';
}

// The digit counts must match the text they count, or typing could run the
// text past its field.
void SanitizeEntry() {
    const char* text = g_calc.entryText.data();
    // The loaded field may lack a NUL, so the scan stops at its size.
    const size_t length = strnlen(text, g_calc.entryText.size());
    const std::string_view typed(text, length);
    const size_t marker = typed.find('e');
    int mantissa = 0;
    int exponent = 0;
    for (size_t i = 0; i < length; ++i) {
        const char c = typed[i];
        // Without an 'e', marker is npos and each digit counts as mantissa. "-1.5e-12" gives 2
        // mantissa and 2 exponent digits, as signs, point and marker are skipped.
        if (c != '.' && c != 'e' && c != '-') ++(i < marker ? mantissa : exponent);
    }
    const bool wellFormed = length <= kLongestEntryText && std::all_of(typed.begin(), typed.end(), IsEntryCharacter) &&
                            mantissa <= kMantissaLimit[static_cast<size_t>(CurrentBase())] &&
                            exponent <= kExponentLimit;
    // Unsound text is dropped whole, together with its counts and the entering flag, so that they
    // agree.
    if (!wellFormed) {
        g_calc.entryText.fill('\0');
        mantissa = exponent = 0;
        SetEntryFlag(entry_flag::kEntering, false);
    }
    // The narrowing loses nothing: the limits above allow at most 32 and 3.
    g_calc.mantissaDigits = static_cast<uint8_t>(mantissa);
    g_calc.exponentDigits = static_cast<uint8_t>(exponent);
    SetEntryFlag(entry_flag::kExponentEntry, wellFormed && marker != std::string_view::npos);
}

// ---- pending operations and codes --------------------------------------------

void SanitizePendingOperations() {
    const bool entriesSound =
        g_calc.opCount <= kOpStackSize &&
        std::all_of(g_calc.opStack.begin(), g_calc.opStack.begin() + std::min<int>(g_calc.opCount, kOpStackSize),
                    IsDefinedCode);
    if (!entriesSound) {
        // One undefined code empties the stack; removing just that entry would leave a different
        // calculation pending.
        g_calc.opCount = 0;
        g_calc.parenDepth = 0;
    }
    if (g_calc.parenDepth < 0 || g_calc.parenDepth > g_calc.opCount) {
        // Each open parenthesis takes a stack entry, so the depth cannot exceed opCount. With the
        // three entries open, add, open and a stored depth of 7, the recount gives 2.
        g_calc.parenDepth = static_cast<int16_t>(
            std::count(g_calc.opStack.begin(), g_calc.opStack.begin() + g_calc.opCount, code::kOpenParen));
    }
}

// The operation and digit of a register prefix, and the input method a
// playback returns to, are read only while the prefix or the playback is on.
void SanitizePendingCodes() {
    const int32_t prefix = g_calc.pendingPrefix;
    if (prefix != kNoFunction && !(prefix >= code::kStoreOne && prefix <= code::kExchangeTwo))
        g_calc.pendingPrefix = kNoFunction;
    // Reads the field again, as the prefix may just have been cleared.
    if (g_calc.pendingPrefix != kNoFunction) {
        const int32_t op = g_calc.pendingRegOp;
        if (!(op == kNoFunction || (op >= code::kAdd && op <= code::kDivide) ||
              (op >= code::kIntAdd && op <= code::kIntDivide))) {
            g_calc.pendingRegOp = kNoFunction;
        }
        const int32_t digit = g_calc.pendingRegDigit;
        if (!(digit == kNoTensDigit || (digit >= 0 && digit <= 9))) g_calc.pendingRegDigit = kNoTensDigit;
    }
    if (!OneOf(g_calc.pendingFormat, {kNoFunction, code::kStd, code::kSci, code::kEng, code::kFix})) {
        g_calc.pendingFormat = kNoFunction;
    }
    if (ModeFlag(mode_flag::kMacroPlaying) && !OneOf(g_calc.macroResumeKey, {code::kSimp, code::kPrc, code::kRpn})) {
        g_calc.macroResumeKey = kNoFunction;
    }
    for (int32_t* code : {&g_calc.lastOp, &g_calc.lastKey, &g_calc.lastRepeatKey}) KeepCodeOrNone(*code);
}

// ---- fields that select an entry of a list ------------------------------------

struct FieldLimit {
    // Points into a live record, so ApplyLimits repairs it in place.
    uint16_t* word;
    BitField field;
    unsigned largest;
    // Must not exceed largest, or each load would replace the field again.
    unsigned replacement;
};

constexpr unsigned kLastForm = 9;
constexpr unsigned kLastUserRegPage = 9;
constexpr unsigned kLastConstant = 32;

// true when a field was replaced.
bool ApplyLimits(std::initializer_list<FieldLimit> limits) {
    bool changed = false;
    for (const FieldLimit& limit : limits) {
        if (limit.field.Get(*limit.word) > limit.largest) {
            limit.field.Set(*limit.word, limit.replacement);
            changed = true;
        }
    }
    return changed;
}

// Lets a plain 16-bit word go through the same limit table as a packed field.
constexpr BitField kWholeWord{0xFFFF, 0};

void SanitizeStateFields() {
    ApplyLimits({
        {&g_calc.entryFlags, entry_flag::kKeyboardPage, kPageCount - 1, 0},
        {&g_calc.viewFlags, view_flag::kViewMode, 1, 0},
        {&g_calc.viewFlags, view_flag::kShiftPlaneCount, 2, 0},
        {&g_calc.modeFlags, mode_flag::kAngleMode, 2, 0},
        {&g_calc.modeFlags, mode_flag::kUserRegPage, kLastUserRegPage, 0},
        {&g_calc.lastForm, kWholeWord, kLastForm, 0},
        {&g_calc.lastConstant, kWholeWord, kLastConstant, 0},
    });
}

void SanitizeConfig() {
    constexpr unsigned kLastWordType = 5;  // s32, also the default
    // Display digits of 13 stay and 14 become 0. A word type above 5 becomes 5, because 0 would
    // select another type that is in range.
    const bool changed = ApplyLimits({
        {&g_config.config1, config1_field::kWordType, kLastWordType, kLastWordType},
        {&g_config.config1, config1_field::kDisplayDigits, 13, 0},
        {&g_config.config2, config2_field::kDisplayFont, 3, 0},
        {&g_config.config2, config2_field::kDisplayLines, 4, 0},
        {&g_config.config3, config3_field::kTapLeft, kLastForm, 0},
        {&g_config.config3, config3_field::kTapCentre, kLastForm, 0},
        {&g_config.config3, config3_field::kTapRight, kLastForm, 0},
        {&g_config.config4, config4_field::kShadow, 4, 0},
        {&g_config.config4, config4_field::kActionKey, 5, 0},
    });
    if (changed) g_configDirty = true;
}

// ---- macro and user keys ----------------------------------------------------------

void SanitizeMacro() {
    bool changed = false;
    // Comes before the key loop, which runs up to macroLength and would otherwise index past the
    // slots.
    if (g_macro.macroLength > kMacroSlots) {
        g_macro.macroLength = kMacroSlots;
        changed = true;
    }
    // The |= calls KeepCodeOrNone for each key in use; a short-circuiting || would stop repairing
    // after the first replacement.
    for (int i = 0; i < g_macro.macroLength; ++i) changed |= KeepCodeOrNone(g_macro.macroKeys[static_cast<size_t>(i)]);
    if (changed) g_macroDirty = true;
    // A position equal to the length is allowed and lies just behind the last key. It belongs to
    // g_calc, so moving it does not mark the macro as changed.
    if (g_calc.macroPos > g_macro.macroLength) g_calc.macroPos = g_macro.macroLength;
    // No player loop survives a restart: a playback that was under way when
    // the state was saved waits, paused, for the play key.
    SetModeFlag(mode_flag::kMacroRunning, false);
    if (ModeFlag(mode_flag::kMacroPlaying)) SetModeFlag(mode_flag::kMacroPaused, true);
}

void SanitizeUserKeys() {
    bool changed = false;
    // The whole array is checked, as no length limits it.
    for (int32_t& key : g_userKeys.keys) changed |= KeepCodeOrNone(key);
    if (changed) g_userKeysDirty = true;
}

void SanitizeRegisters() {
    // -1 is kept as a value below the first register index; -5 becomes -1, and anything past the
    // last register becomes kUserRegisters - 1.
    const int16_t cfLast = std::clamp<int16_t>(g_regs.cfLast, -1, kUserRegisters - 1);
    if (cfLast != g_regs.cfLast) {
        g_regs.cfLast = cfLast;
        g_regDirty = true;
    }
}

}  // namespace

void SanitizeLoadedRecords() {
    SanitizeConfig();
    SanitizeRegisters();
    SanitizeUserKeys();
    SanitizeMacro();
    SanitizeEntry();
    SanitizePendingOperations();
    SanitizePendingCodes();
    SanitizeStateFields();
}

}  // namespace tallix
