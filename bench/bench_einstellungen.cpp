// The settings at start-up and at close, for each kind of settings file of
// EinstellungsDateien.h: reading them as the main window's creation does, and closing the main
// window, which writes them (the whole file, the user's other sections included, put in place
// of the old one). Every run works on a new folder: QSettings keeps a file it has parsed in
// memory, and a start finds none there.

#include "Einstellungen.h"
#include "EinstellungsDateien.h"
#include "FensterBenchmarks.h"
#include "StilleMeldungen.h"
#include "TessavoAktivkohleBeladungU1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace Qt::StringLiterals;
using einstellungsdateien::TArt;

namespace {

// A new configuration folder for each run, holding a settings file of the kind given.
class TKonfiguration {
public:
    bool Anlegen(TArt art) {
        const QString ordner = m_Wurzel.filePath(QString::number(m_Nummer++));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner));
        if (!QDir().mkpath(ordner + u"/Tessavo mbH"_s))
            return false;
        QFile datei(EinstellungsDatei());
        const std::string inhalt = einstellungsdateien::Inhalt(art);
        return datei.open(QIODevice::WriteOnly) &&
               datei.write(inhalt.data(), static_cast<qint64>(inhalt.size())) ==
                   static_cast<qint64>(inhalt.size());
    }

private:
    QTemporaryDir m_Wurzel;
    int m_Nummer = 0;
};

// Reading the file of each kind reports a fault only for the file over the limit.
int ErwarteteFehler(TArt art) {
    return art == TArt::UeberDerGrenze ? 1 : 0;
}

void Lesen(benchmark::State& state, TArt art) {
    TKonfiguration konfiguration;
    int fehler = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!konfiguration.Anlegen(art)) {
            state.SkipWithError("the settings file could not be written");
            break;
        }
        fehler = 0;
        state.ResumeTiming();
        TEinstellungswerte werte;
        EinstellungenLesen(werte, [&](const QString&) { ++fehler; });
        benchmark::DoNotOptimize(werte);
    }
    if (fehler != ErwarteteFehler(art))
        state.SkipWithError("the settings file was not read as its kind demands");
}

// Closing the shown main window, which writes the settings. After the close the user's
// sections must still be in the file, unless it was over the limit and moved aside.
void Schliessen(benchmark::State& state, TArt art) {
    TKonfiguration konfiguration;
    TStilleMeldungen meldungen;
    const auto mindestens = art == TArt::AnDerGrenze ? EinstellungsDateiGrenze - 1024 : 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!konfiguration.Anlegen(art)) {
            state.SkipWithError("the settings file could not be written");
            break;
        }
        auto fenster = std::make_unique<TForm1>(&meldungen);
        fenster->show();
        QApplication::processEvents();
        // Only a box of the close counts: one would say the settings were not written.
        meldungen.Anzahl = 0;
        state.ResumeTiming();
        fenster->close();
        state.PauseTiming();
        const qint64 groesse = QFileInfo(EinstellungsDatei()).size();
        fenster.reset();
        state.ResumeTiming();
        if (meldungen.Anzahl != 0 || groesse < mindestens) {
            state.SkipWithError("the close lost sections or showed a box");
            break;
        }
    }
}

} // namespace

// Each run writes a file, and each close builds and shows a window, outside the measured
// time; fixed counts keep that from taking minutes.
BENCHMARK_CAPTURE(Lesen, Gewoehnlich, TArt::Gewoehnlich)->Iterations(200);
BENCHMARK_CAPTURE(Lesen, AnDerGrenze, TArt::AnDerGrenze)->Iterations(200);
BENCHMARK_CAPTURE(Lesen, UeberDerGrenze, TArt::UeberDerGrenze)->Iterations(200);
BENCHMARK_CAPTURE(Schliessen, Gewoehnlich, TArt::Gewoehnlich)->Iterations(50);
BENCHMARK_CAPTURE(Schliessen, AnDerGrenze, TArt::AnDerGrenze)->Iterations(50);
BENCHMARK_CAPTURE(Schliessen, UeberDerGrenze, TArt::UeberDerGrenze)->Iterations(50);

int main(int argc, char** argv) {
    return FensterBenchmarksAusfuehren(argc, argv);
}
