// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmarks' main where the panes are measured: the panes need an
// application object, which lives here around the run. Kept in a static it
// outlived the toolkit's own globals (its input devices) and crashed the
// process at exit.

#include <benchmark/benchmark.h>
#include <QApplication>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
