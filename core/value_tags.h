// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The vocabulary of value labels: every stack level and register carries a
// 16-bit tag saying what its number is (a unit, a date, a word type, a result).

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tallix {

using ValueTag = uint16_t;

inline constexpr ValueTag kPlainNumber = 0;
inline constexpr uint16_t kNoIndex = 0xFFFF;
inline constexpr int kNamedTagCount = 146;

// Unit kinds used by unit arithmetic and conversion.
enum class UnitKind : uint8_t {
    None = 0,
    Length = 1,
    Area = 2,
    Volume = 3,
    Speed = 4,
    Mass = 5,
    Temperature = 6,
    WordType = 7,
    TimeUnit = 8,
    DateTime = 9,
};

struct TagInfo {
    ValueTag tag;
    std::string_view name;
    uint8_t category;  // a UnitKind value
};

// In stored order; searched front to back, first equal tag wins.
extern const std::array<TagInfo, kNamedTagCount> kNamedTags;

// The stored name of a tag, or nothing for a tag without a name (tag 0 included).
std::optional<std::string_view> TagName(ValueTag tag);

// The unit kind of a tag as the tag table gives it (0 for unnamed tags).
UnitKind TagKind(ValueTag tag);

// Tags that the engine names in code.
namespace tag {
inline constexpr ValueTag kError = 1200;
inline constexpr ValueTag kStatN = 1300;
inline constexpr ValueTag kCost = 1400;
inline constexpr ValueTag kPrice = 1401;
inline constexpr ValueTag kMargin = 1402;
inline constexpr ValueTag kMarkup = 1403;
inline constexpr ValueTag kPYR = 1404;
inline constexpr ValueTag kNomPercent = 1405;
inline constexpr ValueTag kEffPercent = 1406;
inline constexpr ValueTag kN = 1407;
inline constexpr ValueTag kIYR = 1408;
inline constexpr ValueTag kPMT = 1409;
inline constexpr ValueTag kPV = 1410;
inline constexpr ValueTag kFV = 1411;
inline constexpr ValueTag kInt = 1412;
inline constexpr ValueTag kPrin = 1413;
inline constexpr ValueTag kBal = 1414;
inline constexpr ValueTag kIrrPerYear = 1415;
inline constexpr ValueTag kStart = 1416;
inline constexpr ValueTag kEnd = 1417;
inline constexpr ValueTag kNPV = 1418;
inline constexpr ValueTag kCFj = 1419;
inline constexpr ValueTag kNj = 1420;
inline constexpr ValueTag kCalculating = 1500;
inline constexpr ValueTag kMemory = 1600;
inline constexpr ValueTag kHms = 1800;
inline constexpr ValueTag kDate = 1801;
inline constexpr ValueTag kTime = 1802;
inline constexpr ValueTag kDateTime = 1803;
inline constexpr ValueTag kYears = 1804;
inline constexpr ValueTag kMonths = 1805;
inline constexpr ValueTag kWeeks = 1806;
inline constexpr ValueTag kDays = 1807;
inline constexpr ValueTag kHours = 1808;
inline constexpr ValueTag kMinutes = 1809;
inline constexpr ValueTag kSeconds = 1810;
inline constexpr ValueTag kFrames = 1811;
inline constexpr ValueTag kU8 = 1924;
inline constexpr ValueTag kS8 = 1925;
inline constexpr ValueTag kU16 = 1926;
inline constexpr ValueTag kS16 = 1927;
inline constexpr ValueTag kU32 = 1928;
inline constexpr ValueTag kS32 = 1929;
inline constexpr ValueTag kDpy = 2500;
inline constexpr ValueTag kDpm = 2501;
inline constexpr ValueTag kDpw = 2502;
inline constexpr ValueTag kHpd = 2503;
inline constexpr ValueTag kFps = 2504;
}  // namespace tag

}  // namespace tallix
