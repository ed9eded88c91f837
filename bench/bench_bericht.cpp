// Speed of the two reports: the clipboard text, the page layout measured in the printer font,
// the page played on an image, and a whole print to a PDF file.

#include "Bericht.h"
#include "BerichtBeispiele.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void Zwischenablage(benchmark::State& state) {
    const TBerichtDaten daten = BeispielDaten(true, 15);
    for (auto _ : state)
        benchmark::DoNotOptimize(ZwischenablageText(daten));
}
BENCHMARK(Zwischenablage);

void SeiteImDruckerMass(benchmark::State& state) {
    const TBerichtDaten daten = BeispielDaten(true, 15);
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    for (auto _ : state)
        benchmark::DoNotOptimize(SeiteBerechnen(daten, DruckMass(&drucker), u"01.02.26"_s));
}
BENCHMARK(SeiteImDruckerMass)->Unit(benchmark::kMicrosecond);

void SeiteAufBild(benchmark::State& state) {
    const TBerichtDaten daten = BeispielDaten(true, 15);
    QImage bild(1654, 2339, QImage::Format_RGB32); // A4 at 200 dpi
    const TSeite seite = SeiteBerechnen(daten, DruckMass(&bild), u"01.02.26"_s);
    for (auto _ : state) {
        bild.fill(Qt::white);
        QPainter maler(&bild);
        SeiteZeichnen(maler, seite);
    }
}
BENCHMARK(SeiteAufBild)->Unit(benchmark::kMillisecond);

void DruckAlsPdf(benchmark::State& state) {
    const TBerichtDaten daten = BeispielDaten(true, 15);
    QTemporaryDir ordner;
    for (auto _ : state) {
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(ordner.filePath(u"seite.pdf"_s));
        if (!SeiteDrucken(drucker, daten, u"01.02.26"_s))
            state.SkipWithError("the PDF printer did not begin");
    }
}
BENCHMARK(DruckAlsPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Fonts and printers need a GUI application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
