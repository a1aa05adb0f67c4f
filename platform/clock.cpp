#include "platform/clock.h"

#include <time.h>

#include <algorithm>
#include <ctime>
#include <optional>

namespace tallix::platform {

namespace {
std::optional<CivilTime> g_fixedTime;
}  // namespace

CivilTime LocalNow() {
    if (g_fixedTime) return *g_fixedTime;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // A leap second reads as the last second of its minute.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
            std::min(local.tm_sec, 59)};
}

void FixLocalTime(const CivilTime& time) { g_fixedTime = time; }

void UseSystemClock() { g_fixedTime.reset(); }

}  // namespace tallix::platform
