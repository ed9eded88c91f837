// Speed of the design report, for a full air case (every substance of the list, three pages
// or fewer), a 60-substance own list over several pages, a small own list in the exact
// input mode and a water case with filter and carbon (the breakthrough curves and their chart),
// split where the time goes: the texts from the computed window, the layout measured in the real
// font, the pages drawn into the PDF writer, and the whole PDF with the author's update.

#include "AuslegungsBeispiele.h"
#include "Hausschrift.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace AuslegungsBeispiele;

namespace {

// 0: a full air case; 1: the 60-substance list; 2: a small own list in the exact mode, with
// its entries' sources and a lab notation among the inputs; 3: four substances of a water list
// with filter and carbon.
TFall Fall(int art) {
    TFall fall = art == 3   ? FallMitAllen(TListe::CKWBTX, 4)
                 : art == 2 ? FallMitEigenerListe()
                            : FallMitAllen(art == 0 ? TListe::Luft : Sechzigerliste());
    if (art == 3)
        fall.Durchbruch = FilterUndKohle();
    if (art == 2)
        fall.Genau = TFallGenau{TLaborwert::HalbeGrenze, "mg/l", {{"Benzol", "< 0.5"}}};
    TProjektdaten p;
    p.Projekt = u"Abluftreinigung Halle 3"_s;
    p.Bearbeiter = u"Jörg Müller"_s;
    p.Probenahme = QDate(2026, 3, 1);
    fall.Projekt = p;
    return fall;
}

const TBriefkopf Kopf{u"Ingenieurbüro Kohle"_s, {u"Am Filterweg 12"_s, u"12345 Musterstadt"_s}, {}};

void Texte(benchmark::State& state) {
    const TFall fall = Fall(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Rechnen(fall, Kopf));
}
BENCHMARK(Texte)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

void Setzen(benchmark::State& state) {
    const TGerechnet g = Rechnen(Fall(static_cast<int>(state.range(0))), Kopf);
    std::size_t seiten = 0;
    // A fresh measure each time, as every report gets: its cache starts empty.
    for (auto _ : state)
        seiten = AuslegungsberichtSetzen(g.Daten, BerichtsMass()).size();
    state.counters["Seiten"] = static_cast<double>(seiten);
}
BENCHMARK(Setzen)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// The pages played into Qt's PDF writer, without the author's update.
void Zeichnen(benchmark::State& state) {
    const TGerechnet g = Rechnen(Fall(static_cast<int>(state.range(0))), Kopf);
    const auto seiten = AuslegungsberichtSetzen(g.Daten, BerichtsMass());
    for (auto _ : state) {
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&puffer);
        pdf.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        pdf.setResolution(Berichtsseite::Einheiten);
        QPainter maler(&pdf);
        for (std::size_t i = 0; i < seiten.size(); ++i) {
            if (i > 0)
                pdf.newPage();
            BerichtsseiteZeichnen(maler, seiten[i]);
        }
        maler.end();
        benchmark::DoNotOptimize(puffer.data().size());
    }
}
BENCHMARK(Zeichnen)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// Everything the menu entry and the batch do after the pass: layout, PDF, author, the file.
void PdfDatei(benchmark::State& state) {
    const TGerechnet g = Rechnen(Fall(static_cast<int>(state.range(0))), Kopf);
    QTemporaryDir ordner;
    qint64 groesse = 0;
    for (auto _ : state) {
        if (AuslegungsberichtAlsPdf(ordner.filePath(u"bericht.pdf"_s), g.Daten))
            state.SkipWithError("the report was not written");
        groesse = QFileInfo(ordner.filePath(u"bericht.pdf"_s)).size();
    }
    state.counters["Bytes"] = static_cast<double>(groesse);
}
BENCHMARK(PdfDatei)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Fonts need a GUI application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    HausschriftErsatzEinrichten();
    InitStofflisten();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
