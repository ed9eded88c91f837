// Speed of the breakthrough curves with mass transfer: one substance (the published
// trichloroethene case) and a water of twelve substances, where the first-breaking one goes
// through the breakthrough order's zones and the others get their single-substance curves.
// Each iteration computes everything the window shows: figures, marks and the curves.

#include "DurchbruchBeispiel.h"
#include "DurchbruchGemisch.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

void EinStoff(benchmark::State& state, TFoulingWasser wasser) {
    auto eingabe = KohleF400();
    eingabe.Fouling = wasser;
    const std::vector<TDurchbruchStoff> stoffe = {BeispielTCE()};
    for (auto _ : state) {
        auto ergebnis = Durchbruchskurven(eingabe, stoffe, BeispielVolumenstrom, BeispielAKInhalt);
        benchmark::DoNotOptimize(ergebnis);
    }
}
BENCHMARK_CAPTURE(EinStoff, sauber, TFoulingWasser::Keines)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(EinStoff, Rhein, TFoulingWasser::Rhein)->Unit(benchmark::kMicrosecond);

void ZwoelfStoffe(benchmark::State& state, TFoulingWasser wasser) {
    const auto stoffe = ZwoelfStoffeWasser();
    auto eingabe = KohleF400();
    eingabe.Fouling = wasser;
    for (auto _ : state) {
        auto ergebnis = Durchbruchskurven(eingabe, stoffe, BeispielVolumenstrom, BeispielAKInhalt);
        benchmark::DoNotOptimize(ergebnis);
    }
}
BENCHMARK_CAPTURE(ZwoelfStoffe, sauber, TFoulingWasser::Keines)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ZwoelfStoffe, Rhein, TFoulingWasser::Rhein)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
