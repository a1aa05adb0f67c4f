// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/civil_time.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>

namespace tallix::platform {

namespace {

// Converts between a date and time and its fixed 19-character text. Parsing checks the shape
// first, then reads the digits, then checks the ranges; writing pads each field but checks
// nothing. In the shape, d stands for a digit and other characters for themselves.
constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:dd";

// The standard library's civil calendar says which days exist.
bool IsCalendarDay(int year, int month, int day) {
    // Rejects month 0 or 13 and days the month lacks: 2023-02-29 fails, 2024-02-29 passes.
    return std::chrono::year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                       std::chrono::day{static_cast<unsigned>(day)}}
        .ok();
}

}  // namespace

std::optional<CivilTime> ParseIsoTime(std::string_view text) {
    if (text.size() != kShape.size()) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    const auto field = [&](size_t at, size_t length) {
        int value = 0;
        // The result needs no check: the shape test has left only digits here, at most four.
        std::from_chars(text.data() + at, text.data() + at + length, value);
        return value;
    };
    const CivilTime time{field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2)};
    // The calendar accepts year 0, so it is refused separately.
    if (time.year < 1 || !IsCalendarDay(time.year, time.month, time.day) || time.hour > 23 || time.minute > 59 ||
        time.second > 59) {
        return std::nullopt;
    }
    return time;
}

std::string IsoTimeText(const CivilTime& time) {
    std::string text;
    const auto field = [&](int value, int width, std::string_view after) {
        std::array<char, 12> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
        // Month 7 has one digit and gets one zero. The floor of 0 keeps a longer value, such as
        // year 12345, from turning into a huge count.
        text.append(static_cast<size_t>(std::max<std::ptrdiff_t>(0, width - (end - digits.data()))), '0');
        text.append(digits.data(), end);
        text += after;
    };
    field(time.year, 4, "-");
    field(time.month, 2, "-");
    field(time.day, 2, "T");
    field(time.hour, 2, ":");
    field(time.minute, 2, ":");
    field(time.second, 2, "");
    return text;
}

}  // namespace tallix::platform
