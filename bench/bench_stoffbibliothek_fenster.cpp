// The substance library in the windows, at 10 000 own entries: the main window's start with
// the library present and without it (the menu reads the library only when it opens, so the
// start should not notice it), choosing a long own list from the menu, opening the window
// "Stoffbibliothek", one keystroke in its search field, and saving an entry from it.

#include "BibliotheksBeispiele.h"
#include "BibliotheksDatei.h"
#include "FensterBenchmarks.h"
#include "StilleMeldungen.h"
#include "StoffbibliothekFenster.h"
#include "TessavoAktivkohleBeladungU1.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace {

constexpr int Eintraege = 10'000;

// The user's library file at 10 000 entries with a list of 60 of them, written once into a
// home of its own; `mit` chooses whether the file is there.
struct THeim {
    QTemporaryDir Ordner;
    QString Pfad;
    THeim() {
        qputenv("HOME", Ordner.path().toUtf8());
        qunsetenv("XDG_DATA_HOME");
        Pfad = TBibliotheksDatei::StandardPfad();
        QDir().mkpath(QFileInfo(Pfad).path());
        TStoffbibliothek b;
        TStoffListe lang{u"Lange Liste"_s, TStoffMedium::Wasser, {}, {}};
        for (int i = 0; i < Eintraege; ++i) {
            TStoff stoff = VollerEintrag();
            stoff.Name = SilbenName(i);
            stoff.Medium = TStoffMedium::Wasser;
            stoff.K = 0.01 + i * 0.001;
            stoff.N = 0.2 + (i % 50) * 0.01;
            b.StoffSetzen(stoff);
            if (i % 166 == 0)
                lang.Stoffe.append(stoff.Name);
        }
        b.ListeSetzen(lang);
        TBibliotheksDatei(Pfad).Speichern(b);
    }
};

THeim& Heim() {
    static THeim heim;
    return heim;
}

void Start(benchmark::State& state, bool mitBibliothek) {
    THeim& heim = Heim();
    const QString beiseite = heim.Pfad + u".weg"_s;
    if (!mitBibliothek)
        QFile::rename(heim.Pfad, beiseite);
    for (auto _ : state) {
        TStilleMeldungen meldungen;
        TForm1 fenster(&meldungen);
        if (!FensterZeigen(state, fenster))
            break;
    }
    if (!mitBibliothek)
        QFile::rename(beiseite, heim.Pfad);
}
void StartOhneBibliothek(benchmark::State& state) {
    Start(state, false);
}
void StartMitBibliothek(benchmark::State& state) {
    Start(state, true);
}
BENCHMARK(StartOhneBibliothek)->Unit(benchmark::kMillisecond);
BENCHMARK(StartMitBibliothek)->Unit(benchmark::kMillisecond);

// Opening the menu reads the file; choosing the list sets the table up for 60 entries and
// runs the pass.
void ListeAusDemMenue(benchmark::State& state) {
    Heim();
    TStilleMeldungen meldungen;
    TForm1 fenster(&meldungen);
    if (!FensterZeigen(state, fenster))
        return;
    for (auto _ : state) {
        emit fenster.Stoffliste1->aboutToShow();
        fenster.Stoffliste1->actions().last()->trigger();
    }
}
BENCHMARK(ListeAusDemMenue)->Unit(benchmark::kMillisecond);

void EditorOeffnen(benchmark::State& state) {
    THeim& heim = Heim();
    for (auto _ : state) {
        TStoffbibliothekFenster fenster(nullptr, heim.Pfad);
        if (!FensterZeigen(state, fenster))
            break;
    }
}
BENCHMARK(EditorOeffnen)->Unit(benchmark::kMillisecond);

// One keystroke: the search text grows by a letter, the table is filled anew.
void SuchenTastendruck(benchmark::State& state) {
    TStoffbibliothekFenster fenster(nullptr, Heim().Pfad);
    if (!FensterZeigen(state, fenster))
        return;
    const QString getippt = u"Methylchlor"_s;
    qsizetype n = 0;
    for (auto _ : state) {
        n = n % getippt.size() + 1;
        fenster.EditFilter->setText(getippt.left(n));
        QCoreApplication::processEvents();
    }
}
BENCHMARK(SuchenTastendruck)->Unit(benchmark::kMillisecond);

// Saving one changed entry: the library's merging safe write of the whole file.
void EintragSpeichern(benchmark::State& state) {
    TStoffbibliothekFenster fenster(nullptr, Heim().Pfad);
    fenster.EditFilter->setText(SilbenName(4711));
    fenster.TabelleStoffe->setCurrentCell(0, 0);
    int i = 0;
    for (auto _ : state) {
        fenster.Felder[TStoffFeld::Notiz]->setText(QString::number(++i));
        emit fenster.Felder[TStoffFeld::Notiz]->textEdited(QString::number(i));
        fenster.KnopfSpeichern->click();
    }
}
BENCHMARK(EintragSpeichern)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return FensterBenchmarksAusfuehren(argc, argv);
}
