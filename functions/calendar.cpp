// Serials and calendar fields. The calendar has a leap year every fourth year
// and no century rule, which is exact from 1904 to 2031; it repeats every four
// years, so one table of month starts over a four-year cycle serves it all.

#include <algorithm>
#include <array>
#include <cstdint>

#include "functions/dates.h"

namespace tallix {

namespace {

constexpr int kDaysPerCycle = 1461;
constexpr int kFirstYear = 1904;

// Index 1 + 12 · (year in cycle) + (month − 1): the day of the cycle that the
// month starts on; index 0 is unused by the lookup, index 49 closes the cycle.
constexpr std::array<uint16_t, 50> kMonthStart = {
    0,    0,    31,   60,   91,   121,  152,  182,  213,  244,  274,  305,  335,
    366,  397,  425,  456,  486,  517,  547,  578,  609,  639,  670,  700,  731,
    762,  790,  821,  851,  882,  912,  943,  974,  1004, 1035, 1065, 1096, 1127,
    1155, 1186, 1216, 1247, 1277, 1308, 1339, 1369, 1400, 1430, 1461,
};

// Division and remainder rounding toward minus infinity, so that months and
// years before the first cycle still land on a table row.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }
int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

}  // namespace

double DateTimeToSerial(const DateTimeFields& f) {
    const int64_t monthsFromFirst = (int64_t{f.year} - kFirstYear) * 12 + (int64_t{f.month} - 1);
    const int64_t yearsFromFirst = FloorDiv(monthsFromFirst, 12);
    const int64_t month = FloorMod(monthsFromFirst, 12) + 1;
    const int64_t cycles = FloorDiv(yearsFromFirst, 4);
    const int64_t yearInCycle = FloorMod(yearsFromFirst, 4);
    const int64_t days =
        cycles * kDaysPerCycle + kMonthStart[static_cast<size_t>(yearInCycle * 12 + month)] + f.day;
    const int64_t seconds = ((days * 24 + f.hour) * 60 + f.minute) * 60 + f.second;
    return static_cast<double>(seconds) - kSecondsPerDay;
}

DateTimeFields SplitDateTime(double serial) {
    uint32_t s = 0;
    if (serial >= kLastSerial) {
        s = static_cast<uint32_t>(kLastSerial);
    } else if (serial > 0) {
        s = static_cast<uint32_t>(serial);
    }
    const uint32_t days = s / 86400;
    const uint32_t rest = s % 86400;
    const uint32_t dayOfCycle = days % kDaysPerCycle;
    // The last month of the cycle that starts on or before the day.
    const auto next = std::upper_bound(kMonthStart.begin() + 1, kMonthStart.end() - 1, dayOfCycle);
    const int k = static_cast<int>(next - (kMonthStart.begin() + 1)) - 1;

    DateTimeFields f{};
    f.year = static_cast<int>(days / kDaysPerCycle) * 4 + kFirstYear + k / 12;
    f.month = k % 12 + 1;
    f.day = static_cast<int>(dayOfCycle) - kMonthStart[static_cast<size_t>(k + 1)] + 1;
    f.hour = static_cast<int>(rest / 3600);
    f.minute = static_cast<int>(rest % 3600 / 60);
    f.second = static_cast<int>(rest % 60);
    f.dayOfWeek = static_cast<int>((days + 5) % 7);
    return f;
}

}  // namespace tallix
