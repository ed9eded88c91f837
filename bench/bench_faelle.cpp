// Opening and saving a case: the file alone (read and check, write with its flush to disk)
// and through the main window (open: read, choose the list, type the values, one pass; save:
// a pass, the results block and the file), for each list with every concentration set.

#include "Ergebnisse.h"
#include "Fall.h"
#include "FallDatei.h"
#include "FensterBenchmarks.h"
#include "Meldungen.h"
#include "StilleMeldungen.h"
#include "Stoffliste.h"
#include "TessavoAktivkohleBeladungU1.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

TFall VollerFall(TListe liste) {
    TFall fall;
    fall.Liste = liste;
    fall.Volumenstrom = 12.5;
    fall.AKInhalt = 450;
    fall.Preis = 2.35;
    int i = 0;
    for (const std::string& name : StoffNamen(liste))
        fall.Konzentrationen.push_back({name, 17.0 * ++i + 3});
    return fall;
}

void DateiLesen(benchmark::State& state, TListe liste) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(u"fall.aktivkohle"_s);
    FallSchreiben(datei, VollerFall(liste));
    for (auto _ : state)
        benchmark::DoNotOptimize(FallLesen(datei));
}

void DateiSchreiben(benchmark::State& state, TListe liste) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(u"fall.aktivkohle"_s);
    const TFall fall = VollerFall(liste);
    for (auto _ : state)
        if (FallSchreiben(datei, fall))
            state.SkipWithError("the case could not be written");
}

void Fenster(benchmark::State& state, TListe liste, bool oeffnen) {
    QTemporaryDir konfiguration;
    qputenv("XDG_CONFIG_HOME", konfiguration.path().toLocal8Bit());
    TStilleMeldungen meldungen;
    TForm1 fenster(&meldungen);
    if (!FensterZeigen(state, fenster))
        return;
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(u"fall.aktivkohle"_s);
    FallSchreiben(datei, VollerFall(liste));
    fenster.FallOeffnen(datei);
    // Only boxes of the measured opening and saving count.
    meldungen.Anzahl = 0;
    for (auto _ : state) {
        const bool gut = oeffnen ? fenster.FallOeffnen(datei) : fenster.FallSpeichern(datei);
        if (!gut)
            state.SkipWithError("the case could not be opened or saved");
    }
    if (meldungen.Anzahl != 0)
        state.SkipWithError("a box was shown");
}

} // namespace

BENCHMARK_CAPTURE(DateiLesen, Luft, TListe::Luft);
BENCHMARK_CAPTURE(DateiLesen, PAK, TListe::PAK);
BENCHMARK_CAPTURE(DateiSchreiben, Luft, TListe::Luft);
BENCHMARK_CAPTURE(Fenster, Oeffnen_Luft, TListe::Luft, true);
BENCHMARK_CAPTURE(Fenster, Oeffnen_CKWBTX, TListe::CKWBTX, true);
BENCHMARK_CAPTURE(Fenster, Oeffnen_PAK, TListe::PAK, true);
BENCHMARK_CAPTURE(Fenster, Speichern_Luft, TListe::Luft, false);
BENCHMARK_CAPTURE(Fenster, Speichern_PAK, TListe::PAK, false);

int main(int argc, char** argv) {
    InitStofflisten();
    return FensterBenchmarksAusfuehren(argc, argv);
}
