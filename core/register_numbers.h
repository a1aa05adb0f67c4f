// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registers with a fixed use, by number: the views name them too.

namespace tallix {

// Register numbers with a fixed use.
namespace reg {
inline constexpr int kN = 100;
inline constexpr int kIYR = 101;
inline constexpr int kPV = 102;
inline constexpr int kPMT = 103;
inline constexpr int kFV = 104;
inline constexpr int kEffPercent = 105;
inline constexpr int kPYR = 106;
inline constexpr int kCost = 107;
inline constexpr int kPrice = 108;
inline constexpr int kMarginOrMarkup = 109;
inline constexpr int kSumX = 110;
inline constexpr int kSumX2 = 111;
inline constexpr int kSumY = 112;
inline constexpr int kSumY2 = 113;
inline constexpr int kSumXY = 114;
inline constexpr int kStatN = 115;
inline constexpr int kDate = 116;
inline constexpr int kTime = 117;
inline constexpr int kNow = 118;
inline constexpr int kDpy = 119;
inline constexpr int kDpm = 120;
inline constexpr int kDpw = 121;
inline constexpr int kHpd = 122;
inline constexpr int kFps = 123;
}  // namespace reg

}  // namespace tallix
