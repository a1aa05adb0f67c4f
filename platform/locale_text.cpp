// SPDX-License-Identifier: GPL-3.0-or-later
// Date and time text from ICU's formats for a locale. The formats are built
// once per locale and format in GMT: the fields are a local time already, so
// no time zone may shift them.

#include "platform/locale_text.h"

#include <unicode/locid.h>
#include <unicode/udat.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace tallix::platform {

namespace {

// What ICU formats for a process without locale settings.
constexpr const char* kDefaultLocale = "en_US_POSIX";

struct CloseFormat {
    void operator()(UDateFormat* format) const { udat_close(format); }
};
using DateFormat = std::unique_ptr<UDateFormat, CloseFormat>;

struct LocaleFormats {
    DateFormat shortDate;
    DateFormat longDate;
    DateFormat time;
};

std::string g_localeName;
std::optional<LocaleFormats> g_formats;

std::string UserLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

// The ICU name of a POSIX name ("de_DE.UTF-8@euro" without its character
// set and modifier), or nothing when ICU cannot make a locale of it: a
// formatter built from such a locale crashes.
std::optional<std::string> IcuLocaleName(std::string name) {
    name = name.substr(0, name.find_first_of(".@"));
    const icu::Locale locale = name.empty() ? icu::Locale::getDefault() : icu::Locale(name.c_str());
    if (locale.isBogus()) return std::nullopt;
    return std::string(locale.getName());
}

DateFormat OpenFormat(UDateFormatStyle timeStyle, UDateFormatStyle dateStyle, const std::string& locale,
                      UErrorCode& status) {
    static constexpr char16_t kGmt[] = u"GMT";
    return DateFormat(udat_open(timeStyle, dateStyle, locale.c_str(), kGmt, -1, nullptr, 0, &status));
}

// The three formats of a locale, or nothing when ICU cannot build one of them.
std::optional<LocaleFormats> OpenFormats(const std::string& posixName) {
    const std::optional<std::string> locale = IcuLocaleName(posixName);
    if (!locale) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    LocaleFormats formats{
        OpenFormat(UDAT_NONE, UDAT_SHORT, *locale, status),
        OpenFormat(UDAT_NONE, UDAT_LONG, *locale, status),
        OpenFormat(UDAT_SHORT, UDAT_NONE, *locale, status),
    };
    if (U_FAILURE(status)) return std::nullopt;
    return formats;
}

const LocaleFormats& Formats() {
    if (!g_formats) {
        // The locale set, else the user's, else the default; each one that
        // cannot be used is reported.
        std::vector<std::string> names;
        if (!g_localeName.empty()) names.push_back(g_localeName);
        names.push_back(UserLocaleName());
        names.push_back(kDefaultLocale);
        for (const std::string& name : names) {
            g_formats = OpenFormats(name);
            if (g_formats) break;
            const std::string note = "tallix: the locale '" + name + "' cannot be used for dates and times\n";
            std::fputs(note.c_str(), stderr);
        }
        // Without ICU's data there is no format at all, and every text is empty.
        if (!g_formats) g_formats.emplace();
    }
    return *g_formats;
}

// Milliseconds since 1970-01-01 00:00 GMT of the fields read as GMT.
UDate ToUDate(const CivilTime& t) {
    using namespace std::chrono;
    const sys_days day{year{t.year} / month{static_cast<unsigned>(t.month)} /
                       std::chrono::day{static_cast<unsigned>(t.day)}};
    const auto seconds = day.time_since_epoch() + hours{t.hour} + minutes{t.minute} + std::chrono::seconds{t.second};
    return static_cast<UDate>(duration_cast<milliseconds>(seconds).count());
}

std::string Format(const UDateFormat* format, const CivilTime& t) {
    if (format == nullptr) return {};
    // Room for one unit past the limit tells a text at the limit from a longer one.
    std::array<UChar, kMaxLocaleTextUnits + 1> units{};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        udat_format(format, ToUDate(t), units.data(), static_cast<int32_t>(units.size()), nullptr, &status);
    if (U_FAILURE(status) && status != U_BUFFER_OVERFLOW_ERROR) return {};
    int32_t kept = length < kMaxLocaleTextUnits ? length : kMaxLocaleTextUnits;
    if (kept < length && U16_IS_LEAD(units[static_cast<size_t>(kept) - 1])) --kept;
    std::string utf8;
    icu::UnicodeString(units.data(), kept).toUTF8String(utf8);
    return utf8;
}

}  // namespace

bool IsUsableLocaleName(std::string_view name) { return !name.empty() && OpenFormats(std::string(name)).has_value(); }

void SetTextLocale(std::string_view name) {
    g_localeName = std::string(name);
    g_formats.reset();
}

std::string LocaleDateText(const CivilTime& time, DateLength length) {
    const LocaleFormats& formats = Formats();
    return Format(length == DateLength::Long ? formats.longDate.get() : formats.shortDate.get(), time);
}

std::string LocaleTimeText(const CivilTime& time) { return Format(Formats().time.get(), time); }

}  // namespace tallix::platform
