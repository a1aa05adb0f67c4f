#pragma once
// A local date and time of day as the host's clock and locale deal in them.

namespace tallix::platform {

struct CivilTime {
    int year;
    int month;  // 1..12
    int day;    // 1..31
    int hour;
    int minute;
    int second;
};

}  // namespace tallix::platform
