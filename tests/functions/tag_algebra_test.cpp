// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "functions/scientific.h"
#include "functions/unit_tags.h"
#include "functions/units.h"
#include "numeric/rounded_arithmetic.h"
#include "tests/support/engine_fixture.h"

namespace tallix {
namespace {

using testing::EngineTest;
using namespace unit_tag;

// Checks how unit tags travel through arithmetic: which tag a result gets, and how an operand is
// rescaled first so that the plain operation comes out right. The table tests call the tag
// functions directly, and the last test types similar calculations key by key through the engine.
// The conversion functions rewrite their value argument in place, so the tests pass local copies
// or set the variable again before the next call. kPlainNumber is the answer when no unit fits.
class TagAlgebra : public EngineTest {};

// The result of Y op X with the operands as CombineTags leaves them.
double Arithmetic(FunctionCode op, double y, double x) {
    switch (op) {
    case code::kAdd: return y + x;
    case code::kSubtract: return y - x;
    case code::kMultiply: return y * x;
    default: return y / x;
    }
}

struct CombineCase {
    const char* name;
    double y;
    ValueTag yTag;
    FunctionCode op;
    double x;
    ValueTag xTag;
    double expected;
    ValueTag expectedTag;
};

TEST_F(TagAlgebra, CombineTagsGivesTheResultUnitAndConvertsAnOperand) {
    const FunctionCode add = code::kAdd, sub = code::kSubtract, mul = code::kMultiply, div = code::kDivide;
    // In 60 mi/h × 30 minutes, X becomes 0.5 hours, which leaves 30 miles. In 0.59 h.mmss + 0.59,
    // each operand becomes 59/60 hours, so the sum is 59/30 tagged as hours. A lost tag does not
    // rule out a conversion: 1 nmi × 1852 m still turns X into 1 nmi, whereas 5 kg + 2 m and 1 km
    // ÷ 500 m use the numbers as they stand.
    const CombineCase cases[] = {
        // One tagged operand lends its tag.
        {"meters times a number", 5, kMeters, mul, 3, kPlainNumber, 15, kMeters},
        {"a number over meters", 2, kPlainNumber, div, 5, kMeters, 0.4, kMeters},
        {"a result label counts as no unit", 5, kMeters, add, 3, tag::kCFj, 8, kMeters},
        // Sums take Y's unit.
        {"3 m + 50 cm", 3, kMeters, add, 50, kCm, 3.5, kMeters},
        {"50 cm + 3 m", 50, kCm, add, 3, kMeters, 350, kCm},
        {"1 mi - 1 km", 1, kMiles, sub, 1, kKm, 1 - 1000 / 1609.344, kMiles},
        {"equal tags", 2, kKg, add, 3, kKg, 5, kKg},
        {"1 hour + 30 minutes", 1, tag::kHours, add, 30, tag::kMinutes, 1.5, tag::kHours},
        {"59 min + 59 min in h.mmss", 0.59, tag::kHms, add, 0.59, tag::kHms, 59.0 / 30, tag::kHours},
        {"2 h.mmss - 30 minutes", 2, tag::kHms, sub, 30, tag::kMinutes, 1.5, tag::kHours},
        {"0.59 h.mmss × 2", 0.59, tag::kHms, mul, 2, kPlainNumber, 59.0 / 30, tag::kHours},
        {"a sum of bytes is no byte", 200, tag::kU8, add, 100, tag::kU8, 300, kPlainNumber},
        {"a byte times a number is no byte", 200, tag::kU8, mul, 2, kPlainNumber, 400, kPlainNumber},
        {"unlike kinds drop the tag", 5, kKg, add, 2, kMeters, 7, kPlainNumber},
        {"temperatures drop the tag", 20, kDegC, add, 5, kDegC, 25, kPlainNumber},
        {"untagged sum", 2, kPlainNumber, add, 3, kPlainNumber, 5, kPlainNumber},
        // Products.
        {"2 m × 3 ft", 2, kMeters, mul, 3, kFeet, 1.8288, kSqMeters},
        {"2 m × 3 m", 2, kMeters, mul, 3, kMeters, 6, kSqMeters},
        {"1 nmi × 1852 m has no area", 1, kNmi, mul, 1852, kMeters, 1, kPlainNumber},
        {"1 sq m × 100 cm", 1, kSqMeters, mul, 100, kCm, 1, kCubicM},
        {"2 m × 1 sq ft", 2, kMeters, mul, 1, kSqFeet, 0.18580608, kCubicM},
        {"acres × m has no volume", 2, kAcres, mul, 3, kMeters, 6, kPlainNumber},
        {"60 mi/h × 30 minutes", 60, kMiPerH, mul, 30, tag::kMinutes, 30, kMiles},
        {"2 seconds × 3 m/s", 2, tag::kSeconds, mul, 3, kMPerS, 6, kMeters},
        {"1 minute × 2 ft/s", 1, tag::kMinutes, mul, 2, kFtPerS, 120, kFeet},
        {"2 kg × 3 kg", 2, kKg, mul, 3, kKg, 6, kPlainNumber},
        // Quotients.
        {"100 km ÷ 2 hours", 100, kKm, div, 2, tag::kHours, 50, kKmPerH},
        {"100 km ÷ 30 minutes", 100, kKm, div, 30, tag::kMinutes, 200, kKmPerH},
        {"100 m ÷ 1 minute", 100, kMeters, div, 1, tag::kMinutes, 100.0 / 60, kMPerS},
        {"yards ÷ time still divides by seconds", 60, kYards, div, 1, tag::kMinutes, 1, kPlainNumber},
        {"100 km ÷ 50 mi/h", 100, kKm, div, 50, kMiPerH, 100 / (50 * 1609.344 / 1000), tag::kHours},
        {"1 nmi ÷ 2 knots", 1, kNmi, div, 2, kKnots, 0.5, tag::kHours},
        {"6 sq m ÷ 200 cm", 6, kSqMeters, div, 200, kCm, 3, kMeters},
        {"acres ÷ m has no length", 10, kAcres, div, 2, kMeters, 5, kPlainNumber},
        {"1 cubic m ÷ 50 cm", 1, kCubicM, div, 50, kCm, 2, kSqMeters},
        {"2 cubic ft ÷ 1 sq ft", 2, kCubicFt, div, 1, kSqFeet, 2, kFeet},
        {"gallons ÷ sq m has no length", 2, kGallons, div, 4, kSqMeters, 0.5, kPlainNumber},
        {"1 km ÷ 500 m", 1, kKm, div, 500, kMeters, 0.002, kPlainNumber},
        {"a time ÷ a time", 1, tag::kHours, div, 30, tag::kMinutes, 1.0 / 30, kPlainNumber},
    };
    for (const CombineCase& c : cases) {
        // CombineTags may change either operand: 1 minute × 2 ft/s turns Y into 60 seconds, and 3
        // m + 50 cm turns X into 0.5. Arithmetic has to run after the call to see the converted
        // values.
        double y = c.y;
        double x = c.x;
        const ValueTag result = CombineTags(c.op, c.yTag, y, c.xTag, x);
        EXPECT_EQ(result, c.expectedTag) << c.name;
        // The tolerance is relative, 1e-12 of the expected value, so a row expecting 0 would
        // demand an exact match.
        EXPECT_NEAR(Arithmetic(c.op, y, x), c.expected, std::abs(c.expected) * 1e-12) << c.name;
    }
}

// The fields run from source to target, but ConvertTimeUnit takes the target tag first.
struct TimeCase {
    const char* name;
    ValueTag from;
    double value;
    ValueTag to;
    double expected;
};

TEST_F(TagAlgebra, ConvertTimeUnitGoesThroughDaysHoursAndSeconds) {
    // A year counts 365.25 days and a month a twelfth of that, so 2 months are 60.875 days. A
    // second has 30 frames, so a day has 86400 × 30 = 2592000. The h.mmss value 1.3045 is 1 h 30
    // min 45 s, or 1.5125 hours, and 0.0001 is one second, or 30 frames.
    const TimeCase cases[] = {
        {"years to months", tag::kYears, 1, tag::kMonths, 12},
        {"days to frames", tag::kDays, 1, tag::kFrames, 2592000},
        {"frames to years", tag::kFrames, 2592000 * 365.25, tag::kYears, 1},
        {"weeks to minutes", tag::kWeeks, 1, tag::kMinutes, 10080},
        {"minutes to seconds", tag::kMinutes, 2, tag::kSeconds, 120},
        {"seconds to minutes", tag::kSeconds, 90, tag::kMinutes, 1.5},
        {"frames to minutes", tag::kFrames, 1800, tag::kMinutes, 1},
        {"hours to weeks", tag::kHours, 336, tag::kWeeks, 2},
        {"months to days", tag::kMonths, 2, tag::kDays, 60.875},
        {"same unit", tag::kDays, 2.5, tag::kDays, 2.5},
        {"h.mmss to hours", tag::kHms, 1.3045, tag::kHours, 1.5125},
        {"hours to h.mmss", tag::kHours, 1.5125, tag::kHms, 1.3045},
        {"days to h.mmss", tag::kDays, 0.0625, tag::kHms, 1.3},
        {"seconds to h.mmss", tag::kSeconds, 5400, tag::kHms, 1.3},
        {"h.mmss to frames", tag::kHms, 0.0001, tag::kFrames, 30},
    };
    for (const TimeCase& c : cases) {
        double value = c.value;
        ConvertTimeUnit(c.to, c.from, value);
        EXPECT_NEAR(value, c.expected, std::abs(c.expected) * 1e-14) << c.name;
    }

    // Failure is reported through the value itself. The exact comparison works only while
    // ErrorValue() is not a NaN, since a NaN never equals itself.
    double value = 5;
    ConvertTimeUnit(tag::kDays, kMeters, value);
    EXPECT_EQ(value, ErrorValue()) << "a length never reaches days";
}

TEST_F(TagAlgebra, ScaleUnitSkipsTagsOutsideTheTable) {
    double value = 3;
    // The first tag is the target and the second the source: 3 feet times 0.3048, divided by 1 for
    // meters, gives 0.9144.
    ScaleUnit(kMeters, kFeet, value);
    EXPECT_DOUBLE_EQ(value, 0.9144);
    value = 3;
    ScaleUnit(kMeters, kKg, value);
    EXPECT_EQ(value, 3) << "1 kg is not in the length table: only the division by 1 m happens";
    value = 3;
    // The division by the target's 0.3048 still happens although kg supplies no length factor. The
    // mismatch shows only as a scaled number, so a caller has to pass two tags of one kind.
    ScaleUnit(kFeet, kKg, value);
    EXPECT_DOUBLE_EQ(value, 3 / 0.3048);
    value = 3;
    ScaleUnit(kDegC, kDegF, value);
    EXPECT_EQ(value, 3) << "temperatures have no factor table";
    value = 2;
    ScaleUnit(tag::kHours, tag::kDays, value);
    EXPECT_DOUBLE_EQ(value, 48) << "the time table's constant factors";
}

struct MapCase {
    const char* name;
    ValueTag (*map)(ValueTag);
    ValueTag in;
    ValueTag out;
};

TEST_F(TagAlgebra, DimensionMaps) {
    // The answers agree with the CombineTags rows: acres have no linear unit and yards no speed
    // unit, so acres ÷ m and yards ÷ time lose their tags. A tag already of the wanted kind maps
    // to itself, as cups do for volume.
    const MapCase cases[] = {
        {"linear of a length", LinearUnitOf, kNmi, kNmi},
        {"linear of sq yards", LinearUnitOf, kSqYards, kYards},
        {"linear of acres", LinearUnitOf, kAcres, kPlainNumber},
        {"linear of cubic cm", LinearUnitOf, kCubicCm, kCm},
        {"linear of gallons", LinearUnitOf, kGallons, kPlainNumber},
        {"linear of knots", LinearUnitOf, kKnots, kNmi},
        {"linear of a plain number", LinearUnitOf, kPlainNumber, kPlainNumber},
        {"area of mm", AreaUnitOf, kMm, kSqMm},
        {"area of nmi", AreaUnitOf, kNmi, kPlainNumber},
        {"area of cubic in", AreaUnitOf, kCubicIn, kSqInches},
        {"area of an area", AreaUnitOf, kAcres, kAcres},
        {"volume of sq yards", VolumeUnitOf, kSqYards, kCubicYd},
        {"volume of km", VolumeUnitOf, kKm, kPlainNumber},
        {"volume of a volume", VolumeUnitOf, kCups, kCups},
        {"speed of nmi", SpeedUnitOf, kNmi, kKnots},
        {"speed of mm", SpeedUnitOf, kMm, kPlainNumber},
        {"speed of yards", SpeedUnitOf, kYards, kPlainNumber},
        {"time of km/h", TimeUnitOfSpeed, kKmPerH, tag::kHours},
        {"time of cm/s", TimeUnitOfSpeed, kCmPerS, tag::kSeconds},
        {"time of a time unit", TimeUnitOfSpeed, tag::kHms, tag::kHms},
        {"time of a length", TimeUnitOfSpeed, kMeters, kPlainNumber},
    };
    for (const MapCase& c : cases) EXPECT_EQ(c.map(c.in), c.out) << c.name;
}

}  // namespace
}  // namespace tallix

