// Speed of the competitive model: one complete case (every substance of the list present,
// adsorbed solution at the feed, every zone, every front) as the window computes it after
// each pass.

#include "Konkurrenz.h"
#include "Stoffliste.h"

#include <benchmark/benchmark.h>

namespace {

void Fall(benchmark::State& state, TListe liste) {
    InitStofflisten();
    ListeLaden(liste);
    auto stoffe = KonkurrenzEingaben();
    // The concentrations of the calculation benchmark: 37, 54, 71, ... in list order.
    for (std::size_t i = 0; i < stoffe.size(); ++i)
        stoffe[i].Konzentration = static_cast<double>(17 * (i + 2) + 3);
    for (auto _ : state) {
        auto ergebnis = Konkurrenz(stoffe, 100, 1000);
        benchmark::DoNotOptimize(ergebnis);
    }
}
BENCHMARK_CAPTURE(Fall, Luft, TListe::Luft);
BENCHMARK_CAPTURE(Fall, CKWBTX, TListe::CKWBTX);
BENCHMARK_CAPTURE(Fall, PAK, TListe::PAK);

// Trace substances beside large ones: the zones where a trace nearly closes its gap need the
// finest steps.
void Spurenfall(benchmark::State& state) {
    InitStofflisten();
    ListeLaden(TListe::Luft);
    auto stoffe = KonkurrenzEingaben();
    for (std::size_t i = 0; i < stoffe.size(); ++i)
        stoffe[i].Konzentration = i % 2 == 0 ? 2.0 : 300000.0 + 1000.0 * static_cast<double>(i);
    for (auto _ : state) {
        auto ergebnis = Konkurrenz(stoffe, 100, 1000);
        benchmark::DoNotOptimize(ergebnis);
    }
}
BENCHMARK(Spurenfall);

} // namespace

BENCHMARK_MAIN();
