// SPDX-License-Identifier: GPL-3.0-or-later
// Differences and sums of opposite signs as a desk calculator gives them:
// rounded at the 14th digit of the larger operand, so that binary residue
// cancels to zero and every difference of typed numbers comes out as typed.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/records.h"
#include "format/display_text.h"
#include "numeric/rounded_arithmetic.h"
#include "tests/support/engine_fixture.h"

namespace tallix {
namespace {

using testing::EngineTest;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

enum class Op { Subtract, Add };

struct RuleCase {
    const char* name;
    double a;
    Op op;
    double b;
    double result;  // compared bit for bit: the sign of a zero too
};

double Apply(const RuleCase& c) { return c.op == Op::Subtract ? SubtractRounded(c.a, c.b) : AddRounded(c.a, c.b); }

void ExpectSame(double got, double expected, const char* name) {
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(got)) << name << ": " << got;
        return;
    }
    EXPECT_EQ(got, expected) << name;
    EXPECT_EQ(std::signbit(got), std::signbit(expected)) << name << ": the sign of " << got;
}

TEST(RoundedArithmetic, CancellationIsRoundedAtTheLargerOperandsFourteenthDigit) {
    const double cbrt27 = 3.0000000000000004;  // what the C library's cbrt(27) gives here
    const RuleCase cases[] = {
        // residue of binary fractions cancels to a plain zero
        {"0.1 + 0.2 - 0.3", 0.1 + 0.2, Op::Subtract, 0.3, 0.0},
        {"0.7 + 0.1 - 0.8", 0.7 + 0.1, Op::Subtract, 0.8, 0.0},
        {"4.35 × 100 - 435", 4.35 * 100, Op::Subtract, 435, 0.0},
        {"√2 squared - 2", std::sqrt(2.0) * std::sqrt(2.0), Op::Subtract, 2, 0.0},
        {"the library's ∛27 - 3", cbrt27, Op::Subtract, 3, 0.0},
        {"the residue negative is still a plain zero", 0.3, Op::Subtract, 0.1 + 0.2, 0.0},
        {"both negative", -0.3, Op::Subtract, -(0.1 + 0.2), 0.0},
        // differences of typed numbers survive exactly as typed
        {"1e-5 + 1 - 1", 1e-5 + 1, Op::Subtract, 1, 1e-5},
        {"1 - 0.99999999999", 1, Op::Subtract, 0.99999999999, 1e-11},
        {"0.99999999999 - 1", 0.99999999999, Op::Subtract, 1, -1e-11},
        {"-1 - -0.99999999999", -1, Op::Subtract, -0.99999999999, -1e-11},
        {"1e-300 - 9e-301", 1e-300, Op::Subtract, 9e-301, 1e-301},
        {"the 14th digit itself", 1.0000000000001, Op::Subtract, 1, 1e-13},
        {"a ledger's last step", 136739.45, Op::Subtract, 136747.62, -8.17},
        // what lies below the grid is dropped; half a unit rounds up
        {"1e15 + 1 - 1e15 at 14 digits", 1e15 + 1, Op::Subtract, 1e15, 0.0},
        {"1e15 + 49 - 1e15", 1e15 + 49, Op::Subtract, 1e15, 0.0},
        {"1e15 + 50 - 1e15", 1e15 + 50, Op::Subtract, 1e15, 100},
        {"1e15 + 100 - 1e15", 1e15 + 100, Op::Subtract, 1e15, 100},
        // without cancellation: 14 significant digits, as always
        {"no cancellation", 1.2345678901234567, Op::Subtract, 0, 1.2345678901235},
        {"opposite signs do not cancel", 0.5, Op::Subtract, -0.25, 0.75},
        {"a carry into a new digit", 9.99999999999999, Op::Subtract, -9.99999999999999, 20},
        {"from zero", 0, Op::Subtract, 1.2345678901234567, -1.2345678901235},
        // zeros
        {"equal operands", 5, Op::Subtract, 5, 0.0},
        {"zero minus zero", 0.0, Op::Subtract, 0.0, 0.0},
        {"negative zero minus zero keeps its sign", -0.0, Op::Subtract, 0.0, -0.0},
        // infinities and NaN pass through
        {"infinity minus a number", kInf, Op::Subtract, 1, kInf},
        {"a number minus infinity", 1, Op::Subtract, kInf, -kInf},
        {"infinity minus infinity", kInf, Op::Subtract, kInf, kNaN},
        {"NaN", kNaN, Op::Subtract, 1, kNaN},
        {"overflow is infinite", 1e308, Op::Subtract, -1e308, kInf},
        // subnormals
        {"subnormals that do not cancel", 3e-320, Op::Subtract, 1e-320, 3e-320 - 1e-320},
        {"the smallest subnormal twice", 5e-324, Op::Subtract, 5e-324, 0.0},
        {"the smallest step below 1e-308 is its 15th digit", 1e-308, Op::Subtract, 9.99999999999999e-309, 0.0},
        {"neighbours at the smallest normal differ at their 17th digit", 2.2250738585072014e-308, Op::Subtract,
         2.2250738585072009e-308, 0.0},
        {"a subnormal difference of normals, on the grid", 2.2250738585072014e-308, Op::Subtract, 2.2e-308,
         2.50738585072e-310},
        // + with opposite signs is the same cancellation; with the same sign it is plain
        {"0.3 + -0.1", 0.3, Op::Add, -0.1, 0.2},
        {"0.2 + -0.2 after 0.3 + -0.1", AddRounded(0.3, -0.1), Op::Add, -0.2, 0.0},
        {"-1 + 0.99999999999", -1, Op::Add, 0.99999999999, -1e-11},
        {"same signs are added as they are", 0.1, Op::Add, 0.2, 0.1 + 0.2},
        {"negative same signs", -0.1, Op::Add, -0.2, -(0.1 + 0.2)},
        {"adding zero changes no digit", 0, Op::Add, 1.2345678901234567, 1.2345678901234567},
        {"infinity plus minus infinity", kInf, Op::Add, -kInf, kNaN},
        {"infinity plus a negative number", kInf, Op::Add, -1, kInf},
    };
    for (const RuleCase& c : cases) ExpectSame(Apply(c), c.result, c.name);
}

