// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sections of the user guide (Tallix.htm) that the program opens: one
// anchor per form and dialog. The guide's tests check each is in the guide.

#include <array>
#include <string_view>

#include "frontend/forms.h"

namespace tallix::help_anchor {

inline constexpr std::string_view kContents = "Main_Contents";
inline constexpr std::string_view kAbout = "about";
inline constexpr std::string_view kPreferences = "prefs";
inline constexpr std::string_view kCustomizeKeyboard = "keyboard";
inline constexpr std::string_view kStack = "rpnstack";
inline constexpr std::string_view kUserRegisters = "userregisters";
inline constexpr std::string_view kConstants = "constants";
inline constexpr std::string_view kTvm = "tvm";
inline constexpr std::string_view kAmortization = "amortization";
inline constexpr std::string_view kCashFlow = "cashflow";
inline constexpr std::string_view kStatistical = "statistical";
inline constexpr std::string_view kEnterDate = "date";
inline constexpr std::string_view kEnterTime = "time";
// The first-start Input Method dialog names this section by its title,
// "Comparison of Input Methods".
inline constexpr std::string_view kInputMethods = "inputmethods";

inline constexpr std::array kAll = {kContents,      kAbout,     kPreferences, kCustomizeKeyboard, kStack,
                                    kUserRegisters, kConstants, kTvm,         kAmortization,      kCashFlow,
                                    kStatistical,   kEnterDate, kEnterTime,   kInputMethods};

// The anchor of a form (form:: numbers); the contents for a number without one.
constexpr std::string_view OfForm(int f) {
    switch (f) {
    case form::kPreferences: return kPreferences;
    case form::kCustomizeKeyboard: return kCustomizeKeyboard;
    case form::kStack: return kStack;
    case form::kUserRegisters: return kUserRegisters;
    case form::kConstants: return kConstants;
    case form::kTvm: return kTvm;
    case form::kAmortization: return kAmortization;
    case form::kCashFlow: return kCashFlow;
    case form::kStatistical: return kStatistical;
    default: return kContents;
    }
}

}  // namespace tallix::help_anchor