namespace tallix {
namespace {

struct KeySequenceCase {
    const char* name;
    // An initializer_list does not own its codes. The arrays behind it live as long as the local
    // cases table, so a KeySequenceCase copied out of the test would point at dead storage.
    std::initializer_list<FunctionCode> keys;
    double expected;
    ValueTag expectedTag;
};

class TaggedArithmetic : public testing::EngineTest {};

TEST_F(TaggedArithmetic, OperatorsCombineTheTagsOfTypedValues) {
    using namespace code;
    // A unit key tags the number typed before it, so 5, 0, centimeter enters 50 cm. In 50 cm - 3
    // m, X then becomes 300 cm and the result is -250 cm.
    const KeySequenceCase cases[] = {
        {"2 m × 3 ft", {kDigit2, kMeter, kMultiply, kDigit3, kFoot, kEquals}, 1.8288, unit_tag::kSqMeters},
        {"3 m + 50 cm", {kDigit3, kMeter, kAdd, kDigit5, kDigit0, kCentimeter, kEquals}, 3.5, unit_tag::kMeters},
        {"50 cm - 3 m", {kDigit5, kDigit0, kCentimeter, kSubtract, kDigit3, kMeter, kEquals}, -250, unit_tag::kCm},
        {"100 km ÷ 30 minutes",
         {kDigit1, kDigit0, kDigit0, kKilometer, kDivide, kDigit3, kDigit0, kMinute, kEquals},
         200,
         unit_tag::kKmPerH},
        {"60 mi/h × 30 minutes",
         {kDigit6, kDigit0, kMilePerHour, kMultiply, kDigit3, kDigit0, kMinute, kEquals},
         30,
         unit_tag::kMiles},
        {"5 kg + 2 m", {kDigit5, kKilogram, kAdd, kDigit2, kMeter, kEquals}, 7, kPlainNumber},
        {"20 deg C + 5 deg C", {kDigit2, kDigit0, kCelsius, kAdd, kDigit5, kCelsius, kEquals}, 25, kPlainNumber},
        {"a number times meters", {kDigit4, kMultiply, kDigit2, kMeter, kEquals}, 8, unit_tag::kMeters},
    };
    for (const KeySequenceCase& c : cases) {
        // Without fresh records, a value or tag left by the previous row could leak into this one.
        ResetAllRecords();
        // ASSERT leaves the whole test at the first refused key, because the keys after it would
        // act on a half-entered calculation.
        for (FunctionCode key : c.keys) ASSERT_TRUE(ProcessKey(key)) << c.name << " key " << key;
        EXPECT_NEAR(X(), c.expected, std::abs(c.expected) * 1e-12) << c.name;
        EXPECT_EQ(XTag(), c.expectedTag) << c.name;
    }
}

}  // namespace
}  // namespace tallix
