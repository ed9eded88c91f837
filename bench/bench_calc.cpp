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

// The same table in the exact input mode, with decimals, lab notations and a unit to convert.
void DurchlaufGenau(benchmark::State& state, TListe liste, const char* einheit) {
    InitStofflisten();
    TFakeFenster f(liste);
    const char* texte[] = {"12,75", "< 0,5", "n.n.", "0,003", "<BG", "1,5E-2"};
    for (int zeile = 2; zeile < f.Zeilenzahl() - 1; ++zeile)
        f.SetzeZelle(1, zeile, texte[zeile % 6]);
    const TEingabemodus modus{true, TLaborwert::HalbeGrenze, einheit, {}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(BerechnungsDurchlauf(f, modus));
        benchmark::DoNotOptimize(f.Tabelle.data());
    }
}
BENCHMARK_CAPTURE(DurchlaufGenau, Luft_ppm, TListe::Luft, "ppm");
BENCHMARK_CAPTURE(DurchlaufGenau, CKWBTX_mg_l, TListe::CKWBTX, "mg/l");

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
