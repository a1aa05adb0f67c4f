// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status strip below the display lines: which indicators the state asks
// for, in drawing order. The display pane draws their images; tallix-cli
// lists their codes.

#include <cstdint>
#include <vector>

namespace tallix {

// Indicator codes, one per cell of the indicator images.
namespace indicator {
inline constexpr uint16_t kPrecedence = 5200;
inline constexpr uint16_t kRpn = 5201;
inline constexpr uint16_t kRecording = 1618;
inline constexpr uint16_t kRecordingPaused = 1619;
inline constexpr uint16_t kPlaying = 1620;
inline constexpr uint16_t kPlayingPaused = 1621;
inline constexpr uint16_t kMemory = 3100;
inline constexpr uint16_t kStore = 3200;
inline constexpr uint16_t kRecall = 3300;
inline constexpr uint16_t kSwap = 3400;
inline constexpr uint16_t kStd = 4500;
inline constexpr uint16_t kSci = 4600;
inline constexpr uint16_t kEng = 4700;
inline constexpr uint16_t kFix = 5300;
inline constexpr uint16_t kHyp = 3500;
inline constexpr uint16_t kShift = 1632;
inline constexpr uint16_t kRightShift = 1633;
inline constexpr uint16_t kShiftLocked = 1634;
inline constexpr uint16_t kRightShiftLocked = 1635;
inline constexpr uint16_t kOneParenthesis = 1622;   // 1622 + n - 1 for n = 1..9 open parentheses
inline constexpr uint16_t kManyParentheses = 1631;  // ten or more
inline constexpr uint16_t kSpace = 3600;
inline constexpr uint16_t kRadians = 2800;
inline constexpr uint16_t kGrads = 2900;
inline constexpr uint16_t kBegin = 3000;
inline constexpr uint16_t kBinary = 2500;
inline constexpr uint16_t kOctal = 2600;
inline constexpr uint16_t kHexadecimal = 2700;
}  // namespace indicator

// The indicators the current state shows, in the order they are drawn.
std::vector<uint16_t> StatusIndicators();

}  // namespace tallix
