// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <iterator>

#include "functions/dates.h"
#include "functions/scientific.h"
#include "functions/unit_tags.h"
#include "functions/units.h"
#include "numeric/rounded_arithmetic.h"
#include "tests/support/engine_fixture.h"

namespace tallix {
namespace {

using testing::EngineTest;
using namespace unit_tag;

// Checks the unit keys against the unit tables, the definitions of the units and the calendar
// settings. A test puts a value and its unit tag in X, presses a unit key and looks at the value,
// the tag and often LASTx. When the tag and the key belong to the same table the value is
// converted through the table's base unit; otherwise the number stays and only its tag changes.
// Time keys take their factors from registers, and on dates and times of day they extract a field
// instead. Temperature keys convert between each other without a factor table.
class UnitKeys : public EngineTest {
protected:
    static void SetTaggedX(double value, ValueTag t) {
        SetX(value);
        SetXTag(t);
    }
    static void ExpectX(double value, ValueTag t, const char* name) {
        // The tolerance is relative, a few units in the last place of a double, and shrinks to an
        // exact match for an expected 0.
        EXPECT_NEAR(X(), value, std::abs(value) * 1e-15) << name;
        EXPECT_EQ(XTag(), t) << name;
    }
};

// Every key of a table converts a value in every unit of its table to the
// base unit and back; the time keys go through the calendar settings, which
// start equal to the constant factors.
TEST_F(UnitKeys, EveryFactorConvertsToTheBaseUnitAndBack) {
    for (int category = 1; category <= 8; ++category) {
        const std::span<const UnitEntry> table = UnitTableOf(category);
        // A category number may have no factor table; it is passed over rather than failed.
        if (table.empty()) continue;
        const UnitEntry* base = nullptr;
        for (const UnitEntry& entry : table) {
            // The base unit is recognised by a factor of exactly 1, so each table needs such an
            // entry.
            if (entry.factor == 1.0) base = &entry;
        }
        ASSERT_NE(base, nullptr) << "category " << category;
        for (const UnitEntry& entry : table) {
            const auto name = TagName(entry.tag);
            ASSERT_TRUE(name.has_value()) << entry.code;
            EXPECT_EQ(UnitCategory(entry.tag), category) << *name;
            // Comparing data() asks for the very same table, not one with equal contents.
            EXPECT_EQ(UnitTableOfKey(entry.code).data(), table.data()) << *name;

            // One unit must become its own factor in base units, then 1 again: 1 ft gives 0.3048
            // m, and the foot key turns that back into 1 ft.
            SetTaggedX(1.0, entry.tag);
            ASSERT_TRUE(ProcessKey(base->code)) << *name;
            ExpectX(entry.factor, base->tag, name->data());
            ASSERT_TRUE(ProcessKey(entry.code)) << *name;
            ExpectX(1.0, entry.tag, name->data());
        }
    }
    // Codes outside the factor tables, the temperature key and invalid codes among them, must give
    // an empty span.
    for (FunctionCode other : {code::kDigit0, code::kSin, code::kCelsius, code::kDate, kNoFunction, -1}) {
        EXPECT_TRUE(UnitTableOfKey(other).empty()) << other;
    }
}

// The stored factors, found by the names of their tags, against the
// definitions of the units (the acre of the survey foot, the imperial gallon
// of 4.546092 liters); the tolerance admits the twelve digits to which km/h,
// knots, acres and square miles are stored, and nothing coarser.
TEST_F(UnitKeys, FactorsMatchTheDefinitionsOfTheUnits) {
    // Lengths are in meters, volumes in cubic meters, masses in kilograms. The US gallon is 231
    // cubic inches, so kGal comes to 0.003785411784.
    constexpr double kIn = 0.0254, kFt = 12 * kIn, kYd = 3 * kFt, kMi = 5280 * kFt, kSurveyFt = 1200.0 / 3937;
    constexpr double kGal = 231 * kIn * kIn * kIn, kFlOz = kGal / 128, kGalUk = 0.004546092, kLb = 0.45359237;
    // Time is counted in days, so an hour is 1/24 and a second is kHour / 3600.
    constexpr double kHour = 1.0 / 24;
    // The search runs from the tables to this list, so a unit added to a table needs a row here
    // under its exact tag name.
    const struct {
        std::string_view name;
        double definition;
    } cases[] = {
        {"inches", kIn},
        {"feet", kFt},
        {"miles", kMi},
        {"meters", 1},
        {"cm", 0.01},
        {"mm", 0.001},
        {"yards", kYd},
        {"km", 1000},
        {"nmi", 1852},
        {"sq inches", kIn * kIn},
        {"sq feet", kFt * kFt},
        {"sq miles", kMi * kMi},
        {"sq meters", 1},
        {"sq mm", 1e-6},
        {"sq cm", 1e-4},
        {"sq km", 1e6},
        {"sq yards", kYd * kYd},
        {"acres", 43560 * kSurveyFt * kSurveyFt},
        {"gallons", kGal},
        {"ml", 1e-6},
        {"liters", 0.001},
        {"fl. oz", kFlOz},
        {"cubic m", 1},
        {"cubic cm", 1e-6},
        {"cubic yd", kYd * kYd * kYd},
        {"cubic ft", kFt * kFt * kFt},
        {"cubic in", kIn * kIn * kIn},
        {"quarts", kGal / 4},
        {"pints", kGal / 8},
        {"cups", kGal / 16},
        {"tbsp", kFlOz / 2},
        {"tsp", kFlOz / 6},
        {"gallons UK", kGalUk},
        {"fl. oz UK", kGalUk / 160},
        {"in/s", kIn},
        {"ft/s", kFt},
        {"mi/h", kMi / 3600},
        {"m/s", 1},
        {"km/h", 1 / 3.6},
        {"cm/s", 0.01},
        {"knots", 1852.0 / 3600},
        {"pounds", kLb},
        {"ounces", kLb / 16},
        {"kg", 1},
        {"grams", 0.001},
        {"tons", 2000 * kLb},
        {"mg", 1e-6},
        {"years", 365.25},
        {"months", 365.25 / 12},
        {"weeks", 7},
        {"days", 1},
        {"hours", kHour},
        {"minutes", kHour / 60},
        {"seconds", kHour / 3600},
        {"frames", kHour / 3600 / 30},
    };
    for (int category = 1; category <= 8; ++category) {
        for (const UnitEntry& entry : UnitTableOf(category)) {
            // TagName gives an optional, and an empty one equals no name, so a tag without a name
            // finds no row and fails at the ASSERT below.
            const auto definition = std::find_if(std::begin(cases), std::end(cases),
                                                 [&](const auto& c) { return c.name == TagName(entry.tag); });
            const std::string_view name = TagName(entry.tag).value_or("an unnamed tag");
            // Must stop the test, since the next line reads through the iterator.
            ASSERT_NE(definition, std::end(cases)) << name << " has no definition here";
            // Relative to the definition, so a square millimeter and a square kilometer are held
            // to the same number of digits.
            EXPECT_NEAR(entry.factor, definition->definition, definition->definition * 1e-11) << name;
        }
    }
}

struct KeyCase {
    const char* name;
    double x;
    ValueTag xTag;
    FunctionCode key;
    // Worked out by hand where it can be: 1.3045 in h.mmss is 1 hour, 30 minutes and 45 seconds,
    // or 1 + 0.5 + 0.0125 = 1.5125 hours.
    double expected;
    ValueTag expectedTag;
    // True for conversions by a stored factor; relabelling, time and temperature keys leave LASTx
    // alone.
    bool savesLastX;
};

TEST_F(UnitKeys, UnitKeysConvertWithinATableAndRelabelAcross) {
    const KeyCase cases[] = {
        {"ft to m", 1, kFeet, code::kMeter, 0.3048, kMeters, true},
        {"m to ft", 0.3048, kMeters, code::kFoot, 1, kFeet, true},
        {"km/h to m/s uses the stored factor", 100, kKmPerH, code::kMeterPerSec, 27.7777777778, kMPerS, true},
        {"sq feet to acres", 43560, kSqFeet, code::kAcre, 43560 * 0.09290304 / 4046.87260987, kAcres, true},
        {"pounds to kg", 2, kPounds, code::kKilogram, 0.90718474, kKg, true},
        {"gallons to liters", 1, kGallons, code::kLiter, 3.785411784, kLiters, true},
        {"an untagged value is labelled", 5, kPlainNumber, code::kKilogram, 5, kKg, false},
        {"another kind is relabelled", 5, kKg, code::kMeter, 5, kMeters, false},
        {"a word type is relabelled", 7, tag::kU8, code::kInch, 7, kInches, false},
        {"a time unit is relabelled by a length key", 3, tag::kHours, code::kMile, 3, kMiles, false},
        {"minutes to hours", 90, tag::kMinutes, code::kHour, 1.5, tag::kHours, false},
        {"years to days", 1, tag::kYears, code::kDay, 365.25, tag::kDays, false},
        {"years to months", 1, tag::kYears, code::kMonth, 12, tag::kMonths, false},
        {"days to frames", 1, tag::kDays, code::kFrame, 2592000, tag::kFrames, false},
        {"h.mmss to hours", 1.3045, tag::kHms, code::kHour, 1.5125, tag::kHours, false},
        {"h.mmss to minutes", 1.3, tag::kHms, code::kMinute, 90, tag::kMinutes, false},
        {"an untagged value is labelled hours", 5, kPlainNumber, code::kHour, 5, tag::kHours, false},
        {"a length is relabelled seconds", 5, kMeters, code::kSec, 5, tag::kSeconds, false},
        {"deg F to deg C", 212, kDegF, code::kCelsius, 100, kDegC, false},
        {"deg C to deg F", 100, kDegC, code::kFahrenheit, 212, kDegF, false},
        {"an untagged value is labelled deg C", 20, kPlainNumber, code::kCelsius, 20, kDegC, false},
        {"deg C stays deg C", 20, kDegC, code::kCelsius, 20, kDegC, false},
        {"meters are relabelled deg F", 20, kMeters, code::kFahrenheit, 20, kDegF, false},
    };
    for (const KeyCase& c : cases) {
        // Empties LASTx, so a value left by the previous row can't pass for one saved by this key.
        ResetAllRecords();
        SetTaggedX(c.x, c.xTag);
        ASSERT_TRUE(ProcessKey(c.key)) << c.name;
        // Tight enough to tell the stored km/h factor from 1/3.6: 27.7777777778 and 27.777...
        // differ by about 2e-11, while only about 3e-13 is allowed.
        EXPECT_NEAR(X(), c.expected, std::abs(c.expected) * 1e-14) << c.name;
        EXPECT_EQ(XTag(), c.expectedTag) << c.name;
        EXPECT_EQ(g_calc.lastX, c.savesLastX ? c.x : 0.0) << c.name;
        EXPECT_EQ(g_calc.lastXTag, c.savesLastX ? c.xTag : kPlainNumber) << c.name;
    }
}

TEST_F(UnitKeys, TimeKeysUseTheCalendarSettings) {
    // One year is now 360 days instead of the 365.25 of the constant factor.
    g_regs.reg[reg::kDpy] = 360;
    SetTaggedX(1, tag::kYears);
    ASSERT_TRUE(Keys({code::kDay}));
    EXPECT_EQ(X(), 360);

    // Frames per second: 2 seconds at 25 give 50 frames, where the constant factor would give 60.
    g_regs.reg[reg::kFps] = 25;
    SetTaggedX(2, tag::kSeconds);
    ASSERT_TRUE(Keys({code::kFrame}));
    EXPECT_EQ(X(), 50);

    g_regs.reg[reg::kHpd] = 8;
    SetTaggedX(16, tag::kHours);
    ASSERT_TRUE(Keys({code::kDay}));
    EXPECT_EQ(X(), 2) << "a working day of eight hours";
}

// A time-unit key on a date or a time of day asks for one of its fields;
// the fields a value does not have give the error value.
TEST_F(UnitKeys, TimeKeysOnDatesGiveTheirFieldsOrAnError) {
    // The order must match that of DateCase::fields, since one index k walks both.
    const FunctionCode keys[] = {code::kYear, code::kMonth,  code::kWeek, code::kDay,
                                 code::kHour, code::kMinute, code::kSec,  code::kFrame};
    // Compared with EXPECT_EQ below, which works only because the error value equals itself, as a
    // NaN would not.
    const double e = ErrorValue();
    const double date =
        DateTimeToSerial({.year = 2005, .month = 3, .day = 14, .hour = 0, .minute = 0, .second = 0, .dayOfWeek = 0});
    // Serials count seconds, so the time of day is simply added: 46800 + 2700 + 30 = 49530, the
    // value of the time row as well.
    const double dt = date + 13 * 3600 + 45 * 60 + 30;
    struct DateCase {
        const char* name;
        double value;
        ValueTag tag;
        double fields[8];  // year, month, week, day, hour, minute, second, frame
    };
    const DateCase cases[] = {
        {"date 2005-03-14", date, tag::kDate, {2005, 3, e, 14, e, e, e, e}},
        {"time 13:45:30", 49530, tag::kTime, {e, e, e, e, 13, 45, 30, e}},
        {"dt 2005-03-14 13:45:30", dt, tag::kDateTime, {2005, 3, e, 14, 13, 45, 30, e}},
    };
    for (const DateCase& c : cases) {
        for (int k = 0; k < 8; ++k) {
            ResetAllRecords();
            SetTaggedX(c.value, c.tag);
            // Gives X an index beforehand, so that its removal by the key can be seen.
            g_calc.stackIndex[0] = 3;
            ASSERT_TRUE(ProcessKey(keys[k]));
            EXPECT_EQ(X(), c.fields[k]) << c.name << " key " << keys[k];
            // The field is a bare number, so the date or time tag goes even when the result is the
            // error value.
            EXPECT_EQ(XTag(), kPlainNumber) << c.name << " key " << keys[k];
            EXPECT_EQ(g_calc.stackIndex[0], kNoIndex);
            EXPECT_EQ(g_calc.lastX, c.value) << "LASTx is saved";
            EXPECT_EQ(g_calc.lastXTag, c.tag) << "LASTx is saved";
        }
    }
}

}  // namespace
}  // namespace tallix
