// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "format/format.h"
#include "numeric/rounded_arithmetic.h"
#include "tests/support/records_fixture.h"

namespace tallix {
namespace {

using testing::RecordsTest;

constexpr DisplayFormat kStd = DisplayFormat::Standard;
constexpr DisplayFormat kFix = DisplayFormat::Fixed;
constexpr DisplayFormat kSci = DisplayFormat::Scientific;
constexpr DisplayFormat kEng = DisplayFormat::Engineering;
// Zero is taken by "all digits", so a count is stored one higher: no places is 1 and two places
// are 3.
constexpr int kAll = 0;
// The digit setting for k digits.
constexpr int Digits(int k) { return k + 1; }

struct DecimalCase {
    const char* name;
    double value;
    DisplayFormat format;
    // The digit setting, kAll or Digits(k), not the number of digits itself.
    int n;
    const char* text;
};

// Standard writes a plain number while 12 digits can hold it and otherwise changes to an exponent:
// 1e-12 fits in 12 places, but 1.5e-12 needs 13. Rounding comes before that choice, so
// 999999999999.5 carries to thirteen integer digits and shows as 1.e12. Engineering keeps the
// exponent a multiple of three and counts digits as Scientific does: 12345 with two digits after
// the first is 12.3e3.
TEST(FormatDecimal, EveryFormatAndDigitSetting) {
    // In Fixed, integer digits and places share the 12 digits. 1234.5 with 12 places keeps 12 − 4
    // = 8 of them, and 123456789012.5 has none left, so its half rounds the integer up to
    // 123456789013. A value too small for the places shows as zero in Fixed, whereas Standard
    // changes to an exponent to keep its digits.
    const DecimalCase cases[] = {
        {"zero", 0.0, kStd, kAll, "0."},
        {"integer zeros stay", 100.0, kStd, kAll, "100."},
        {"a point always", 5.0, kStd, kAll, "5."},
        {"no separators", 1234.5, kStd, kAll, "1234.5"},
        {"17 shortest digits rounded to 12", 0.1 + 0.2, kStd, kAll, "0.3"},
        {"largest integer in Standard", 999999999999.0, kStd, kAll, "999999999999."},
        {"13 integer digits switch", 1e12, kStd, kAll, "1.e12"},
        {"15 digits cut to 12", 123456789012345.0, kStd, kAll, "1.23456789012e14"},
        {"13 digits ending in 5 round up", 1234567890125.0, kStd, kAll, "1.23456789013e12"},
        {"12 places fit", 1e-12, kStd, kAll, "0.000000000001"},
        {"13 places do not", 1.5e-12, kStd, kAll, "1.5e-12"},
        {"smaller still", 1e-13, kStd, kAll, "1.e-13"},
        {"negative small", -2.5e-7, kStd, kAll, "-0.00000025"},
        {"12 digits of a fraction", 1.0 / 3.0, kStd, kAll, "0.333333333333"},
        {"carry through twelve nines switches form", 999999999999.5, kStd, kAll, "1.e12"},
        {"carry adds an integer digit", 9.9999999999995, kStd, kAll, "10."},
        {"largest double", DBL_MAX, kStd, kAll, "1.79769313486e308"},
        {"most negative double", -DBL_MAX, kStd, kAll, "-1.79769313486e308"},
        {"smallest normal", DBL_MIN, kStd, kAll, "2.22507385851e-308"},
        {"smallest subnormal", 5e-324, kStd, kAll, "5.e-324"},
        {"subnormal", 1.2345e-310, kSci, kAll, "1.2345e-310"},
        {"negative zero shows no sign", -0.0, kStd, kAll, "0."},
        {"negative zero in Fixed", -0.0, kFix, Digits(2), "0.00"},

        {"half up on the shortest digits", 2.675, kFix, Digits(2), "2.68"},
        {"carry from the shortest digits", 9.995, kFix, Digits(2), "10.00"},
        {"padded places", 5.0, kFix, Digits(2), "5.00"},
        {"rounds up to the last place", 0.005, kFix, Digits(2), "0.01"},
        {"too small for the places", 0.0009, kFix, Digits(2), "0.00"},
        {"a negative rounded to zero keeps its sign", -0.001, kFix, Digits(2), "-0.00"},
        {"one more place", 0.0009, kFix, Digits(3), "0.001"},
        {"no places rounds half up", 5.5, kFix, Digits(0), "6."},
        {"no places from a half", 0.5, kFix, Digits(0), "1."},
        {"12 places hold 12 significant digits", 1234.5, kFix, Digits(12), "1234.50000000"},
        {"Fixed All is 12 places", 1.0 / 3.0, kFix, kAll, "0.333333333333"},
        {"Fixed All rounds the 13th place", 1.5e-12, kFix, kAll, "0.000000000002"},
        {"subnormal in Fixed All", 5e-324, kFix, kAll, "0."},
        {"Fixed switches above 12 integer digits", 1e12, kFix, Digits(2), "1.00e12"},
        {"integer digits limit the places", 123456789012.5, kFix, Digits(2), "123456789013."},

        {"Standard with places", 3.14159, kStd, Digits(2), "3.14"},
        {"Standard too small for the places", 0.0001234, kStd, Digits(2), "1.23e-4"},

        {"Scientific with digits", 12345.0, kSci, Digits(2), "1.23e4"},
        {"Scientific All", 1000.0, kSci, kAll, "1.e3"},
        {"Scientific exponent zero", 1.5, kSci, kAll, "1.5e0"},
        {"Scientific carry raises the exponent", 9.999, kSci, Digits(2), "1.00e1"},
        {"Scientific at most 12 digits", 1.0 / 3.0, kSci, Digits(12), "3.33333333333e-1"},
        {"Scientific negative", -12345.0, kSci, Digits(1), "-1.2e4"},

        {"Engineering with digits", 12345.0, kEng, Digits(2), "12.3e3"},
        {"Engineering All", 0.0012345, kEng, kAll, "1.2345e-3"},
        {"Engineering pads to three integer digits", 10000.0, kEng, kAll, "10.e3"},
        {"Engineering exponent zero", 123.456, kEng, kAll, "123.456e0"},
        {"Engineering negative exponent", 0.012345, kEng, kAll, "12.345e-3"},
        {"Engineering more integer digits than digits", 1e5, kEng, Digits(2), "100.e3"},
        {"Engineering subnormal", 5e-324, kEng, kAll, "5.e-324"},
    };
    for (const DecimalCase& c : cases) {
        const FormattedText out = FormatDecimalAs(c.value, c.format, c.n);
        EXPECT_TRUE(out.ok) << c.name;
        EXPECT_EQ(out.text, c.text) << c.name;
        // A long case is a sign, twelve digits, a point and e-308, which makes 19 characters.
        EXPECT_LE(out.text.size(), 20u) << c.name;
    }
}

TEST(FormatDecimal, ValuesThatCannotBeShownFail) {
    const double values[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    // Failure is reported through ok in every format, so a caller must check it before using the
    // text.
    for (double v : values) {
        for (DisplayFormat f : {kStd, kFix, kSci, kEng}) EXPECT_FALSE(FormatDecimalAs(v, f, kAll).ok) << v;
    }
}

struct IntegerCase {
    const char* name;
    double value;
    ValueTag tag;
    NumberBase base;
    // Selects the upper half of a binary value too wide for one line.
    bool show;
    // Drops the point after the digits, except that a lone zero keeps it.
    bool omitPoint;
    const char* text;
};

TEST(FormatInteger, BinaryOctalHexadecimal) {
    constexpr NumberBase kBin = NumberBase::Binary;
    constexpr NumberBase kOct = NumberBase::Octal;
    constexpr NumberBase kHex = NumberBase::Hexadecimal;
    // 65541 is 65536 + 5, so its low half reads 5 and its high half 1; the dots stand on the side
    // where digits are hidden. Values are reduced to the width of their type: 5e9 − 2^32 =
    // 705032704 is 2A05F200, and 300 in eight bits is 300 − 256 = 44, or 2C. Negative values
    // appear as their two's complement pattern.
    const IntegerCase cases[] = {
        {"u8 binary keeps its leading zeros", 5, tag::kU8, kBin, false, false, "00000101."},
        {"wide binary shows its low half", 65541, tag::kU32, kBin, false, false, "...00000000 00000101."},
        {"show: the high half", 65541, tag::kU32, kBin, true, false, "00000001..."},
        {"two groups when needed", 256, tag::kU16, kBin, false, false, "00000001 00000000."},
        {"s32 -1 in binary", -1, tag::kS32, kBin, false, false, "...11111111 11111111."},
        {"s32 -1 in binary with show", -1, tag::kS32, kBin, true, false, "11111111 11111111..."},
        {"u16 hexadecimal", 0x1234, tag::kU16, kHex, false, false, "1234."},
        {"u32 two groups", 0x12345678, tag::kU32, kHex, false, false, "1234 5678."},
        {"u32 group of four", 255, tag::kU32, kHex, false, false, "00FF."},
        {"u8 group of two", 255, tag::kU8, kHex, false, false, "FF."},
        {"s8 -1 masked", -1, tag::kS8, kHex, false, false, "FF."},
        {"fraction truncated", 3.9, tag::kU8, kHex, false, false, "03."},
        {"beyond 32 bits reduced", 5e9, tag::kU32, kHex, false, false, "2A05 F200."},
        {"octal", 8, tag::kU16, kOct, false, false, "10."},
        {"octal s32 -1", -1, tag::kS32, kOct, false, false, "37777777777."},
        {"point omitted", 255, tag::kU8, kHex, false, true, "FF"},
        {"zero keeps its point", 0, tag::kU32, kHex, false, true, "0."},
        {"zero in binary", 0, tag::kU8, kBin, false, false, "0."},
        {"untyped value takes the configured type", 300, 0, kHex, false, false, "2C."},
        {"other tags take the configured type", 300, tag::kDays, kHex, false, false, "2C."},
    };
    for (const IntegerCase& c : cases) {
        NumberFormat format;
        format.base = c.base;
        // The fallback type, used when the tag names no word type. The rows with 300 depend on it
        // being eight bits wide.
        format.wordType = tag::kU8;
        format.show = c.show;
        const FormattedText out = FormatNumber(c.value, c.tag, c.omitPoint, format);
        EXPECT_TRUE(out.ok) << c.name;
        EXPECT_EQ(out.text, c.text) << c.name;
        // Two binary groups, the space between them, three dots and the point make exactly 21
        // characters.
        EXPECT_LE(out.text.size(), 21u) << c.name;
    }
}

TEST(FormatInteger, ErrorValueIsNotShownAsZero) {
    NumberFormat format;
    format.base = NumberBase::Hexadecimal;
    // Converting an infinity or NaN to an integer is undefined in C++, so these values have to be
    // caught before the conversion.
    EXPECT_FALSE(FormatNumber(std::numeric_limits<double>::infinity(), tag::kS32, false, format).ok);
    EXPECT_FALSE(FormatNumber(std::numeric_limits<double>::quiet_NaN(), 0, false, format).ok);
}

struct DigitCase {
    const char* name;
    const char* digits;
    // The value is 0.digits × 10^exponent, so 12.5 is "125" with exponent 2 and 0.005 is "5" with
    // exponent −2.
    int exponent;
    // How many leading digits to keep, not how many places after the point.
    int k;
    const char* rounded;
    int roundedExponent;
};

DecimalDigits MakeDigits(const char* text, int exponent) {
    DecimalDigits d;
    d.length = static_cast<int>(std::strlen(text));
    // No terminator is copied: length alone marks the end of the digits. The text must fit the
    // digit array.
    std::memcpy(d.digits.data(), text, static_cast<size_t>(d.length));
    d.exponent = exponent;
    return d;
}

TEST(RoundDigitString, HalfUpWithCarry) {
    // A carry out of the first digit leaves a single 1 and raises the exponent: 0.999 to two
    // digits becomes "1" with exponent 1, which is 1.0. With k of 0 only the first digit decides:
    // 0.005 rounds up to 0.01, while 0.004 leaves no digits and the exponent as it was. Zeros are
    // stripped only when rounding took place, so "1200" with k of 4 stays whole.
    const DigitCase cases[] = {
        {"rounds up at 5", "125", 2, 2, "13", 2},
        {"rounds down below 5", "124", 2, 2, "12", 2},
        {"long enough: unchanged, zeros kept", "1200", 4, 4, "1200", 4},
        {"trailing zeros stripped", "1201", 4, 3, "12", 4},
        {"carry through nines", "1999", 1, 3, "2", 1},
        {"carry past the first digit", "999", 0, 2, "1", 1},
        {"k of 0 rounding up", "5", -2, 0, "1", -1},
        {"k of 0 rounding down is empty", "4", -2, 0, "", -2},
        {"negative k counts as 0", "7", 1, -3, "1", 2},
    };
    for (const DigitCase& c : cases) {
        const DecimalDigits out = RoundDigitString(MakeDigits(c.digits, c.exponent), c.k);
        EXPECT_EQ(out.Digits(), c.rounded) << c.name;
        EXPECT_EQ(out.exponent, c.roundedExponent) << c.name;
    }
}

TEST(ShortestDigits, SignDigitsAndExponent) {
    const DecimalDigits a = ShortestDigits(12.5);
    EXPECT_EQ(a.Digits(), "125");
    EXPECT_EQ(a.exponent, 2);
    const DecimalDigits b = ShortestDigits(-0.005);
    EXPECT_EQ(b.Digits(), "5");
    EXPECT_EQ(b.exponent, -2);
    EXPECT_TRUE(b.negative);
    const DecimalDigits z = ShortestDigits(0.0);
    EXPECT_EQ(z.Digits(), "0");
    // Zero counts as one digit before the point, which gives it the exponent of any number from 1
    // up to 10.
    EXPECT_EQ(z.exponent, 1);
    // The sign of zero survives here; it is the formatting step that leaves it out of the shown
    // text.
    EXPECT_TRUE(ShortestDigits(-0.0).negative);
    // Infinity and NaN have no digits, and this test on the first character is how they are told
    // apart from numbers.
    EXPECT_FALSE(ShortestDigits(std::numeric_limits<double>::infinity()).BeginsWithDigit());
    EXPECT_FALSE(ShortestDigits(std::numeric_limits<double>::quiet_NaN()).BeginsWithDigit());
}

// The shortcut for the exponent must agree with the digits everywhere, above
// all right beside the powers of ten, where a wrong count is one off.
TEST(ShortestDigits, ExponentAloneAgreesWithTheDigits) {
    // The double for 1e23 lies just below 10^23, yet its shortest digits are a lone 1. An exponent
    // taken from the size of the value would be one too low there.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  5e-324,
                                  1.5,
                                  9.999999999999998,
                                  99999999999999.5,
                                  9.999999999999999e22,
                                  1e23,
                                  std::numeric_limits<double>::max()};
    for (int k = -30; k <= 30; ++k) {
        double x = DecimalTextToDouble("1e" + std::to_string(k));
        // Three steps down and then seven values upward cover the power of ten itself and three
        // neighbours on each side.
        for (int step = 0; step < 3; ++step) x = std::nextafter(x, 0.0);
        for (int step = 0; step < 7; ++step, x = std::nextafter(x, INFINITY)) values.push_back(x);
    }
    // The fixed seed repeats the same values on each run with the same library, so a failure can
    // be reproduced.
    std::mt19937_64 random(20270103);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-40, 40);
    for (int i = 0; i < 20000; ++i) values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    for (double x : values) {
        // Both signs are tried because the sign must not change the exponent. The assertion stops
        // at the first mismatch instead of reporting thousands.
        for (double v : {x, -x}) ASSERT_EQ(ShortestExponent(v), ShortestDigits(v).exponent) << v;
    }
}

// Short decimal texts take a shorter way than from_chars; the value must be
// the same to the bit, the sign of zero included, and texts outside that way
// must still read as from_chars reads them.
TEST(DecimalText, ReadsAsFromCharsToTheBit) {
    // The list lies on both sides of what a short path can handle. 15 digits fit a double exactly,
    // whereas 9007199254740993 is 2^53 + 1, which no double holds, and must be rounded as
    // from_chars rounds it. Malformed texts give what was read before the fault, so "1.2.3" is
    // 1.2.
    std::vector<std::string> texts = {"0",
                                      "-0",
                                      "7",
                                      "-7",
                                      "00012",
                                      "-000",
                                      "0.1",
                                      "-0.0",
                                      "0.3",
                                      "12.",
                                      ".5",
                                      "-.5",
                                      ".",
                                      "-.",
                                      "1.2.3",
                                      "123456789012345",
                                      "-99999999999999.9",
                                      "0.000000000000001",
                                      "1234567890123456",
                                      "9007199254740993",
                                      "1.0000000000000001",
                                      "99999999999999999999",
                                      "12a",
                                      "1e5",
                                      "-",
                                      "",
                                      "--1",
                                      "+1",
                                      " 1"};
    std::mt19937_64 random(20270103);
    std::uniform_int_distribution<int> digit(0, 9);
    // Up to 17 digits, so the random texts cross the length at which integers stop being exact in
    // a double.
    for (int digits = 1; digits <= 17; ++digits) {
        // The point may fall before the first digit, between two digits or after the last one,
        // where the loop below cannot place it and a separate line adds it.
        std::uniform_int_distribution<int> pointAt(-1, digits);
        for (int i = 0; i < 400; ++i) {
            std::string text = i % 2 == 0 ? "" : "-";
            const int point = pointAt(random);  // -1: none
            for (int k = 0; k < digits; ++k) {
                if (k == point) text += '.';
                text += static_cast<char>('0' + digit(random));
            }
            if (point == digits) text += '.';
            texts.push_back(text);
        }
    }
    for (const std::string& text : texts) {
        // from_chars leaves its target unchanged when it finds no number, so this 0 is the
        // expected result for texts such as "--1", "+1" or an empty one.
        double expected = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const double got = DecimalTextToDouble(text);
        // Bytes are compared because 0.0 == −0.0 holds, and a lost sign of zero would go
        // unnoticed.
        EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0)
            << "'" << text << "': " << got << " against " << expected;
    }
}

