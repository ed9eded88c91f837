// Speed of the calculation core: one complete pass through the plain-string window, and the
// number text on its own.

#include "FakeFenster.h"
#include "FormatSignifikant.h"

#include <benchmark/benchmark.h>

namespace {

void Durchlauf(benchmark::State& state, TListe liste) {
    InitStofflisten();
    TFakeFenster f(liste);
    for (int zeile = 2; zeile < f.Zeilenzahl() - 1; ++zeile)
        f.SetzeZelle(1, zeile, std::to_string(17 * zeile + 3));
    for (auto _ : state) {
        f.Durchlauf();
        benchmark::DoNotOptimize(f.Tabelle.data());
    }
}
BENCHMARK_CAPTURE(Durchlauf, Luft, TListe::Luft);
BENCHMARK_CAPTURE(Durchlauf, CKWBTX, TListe::CKWBTX);
BENCHMARK_CAPTURE(Durchlauf, PAK, TListe::PAK);

void Formatieren(benchmark::State& state) {
    double wert = 0.0012345;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatSignifikant(2, wert, ","));
        wert = wert * 1.37 + 0.001;
        if (wert > 1e6)
            wert = 0.0012345;
    }
}
BENCHMARK(Formatieren);

} // namespace

BENCHMARK_MAIN();
