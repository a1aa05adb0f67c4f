// SPDX-License-Identifier: GPL-3.0-or-later
// The Advanced keypad's repaint from a cold cache and from the cache, and the
// press of one key (pen down, its repaint, pen up).

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>

#include "core/records.h"
#include "panes/keypads.h"

namespace tallix {
namespace {

// One keypad per benchmark, made before its timing starts and gone before
// the application object (bench_main.cpp) is.
struct KeypadBench {
    KeypadBench() {
        ResetAllRecords();
        BuildThemes();
        ApplyTheme(*SelectTheme(1));
        pad = std::make_unique<CAdvancedKeypad>(nullptr);
        pad->resize(240, 280);
        pad->show();
        image = QImage(pad->size(), QImage::Format_RGB32);
    }
    void Paint() { pad->render(&image); }

    std::unique_ptr<CAdvancedKeypad> pad;
    QImage image;
};

void BM_AdvancedKeypadColdRepaint(benchmark::State& state) {
    KeypadBench b;
    for (auto _ : state) {
        b.pad->DropCaches();
        b.Paint();
        benchmark::DoNotOptimize(b.image.constBits());
    }
}
BENCHMARK(BM_AdvancedKeypadColdRepaint)->Unit(benchmark::kMillisecond);

void BM_AdvancedKeypadCachedRepaint(benchmark::State& state) {
    KeypadBench b;
    b.Paint();
    for (auto _ : state) {
        b.Paint();
        benchmark::DoNotOptimize(b.image.constBits());
    }
}
BENCHMARK(BM_AdvancedKeypadCachedRepaint)->Unit(benchmark::kMicrosecond);

void BM_AdvancedKeypadKeyPress(benchmark::State& state) {
    KeypadBench b;
    b.Paint();
    const QPointF at = b.pad->KeyRect({4, 3}).center();
    for (auto _ : state) {
        QMouseEvent down(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(b.pad.get(), &down);
        b.Paint();
        QMouseEvent up(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, {}, {});
        QCoreApplication::sendEvent(b.pad.get(), &up);
        benchmark::DoNotOptimize(b.image.constBits());
    }
}
BENCHMARK(BM_AdvancedKeypadKeyPress)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tallix
