// Speed of the calculation pass in the real main window: a click on "Berechnen" until the
// table holds the new texts, for each list with every concentration set. A second variant
// also lets the window repaint what changed, as the user would see it.

#include "ErgebnisTabelle.h"
#include "Meldungen.h"
#include "TessavoAktivkohleBeladungU1.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// The boxes are counted, never shown: a box would wait for a click.
struct TStilleMeldungen : TMeldungen {
    int Anzahl = 0;
    void Informationsdialog(QWidget*, const QString&) override { ++Anzahl; }
    void Meldung(QWidget*, const QString&) override { ++Anzahl; }
    void Fehlerbox(QWidget*, const QString&) override { ++Anzahl; }
};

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

void Klick(benchmark::State& state, TAuswahl auswahl, bool neuZeichnen) {
    TStilleMeldungen meldungen;
    TForm1 fenster(&meldungen);
    fenster.show();
    if (!QTest::qWaitForWindowExposed(&fenster)) {
        state.SkipWithError("the window was not shown");
        return;
    }
    Einrichten(fenster, auswahl);
    QCoreApplication::processEvents();
    meldungen.Anzahl = 0;

    for (auto _ : state) {
        QTest::mouseClick(fenster.BitBtnBerechnen, Qt::LeftButton);
        if (neuZeichnen)
            QCoreApplication::processEvents();
    }
    // Each click empties the result columns and writes them anew: the sums row must hold a
    // number again, and no box may have been raised.
    if (Summe(fenster).isEmpty() || Summe(fenster) == u"0"_s || meldungen.Anzahl != 0)
        state.SkipWithError("the pass did not fill the table");
    fenster.hide();
}
BENCHMARK_CAPTURE(Klick, Luft, TAuswahl::Luft, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Klick, CKWBTX, TAuswahl::CKWBTX, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Klick, PAK, TAuswahl::PAK, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Klick, LuftGezeichnet, TAuswahl::Luft, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Klick, CKWBTXGezeichnet, TAuswahl::CKWBTX, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Klick, PAKGezeichnet, TAuswahl::PAK, true)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window reads and writes its settings: keep them away from the user's own.
    QTemporaryDir konfiguration;
    qputenv("XDG_CONFIG_HOME", konfiguration.path().toUtf8());
    QApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
