// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"

#include <time.h>

#include <algorithm>
#include <ctime>
#include <optional>

namespace tallix::platform {

namespace {
std::optional<CivilTime> g_fixedTime;
// The last second converted to local time, and its local time.
std::time_t g_convertedAt = -1;
CivilTime g_converted{};
}  // namespace

CivilTime LocalNow() {
    if (g_fixedTime) return *g_fixedTime;
    // Every tape line reads the clock: the local time is worked out once a second.
    const std::time_t now = std::time(nullptr);
    if (now == g_convertedAt) return g_converted;
    std::tm local{};
    localtime_r(&now, &local);
    // A leap second reads as the last second of its minute.
    g_converted = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                   local.tm_hour,        local.tm_min,     std::min(local.tm_sec, 59)};
    g_convertedAt = now;
    return g_converted;
}

void FixLocalTime(const CivilTime& time) { g_fixedTime = time; }

void UseSystemClock() { g_fixedTime.reset(); }

}  // namespace tallix::platform
