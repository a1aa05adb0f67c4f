// Date and time text from ICU's formats for a locale. The formats are built
// once per locale and format in GMT: the fields are a local time already, so
// no time zone may shift them.

#include "platform/locale_text.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace tallix::platform {

namespace {

struct LocaleFormats {
    std::unique_ptr<icu::DateFormat> shortDate;
    std::unique_ptr<icu::DateFormat> longDate;
    std::unique_ptr<icu::DateFormat> time;
};

std::string g_localeName;
std::unique_ptr<LocaleFormats> g_formats;

std::string UserLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

// A POSIX name ("de_DE.UTF-8@euro") without its character set and modifier.
icu::Locale ToIcuLocale(std::string name) {
    name = name.substr(0, name.find_first_of(".@"));
    return name.empty() ? icu::Locale::getDefault() : icu::Locale(name.c_str());
}

std::unique_ptr<icu::DateFormat> InGmt(icu::DateFormat* format) {
    if (format != nullptr) format->adoptTimeZone(icu::TimeZone::getGMT()->clone());
    return std::unique_ptr<icu::DateFormat>(format);
}

const LocaleFormats& Formats() {
    if (!g_formats) {
        const icu::Locale locale = ToIcuLocale(g_localeName.empty() ? UserLocaleName() : g_localeName);
        g_formats = std::make_unique<LocaleFormats>(LocaleFormats{
            InGmt(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale)),
            InGmt(icu::DateFormat::createDateInstance(icu::DateFormat::kLong, locale)),
            InGmt(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, locale)),
        });
    }
    return *g_formats;
}

// Milliseconds since 1970-01-01 00:00 GMT of the fields read as GMT.
UDate ToUDate(const CivilTime& t) {
    using namespace std::chrono;
    const sys_days day{year{t.year} / month{static_cast<unsigned>(t.month)} / static_cast<unsigned>(t.day)};
    const auto seconds = day.time_since_epoch() + hours{t.hour} + minutes{t.minute} + std::chrono::seconds{t.second};
    return static_cast<UDate>(duration_cast<milliseconds>(seconds).count());
}

std::string Format(const icu::DateFormat* format, const CivilTime& t) {
    if (format == nullptr) return {};
    icu::UnicodeString text;
    format->format(ToUDate(t), text);
    if (text.length() > kMaxLocaleTextUnits) {
        const bool splitsPair = U16_IS_LEAD(text.charAt(kMaxLocaleTextUnits - 1));
        text.truncate(kMaxLocaleTextUnits - (splitsPair ? 1 : 0));
    }
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

}  // namespace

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