TEST(RoundTo14Digits, CleansCancellation) {
    // The raw difference is 0.2999999999999998; rounded to 14 digits it becomes the double nearest
    // to 0.3.
    EXPECT_EQ(SubtractRounded(2.3, 2.0), 0.3);
    EXPECT_NE(2.3 - 2.0, 0.3) << "the raw difference shows the cancellation";
    EXPECT_EQ(RoundTo14Digits(0.1 + 0.2), 0.3);
    EXPECT_EQ(RoundTo14Digits(1.2345678901234567), 1.2345678901235);
    // This value has 15 digits. Its final 5 rounds up and carries through all fourteen nines; the
    // negative twin must round away from zero in the same way.
    EXPECT_EQ(RoundTo14Digits(99999999999999.5), 1e14);
    EXPECT_EQ(RoundTo14Digits(-99999999999999.5), -1e14);
    EXPECT_EQ(RoundTo14Digits(0.12345678901234), 0.12345678901234);
    // Scaling so small a value by a power of ten could turn it into zero or infinity, so it has to
    // come back unchanged.
    EXPECT_EQ(RoundTo14Digits(5e-324), 5e-324);
    EXPECT_EQ(RoundTo14Digits(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(RoundTo14Digits(std::numeric_limits<double>::quiet_NaN())));
}

struct ParseCase {
    const char* name;
    NumberBase base;
    const char* text;
    // Decides the width and sign of integer input. Decimal rows carry it too, but there it must
    // not cut fractions or large values.
    ValueTag wordType;
    double value;
};

class ParseEntry : public RecordsTest {};

TEST_F(ParseEntry, EveryRadixAndWordType) {
    constexpr NumberBase kDec = NumberBase::Decimal;
    constexpr NumberBase kBin = NumberBase::Binary;
    constexpr NumberBase kOct = NumberBase::Octal;
    constexpr NumberBase kHex = NumberBase::Hexadecimal;
    const double inf = std::numeric_limits<double>::infinity();
    // Binary and octal text is read modulo 2^32 and narrowed no further, so eight ones are 255
    // even for s8. Hexadecimal text is cut to the word type and sign-extended: 80 as s8 is −128,
    // and 1FF as u8 is 255. In decimal, a result out of range must be told apart by direction,
    // infinity for 9e999 but 0 for 100000e-999, although the latter has six digits before the
    // point.
    const ParseCase cases[] = {
        {"exponent marker alone is ignored", kDec, "1e", tag::kS32, 1},
        {"exponent", kDec, "1e5", tag::kS32, 100000},
        {"negative exponent", kDec, "-12e-3", tag::kS32, -0.012},
        {"point before exponent", kDec, "1.e12", tag::kS32, 1e12},
        {"point alone", kDec, ".", tag::kS32, 0},
        {"empty", kDec, "", tag::kS32, 0},
        {"sign alone", kDec, "-", tag::kS32, 0},
        {"stops at the first stranger", kDec, "12x5", tag::kS32, 12},
        {"correctly rounded", kDec, "0.1", tag::kS32, 0.1},
        {"correctly rounded near the smallest normal", kDec, "2.2250738585072011e-308", tag::kS32,
         2.2250738585072011e-308},
        {"subnormal", kDec, "5e-324", tag::kS32, 5e-324},
        {"overflow is infinite", kDec, "9e999", tag::kS32, inf},
        {"negative overflow", kDec, "-9e999", tag::kS32, -inf},
        {"underflow is zero", kDec, "1e-999", tag::kS32, 0},
        {"underflow with digits before the point", kDec, "100000e-999", tag::kS32, 0},
        {"32 ones signed", kBin, "11111111111111111111111111111111", tag::kS32, -1},
        {"32 ones unsigned", kBin, "11111111111111111111111111111111", tag::kU32, 4294967295.0},
        {"binary wraps modulo 2^32", kBin, "100000000000000000000000000000001", tag::kU32, 1},
        {"binary stops at a non-binary digit", kBin, "102", tag::kS32, 2},
        {"binary signed reading is 32-bit for s8", kBin, "11111111", tag::kS8, 255},
        {"octal signed", kOct, "37777777777", tag::kS32, -1},
        {"octal unsigned", kOct, "17", tag::kU16, 15},
        {"hex s32", kHex, "FFFFFFFF", tag::kS32, -1},
        {"hex u16 keeps the low half", kHex, "FFFFFFFF", tag::kU16, 65535},
        {"hex s16 sign-extends", kHex, "FFFFFFFF", tag::kS16, -1},
        {"hex s8 sign-extends", kHex, "80", tag::kS8, -128},
        {"hex u8 keeps the low byte", kHex, "1FF", tag::kU8, 255},
        {"hex other tag is unsigned 32-bit", kHex, "FFFFFFFF", 0, 4294967295.0},
        {"hex lowercase", kHex, "ff", tag::kU32, 255},
        {"hex grouping spaces read through", kHex, "1234 5678", tag::kU32, 0x12345678},
        {"binary grouping spaces read through", kBin, "00000001 00000000", tag::kU16, 256},
    };
    for (const ParseCase& c : cases) {
        // ParseEntryText has no base argument and reads the current one from the records, so it
        // must be set before each call.
        SetNumberBase(c.base);
        EXPECT_EQ(ParseEntryText(c.text, c.wordType), c.value) << c.name;
    }
    SetNumberBase(NumberBase::Decimal);
    // An equality test would accept +0 here, so the sign bit itself is examined.
    EXPECT_TRUE(std::signbit(ParseEntryText("-0", tag::kS32))) << "negative zero reads as typed";
}

// For many random doubles the decimal text holds the value to 12 significant
// digits: it reads back as the double nearest to that rounding.
TEST_F(ParseEntry, RandomRoundTripKeepsTwelveDigits) {
    std::mt19937_64 random(20261218);
    for (int i = 0; i < 100000; ++i) {
        // Random bits taken as a double spread over all exponents, subnormals included, where
        // random decimal numbers would cluster. Patterns that form an infinity or NaN are skipped.
        const uint64_t bits = random();
        double x;
        std::memcpy(&x, &bits, sizeof x);
        if (!std::isfinite(x)) continue;
        // Reference: the correctly rounded 12-digit form of the binary value.
        char ref[40];
        // A precision of 11 counts the digits after the point, which makes 12 significant digits
        // with the one before it.
        const auto end = std::to_chars(ref, ref + sizeof ref, x, std::chars_format::scientific, 11).ptr;
        double expected = 0;
        std::from_chars(ref, end, expected);
        // Fixed is left out because it limits places and not digits: a value such as 1e-20 would
        // show as 0 and could not be read back.
        for (DisplayFormat f : {kStd, kSci, kEng}) {
            const FormattedText shown = FormatDecimalAs(x, f, kAll);
            ASSERT_TRUE(shown.ok) << x;
            const double back = ParseEntryText(shown.text, tag::kS32);
            if (back == expected) continue;
            // Only a tie in the shortest digits may round the other way: the
            // display rounds what would be typed, not the binary value.
            const DecimalDigits d = ShortestDigits(x);
            // The two roundings can part only when exactly one digit is dropped and that digit is
            // 5. The shortest digits then round up, while the binary value may lie just below the
            // half and round down.
            ASSERT_EQ(d.length, 13) << shown.text << " for " << x;
            ASSERT_EQ(d.digits[12], '5') << shown.text << " for " << x;
        }
    }
}

class FormatSettings : public RecordsTest {};

TEST_F(FormatSettings, FormatValueReadsTheRecords) {
    // The fields are written straight into the configuration word, from which FormatValue takes
    // its format and digit setting.
    config1_field::kDisplayFormat.Set(g_config.config1, static_cast<unsigned>(DisplayFormat::Fixed));
    config1_field::kDisplayDigits.Set(g_config.config1, Digits(2));
    EXPECT_EQ(FormatValue(2.675, 0, false).text, "2.68");
    // Show mode overrides the two places without changing the stored setting, so switching it off
    // is enough to return to them.
    SetEntryFlag(entry_flag::kShowMode, true);
    EXPECT_EQ(FormatValue(2.675, 0, false).text, "2.675") << "show is all digits";
    SetEntryFlag(entry_flag::kShowMode, false);
    EXPECT_FALSE(FormatValue(std::numeric_limits<double>::infinity(), 0, false).ok);

    SetNumberBase(NumberBase::Hexadecimal);
    // A 32-bit type is written in groups of four hexadecimal digits, hence 00FF; the eight-bit tag
    // below needs only two.
    EXPECT_EQ(FormatValue(255, 0, false).text, "00FF.") << "the default word type is s32";
    EXPECT_EQ(FormatValue(255, tag::kU8, false).text, "FF.");
    EXPECT_EQ(FormatValue(255, tag::kU8, true).text, "FF");
}

TEST_F(FormatSettings, RoundToDisplayReadsTheShownText) {
    config1_field::kDisplayFormat.Set(g_config.config1, static_cast<unsigned>(DisplayFormat::Fixed));
    // Show mode is switched on first because it would otherwise display all digits, and 2.675
    // would come back unrounded. Rounding has to end it before producing the text.
    SetEntryFlag(entry_flag::kShowMode, true);
    EXPECT_EQ(RoundToDisplay(2.675, Digits(2)), 2.68);
    EXPECT_FALSE(EntryFlag(entry_flag::kShowMode)) << "rounding ends the show";
    EXPECT_EQ(RoundToDisplay(0.0009, Digits(2)), 0.0);
    config1_field::kDisplayFormat.Set(g_config.config1, static_cast<unsigned>(DisplayFormat::Scientific));
    // The shown text is 1.23e4, and reading it back gives 12300.
    EXPECT_EQ(RoundToDisplay(12345, Digits(2)), 12300);
    // An infinity has no text to read back, so the value itself is returned.
    EXPECT_EQ(RoundToDisplay(std::numeric_limits<double>::infinity(), Digits(2)),
              std::numeric_limits<double>::infinity());
}

struct DecorateCase {
    const char* name;
    const char* text;
    ValueTag tag;
    // Four flags: comma as radix, decimal base, entry in progress, and stripping of trailing
    // zeros.
    Decoration decoration;
    const char* shown;
};

TEST(Decorate, GroupingRadixAndZeros) {
    constexpr Decoration kPlain{false, true, false, false};
    constexpr Decoration kComma{true, true, false, false};
    constexpr Decoration kStrip{false, true, false, true};
    // Stripping is requested here too, so the row "1.500" shows that typing overrides it.
    // Otherwise a zero would vanish as soon as it was typed.
    constexpr Decoration kTyping{false, true, true, true};
    // Outside the decimal base only the radix mark changes. The spaces between groups stay and no
    // thousands separators are added.
    constexpr Decoration kHexComma{true, false, false, true};
    // Choosing the comma as radix swaps both marks, so 1234.5 becomes 1.234,5. Only integer digits
    // are grouped, from the right, without counting a sign or an exponent. Stripping removes zeros
    // after the radix but never those of the integer part. The date row asks for stripping and
    // still comes back unchanged, because its tag excludes it from decoration.
    const DecorateCase cases[] = {
        {"twelve digits grouped", "999999999999.", 0, kPlain, "999,999,999,999."},
        {"four digits", "1234.5", 0, kPlain, "1,234.5"},
        {"comma radix", "1234.5", 0, kComma, "1.234,5"},
        {"seven digits", "1234567.891", 0, kPlain, "1,234,567.891"},
        {"seven digits comma radix", "1234567.891", 0, kComma, "1.234.567,891"},
        {"three digits alone", "123.", 0, kPlain, "123."},
        {"negative", "-1234", 0, kPlain, "-1,234"},
        {"mantissa of an exponent form", "12345e5", 0, kPlain, "12,345e5"},
        {"padded places stay with digits chosen", "5.00", 0, kPlain, "5.00"},
        {"zeros stripped with All", "0.000000000000", 0, kStrip, "0."},
        {"zeros before the exponent", "1.50e3", 0, kStrip, "1.5e3"},
        {"integer zeros stay", "100.", 0, kStrip, "100."},
        {"word types strip whatever the setting", "5.00", tag::kS32, kPlain, "5."},
        {"typed zeros stay", "1.500", 0, kTyping, "1.500"},
        {"leading point gets a zero", ".5", 0, kTyping, "0.5"},
        {"after a sign too", "-.5", 0, kTyping, "-0.5"},
        {"leading comma gets a zero", ".5", 0, Decoration{true, true, true, false}, "0,5"},
        {"integer radix: only the radix", "FF.", 0, kHexComma, "FF,"},
        {"integer radix: no grouping", "1234 5678.", 0, kHexComma, "1234 5678,"},
        {"dates are left alone", "20050314.00", tag::kDate, kStrip, "20050314.00"},
    };
    for (const DecorateCase& c : cases) {
        EXPECT_EQ(DecorateNumberTextAs(c.text, c.tag, c.decoration), c.shown) << c.name;
    }
}

TEST_F(FormatSettings, DecorateReadsTheRecords) {
    EXPECT_EQ(DecorateNumberText("0.000000000000", 0, false), "0.") << "All digits strips zeros";
    config1_field::kDisplayDigits.Set(g_config.config1, Digits(2));
    // The last argument selects the comma as radix. With two places chosen, the padded zeros stay.
    EXPECT_EQ(DecorateNumberText("1234.00", 0, true), "1.234,00");
    SetEntryFlag(entry_flag::kShowMode, true);
    // Show mode displays all digits and therefore strips the zeros that the setting of two places
    // had kept.
    EXPECT_EQ(DecorateNumberText("1234.00", 0, false), "1,234.");
    // Both flags are now on, and entry has to win: the zeros may still be followed by further
    // typed digits.
    SetEntryFlag(entry_flag::kEntering, true);
    EXPECT_EQ(DecorateNumberText("1234.00", 0, false), "1,234.00");
    SetNumberBase(NumberBase::Octal);
    // The base is taken from the records as well, so in octal the same digits get no thousands
    // separator.
    EXPECT_EQ(DecorateNumberText("1234.", 0, false), "1234.");
}

}  // namespace
}  // namespace tallix
