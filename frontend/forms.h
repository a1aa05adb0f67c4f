// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The forms a front end opens for the calculator, by number.

namespace tallix {

// Form numbers, as stored in lastForm and the display's tap settings.
namespace form {
inline constexpr int kPreferences = 0;
inline constexpr int kCustomizeKeyboard = 2;
inline constexpr int kStack = 3;
inline constexpr int kUserRegisters = 4;
inline constexpr int kConstants = 5;
inline constexpr int kTvm = 6;
inline constexpr int kAmortization = 7;
inline constexpr int kCashFlow = 8;
inline constexpr int kStatistical = 9;
}  // namespace form

}  // namespace tallix
