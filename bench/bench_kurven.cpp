// From a keystroke in the main window to the updated window "Durchbruchskurven": the pass, the
// curves of every substance, the table and the chart painted, for one substance and for every
// substance of the list "CKW + BTX"; and for every substance of the air list, whose window
// shows the breakthrough order's fronts.

#include "DurchbruchBeispiel.h"
#include "ErgebnisTabelle.h"
#include "FensterBenchmarks.h"
#include "KurvenFenster.h"
#include "StilleMeldungen.h"
#include "TessavoAktivkohleBeladungU1.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace {

void Tastendruck(benchmark::State& state, bool alleStoffe, bool luft = false) {
    TStilleMeldungen meldungen;
    TForm1 fenster(&meldungen);
    if (!FensterZeigen(state, fenster))
        return;
    if (luft) {
        fenster.RadioButtonLuft->click();
    } else {
        fenster.RadioButtonWasser->click();
        fenster.RadioButtonCKWBTX->click();
    }
    fenster.EditVolumenstrom->setText(u"50"_s);
    fenster.EditAKInhalt->setText(u"5000"_s);
    QTableWidget* tabelle = fenster.StringGrid1;
    const int letzte = alleStoffe ? tabelle->rowCount() - 1 : 3;
    for (int zeile = 2; zeile < letzte; ++zeile)
        tabelle->item(zeile, 1)->setText(QString::number(5 + 7 * (zeile - 2)));
    TDurchbruchEingabe e = KohleF400();
    e.Filterdurchmesser = 2;
    e.Schuettdichte = 449.3;
    fenster.Fall().SetzeFilterKohle(e);
    TFormKurven kurven(&fenster);
    if (!FensterZeigen(state, kurven))
        return;
    int stoffe = 0;
    int n = 0;
    for (auto _ : state) {
        // Typing into the first concentration cell: the window runs a pass on the edit, the
        // curves window follows it and paints its chart.
        tabelle->item(2, 1)->setText(QString::number(40 + (++n % 20)));
        fenster.BitBtnBerechnenClick();
        kurven.Bild->repaint();
        stoffe = kurven.Tabelle->rowCount();
    }
    state.counters["Stoffe"] = stoffe;
    if (stoffe == 0)
        state.SkipWithError("no curves");
}

} // namespace

BENCHMARK_CAPTURE(Tastendruck, ein_Stoff, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Tastendruck, alle_Stoffe_CKW_BTX, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Tastendruck, alle_Stoffe_Luft_Fronten, true, true)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return FensterBenchmarksAusfuehren(argc, argv);
}
