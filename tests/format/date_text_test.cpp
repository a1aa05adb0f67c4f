// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/records.h"
#include "format/date_text.h"
#include "functions/dates.h"
#include "platform/locale_text.h"

namespace tallix {
namespace {

// Checks the text shown for dates and times, which are held as seconds counted from the start of
// 1904. Serial builds such a value from calendar parts; Text then sets the locale and the
// long-date bit, formats the value under a tag and folds the three possible outcomes into one
// string for comparison. The locale belongs to the whole process and is put back after each test.
// The fallback test also changes LC_ALL and restores it itself.
double Serial(int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTimeToSerial({y, m, d, h, mi, s, 0});
}

class DateText : public ::testing::Test {
protected:
    void SetUp() override { ResetAllRecords(); }
    void TearDown() override { platform::SetTextLocale(""); }

    static std::string Text(const char* locale, bool longDate, double value, ValueTag t) {
        platform::SetTextLocale(locale);
        SetBit(g_config.config2, config2_field::kLongDate, longDate);
        // No value means the tag is not a date or time tag at all. A value whose ok is false means
        // the tag fits but the serial lies outside the range.
        const std::optional<FormattedText> text = FormatDateTimeValue(value, t);
        if (!text) return "(not a date)";
        return text->ok ? text->text : "(cannot show)";
    }
};

struct DateTextCase {
    const char* name;
    const char* locale;
    bool longDate;
    double value;
    ValueTag tag;
    const char* text;
};

TEST_F(DateText, LocaleFormats) {
    const double march14 = Serial(2005, 3, 14);
    // This is 13:45:30, or 49530 seconds, so the rows can show that the seconds are dropped and
    // not rounded up to 13:46.
    const double afternoon = 13 * 3600 + 45 * 60 + 30;
    // A time shows only what is left after whole days: 90000 − 86400 = 3600 seconds, hence 01:00.
    // The century rows follow the Gregorian rule: 2100 has no leap day because 400 does not divide
    // it, while 2400 has one.
    const DateTextCase cases[] = {
        {"en_US short", "en_US", false, march14, tag::kDate, "3/14/05"},
        {"en_US long", "en_US", true, march14, tag::kDate, "March 14, 2005"},
        {"de_DE short", "de_DE", false, march14, tag::kDate, "14.03.05"},
        {"de_DE long keeps its umlaut", "de_DE", true, march14, tag::kDate, "14. M\u00e4rz 2005"},
        {"ja_JP long in three-byte characters", "ja_JP", true, march14, tag::kDate, "2005\u5e743\u670814\u65e5"},
        {"a POSIX name", "de_DE.UTF-8", false, march14, tag::kDate, "14.03.05"},
        {"a date lying at 6:00 shows the date only", "de_DE", false, march14 + 6 * 3600, tag::kDate, "14.03.05"},
        {"time without its seconds", "de_DE", false, afternoon, tag::kTime, "13:45"},
        {"time past midnight by its time of day", "de_DE", false, 90000, tag::kTime, "01:00"},
        {"en_US time", "en_US", false, afternoon, tag::kTime, "1:45\u202fPM"},
        {"date with time", "de_DE", false, march14 + afternoon, tag::kDateTime, "14.03.05 13:45"},
        {"first second", "de_DE", false, 0, tag::kDateTime, "01.01.04 00:00"},
        {"the last day of 2031", "de_DE", true, Serial(2031, 12, 31), tag::kDate, "31. Dezember 2031"},
        {"the first day of 2032", "de_DE", true, Serial(2032, 1, 1), tag::kDate, "1. Januar 2032"},
        {"a loan's end in 2057", "en_US", true, Serial(2057, 1, 3), tag::kDate, "January 3, 2057"},
        {"2057 short", "en_US", false, Serial(2057, 1, 3), tag::kDate, "1/3/57"},
        {"no leap day in 2100", "en_US", true, Serial(2100, 2, 28) + 86400, tag::kDate, "March 1, 2100"},
        {"a leap day in 2400", "ja_JP", true, Serial(2400, 2, 29), tag::kDate, "2400\u5e742\u670829\u65e5"},
        {"last second", "de_DE", true, kLastSerial, tag::kDateTime, "31. Dezember 9999 23:59"},
        {"last second short", "en_US", false, kLastSerial, tag::kDate, "12/31/99"},
    };
    for (const DateTextCase& c : cases) {
        EXPECT_EQ(Text(c.locale, c.longDate, c.value, c.tag), c.text) << c.name;
    }
}

TEST_F(DateText, OutsideTheRangeCannotBeShown) {
    for (ValueTag t : {tag::kDate, tag::kTime, tag::kDateTime}) {
        // One second before the first serial, one after the last, infinity and NaN. The time tag
        // refuses them too, although it needs only the time of day.
        for (double value : {-1.0, kLastSerial + 1, HUGE_VAL, std::nan("")}) {
            EXPECT_EQ(Text("en_US", false, value, t), "(cannot show)") << t << ' ' << value;
        }
    }
}

// A language part of twelve letters makes a locale ICU cannot use: its date
// formatter would crash.
TEST_F(DateText, AnUnusableLocaleFallsBackWithAWarning) {
    const double march14 = Serial(2005, 3, 14);
    const char* const saved = std::getenv("LC_ALL");
    // The text is copied because a later setenv may invalidate the pointer from getenv. After that
    // the pointer serves only to tell whether the variable was set.
    const std::string savedValue = saved ? saved : "";
    struct Case {
        const char* name;
        const char* set;    // given to SetTextLocale
        const char* lcAll;  // the environment's
        const char* text;
    };
    const Case cases[] = {
        {"set by name, the environment's instead", "aaaaaaaaaaaa", "de_DE.UTF-8", "14.03.05"},
        {"from LC_ALL, the default instead", "", "aaaaaaaaaaaa", "3/14/05"},
        {"both, the default", "bbbbbbbbbbbbbbbb_DE", "aaaaaaaaaaaa.UTF-8", "3/14/05"},
    };
    for (const Case& c : cases) {
        // The environment must be in place before Text sets the locale, because that is when the
        // fallback may consult it.
        setenv("LC_ALL", c.lcAll, 1);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Text(c.set, false, march14, tag::kDate), c.text) << c.name;
        const std::string warning = ::testing::internal::GetCapturedStderr();
        // In the last row this is the name from LC_ALL, not the one given to SetTextLocale, so the
        // second rejected name has to be reported as well.
        EXPECT_NE(warning.find("aaaaaaaaaaaa"), std::string::npos) << c.name << ": " << warning;
        EXPECT_FALSE(platform::IsUsableLocaleName(c.set)) << c.name;
    }
    // A codeset after a point and a modifier after @ are accepted parts of a name.
    EXPECT_TRUE(platform::IsUsableLocaleName("de_DE.UTF-8"));
    EXPECT_TRUE(platform::IsUsableLocaleName("sr_RS@latin"));
    // An unset variable is removed again instead of being set to empty text, since the two are
    // different states for later tests.
    saved ? setenv("LC_ALL", savedValue.c_str(), 1) : unsetenv("LC_ALL");
}

TEST_F(DateText, OtherTagsAreNotDates) {
    EXPECT_EQ(Text("en_US", false, 5, kPlainNumber), "(not a date)");
    EXPECT_EQ(Text("en_US", false, 5, tag::kDays), "(not a date)");
}

}  // namespace
}  // namespace tallix
