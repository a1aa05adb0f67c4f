// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/stages.h"
#include "functions/random.h"
#include "functions/scientific.h"
#include "functions/unit_tags.h"
#include "tests/support/engine_fixture.h"

namespace tallix {
namespace {

using testing::EngineTest;

// Checks the functions that work on X, from trigonometry, roots and powers to percent, factorial,
// gamma and random draws, mostly by pressing their keys. A test places a value and its tag in X,
// runs the key through the engine, then reads X, Y, the tag and LASTx from the shared records; a
// few functions are also called directly. Many results are compared exactly, because hitting a
// whole or decimal result without rounding error is part of what is tested. The angle mode, LASTx
// and the random seed persist between keys, so tests either reset the records or rely on what they
// set before.
constexpr double kInf = std::numeric_limits<double>::infinity();

class Scientific : public EngineTest {
protected:
    // Writes straight into the mode flags of g_calc, so it has to come after a reset of the
    // records, not before.
    static void Angle(AngleMode mode) { mode_flag::kAngleMode.Set(g_calc.modeFlags, static_cast<unsigned>(mode)); }
    static void PlaceX(double value, ValueTag t = kPlainNumber) {
        SetX(value);
        SetXTag(t);
    }
    // X after one key on value, the key run through ProcessKey.
    static double After(FunctionCode key, double value) {
        // Nothing is reset here: the angle mode and the seed set by the caller stay in force. The
        // check has to be an EXPECT, since the ASSERT macros return without a value and cannot be
        // used in a function that returns a double.
        PlaceX(value);
        EXPECT_TRUE(Keys({key})) << key;
        return X();
    }
    // y x√y x = on the keys, from a fresh state.
    static double KeyedRoot(double y, double x) {
        // ENTER moves y up and the index then overwrites X, so the key finds y in Y and the index
        // in X; = completes the pending operation. Both numbers are placed rather than typed,
        // which allows operands such as infinity or 3.0000000000000004.
        ResetAllRecords();
        SetX(y);
        EXPECT_TRUE(Keys({code::kEnter}));
        SetX(x);
        EXPECT_TRUE(Keys({code::kXRootY, code::kEquals}));
        return X();
    }
};

// ---- trigonometry -----------------------------------------------------------

struct ExactCase {
    const char* name;
    AngleMode mode;
    FunctionCode key;
    double x;
    double result;  // compared exactly
};

// Converting 180° to radians and taking the library sine gives about 1.2e-16, so the zeros need a
// step of their own. Angles below zero and past a full turn are covered too: 540 is 360 + 180, and
// 450 is 360 + 90. The tangent gives positive infinity at both 90 and -90. Since 0 equals -0.0 in
// C++, the sign of a zero result is not checked.
TEST_F(Scientific, ExactValuesAtWholeAngles) {
    const ExactCase cases[] = {
        {"sin 180°", AngleMode::Degrees, code::kSin, 180, 0},
        {"sin -180°", AngleMode::Degrees, code::kSin, -180, 0},
        {"sin 360°", AngleMode::Degrees, code::kSin, 360, 0},
        {"sin 540°", AngleMode::Degrees, code::kSin, 540, 0},
        {"cos 90°", AngleMode::Degrees, code::kCos, 90, 0},
        {"cos -270°", AngleMode::Degrees, code::kCos, -270, 0},
        {"cos 450°", AngleMode::Degrees, code::kCos, 450, 0},
        {"tan 90° has no value", AngleMode::Degrees, code::kTan, 90, kInf},
        {"tan -90° has no value", AngleMode::Degrees, code::kTan, -90, kInf},
        {"tan 180°", AngleMode::Degrees, code::kTan, 180, 0},
        {"acos 0 in degrees", AngleMode::Degrees, code::kAcos, 0, 90},
        {"sin 200 grads", AngleMode::Grads, code::kSin, 200, 0},
        {"sin -400 grads", AngleMode::Grads, code::kSin, -400, 0},
        {"cos 100 grads", AngleMode::Grads, code::kCos, 100, 0},
        {"cos -300 grads", AngleMode::Grads, code::kCos, -300, 0},
        {"tan 300 grads has no value", AngleMode::Grads, code::kTan, 300, kInf},
        {"acos 0 in grads", AngleMode::Grads, code::kAcos, 0, 100},
        {"acos 0 in radians", AngleMode::Radians, code::kAcos, 0, std::numbers::pi / 2},
        {"asin 1 in degrees", AngleMode::Degrees, code::kAsin, 1, 90},
        {"atan 1 in grads", AngleMode::Grads, code::kAtan, 1, 50},
    };
    for (const ExactCase& c : cases) {
        ResetAllRecords();
        Angle(c.mode);
        EXPECT_EQ(After(c.key, c.x), c.result) << c.name;
        EXPECT_EQ(XTag(), kPlainNumber) << c.name;
    }
}

// The double nearest to π is not π itself, and its sine is the small difference, about 1.2246e-16.
// The tight tolerance makes sure that no cleaning turns this into 0 in radians.
TEST_F(Scientific, RadiansHaveNoExactZeros) {
    Angle(AngleMode::Radians);
    const double s = After(code::kSin, std::numbers::pi);
    EXPECT_NE(s, 0);
    EXPECT_NEAR(s, 1.2246e-16, 1e-19);
    EXPECT_EQ(After(code::kCos, std::numbers::pi), -1);
}

// A third of a right angle has a sine of 0.5 in each mode: 30°, 33.3 grads or π/6. The comparisons
// allow a few units in the last place, because 100/3 and π/6 have no exact double.
TEST_F(Scientific, ConversionsFollowTheAngleMode) {
    const struct {
        AngleMode mode;
        double right;  // a right angle
    } modes[] = {{AngleMode::Degrees, 90}, {AngleMode::Grads, 100}, {AngleMode::Radians, std::numbers::pi / 2}};
    for (const auto& m : modes) {
        Angle(m.mode);
        EXPECT_DOUBLE_EQ(ToRadians(m.right), std::numbers::pi / 2);
        EXPECT_DOUBLE_EQ(FromRadians(std::numbers::pi / 2), m.right);
        EXPECT_DOUBLE_EQ(After(code::kSin, m.right / 3), 0.5);
    }
}

// In degrees mode an unwanted conversion would be easy to see: 90 would turn into 1.57, whose
// hyperbolic sine is about 2.3, while sinh(90) is about 6e38.
TEST_F(Scientific, HypGivesTheHyperbolicFunctionsWithoutConversion) {
    const struct {
        FunctionCode key;
        double x;
        double result;
    } cases[] = {
        {code::kSin, 90, std::sinh(90.0)},   {code::kCos, 90, std::cosh(90.0)}, {code::kTan, 90, std::tanh(90.0)},
        {code::kSin, 180, std::sinh(180.0)}, {code::kAsin, 2, std::asinh(2.0)}, {code::kAcos, 2, std::acosh(2.0)},
        {code::kAtan, 0.5, std::atanh(0.5)},
    };
    for (const auto& c : cases) {
        ResetAllRecords();
        PlaceX(c.x);
        ASSERT_TRUE(Keys({code::kHyp}));
        EXPECT_TRUE(EntryFlag(entry_flag::kHypPending));
        // The zero test for whole angles must be off while hyp waits, or hyp sin at 180 would give
        // 0 instead of sinh(180).
        EXPECT_FALSE(SinIsExactZero());
        ASSERT_TRUE(Keys({c.key}));
        EXPECT_DOUBLE_EQ(X(), c.result) << c.key;
        EXPECT_FALSE(EntryFlag(entry_flag::kHypPending)) << "hyp applies to one key";
    }
}

// The integer, financial and statistical keys run through ExecuteFunction.
TEST_F(Scientific, RoutesReachTheOtherFunctions) {
    // The tag left on X tells which function ran, so the results themselves are not compared.
    const struct {
        FunctionCode key;
        ValueTag result;
    } cases[] = {
        {code::kU8, tag::kU8},       {code::kNot, tag::kS32}, {code::kNPV, tag::kNPV},
        {code::kStatN, tag::kStatN}, {code::kMeanX, 1306},
    };
    for (const auto& c : cases) {
        ResetAllRecords();
        // The mean divides by n, so n must not be 0 when the statistics keys run.
        g_regs.reg[reg::kStatN] = 2;
        g_regs.reg[reg::kSumX] = 4;
        PlaceX(300);
        ASSERT_TRUE(Keys({c.key})) << c.key;
        EXPECT_EQ(XTag(), c.result) << c.key;
    }
}

// ExecuteFunction is called without the key path. It answers false and leaves X alone, as hyp
// computes nothing and only changes the meaning of the next key.
TEST_F(Scientific, HypIsNotAFunctionOfX) {
    PlaceX(3);
    EXPECT_FALSE(ExecuteFunction(code::kHyp));
    EXPECT_EQ(X(), 3);
}

// The angle is the arctangent of Y / X, which cannot tell opposite quadrants apart: the point (-1,
// 0) gives 0. Using atan2 here would give 180 and change the result. The radius goes to X, the
// angle to Y in the current angle mode, and the old X to LASTx.
TEST_F(Scientific, PolarAngleIsThePlainArctangent) {
    SetY(0);
    PlaceX(-1, unit_tag::kFeet);
    ASSERT_TRUE(Keys({code::kToPol}));
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(Y(), 0) << "the quadrant is not resolved: 0, not 180";
    EXPECT_EQ(XTag(), kPlainNumber);
    EXPECT_EQ(g_calc.lastX, -1);

    // With 4 across and 3 up the radius is 5, and the angle is the arctangent of 0.75. The feet on
    // Y must go, since Y now holds an angle.
    SetY(3);
    SetYTag(unit_tag::kFeet);
    PlaceX(4);
    ASSERT_TRUE(Keys({code::kToPol}));
    EXPECT_EQ(X(), 5);
    EXPECT_DOUBLE_EQ(Y(), 36.86989764584402);
    EXPECT_EQ(YTag(), kPlainNumber);
}

// Takes the layout that the polar conversion leaves, angle in Y and radius in X, so the two keys
// can follow each other. Here X becomes 2 cos 30° = √3 and Y becomes 2 sin 30° = 1.
TEST_F(Scientific, RectangularFromAngleInYAndRadiusInX) {
    SetY(30);
    PlaceX(2);
    ASSERT_TRUE(Keys({code::kToRec}));
    EXPECT_DOUBLE_EQ(X(), std::sqrt(3.0));
    EXPECT_DOUBLE_EQ(Y(), 1);
    EXPECT_EQ(g_calc.lastX, 2);
}

// ---- the parts of a number, and LASTx ----------------------------------------

TEST_F(Scientific, WhichFunctionsSaveLastX) {
    // A negative argument separates functions that agree on positive ones: for -2.5 the floor is
    // -3 but the integer part is -2, and the fractional part keeps its sign.
    const struct {
        FunctionCode key;
        double result;
        bool savesLastX;
    } cases[] = {
        {code::kAbs, 2.5, false}, {code::kFloor, -3, false}, {code::kCeil, -2, false},
        {code::kIp, -2, true},    {code::kFp, -0.5, true},   {code::kSquare, 6.25, true},
    };
    for (const auto& c : cases) {
        ResetAllRecords();
        // 99 is neither the argument nor a result, so finding it afterwards means that LASTx was
        // not written.
        g_calc.lastX = 99;
        EXPECT_EQ(After(c.key, -2.5), c.result) << c.key;
        EXPECT_EQ(g_calc.lastX, c.savesLastX ? -2.5 : 99) << c.key;
    }
}

// In doubles 2.3 - 2 is 0.2999999999999998, because the subtraction exposes the rounding error of
// 2.3. Rounding to fourteen digits restores 0.3. The value -7.25 is exact in binary and must pass
// through unchanged.
TEST_F(Scientific, FractionalPartIsCleanedToFourteenDigits) {
    EXPECT_EQ(After(code::kFp, 2.3), 0.3);
    EXPECT_EQ(After(code::kFp, -7.25), -0.25);
}

// ---- factorial and gamma ------------------------------------------------------

TEST_F(Scientific, FactorialOfWholeNumbersUpTo170) {
    // 170! is the last factorial that fits a double, so 171 gives infinity. Arguments without a
    // factorial give infinity too, even NaN. Values such as 1e300 have to be turned away before
    // any conversion to an integer, which would be undefined for them.
    const struct {
        double x;
        double result;
    } cases[] = {
        {0, 1},
        {1, 1},
        {5, 120},
        {20, 2432902008176640000.0},
        {170, 7.257415615307994e306},
        {171, kInf},
        {-1, kInf},
        {2.5, kInf},
        {1e300, kInf},
        {-kInf, kInf},
        {std::nan(""), kInf},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Factorial(c.x), c.result) << c.x;
        EXPECT_EQ(After(code::kFactorial, c.x), c.result) << c.x;
    }
}

// Γ(n) is (n - 1)!, so Γ(5) is 24. Below zero the sign changes from one unit interval to the next.
// The answers at the poles are conventions of this program: 0 at negative whole numbers and NaN at
// zero. With IEEE arithmetic std::tgamma gives NaN at the former and infinity at the latter, so it
// could not simply replace this function.
TEST_F(Scientific, Gamma) {
    EXPECT_NEAR(Gamma(5), 24, 1e-12);
    EXPECT_NEAR(Gamma(0.5), std::sqrt(std::numbers::pi), 1e-14);
    EXPECT_NEAR(Gamma(-0.5), -2 * std::sqrt(std::numbers::pi), 1e-14) << "negative between -1 and 0";
    EXPECT_NEAR(Gamma(-1.5), 4 * std::sqrt(std::numbers::pi) / 3, 1e-14) << "positive between -2 and -1";
    EXPECT_LT(Gamma(-2.5), 0);
    EXPECT_EQ(Gamma(-3), 0);
    EXPECT_EQ(Gamma(-kInf), 0);
    EXPECT_EQ(Gamma(kInf), kInf);
    EXPECT_TRUE(std::isnan(Gamma(0)));
    EXPECT_TRUE(std::isnan(Gamma(-0.0)));
    EXPECT_TRUE(std::isnan(After(code::kGamma, 0)));
    // The gamma function leaves the range of a double shortly after 171.6, so 171.7 overflows to
    // infinity.
    EXPECT_EQ(After(code::kGamma, 171.7), kInf);
}

// ---- tags ---------------------------------------------------------------------

TEST_F(Scientific, ResultTags) {
    // Functions that leave the kind of quantity alone keep its unit or type but drop labels that
    // only name a result. Sine and logarithm give bare numbers. Powers and roots move between
    // length, area and volume where a matching unit exists, so the square of feet is square feet;
    // without a match, as for acres or nautical miles, the result is a plain number.
    const struct {
        const char* name;
        FunctionCode key;
        ValueTag given;
        ValueTag result;
    } cases[] = {
        {"ip keeps a time unit", code::kIp, tag::kDays, tag::kDays},
        {"abs keeps a word type", code::kAbs, tag::kS16, tag::kS16},
        {"floor keeps a length", code::kFloor, unit_tag::kFeet, unit_tag::kFeet},
        {"fp drops a result label", code::kFp, tag::kCFj, kPlainNumber},
        {"rnd drops the memory label", code::kRnd, tag::kMemory, kPlainNumber},
        {"sin drops every tag", code::kSin, unit_tag::kMeters, kPlainNumber},
        {"ln drops every tag", code::kLn, tag::kDays, kPlainNumber},
        {"square root of square meters", code::kSqrt, unit_tag::kSqMeters, unit_tag::kMeters},
        {"square of feet", code::kSquare, unit_tag::kFeet, unit_tag::kSqFeet},
        {"cube root of cubic centimeters", code::kCbrt, unit_tag::kCubicCm, unit_tag::kCm},
        {"cube of yards", code::kCube, unit_tag::kYards, unit_tag::kCubicYd},
        {"square root of acres has no length", code::kSqrt, unit_tag::kAcres, kPlainNumber},
        {"square of nautical miles has no area", code::kSquare, unit_tag::kNmi, kPlainNumber},
        {"square root of a length is no unit", code::kSqrt, unit_tag::kFeet, kPlainNumber},
        {"cube of an area is no unit", code::kCube, unit_tag::kSqFeet, kPlainNumber},
        {"square of days is no unit", code::kSquare, tag::kDays, kPlainNumber},
    };
    for (const auto& c : cases) {
        ResetAllRecords();
        PlaceX(64, c.given);
        ASSERT_TRUE(Keys({c.key})) << c.name;
        EXPECT_EQ(XTag(), c.result) << c.name;
        // No result here belongs to a cash flow, so X must not show a flow number, not even where
        // the argument carried the label kCFj.
        EXPECT_EQ(g_calc.stackIndex[0], kNoIndex) << c.name;
    }
}

// Division by zero and the root of a negative number come back as infinity and NaN in X; the key
// still counts as done. Cube roots, in contrast, are defined for negative numbers. The powers and
// logarithms of ten have to hit 1000 and 3 exactly.
TEST_F(Scientific, PowersAndRoots) {
    EXPECT_EQ(After(code::kCbrt, -27), -3);
    EXPECT_EQ(After(code::kCube, -3), -27);
    EXPECT_EQ(After(code::kReciprocal, 0), kInf);
    EXPECT_EQ(After(code::kExp10, 3), 1000);
    EXPECT_EQ(After(code::kLog, 1000), 3);
    EXPECT_TRUE(std::isnan(After(code::kSqrt, -4)));
}

// The library's roots as the program calls them at run time: the compiler
// would fold a constant argument with a correctly rounded root of its own.
double LibrarySqrt(double x) {
    volatile double argument = x;
    return std::sqrt(argument);
}
double LibraryCbrt(double x) {
    volatile double argument = x;
    return std::cbrt(argument);
}
double LibraryPow(double y, double x) {
    // One volatile argument is enough to keep the whole call out of constant folding, so the
    // exponent can stay an ordinary parameter.
    volatile double base = y;
    return std::pow(base, x);
}

// Perfect powers have exact roots, though the library's may miss by a unit in
// the last place; anything else keeps the library's root.
TEST_F(Scientific, RootsOfPerfectPowersAreExact) {
    // Perfect is meant in decimal: 0.001 has no exact double, yet its cube root must be the double
    // nearest to 0.1. The cube of 912673 is past 2^53, so the argument is already rounded and the
    // root must still come out whole. On the other side, 27.000000000000004 is the very next
    // double after 27, and a comparison with too few digits would wrongly answer 3.
    const struct {
        const char* name;
        FunctionCode key;
        double x;
        double root;  // compared exactly
    } cases[] = {
        {"∛27", code::kCbrt, 27, 3},
        {"∛-27", code::kCbrt, -27, -3},
        {"∛216", code::kCbrt, 216, 6},
        {"∛3375", code::kCbrt, 3375, 15},
        {"∛0.001", code::kCbrt, 0.001, 0.1},
        {"∛1.728", code::kCbrt, 1.728, 1.2},
        {"∛1e300", code::kCbrt, 1e300, 1e100},
        {"∛ of a 17-digit perfect cube", code::kCbrt, 912673.0 * 912673.0 * 912673.0, 912673},
        {"√0.0144", code::kSqrt, 0.0144, 0.12},
        {"√1e-300", code::kSqrt, 1e-300, 1e-150},
        {"√ of a perfect square near 2^53", code::kSqrt, 94906265.0 * 94906265.0, 94906265},
        {"∛0", code::kCbrt, 0, 0},
        {"√2 is the library's", code::kSqrt, 2, LibrarySqrt(2)},
        {"∛2 is the library's", code::kCbrt, 2, LibraryCbrt(2)},
        {"a cube only to 16 digits keeps the library's root", code::kCbrt, 27.000000000000004,
         LibraryCbrt(27.000000000000004)},
        {"a subnormal keeps the library's root", code::kCbrt, 5e-324, LibraryCbrt(5e-324)},
        {"∛ of infinity", code::kCbrt, kInf, kInf},
    };
    for (const auto& c : cases) EXPECT_EQ(After(c.key, c.x), c.root) << c.name;
    EXPECT_TRUE(std::isnan(After(code::kSqrt, -4)));
    EXPECT_TRUE(std::isnan(After(code::kCbrt, std::nan(""))));
}

// Roots that change the unit must be as exact as those of plain numbers: 27 cubic centimeters give
// exactly 3 cm, and 0.0144 square meters exactly 0.12 m.
TEST_F(Scientific, UnitRootsOfPerfectPowersAreExact) {
    PlaceX(27, unit_tag::kCubicCm);
    ASSERT_TRUE(Keys({code::kCbrt}));
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(XTag(), unit_tag::kCm);
    PlaceX(0.0144, unit_tag::kSqMeters);
    ASSERT_TRUE(Keys({code::kSqrt}));
    EXPECT_EQ(X(), 0.12);
    EXPECT_EQ(XTag(), unit_tag::kMeters);
}

// x√y with an integer index is exact for perfect powers; other indices are
// pow(y, 1 / x) as the library gives it.
TEST_F(Scientific, IntegerIndexRootsOfPerfectPowersAreExact) {
    // The double 1 / 3 is itself rounded, so pow(y, 1 / x) can miss a whole root by a little. An
    // index of 1 has to return y unchanged. The index 1e300 has no fractional part but fits no
    // integer type, so it must not be cast; it takes the library path, where 2 to the power 1e-300
    // is 1.
    const struct {
        const char* name;
        double y;
        double x;
        double root;  // compared exactly
    } cases[] = {
        {"cube root of 27", 27, 3, 3},
        {"tenth root of 1024", 1024, 10, 2},
        {"fifth root of 0.00032", 0.00032, 5, 0.2},
        {"square root of 0.0144", 0.0144, 2, 0.12},
        {"a huge index of 1", 1, 1e9, 1},
        {"an index of 1", 7.5, 1, 7.5},
        {"an index that is no integer", 27, 2.5, LibraryPow(27, 1 / 2.5)},
        {"a negative index", 0.25, -2, LibraryPow(0.25, -0.5)},
        {"a cube root of 2 is the library's", 2, 3, LibraryPow(2, 1.0 / 3)},
        {"an index past every integer type", 2, 1e300, LibraryPow(2, 1e-300)},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyedRoot(c.y, c.x), c.root) << c.name;
}

// A negative radicand has a real root for an odd integer index, the negated
// root of its magnitude (as ∛x gives it); for any other index it has none.
TEST_F(Scientific, NegativeRadicandsHaveRealRootsOnlyForOddIntegerIndices) {
    // The library's pow gives NaN for a negative base with a fractional exponent, so the sign has
    // to be taken off before the root and put back after it. A negative odd index works the same
    // way: for -8 and -3 the result is -(8 to the power -1/3), about -0.5. The double just after 3
    // is no integer and must not be rounded to 3. Doubles from 2^53 upward are all even integers,
    // so 1e300 counts as an even index and gives no root.
    const struct {
        const char* name;
        double y;
        double x;
        double root;  // compared exactly; NaN: "error"
    } cases[] = {
        {"cube root of -8", -8, 3, -2},
        {"fifth root of -32", -32, 5, -2},
        {"cube root of -0.001", -0.001, 3, -0.1},
        {"seventh root of -128", -128, 7, -2},
        {"an index of 1", -7.5, 1, -7.5},
        {"a cube root of -2 is the library's of 2, negated", -2, 3, -LibraryPow(2, 1.0 / 3)},
        {"a negative odd index", -8, -3, -LibraryPow(8, -1.0 / 3)},
        {"an odd index of negative infinity", -kInf, 3, -kInf},
        {"square root of -8", -8, 2, NAN},
        {"fourth root of -16", -16, 4, NAN},
        {"an index that is no integer", -8, 2.5, NAN},
        {"an index near 3 but not 3", -8, 3.0000000000000004, NAN},
        {"an even index past 2^53", -8, 1e300, NAN},
        {"positive radicands as before", 27, 3, 3},
    };
    for (const auto& c : cases) {
        const double root = KeyedRoot(c.y, c.x);
        // NaN compares unequal even to itself, so these cases need isnan instead of EXPECT_EQ.
        if (std::isnan(c.root)) {
            EXPECT_TRUE(std::isnan(root)) << c.name << " gave " << root;
        } else {
            EXPECT_EQ(root, c.root) << c.name;
        }
    }
    EXPECT_EQ(After(code::kCbrt, -8), -2) << "the same root as ∛x";
}

// ENTER leaves one entry in the operation list. Both conversions use up X and Y together, so the
// entry must go with them; left behind, it would still wait for operands that have been replaced.
// The check before the first conversion makes sure that there was an entry to remove.
TEST_F(Scientific, TwoResultsTakeTheEnterMarkerAway) {
    ASSERT_TRUE(Keys({code::kDigit3, code::kEnter, code::kDigit4}));
    ASSERT_EQ(g_calc.opCount, 1);
    ASSERT_TRUE(Keys({code::kToPol}));
    EXPECT_EQ(g_calc.opCount, 0);
    ASSERT_TRUE(Keys({code::kDigit3, code::kEnter, code::kDigit4, code::kToRec}));
    EXPECT_EQ(g_calc.opCount, 0);
}

// ---- percent and rnd -----------------------------------------------------------

TEST_F(Scientific, PercentInEachInputMethod) {
    using K = std::initializer_list<FunctionCode>;
    const struct {
        const char* name;
        // The arrays behind these lists live as long as the table, because each list is
        // initialized in place. A list copied out and kept beyond the table would point at keys
        // that are gone.
        K keys;
        double x;
        double y;
    } cases[] = {
        {"no pending operation", {code::kDigit5, code::kPercent}, 0.05, 0},
        {"simple: a share to add",
         {code::kDigit2, code::kDigit0, code::kDigit0, code::kAdd, code::kDigit1, code::kDigit0, code::kPercent,
          code::kEquals},
         220,
         0},
        {"simple: a share to take away",
         {code::kDigit2, code::kDigit0, code::kDigit0, code::kSubtract, code::kDigit1, code::kDigit0, code::kPercent,
          code::kEquals},
         180,
         0},
        {"simple: a factor",
         {code::kDigit2, code::kDigit0, code::kDigit0, code::kMultiply, code::kDigit1, code::kDigit0, code::kPercent,
          code::kEquals},
         20,
         0},
        {"precedence: a share to add",
         {code::kPrc, code::kDigit2, code::kDigit0, code::kDigit0, code::kAdd, code::kDigit1, code::kDigit0,
          code::kPercent, code::kEquals},
         220,
         0},
        {"precedence: a factor",
         {code::kPrc, code::kDigit2, code::kDigit0, code::kDigit0, code::kMultiply, code::kDigit1, code::kDigit0,
          code::kPercent, code::kEquals},
         20,
         0},
        {"rpn: always a share of Y",
         {code::kRpn, code::kDigit2, code::kDigit0, code::kDigit0, code::kEnter, code::kDigit1, code::kDigit0,
          code::kPercent},
         20,
         200},
    };
    // With + or - pending, 10 percent becomes a share of the 200 before it, which is 20, and the
    // results are 220 and 180. With × it is the bare factor 0.1, so 200 gives 20. In RPN no
    // operation is pending, so the share is taken of Y, and Y keeps its 200 for a following + or
    // -.
    for (const auto& c : cases) {
        ResetAllRecords();
        for (FunctionCode k : c.keys) ASSERT_TRUE(Keys({k})) << c.name << " at " << k;
        EXPECT_EQ(X(), c.x) << c.name;
        EXPECT_EQ(Y(), c.y) << c.name;
    }
}

// Rounding follows the display setting: with two decimals 2.345678 becomes 2.35. The feet stay,
// since only the precision changes, and the full value remains in LASTx.
TEST_F(Scientific, RndKeepsWhatFixTwoShows) {
    ASSERT_TRUE(Keys({code::kFix, code::kDigit2}));
    PlaceX(2.345678, unit_tag::kFeet);
    // The flag is raised by hand to show that the key takes it down again.
    SetEntryFlag(entry_flag::kShowMode, true);
    ASSERT_TRUE(Keys({code::kRnd}));
    EXPECT_EQ(X(), 2.35);
    EXPECT_EQ(XTag(), unit_tag::kFeet);
    EXPECT_FALSE(EntryFlag(entry_flag::kShowMode));
    EXPECT_EQ(g_calc.lastX, 2.345678);
    EXPECT_EQ(After(code::kRnd, kInf), kInf) << "a value that cannot be shown stays";
}

// ---- π and ran -----------------------------------------------------------------

// π and ran make a new value: they lift as a recall does, and otherwise
// overwrite X.
TEST_F(Scientific, PiAndRanLiftAsARecallDoes) {
    using K = std::initializer_list<FunctionCode>;
    // In RPN the 3 typed after ENTER is pushed to Y. After 7 + the typed 3 is overwritten instead,
    // so the 7 stays in Y as the left operand of the sum.
    const struct {
        const char* name;
        K before;
        double y;  // after the new value
    } cases[] = {
        {"after a completed key", {code::kDigit7, code::kAbs}, 7},
        {"rpn, typing after Enter", {code::kRpn, code::kDigit7, code::kEnter, code::kDigit3}, 3},
        {"simple, typing after an operator", {code::kDigit7, code::kAdd, code::kDigit3}, 7},
        {"rpn, right after Enter", {code::kRpn, code::kDigit7, code::kEnter}, 7},
    };
    for (FunctionCode key : {code::kPi, code::kRan}) {
        for (const auto& c : cases) {
            ResetAllRecords();
            for (FunctionCode k : c.before) ASSERT_TRUE(Keys({k})) << c.name;
            // Read after the preparing keys, as only a change made by π or ran itself matters.
            const double lastX = g_calc.lastX;
            ASSERT_TRUE(Keys({key})) << c.name;
            EXPECT_EQ(Y(), c.y) << c.name << " with " << key;
            EXPECT_EQ(g_calc.lastX, lastX) << c.name << ": nothing is consumed, so LASTx stays";
        }
    }
    ResetAllRecords();
    ASSERT_TRUE(Keys({code::kPi}));
    EXPECT_EQ(X(), std::numbers::pi);
}

// The draw is also the next seed, so each number follows from the one before: 0 gives 12334, which
// gives 10784. A change to the generator would break sequences that start from a known seed.
// Different seeds can meet at one draw, as 1 and 32768 both give 16884, and seeds up to the
// largest 32-bit value are accepted.
TEST_F(Scientific, RanDrawsAFixedSequenceFromItsSeed) {
    const uint32_t fromZero[] = {12334, 10784, 8652, 931, 9430, 13578, 9892, 15656};
    g_calc.randomSeed = 0;
    for (uint32_t draw : fromZero) {
        ASSERT_TRUE(Keys({code::kRan}));
        EXPECT_EQ(g_calc.randomSeed, draw);
        EXPECT_EQ(X(), draw * 3.051850947599719e-05);
    }
    const uint32_t fromSeeds[][2] = {{1, 16884}, {32767, 9454}, {32768, 16884}, {4294967295u, 13170}, {12345, 27532}};
    for (const auto& s : fromSeeds) EXPECT_EQ(NextRandomDraw(s[0]), s[1]) << s[0];
}

// Starting at 0, there are kLargestDraw + 1 draws and as many possible values. As none is out of
// range and none repeats, every value must come up once.
TEST_F(Scientific, RanReachesEveryDrawBeforeRepeating) {
    std::vector<bool> seen(kLargestDraw + 1, false);
    uint32_t draw = 0;
    for (uint32_t i = 0; i <= kLargestDraw; ++i) {
        draw = NextRandomDraw(draw);
        // The range is checked before the draw is used as an index, and as an ASSERT, so a draw
        // that is too large cannot read past the end of the vector.
        ASSERT_LE(draw, kLargestDraw);
        ASSERT_FALSE(seen[draw]) << "draw " << i << " repeats " << draw;
        seen[draw] = true;
    }
}

// Looks for the seeds whose next draw is the smallest and the largest value; the full cycle
// guarantees that both exist. X must then be exactly 0 and 1, so the scaling of the largest draw
// may not stop just short of 1. If a search found nothing, the seed would stay 0, whose draw of
// 12334 is neither end, and the check would fail.
TEST_F(Scientific, RanCanGiveZeroAndOne) {
    uint32_t toZero = 0;
    uint32_t toLargest = 0;
    for (uint32_t seed = 0; seed <= kLargestDraw; ++seed) {
        if (NextRandomDraw(seed) == 0) toZero = seed;
        if (NextRandomDraw(seed) == kLargestDraw) toLargest = seed;
    }
    g_calc.randomSeed = toZero;
    EXPECT_EQ(After(code::kRan, 5), 0);
    g_calc.randomSeed = toLargest;
    EXPECT_EQ(After(code::kRan, 5), 1);
}

}  // namespace
}  // namespace tallix
