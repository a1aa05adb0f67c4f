// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finance and statistics tests set the registers the way the keys would
// leave them and then run the key under test.

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/records.h"
#include "tests/support/engine_fixture.h"

namespace tallix::testing {

struct TvmInputs {
    double pyr;
    bool begin;
    double n;
    double iyr;
    double pv;
    double pmt;
    double fv;
};

class FinanceTest : public EngineTest {
protected:
    static double& Reg(int n) { return g_regs.reg[static_cast<size_t>(n)]; }

    static void SetTvm(const TvmInputs& in) {
        Reg(reg::kPYR) = in.pyr;
        SetModeFlag(mode_flag::kBeginMode, in.begin);
        Reg(reg::kN) = in.n;
        Reg(reg::kIYR) = in.iyr;
        Reg(reg::kPV) = in.pv;
        Reg(reg::kPMT) = in.pmt;
        Reg(reg::kFV) = in.fv;
    }

    // Types a number as its keys: digits, "." and "e" for EEX; a "-" in
    // front of the mantissa or of the exponent is +/- once that part is typed.
    static void Type(std::string_view text) {
        bool mantissaSign = !text.empty() && text.front() == '-';
        if (mantissaSign) text.remove_prefix(1);
        bool exponentSign = false;
        for (char c : text) {
            if (c == '+') continue;
            if (c == '-') {
                exponentSign = true;
                continue;
            }
            if (c == 'e' && mantissaSign) {
                ASSERT_TRUE(ProcessKey(code::kChangeSign)) << text;
                mantissaSign = false;
            }
            const FunctionCode key = c == '.' ? code::kPoint : c == 'e' ? code::kEEX : FunctionCode{c - '0'};
            ASSERT_TRUE(ProcessKey(key)) << text;
        }
        if (mantissaSign || exponentSign) {
            ASSERT_TRUE(ProcessKey(code::kChangeSign)) << text;
        }
    }

    // Types a value in its shortest decimal form.
    static void Type(double value) {
        std::array<char, 32> text{};
        const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
        Type(std::string_view(text.data(), static_cast<size_t>(end - text.data())));
    }

    static void SetDisplay(DisplayFormat format, int digitSetting) {
        config1_field::kDisplayFormat.Set(g_config.config1, static_cast<unsigned>(format));
        config1_field::kDisplayDigits.Set(g_config.config1, static_cast<unsigned>(digitSetting));
    }

    static bool IsError(double x) { return !std::isfinite(x); }
    // Equal as stored, NaN and the error value included.
    static bool SameBits(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }
};

// Relative closeness for figures that a reference computed independently.
inline ::testing::AssertionResult CloseTo(double actual, double expected, double relative) {
    const double scale = std::fmax(std::fabs(expected), 1.0);
    if (std::fabs(actual - expected) <= relative * scale) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << relative << " (relative) of " << expected;
}

}  // namespace tallix::testing
