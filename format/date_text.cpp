// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/date_text.h"

#include "core/records.h"
#include "functions/dates.h"
#include "functions/units.h"
#include "platform/locale_text.h"

namespace tallix {

namespace {

// The time text is asked for on one fixed day, so that no date can change it.
constexpr platform::CivilTime kTimeTextDay{2000, 2, 25, 0, 0, 0};

}  // namespace

std::string FormatDate(double serial) {
    const DateTimeFields f = SplitDateTime(serial);
    const auto length = ConfigBit2(config2_field::kLongDate) ? platform::DateLength::Long : platform::DateLength::Short;
    return platform::LocaleDateText({f.year, f.month, f.day, 0, 0, 0}, length);
}

std::string FormatTime(double serial) {
    const DateTimeFields f = SplitDateTime(serial);
    platform::CivilTime time = kTimeTextDay;
    time.hour = f.hour;
    time.minute = f.minute;
    time.second = f.second;
    return platform::LocaleTimeText(time);
}

std::optional<FormattedText> FormatDateTimeValue(double value, ValueTag tag) {
    if (UnitCategory(tag) != static_cast<int>(UnitKind::DateTime)) return std::nullopt;
    if (!(value >= 0 && value <= kLastSerial)) return FormattedText{};
    if (EntryFlag(entry_flag::kShowMode)) return FormatDecimal(value, 0);
    const bool showsDate = tag != tag::kTime;
    const bool showsTime = tag != tag::kDate;
    const std::string date = showsDate ? FormatDate(value) : std::string();
    const std::string time = showsTime ? FormatTime(value) : std::string();
    // An empty part is a locale that could not format it.
    if ((showsDate && date.empty()) || (showsTime && time.empty())) return FormattedText{};
    return FormattedText{true, showsDate && showsTime ? date + ' ' + time : date + time};
}

}  // namespace tallix
