// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <sstream>
#include <string>

#include "format/format.h"
#include "functions/dates.h"
#include "platform/clock.h"
#include "platform/locale_text.h"
#include "tests/support/engine_fixture.h"

namespace tallix {
namespace {

using testing::EngineTest;

// Runs a script of keys: a number is typed digit by digit, any other word is
// a key name.
void RunScript(const std::string& script) {
    std::istringstream words(script);
    std::string word;
    while (words >> word) {
        // The first character decides, so .5 is a number, while a lone minus is a key name. A
        // negative number cannot be written as one word: -5 would be looked up as a key. The cast
        // matters because isdigit is undefined for negative char values.
        if (std::isdigit(static_cast<unsigned char>(word.front())) || word.front() == '.') {
            for (char c : word) ProcessKey(c == '.' ? code::kPoint : static_cast<FunctionCode>(c - '0'));
            continue;
        }
        // The search does not stop at a match, so if two entries shared a name the later one would
        // be pressed.
        const FunctionCodeInfo* key = nullptr;
        for (const FunctionCodeInfo& info : kFunctionCodes) {
            if (info.keyName == word) key = &info;
        }
        // A failed ASSERT returns from this helper only: the rest of the script is skipped, but
        // the calling test goes on with its own checks. It has to come before the pointer is used.
        ASSERT_NE(key, nullptr) << word;
        ProcessKey(key->code);
    }
}

// A value that cannot be formatted, such as a date out of range, comes back as the word error, so
// the tables can expect it like any other text.
std::string ShownX() {
    const FormattedText text = FormatValue(X(), XTag(), false);
    return text.ok ? text.text : "error";
}

class DateScripts : public EngineTest {
protected:
    // Both settings are global and shape the expected texts: the clock for now, the German locale
    // for the day.month.year order.
    void SetUp() override {
        EngineTest::SetUp();
        platform::FixLocalTime({2026, 12, 18, 17, 55, 3});
        platform::SetTextLocale("de_DE");
    }
    void TearDown() override {
        platform::UseSystemClock();
        platform::SetTextLocale("");
    }
};

// The tag is checked apart from the text because an error may keep its kind: a time before
// midnight stays a time, while date plus date falls back to a plain number.
struct ScriptCase {
    const char* name;
    const char* script;
    const char* shown;
    ValueTag tag;
};

TEST_F(DateScripts, EditedValuesAsShown) {
    // From 1 January to 14 March 2005 is 30 + 28 + 14 = 72 days. A year counts as 365.25 days, so
    // adding one to 1 January 2005 lands at 6:00 on 1 January 2006. The fraction of 2.75 days is
    // 0.75 × 24 = 18 hours.
    const ScriptCase cases[] = {
        {"a typed date", "2005.0314 date", "14.03.05", tag::kDate},
        {"a two-digit year", "99.1231 date", "31.12.99", tag::kDate},
        {"a typed time without its seconds", "13.453 time", "13:45", tag::kTime},
        {"date less date", "2005.0314 date - 2005.0101 date =", "72.", tag::kDays},
        {"date plus days", "2005.0101 date + 72 =", "14.03.05", tag::kDate},
        {"date plus weeks", "2005.0101 date + 2 week =", "15.01.05", tag::kDate},
        {"a year later at 6:00 shows the date", "2005.0101 date + 1 year =", "01.01.06", tag::kDate},
        {"date plus time", "2005.0314 date + 13.453 time =", "14.03.05 13:45", tag::kDateTime},
        {"date plus date", "2005.0314 date + 2005.0101 date =", "error", kPlainNumber},
        {"number less date", "5 - 2005.0101 date =", "error", kPlainNumber},
        {"date less half a day", "2005.0314 date - .5 =", "13.03.05", tag::kDate},
        {"time past midnight", "23.00 time + 2 =", "01:00", tag::kTime},
        {"time before midnight", "1.00 time - 2 =", "error", tag::kTime},
        {"hours to h.mmss", "1.5 ->hms", "1.3", tag::kHms},
        {"h.mmss to hours", "1.3045 ->hr", "1.5125", tag::kHours},
        {"one second in frames", ".0001 ->fr", "30.", tag::kFrames},
        {"minutes to h.mmss", "90 mnt ->hms", "1.3", tag::kHms},
        {"fraction of days", "2.75 day fpn", "18.", tag::kHours},
        {"the time of now", "now tp", "17:55", tag::kTime},
        {"the year of now", "now year", "2026.", kPlainNumber},
        {"a date past 2031", "2057.0103 date", "03.01.57", tag::kDate},
        {"its year", "2057.0103 date year", "2057.", kPlainNumber},
        {"the last day of the range", "9999.1231 date year", "9999.", kPlainNumber},
        {"a date beyond the range", "10000.0101 date", "error", tag::kDate},
        {"a day beyond the range", "9999.1231 date + 1 =", "error", tag::kDate},
        {"its date part", "10000.0101 date dp", "error", tag::kDate},
        {"the date shown as a number", "2005.0314 date show", "3193603200.", tag::kDate},
    };
    for (const ScriptCase& c : cases) {
        ResetAllRecords();
        RunScript(c.script);
        EXPECT_EQ(ShownX(), c.shown) << c.name;
        EXPECT_EQ(XTag(), c.tag) << c.name;
    }
}

// The date and time keys convert the typed number where it stands: a pending
// operation waits for the date instead of taking the raw YYYY.MMDD.
TEST_F(DateScripts, DateLessTypedDateInEveryInputMethod) {
    // The RPN script needs no Enter between the dates: the date key ends the first number, and the
    // second one lifts it. The date register ends up with the later of the two converted dates, 1
    // January.
    const struct {
        const char* method;
        const char* script;
    } cases[] = {
        {"simp", "simp 2005.0314 date - 2005.0101 date ="},
        {"prc", "prc 2005.0314 date - 2005.0101 date ="},
        {"rpn", "rpn 2005.0314 date 2005.0101 date -"},
    };
    for (const auto& c : cases) {
        ResetAllRecords();
        RunScript(c.script);
        EXPECT_EQ(XTag(), tag::kDays) << c.method;
        EXPECT_EQ(X(), 72) << c.method;
        EXPECT_EQ(g_regs.reg[reg::kDate], EnteredDateToSerial(2005.0101)) << c.method;
    }
}

// The scripts run on without a reset between them. After C there is no typed number, so fps brings
// the stored rate back to X instead of setting it. One second then makes 25 frames, not the
// default 30.
TEST_F(DateScripts, ChosenFrameRateSurvivesClearDates) {
    RunScript("25 fps");
    EXPECT_EQ(g_regs.reg[reg::kFps], 25);
    RunScript("C fps");
    EXPECT_EQ(X(), 25);
    EXPECT_EQ(XTag(), tag::kFps);
    RunScript("CLd");
    EXPECT_EQ(X(), 25);
    EXPECT_EQ(XTag(), tag::kFps);
    RunScript(".0001 ->fr");
    EXPECT_EQ(ShownX(), "25.");
}

// The 5 is still an open entry when now is pressed, so the key has to close it and lift it into Y
// rather than overwrite it.
TEST_F(DateScripts, NowKeepsTheTypedNumberInRpn) {
    RunScript("rpn 5 now");
    EXPECT_EQ(Y(), 5);
    EXPECT_EQ(ShownX(), "18.12.26 17:55");
    EXPECT_EQ(g_regs.reg[reg::kNow], X());
}

}  // namespace
}  // namespace tallix
