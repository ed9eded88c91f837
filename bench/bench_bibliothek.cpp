// The substance library at 10 000 own entries: reading the file (and the parse and checks on
// their own), filtering by a name as it is typed, and saving (lock, re-read, merge, write; and
// the JSON text on its own), so the figures show where the time goes.

#include "BibliotheksBeispiele.h"
#include "BibliotheksDatei.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int Eintraege = 10'000;

TStoffbibliothek Bibliothek() {
    TStoffbibliothek b;
    for (int i = 0; i < Eintraege; ++i) {
        // Every field filled, as a library kept with care would have them.
        TStoff stoff = VollerEintrag();
        stoff.Name = SilbenName(i);
        stoff.Medium = i % 3 == 0 ? TStoffMedium::Luft : TStoffMedium::Wasser;
        stoff.K = 0.01 + i * 0.001;
        stoff.N = 0.2 + (i % 50) * 0.01;
        stoff.Quelle = u"Sontheimer, Crittenden, Summers: Activated Carbon for Water Treatment, "
                       u"DVGW-Forschungsstelle, Karlsruhe 1988, Tab. %1"_s.arg(i % 97);
        b.StoffSetzen(stoff);
    }
    for (int l = 0; l < 20; ++l) {
        TStoffListe liste{u"Liste %1"_s.arg(l), TStoffMedium::Wasser, {u"Benzol"_s}, {}};
        for (int i = 1 + l * 30; i < 1 + l * 30 + 60; i += 3)
            liste.Stoffe.append(SilbenName(i % 3 == 0 ? i + 1 : i));
        b.ListeSetzen(liste);
    }
    return b;
}

struct TUmgebung {
    QTemporaryDir Ordner;
    QString Pfad = Ordner.filePath(u"stoffbibliothek.json"_s);
    TStoffbibliothek Gross = Bibliothek();
    TUmgebung() { TBibliotheksDatei(Pfad).Speichern(Gross); }
};

TUmgebung& Umgebung() {
    static TUmgebung umgebung;
    return umgebung;
}

void Laden(benchmark::State& state) {
    auto& u = Umgebung();
    for (auto _ : state) {
        TBibliotheksDatei datei(u.Pfad);
        benchmark::DoNotOptimize(datei.Laden());
    }
    state.counters["Eintraege"] = static_cast<double>(u.Gross.EigeneStoffe().size());
}
BENCHMARK(Laden)->Unit(benchmark::kMillisecond);

void JsonLesen(benchmark::State& state) {
    QFile datei(Umgebung().Pfad);
    datei.open(QIODevice::ReadOnly);
    const QByteArray json = datei.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(BibliothekAusJson(json));
    state.counters["Bytes"] = static_cast<double>(json.size());
}
BENCHMARK(JsonLesen)->Unit(benchmark::kMillisecond);

// One keystroke after another: "M", "Me", "Met", ... as a user types a name.
void FilternNachNamen(benchmark::State& state) {
    const TStoffbibliothek& b = Umgebung().Gross;
    const QString getippt = u"Methylchlor"_s;
    std::size_t treffer = 0;
    for (auto _ : state)
        for (qsizetype n = 1; n <= getippt.size(); ++n)
            treffer += b.Filtern(getippt.left(n)).size();
    state.counters["Tastendruecke"] = benchmark::Counter(
        static_cast<double>(getippt.size()) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(treffer);
}
BENCHMARK(FilternNachNamen)->Unit(benchmark::kMillisecond);

void Speichern(benchmark::State& state) {
    auto& u = Umgebung();
    TBibliotheksDatei datei(u.Pfad);
    TStoffbibliothek b = datei.Laden().Bibliothek;
    int i = 0;
    for (auto _ : state) {
        // One changed entry per save, as the editor saves after a change.
        TStoff stoff = *b.Stoff(TStoffMedium::Wasser, SilbenName(1));
        stoff.K = 1.0 + ++i;
        b.StoffSetzen(stoff, stoff.Name);
        auto gespeichert = datei.Speichern(b);
        if (gespeichert.Fehler)
            state.SkipWithError(qPrintable(*gespeichert.Fehler));
        b = std::move(gespeichert.Bibliothek);
    }
}
BENCHMARK(Speichern)->Unit(benchmark::kMillisecond);

void JsonSchreiben(benchmark::State& state) {
    const TStoffbibliothek& b = Umgebung().Gross;
    for (auto _ : state)
        benchmark::DoNotOptimize(BibliothekAlsJson(b));
}
BENCHMARK(JsonSchreiben)->Unit(benchmark::kMillisecond);

void Zusammenfuehren(benchmark::State& state) {
    const TStoffbibliothek& b = Umgebung().Gross;
    TStoffbibliothek unsere = b;
    TStoff stoff = *unsere.Stoff(TStoffMedium::Wasser, SilbenName(1));
    stoff.K = 99.0;
    unsere.StoffSetzen(stoff, stoff.Name);
    for (auto _ : state)
        benchmark::DoNotOptimize(TStoffbibliothek::Zusammenfuehren(
            b, unsere, b, TStoffbibliothek::TKonfliktRegel::Verweigern));
}
BENCHMARK(Zusammenfuehren)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
