// Speed of the breakthrough curves with mass transfer: one substance (the published
// trichloroethene case) and a water of twelve substances, where the first-breaking one goes
// through the breakthrough order's zones and the others get their single-substance curves.
// Each iteration computes everything the window shows: figures, marks and the curves.

#include "DurchbruchGemisch.h"
#include "DurchbruchStoffe.h"
#include "Molmassen.h"
#include "Stoffliste.h"

#include <benchmark/benchmark.h>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Filtrasorb 400 in a bed of 8500 kg, 3.658 m across and 1.8 m deep, at 10 °C.
TDurchbruchEingabe Kohle() {
    TDurchbruchEingabe e;
    e.Filterdurchmesser = 3.658;
    e.Schuettdichte = 8500.0 / (std::numbers::pi / 4 * 3.658 * 3.658 * 1.8);
    e.Korndurchmesser = 1.026;
    e.ScheinbareDichte = 803.0;
    e.Kornporositaet = 0.641;
    e.Formfaktor = 1.5;
    e.Spdfr = 4.0;
    e.Zielwert = 5.0;
    return e;
}

constexpr double Volumenstrom = 113.615; // m³/h
constexpr double AKInhalt = 8500.0;      // kg

void EinStoff(benchmark::State& state, TFoulingWasser wasser) {
    auto eingabe = Kohle();
    eingabe.Fouling = wasser;
    const std::vector<TDurchbruchStoff> stoffe = {{"Trichlorethen", 0.23444884454710557, 0.416,
                                                   200.0, 131.39, 102.0, TFoulingKlasse::Alkene}};
    for (auto _ : state) {
        auto ergebnis = Durchbruchskurven(eingabe, stoffe, Volumenstrom, AKInhalt);
        benchmark::DoNotOptimize(ergebnis);
    }
}
BENCHMARK_CAPTURE(EinStoff, sauber, TFoulingWasser::Keines)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(EinStoff, Rhein, TFoulingWasser::Rhein)->Unit(benchmark::kMicrosecond);

// A catalogue substance of a water list with its molar mass, molar volume and class.
TDurchbruchStoff Katalogstoff(std::string_view name, double konzentration) {
    for (const auto liste : {TListe::CKWBTX, TListe::PAK})
        for (const auto& eintrag : ListenBeschreibung(liste).Katalog)
            if (eintrag.Name == name) {
                const auto daten = DurchbruchStoffdaten(name);
                return {std::string(name),
                        eintrag.K,
                        eintrag.N,
                        konzentration,
                        Molmasse(name).value_or(0),
                        daten ? daten->Molvolumen : 0,
                        daten ? daten->Klasse : TFoulingKlasse::Keine};
            }
    return {};
}

// Twelve substances of the two water lists, 5, 12, 19, ... µg/l in this order.
void ZwoelfStoffe(benchmark::State& state, TFoulingWasser wasser) {
    InitStofflisten();
    std::vector<TDurchbruchStoff> stoffe;
    double c = 5;
    for (const auto* name : {"Benzol", "Toluol", "Xylol", "Chlorbenzol", "cis 1,2 Dichlorethen",
                             "Trichlormethan", "1,1,1 Trichlorethan", "Trichlorethen",
                             "Tetrachlorethen", "MTBE", "Naphthalin", "Phenol"}) {
        stoffe.push_back(Katalogstoff(name, c));
        c += 7;
    }
    auto eingabe = Kohle();
    eingabe.Fouling = wasser;
    for (auto _ : state) {
        auto ergebnis = Durchbruchskurven(eingabe, stoffe, Volumenstrom, AKInhalt);
        benchmark::DoNotOptimize(ergebnis);
    }
}
BENCHMARK_CAPTURE(ZwoelfStoffe, sauber, TFoulingWasser::Keines)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ZwoelfStoffe, Rhein, TFoulingWasser::Rhein)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
