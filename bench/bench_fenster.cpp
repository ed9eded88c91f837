// Speed of the calculation pass in the real main window, for each list with every
// concentration set: the pass alone (the window's method, no event), a mouse click on
// "Berechnen" until the table holds the new texts (the button repaints itself on the press,
// and with it the cells the previous pass changed), and the click followed by the rest of the
// repaint, as the user sees it.

#include "ErgebnisTabelle.h"
#include "FensterBenchmarks.h"
#include "Meldungen.h"
#include "StilleMeldungen.h"
#include "TessavoAktivkohleBeladungU1.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

enum class TAuswahl { Luft, CKWBTX, PAK };

// A window showing the list, with a concentration in every substance row.
void Einrichten(TForm1& fenster, TAuswahl auswahl) {
    if (auswahl == TAuswahl::Luft) {
        fenster.RadioButtonLuft->click();
    } else {
        fenster.RadioButtonWasser->click();
        (auswahl == TAuswahl::CKWBTX ? fenster.RadioButtonCKWBTX : fenster.RadioButtonPAK)->click();
    }
    QTableWidget* tabelle = fenster.StringGrid1;
    for (int zeile = 2; zeile < tabelle->rowCount() - 1; ++zeile)
        tabelle->item(zeile, 1)->setText(QString::number(17 * zeile + 3));
}

QString Summe(const TForm1& fenster) {
    const QTableWidget* tabelle = fenster.StringGrid1;
    return tabelle->item(tabelle->rowCount() - 1, 4)->text();
}

enum class TArt { NurDurchlauf, Klick, KlickUndZeichnen };

void Berechnen(benchmark::State& state, TAuswahl auswahl, TArt art) {
    TStilleMeldungen meldungen;
    TForm1 fenster(&meldungen);
    if (!FensterZeigen(state, fenster))
        return;
    Einrichten(fenster, auswahl);
    QCoreApplication::processEvents();
    meldungen.Anzahl = 0;

    for (auto _ : state) {
        if (art == TArt::NurDurchlauf) {
            fenster.BitBtnBerechnenClick();
            // Without a repaint the window's dirty region would grow from pass to pass and
            // slow every later one down; the repaint itself is not counted here.
            state.PauseTiming();
            QCoreApplication::processEvents();
            state.ResumeTiming();
            continue;
        }
        QTest::mouseClick(fenster.BitBtnBerechnen, Qt::LeftButton);
        if (art == TArt::KlickUndZeichnen)
            QCoreApplication::processEvents();
    }
    // Each click empties the result columns and writes them anew: the sums row must hold a
    // number again, and no box may have been raised.
    if (Summe(fenster).isEmpty() || Summe(fenster) == u"0"_s || meldungen.Anzahl != 0)
        state.SkipWithError("the pass did not fill the table");
    fenster.hide();
}
BENCHMARK_CAPTURE(Berechnen, Durchlauf_Luft, TAuswahl::Luft, TArt::NurDurchlauf)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Berechnen, Durchlauf_CKWBTX, TAuswahl::CKWBTX, TArt::NurDurchlauf)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Berechnen, Durchlauf_PAK, TAuswahl::PAK, TArt::NurDurchlauf)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Berechnen, Klick_Luft, TAuswahl::Luft, TArt::Klick)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Berechnen, Klick_CKWBTX, TAuswahl::CKWBTX, TArt::Klick)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Berechnen, Klick_PAK, TAuswahl::PAK, TArt::Klick)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Berechnen, Gezeichnet_Luft, TAuswahl::Luft, TArt::KlickUndZeichnen)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Berechnen, Gezeichnet_CKWBTX, TAuswahl::CKWBTX, TArt::KlickUndZeichnen)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Berechnen, Gezeichnet_PAK, TAuswahl::PAK, TArt::KlickUndZeichnen)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return FensterBenchmarksAusfuehren(argc, argv);
}