// The result is always within half a unit of the larger operand's 14th digit
// of the binary difference (with the conversions' last bits), whether the
// operands cancel or not.
TEST(RoundedArithmetic, RandomOperandsStayWithinHalfAUnitOfTheGrid) {
    std::mt19937_64 random(1814);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 20000; ++i) {
        const double a = mantissa(random) * std::pow(10.0, exponent(random));
        const double nudge = i % 2 == 0 ? mantissa(random) * std::pow(10.0, exponent(random)) : a * 1e-15;
        const double b = a + nudge;
        const double rounded = SubtractRounded(a, b);
        const double unit = std::pow(10.0, std::floor(std::log10(std::max(std::fabs(a), std::fabs(b)))) - 13);
        EXPECT_LE(std::fabs(rounded - (a - b)), 0.55 * unit + std::fabs(a - b) * 1e-13) << a << " - " << b;
    }
}

// ---- through the keys ---------------------------------------------------------

class Cancellation : public EngineTest {
protected:
    // Types a number as the keys of its text: digits, the point, and +/- for a
    // leading minus.
    static void Type(std::string_view number) {
        const bool negative = number.starts_with('-');
        if (negative) number.remove_prefix(1);
        for (char c : number) ProcessKey(c == '.' ? code::kPoint : static_cast<FunctionCode>(c - '0'));
        if (negative) ProcessKey(code::kChangeSign);
    }
    static std::string Shown() { return StackLine(0, "", false).number; }
};

struct KeyCase {
    const char* name;
    std::vector<std::string> keys;  // the names KeyOf knows are keys; anything else is a number to type
    const char* shown;
};

FunctionCode KeyOf(const std::string& key) {
    if (key == "+") return code::kAdd;
    if (key == "-") return code::kSubtract;
    if (key == "*") return code::kMultiply;
    if (key == "=") return code::kEquals;
    if (key == "sqrt") return code::kSqrt;
    if (key == "x2") return code::kSquare;
    if (key == "cbrt") return code::kCbrt;
    if (key == "fp") return code::kFp;
    if (key == "M+") return code::kMemoryAdd;
    if (key == "M-") return code::kMemorySubtract;
    if (key == "RM") return code::kRecallMemory;
    if (key == "D%") return code::kDeltaPercent;
    return kNoFunction;
}

TEST_F(Cancellation, WhatADeskCalculatorUserExpects) {
    const KeyCase cases[] = {
        {"0.1 + 0.2 - 0.3", {"0.1", "+", "0.2", "-", "0.3", "="}, "0."},
        {"0.7 + 0.1 - 0.8", {"0.7", "+", "0.1", "-", "0.8", "="}, "0."},
        {"4.35 × 100 - 435", {"4.35", "*", "100", "-", "435", "="}, "0."},
        {"1e-5 + 1 - 1", {"0.00001", "+", "1", "-", "1", "="}, "0.00001"},
        {"1 - 0.99999999999", {"1", "-", "0.99999999999", "="}, "0.00000000001"},
        {"2 √x x² - 2", {"2", "sqrt", "x2", "-", "2", "="}, "0."},
        {"27 ∛x - 3", {"27", "cbrt", "-", "3", "="}, "0."},
        {"0.3 + -0.1 + -0.2", {"0.3", "+", "-0.1", "+", "-0.2", "="}, "0."},
        {"the ledger of the report",
         {"22912.96", "-", "57807.84", "+", "75956.15", "+", "12614.79", "-", "195.68", "+", "83259.07", "-",
          "136747.62", "="},
         "-8.17"},
        {"M+ and M- on opposite signs", {"0.3", "M+", "0.1", "M-", "0.2", "M-", "RM"}, "0."},
        {"M+ of a negative amount", {"0.3", "M+", "-0.1", "M+", "-0.2", "M+", "RM"}, "0."},
        {"Δ% of two close amounts", {"0.1", "+", "0.2", "=", "D%", "0.3", "="}, "0."},
        {"fp of a typed fraction", {"1234.56", "fp"}, "0.56"},
    };
    for (const KeyCase& c : cases) {
        ResetAllRecords();
        for (const std::string& key : c.keys) {
            if (const FunctionCode k = KeyOf(key); k != kNoFunction) {
                ProcessKey(k);
            } else {
                Type(key);
            }
        }
        EXPECT_EQ(Shown(), c.shown) << c.name;
    }
}

