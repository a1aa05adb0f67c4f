// SPDX-License-Identifier: GPL-3.0-or-later
// Formatting runs for every visible line on every repaint.

#include <benchmark/benchmark.h>

#include "core/records.h"
#include "format/format.h"

namespace tallix {
namespace {

// Times number formatting, decorating and entry parsing. Each benchmark goes through SetDisplay
// first, since the settings sit in a global record and are not passed to FormatValue or
// ParseEntryText. The formatting runs then walk these eight values in a circle, so the reported
// time is a mean over short, long, tiny and huge numbers.
constexpr double kTypical[] = {0.0, 5.0, 1234.5, 0.1 + 0.2, 1.0 / 3.0, -2.5e-7, 123456789012345.0, 6.02214076e23};

// The reset comes first so that format, digits and base are set on fresh records.
void SetDisplay(DisplayFormat format, int digits, NumberBase base) {
    ResetAllRecords();
    config1_field::kDisplayFormat.Set(g_config.config1, static_cast<unsigned>(format));
    config1_field::kDisplayDigits.Set(g_config.config1, static_cast<unsigned>(digits));
    SetNumberBase(base);
}

void FormatTypicalValues(benchmark::State& state, DisplayFormat format, int digits, NumberBase base) {
    SetDisplay(format, digits, base);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatValue(kTypical[i], 0, false));
        i = (i + 1) % std::size(kTypical);
    }
}

BENCHMARK_CAPTURE(FormatTypicalValues, StandardAll, DisplayFormat::Standard, 0, NumberBase::Decimal);
// The digits argument is one above the number in the label: Fixed2 passes 3, Engineering4 passes
// 5.
BENCHMARK_CAPTURE(FormatTypicalValues, Fixed2, DisplayFormat::Fixed, 3, NumberBase::Decimal);
BENCHMARK_CAPTURE(FormatTypicalValues, Engineering4, DisplayFormat::Engineering, 5, NumberBase::Decimal);
BENCHMARK_CAPTURE(FormatTypicalValues, Hexadecimal, DisplayFormat::Standard, 0, NumberBase::Hexadecimal);

void FormatAndDecorate(benchmark::State& state) {
    SetDisplay(DisplayFormat::Standard, 0, NumberBase::Decimal);
    size_t i = 0;
    for (auto _ : state) {
        const FormattedText text = FormatValue(kTypical[i], 0, false);
        // Works on the text formatted in this round, so the time covers both steps.
        benchmark::DoNotOptimize(DecorateNumberText(text.text, 0, false));
        i = (i + 1) % std::size(kTypical);
    }
}
BENCHMARK(FormatAndDecorate);

void ParseTypedText(benchmark::State& state) {
    SetDisplay(DisplayFormat::Standard, 0, NumberBase::Decimal);
    for (auto _ : state) benchmark::DoNotOptimize(ParseEntryText("-1234.5678e-9", tag::kS32));
}
BENCHMARK(ParseTypedText);

}  // namespace
}  // namespace tallix
