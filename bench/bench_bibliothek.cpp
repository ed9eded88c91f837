// The substance library at 10 000 own entries: reading the file (and the parse and checks on
// their own), filtering by a name as it is typed, and saving (lock, re-read, merge, write; and
// the JSON text on its own), so the figures show where the time goes.

#include "BibliotheksBeispiele.h"
#include "BibliotheksDatei.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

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

// ---- Files just under the size limit, hostile and honest: what reading one costs.

enum TForm { KleineFelder, LeereFelder, FlacheZahlen, Tief, AmRand, Ehrlich };

// A library whose unknown key "x" holds `inhalt`, `anzahl` times, comma-separated.
QByteArray MitUnbekanntemSchluessel(const QByteArray& inhalt, qsizetype anzahl) {
    QByteArray json = R"({"format": "tessavo-stoffbibliothek", "version": 1, "stoffe": [], "x": [)";
    json.reserve(anzahl * (inhalt.size() + 2) + 200);
    for (qsizetype i = 0; i < anzahl; ++i) {
        if (i > 0)
            json += ", ";
        json += inhalt;
    }
    json += "]}";
    return json;
}

const QByteArray& Datei(TForm form) {
    static std::map<TForm, QByteArray> dateien;
    QByteArray& json = dateien[form];
    if (!json.isEmpty())
        return json;
    const qsizetype grenze = GroessteBibliothek - 4096;
    switch (form) {
    case KleineFelder: // 1.4 million arrays of four numbers: some 31 MB
        json = MitUnbekanntemSchluessel("[1.25, 2.5, 3.75, 5]", 1'400'000);
        break;
    case LeereFelder:
        json = MitUnbekanntemSchluessel("[]", grenze / 4);
        break;
    case FlacheZahlen:
        json = MitUnbekanntemSchluessel("1", grenze / 3);
        break;
    case Tief:
        json =
            MitUnbekanntemSchluessel(QByteArray(1000, '[') + QByteArray(1000, ']'), grenze / 2002);
        break;
    case AmRand: // what the reader just takes: one array per 34 bytes, one value per 6.8
        json = MitUnbekanntemSchluessel("[125.5, 250.25, 375.75, 500.125]", grenze / 34);
        break;
    case Ehrlich: {
        // Own entries with every field filled until the file nears the limit.
        TStoffbibliothek b;
        const qsizetype jeEintrag = BibliothekAlsJson(Bibliothek()).size() / Eintraege;
        for (int i = 0; i < grenze / jeEintrag; ++i) {
            TStoff stoff = VollerEintrag();
            stoff.Name = SilbenName(i);
            b.StoffSetzen(stoff);
        }
        json = BibliothekAlsJson(b);
        break;
    }
    }
    return json;
}

// The peak memory above what was resident before: measured in a child process, whose peak the
// kernel sets back to its resident size on request.
long ZusaetzlicherSpitzenspeicherKiB(const QByteArray& json) {
    int rohr[2];
    if (::pipe(rohr) != 0)
        return -1;
    const pid_t kind = ::fork();
    if (kind == 0) {
        auto wert = [](const char* name) {
            long kib = -1;
            if (FILE* status = std::fopen("/proc/self/status", "r")) {
                char zeile[256];
                while (std::fgets(zeile, sizeof zeile, status))
                    if (std::strncmp(zeile, name, std::strlen(name)) == 0)
                        kib = std::atol(zeile + std::strlen(name));
                std::fclose(status);
            }
            return kib;
        };
        // Freed memory of the parent goes back first, or the reading would reuse it unseen.
        ::malloc_trim(0);
        if (FILE* zuruecksetzen = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", zuruecksetzen);
            std::fclose(zuruecksetzen);
        }
        const long vorher = wert("VmRSS:");
        benchmark::DoNotOptimize(BibliothekAusJson(json));
        const long mehr = wert("VmHWM:") - vorher;
        (void)!::write(rohr[1], &mehr, sizeof mehr);
        ::_exit(0);
    }
    ::close(rohr[1]);
    long kib = -1;
    if (::read(rohr[0], &kib, sizeof kib) != sizeof kib)
        kib = -1;
    ::close(rohr[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    return kib;
}

void GrosseDatei(benchmark::State& state) {
    const QByteArray& json = Datei(static_cast<TForm>(state.range(0)));
    const long kib = ZusaetzlicherSpitzenspeicherKiB(json);
    TLeseZustand zustand{};
    for (auto _ : state)
        zustand = BibliothekAusJson(json).Zustand;
    state.counters["MiB"] = static_cast<double>(json.size()) / (1024 * 1024);
    state.counters["Gelesen"] = zustand == TLeseZustand::Gelesen ? 1 : 0;
    state.counters["Speicher_MiB"] = static_cast<double>(kib) / 1024;
    state.counters["Speicher_je_Dateigroesse"] =
        static_cast<double>(kib) * 1024 / static_cast<double>(json.size());
}
BENCHMARK(GrosseDatei)
    ->ArgName("Form")
    ->DenseRange(KleineFelder, Ehrlich)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
