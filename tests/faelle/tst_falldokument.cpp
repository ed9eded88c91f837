// The case document: each change is announced once (and a change to the same value not at
// all), a pass is kept in the document it was given to and in no other, the kept pass is a copy
// of the window as the pass left it, and the case read from it is the window's case.

#include "FakeFenster.h"
#include "FallDokument.h"
#include "Konkurrenz.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

enum class TAenderung { FilterKohle, Projekt, EigeneListe, Definition, Datei };

// Changes one part of the document to a value it does not hold yet.
void Aendern(TFallDokument& dokument, TAenderung aenderung) {
    switch (aenderung) {
    case TAenderung::FilterKohle:
        dokument.SetzeFilterKohle(TDurchbruchEingabe{});
        break;
    case TAenderung::Projekt:
        dokument.SetzeProjekt(TProjektdaten{u"Brunnen 1"_s, {}, {}, {}, {}, {}, {}, {}});
        break;
    case TAenderung::EigeneListe:
        dokument.SetzeEigeneListe(TListe::PAK);
        break;
    case TAenderung::Definition:
        dokument.SetzeEigeneDefinition(TEigeneListe{}, TListenHerkunft::Fall);
        break;
    case TAenderung::Datei:
        dokument.DateiSetzen(u"/tmp/fall.aktivkohle"_s, TFall{});
        break;
    }
}

// A pass over a window of plain strings with Benzol and Toluol in air, kept in `dokument`.
void Rechnen(TFallDokument& dokument, TFakeFenster& fenster, const std::string& benzol) {
    fenster.Konzentration("Benzol", benzol);
    fenster.Konzentration("Toluol", "120");
    fenster.Durchlauf();
    dokument.DurchlaufSpeichern(TDurchlaufStand(fenster, TListe::Luft, {}, fenster.Werte));
}

} // namespace

Q_DECLARE_METATYPE(TAenderung)

class TTestFallDokument : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitStofflisten(); }

    void aenderungAngekuendigt_data() {
        QTest::addColumn<TAenderung>("aenderung");
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("filter and carbon")
            << TAenderung::FilterKohle << QByteArray(SIGNAL(FilterKohleGeaendert()));
        QTest::newRow("project data")
            << TAenderung::Projekt << QByteArray(SIGNAL(ProjektGeaendert()));
        QTest::newRow("own list shown")
            << TAenderung::EigeneListe << QByteArray(SIGNAL(ListeGeaendert()));
        QTest::newRow("own list's definition")
            << TAenderung::Definition << QByteArray(SIGNAL(ListeGeaendert()));
        QTest::newRow("file") << TAenderung::Datei << QByteArray(SIGNAL(DateiGeaendert()));
    }

    // Every change is announced by its own signal, once; the same value again is no change.
    void aenderungAngekuendigt() {
        QFETCH(TAenderung, aenderung);
        QFETCH(QByteArray, signal);
        TFallDokument dokument;
        QSignalSpy gemeldet(&dokument, signal.constData());
        QSignalSpy berechnet(&dokument, &TFallDokument::Berechnet);
        Aendern(dokument, aenderung);
        QCOMPARE(gemeldet.size(), 1);
        Aendern(dokument, aenderung);
        QCOMPARE(gemeldet.size(), 1);
        QCOMPARE(berechnet.size(), 0);
    }

    // A pass belongs to the document it was kept in: another document neither hears of it nor
    // shows it, and what the window does afterwards does not reach the kept copy.
    void durchlaufImDokument() {
        TFallDokument a;
        TFallDokument b;
        QSignalSpy berechnetA(&a, &TFallDokument::Berechnet);
        QSignalSpy berechnetB(&b, &TFallDokument::Berechnet);
        TFakeFenster fensterA(TListe::Luft);
        TFakeFenster fensterB(TListe::Luft);

        Rechnen(a, fensterA, "50");
        QCOMPARE(berechnetA.size(), 1);
        QCOMPARE(berechnetB.size(), 0);
        QVERIFY(b.DurchlaufWerte().Stoffe.empty());
        const std::string standzeitA = fensterA.FeldText(TFeld::Standzeit);
        QCOMPARE(a.Durchlauf().FeldText(TFeld::Standzeit), standzeitA);

        Rechnen(b, fensterB, "500");
        QCOMPARE(berechnetA.size(), 1);
        QCOMPARE(berechnetB.size(), 1);
        QVERIFY(b.Durchlauf().FeldText(TFeld::Standzeit) != standzeitA);
        QCOMPARE(a.Durchlauf().FeldText(TFeld::Standzeit), standzeitA);
        QCOMPARE(a.DurchlaufWerte().Stoffe.front().Konzentration, 50.0);
        QCOMPARE(b.DurchlaufWerte().Stoffe.front().Konzentration, 500.0);

        // The window typed on after the pass: the document keeps the pass's texts.
        fensterA.Konzentration("Benzol", "7");
        fensterA.SetzeFeldText(TFeld::Volumenstrom, "x");
        QCOMPARE(
            a.Durchlauf().Zelle(Tabellenform::SpalteKonzentration, Tabellenform::Stoffzeile(0)),
            "50");
        QCOMPARE(a.Durchlauf().FeldText(TFeld::Volumenstrom), "100");

        // The breakthrough order and the case of the kept pass are those of the window's pass.
        const auto reihenfolge = KonkurrenzDesDurchlaufs(a.Durchlauf(), a.DurchlaufWerte());
        QVERIFY(reihenfolge);
        QCOMPARE(reihenfolge->Stoffe.front().Name, std::string("Benzol"));
        const auto fall = a.FallDesDurchlaufs();
        QVERIFY(std::holds_alternative<TFall>(fall));
        QCOMPARE(KonzentrationenDerListe(std::get<TFall>(fall)).front(), 50.0);
    }

    // The case read from the document carries its project data and filter; it counts as changed
    // only against a file's case, and a window without a case counts as changed.
    void geaendert() {
        TFallDokument dokument;
        TFakeFenster fenster(TListe::Luft);
        Rechnen(dokument, fenster, "50");
        const TProjektdaten projekt{u"Brunnen 1"_s, {}, {}, {}, {}, {}, {}, {}};
        dokument.SetzeProjekt(projekt);
        dokument.SetzeFilterKohle(TDurchbruchEingabe{});
        const TFall fall = std::get<TFall>(dokument.FallDesDurchlaufs());
        QVERIFY(fall.Projekt == projekt);
        QVERIFY(fall.Durchbruch.has_value());

        QVERIFY(!dokument.Geaendert(fall));
        dokument.DateiSetzen(u"/tmp/fall.aktivkohle"_s, fall);
        QVERIFY(!dokument.Geaendert(fall));
        TFall anders = fall;
        anders.AKInhalt = 81;
        QVERIFY(dokument.Geaendert(anders));
        QVERIFY(dokument.Geaendert(u"Der Volumenstrom ist keine Zahl."_s));

        dokument.Neu();
        QVERIFY(dokument.Datei().isEmpty());
        QVERIFY(!dokument.Projekt());
        QVERIFY(dokument.FilterKohle().has_value()); // the filter and carbon stay
    }
};

QTEST_GUILESS_MAIN(TTestFallDokument)
#include "tst_falldokument.moc"
