// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A local date and time of day as the host's clock and locale deal in them.

#include <optional>
#include <string>
#include <string_view>

namespace tallix::platform {

struct CivilTime {
    int year;
    int month;  // 1..12
    int day;    // 1..31
    int hour;
    int minute;
    int second;

    bool operator==(const CivilTime&) const = default;
};

// YYYY-MM-DDTHH:MM:SS (ISO 8601 without a zone), each field within its
// calendar range; nothing for any other text.
std::optional<CivilTime> ParseIsoTime(std::string_view text);
// The time as ParseIsoTime reads it, fields padded with zeros.
std::string IsoTimeText(const CivilTime& time);

}  // namespace tallix::platform
