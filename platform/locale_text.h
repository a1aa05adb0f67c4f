// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The locale's text of a date and of a time of day, in UTF-8. The engine gets
// every date and time text through here, so that tests and tallix-cli
// (--locale) can fix the locale.

#include <string>
#include <string_view>

#include "platform/civil_time.h"

namespace tallix::platform {

// At most this many UTF-16 units of each text, cut between characters.
inline constexpr int kMaxLocaleTextUnits = 96;

enum class DateLength { Short, Long };

// Whether the date and time formats of a locale name ("en_US", "de_DE.UTF-8")
// can be built; false for the empty name.
bool IsUsableLocaleName(std::string_view name);

// The locale whose formats the texts follow, by its name ("en_US", "de_DE");
// an empty name is the user's default locale (LC_ALL, LC_TIME or LANG). A
// name whose formats cannot be built gives the default locale's texts, with
// a warning on standard error.
void SetTextLocale(std::string_view name);

// The date of the time in the locale's short or long date format.
std::string LocaleDateText(const CivilTime& time, DateLength length);
// The time of day in the locale's time format without seconds.
std::string LocaleTimeText(const CivilTime& time);

}  // namespace tallix::platform
