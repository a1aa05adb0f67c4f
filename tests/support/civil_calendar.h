// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Serials of civil dates as the standard library's calendar counts the days,
// the reference the date tests hold our own calendar against.

#include <chrono>

namespace tallix::testing {

inline constexpr std::chrono::sys_days kSerialEpoch{std::chrono::year{1904} / 1 / 1};

// The seconds from 1904-01-01 to the midnight that starts the day.
inline double SecondsSince1904(std::chrono::sys_days day) {
    return static_cast<double>((day - kSerialEpoch).count()) * 86400;
}

inline double CivilMidnight(int year, unsigned month, unsigned day) {
    return SecondsSince1904(
        std::chrono::sys_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}});
}

}  // namespace tallix::testing
