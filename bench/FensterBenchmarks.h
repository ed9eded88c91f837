#pragma once
// The entry of the benchmarks that drive the main window: offscreen unless another platform is
// asked for, the settings kept in a folder of their own away from the user's, the house font,
// then Google Benchmark.

#include "Hausschrift.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <benchmark/benchmark.h>

inline int FensterBenchmarksAusfuehren(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir konfiguration;
    qputenv("XDG_CONFIG_HOME", konfiguration.path().toUtf8());
    QApplication anwendung(argc, argv);
    HausschriftErsatzEinrichten();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Shows a window and waits until it is on the screen; false, with the benchmark skipped and
// the reason given, when it never gets there.
inline bool FensterZeigen(benchmark::State& state, QWidget& fenster) {
    fenster.show();
    if (QTest::qWaitForWindowExposed(&fenster))
        return true;
    state.SkipWithError("the window was not shown");
    return false;
}
