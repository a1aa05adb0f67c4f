// SPDX-License-Identifier: GPL-3.0-or-later
// The format stage (std, sci, eng, fix waiting for their digit) and the mode
// stage (beg, angle modes, number bases).

#include "core/records.h"
#include "engine/stages.h"
#include "functions/word_type.h"

namespace tallix {

namespace {

// Turns display keys into settings in two stages. A format key only parks itself in
// g_calc.pendingFormat; the next key that is not a shift key takes it out, and a digit, point or
// comma then writes format and digits together to g_config.config1. Mode keys act at once. Both
// stages return false for a key they leave to the rest of the chain.
bool IsFormatKey(FunctionCode code) {
    return code == code::kStd || code == code::kSci || code == code::kEng || code == code::kFix;
}

DisplayFormat FormatOfKey(FunctionCode code) {
    switch (code) {
    case code::kSci: return DisplayFormat::Scientific;
    case code::kEng: return DisplayFormat::Engineering;
    case code::kFix: return DisplayFormat::Fixed;
    default: return DisplayFormat::Standard;
    }
}

}  // namespace

bool FormatStage(FunctionCode code) {
    if (g_calc.pendingFormat != kNoFunction && !IsShiftKey(code)) {
        const FunctionCode pending = g_calc.pendingFormat;
        // Cleared before the key is examined, so anything but a shift key ends the wait: fix then
        // sci leaves sci waiting, and an unrelated key passes on with the format unchanged.
        g_calc.pendingFormat = kNoFunction;
        const bool digit = code >= code::kDigit0 && code <= code::kDigit9;
        if (digit || code == code::kPoint || code == code::kComma) {
            config1_field::kDisplayFormat.Set(g_config.config1, static_cast<unsigned>(FormatOfKey(pending)));
            // A digit key is stored as its code plus one; the point and the comma store 0.
            config1_field::kDisplayDigits.Set(g_config.config1, digit ? static_cast<unsigned>(code + 1) : 0u);
            g_configDirty = true;
            return true;
        }
        if (code == code::kBackspace) return true;
    }
    if (IsFormatKey(code)) {
        g_calc.pendingFormat = code;
        return true;
    }
    return false;
}

bool ModeStage(FunctionCode code) {
    switch (code) {
    case code::kBeg: SetModeFlag(mode_flag::kBeginMode, !ModeFlag(mode_flag::kBeginMode)); break;
    case code::kDeg: mode_flag::kAngleMode.Set(g_calc.modeFlags, static_cast<unsigned>(AngleMode::Degrees)); break;
    case code::kRad: mode_flag::kAngleMode.Set(g_calc.modeFlags, static_cast<unsigned>(AngleMode::Radians)); break;
    case code::kGrad: mode_flag::kAngleMode.Set(g_calc.modeFlags, static_cast<unsigned>(AngleMode::Grads)); break;
    case code::kBin:
    case code::kOct:
    case code::kDec:
    case code::kHex: {
        constexpr NumberBase kBaseOfKey[] = {NumberBase::Binary, NumberBase::Octal, NumberBase::Decimal,
                                             NumberBase::Hexadecimal};
        // The key codes must be consecutive in the table's order: oct is kBin + 1 and picks entry
        // 1, Octal.
        SetNumberBase(kBaseOfKey[code - code::kBin]);
        ConvertToWordType(XTag());
        break;
    }
    default: return false;
    }
    // The default case has already returned, so an unclaimed key changes neither flag.
    g_configDirty = true;
    SetEntryFlag(entry_flag::kKeepLift, true);
    return true;
}

}  // namespace tallix