// STO - and STO + round as the operators do; RCL - leaves the difference as
// computed.
TEST_F(Cancellation, RegisterArithmeticRoundsButRecallDoesNot) {
    g_config.config2 &= ~config2_field::kHundredRegisters;  // STO 1 is register 1 at once
    Type("0.3");
    Keys({code::kStore, code::kDigit1});
    Type("0.1");
    Keys({code::kStore, code::kSubtract, code::kDigit1});
    Type("0.2");
    Keys({code::kStore, code::kSubtract, code::kDigit1});
    EXPECT_EQ(g_regs.reg[1], 0.0);
    Type("-0.3");
    Keys({code::kStore, code::kDigit2});
    Type("0.1");
    Keys({code::kStore, code::kAdd, code::kDigit2});
    Type("0.2");
    Keys({code::kStore, code::kAdd, code::kDigit2});
    EXPECT_EQ(g_regs.reg[2], 0.0);
    Type("0.3");
    Keys({code::kStore, code::kDigit3});
    SetX(0.1 + 0.2);
    Keys({code::kRecall, code::kSubtract, code::kDigit3});
    EXPECT_EQ(X(), (0.1 + 0.2) - 0.3);
}

// Ledgers of typed amounts with cents, balanced to zero or to a few cents,
// against the exact sum in integer cents: the display shows the cents, and X
// is the double nearest to them. Each ledger runs through the operators and
// through M+ and M-.
TEST_F(Cancellation, RandomLedgersShowTheExactCents) {
    std::mt19937_64 random(20261218);
    std::uniform_int_distribution<int64_t> cents(1, 99999999);
    std::uniform_int_distribution<int> count(4, 12);
    std::uniform_int_distribution<int> fewCents(-99, 99);
    for (int ledger = 0; ledger < 120; ++ledger) {
        std::vector<int64_t> amounts;
        int64_t total = 0;
        const int n = count(random);
        for (int i = 0; i + 1 < n; ++i) {
            const int64_t amount = (random() % 2 == 0 ? 1 : -1) * cents(random);
            amounts.push_back(amount);
            total += amount;
        }
        const int64_t target = ledger % 2 == 0 ? 0 : fewCents(random);
        amounts.push_back(target - total);

        std::string script;
        // The typed text of an amount's magnitude, with both decimals.
        auto text = [](int64_t amount) {
            const int64_t magnitude = amount < 0 ? -amount : amount;
            return std::to_string(magnitude / 100) + "." + std::to_string(magnitude % 100 / 10) +
                   std::to_string(magnitude % 10);
        };
        // |target| is below a unit: "0.", "0.05", "-0.3", "0.99".
        std::string expected = target < 0 ? "-0." : "0.";
        const int64_t magnitude = target < 0 ? -target : target;
        if (magnitude != 0) expected += std::to_string(magnitude / 10);
        if (magnitude % 10 != 0) expected += std::to_string(magnitude % 10);

        ResetAllRecords();
        for (size_t i = 0; i < amounts.size(); ++i) {
            const int64_t amount = amounts[i];
            if (i == 0) {
                Type(text(amount));
                if (amount < 0) ProcessKey(code::kChangeSign);
                script += amount < 0 ? "-" : "";
            } else {
                ProcessKey(amount < 0 ? code::kSubtract : code::kAdd);
                Type(text(amount));
                script += amount < 0 ? " - " : " + ";
            }
            script += text(amount);
        }
        ProcessKey(code::kEquals);
        EXPECT_EQ(Shown(), expected) << script;
        EXPECT_EQ(X(), static_cast<double>(target) / 100) << script;

        ResetAllRecords();
        for (const int64_t amount : amounts) {
            Type(text(amount));  // a magnitude: the memory key gives the sign
            ProcessKey(amount < 0 ? code::kMemorySubtract : code::kMemoryAdd);
        }
        ProcessKey(code::kRecallMemory);
        EXPECT_EQ(Shown(), expected) << "M+ and M-: " << script;
    }
}

}  // namespace
}  // namespace tallix
