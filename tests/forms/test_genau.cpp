// The exact input mode in the main window, driven by keys and clicks: no box while typing,
// faulty inputs marked, results "-" instead of figures from a fragment, lab notations kept as
// typed, the unit in the heading, and the choices kept in the settings.

#include "Einstellungen.h"
#include "ErgebnisTabelle.h"
#include "FallDatei.h"
#include "FensterTest.h"
#include "Hausschrift.h"
#include "Meldungen.h"
#include "Stoffliste.h"
#include "TessavoAktivkohleBeladungU1.h"
#include "TestSpur.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString Z(QString text) {
    return text.replace(u',', QLocale::system().decimalPoint());
}

bool KommaLocale() {
    return QLocale::system().decimalPoint() == u","_s;
}

QAction* Eintrag(QMenu* menue, const QString& text) {
    for (QAction* eintrag : menue->actions())
        if (eintrag->text() == text)
            return eintrag;
    return nullptr;
}

} // namespace

class TTestGenau : public QObject {
    Q_OBJECT

    std::unique_ptr<TTestHeim> m_Heim;
    TMeldungsProtokoll m_Boxen;
    std::unique_ptr<TForm1> m_Fenster;

    void Starten() {
        m_Fenster = std::make_unique<TForm1>(&m_Boxen);
        m_Fenster->show();
        QVERIFY(QTest::qWaitForWindowActive(m_Fenster.get()));
    }

    // Starts the window, switches the mode on through its menu entry and types a case into the
    // air table: flow 100, carbon mass 80, price 2,5, Benzol 50.
    void GenauStarten() {
        Starten();
        F().GenaueEingabe1->trigger();
        QVERIFY(F().GenaueEingabe1->isChecked());
        ::Einfuegen(F().EditVolumenstrom, u"100"_s);
        ::Einfuegen(F().EditAKInhalt, u"80"_s);
        ::Einfuegen(F().EditEinheitspreis, Z(u"2,5"_s));
        ZelleTippen(2, u"50"_s);
        Taste(Qt::Key_Return);
        QVERIFY(m_Boxen.Eintraege.isEmpty());
        QCOMPARE(F().EditStandzeit->text(), u"51"_s); // 80 kg / 1,6 kg/Tag as without the mode
    }

    TForm1& F() { return *m_Fenster; }
    QString Zelle(int spalte, int zeile) { return ::Zelle(F().StringGrid1, spalte, zeile); }
    QWidget* Fokus() { return QApplication::focusWidget(); }
    void Taste(Qt::Key taste, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(Fokus(), taste, mod);
    }
    void Tippen(const QString& text) {
        for (QChar zeichen : text)
            QTest::keyClicks(Fokus(), QString(zeichen));
    }
    void ZelleTippen(int zeile, const QString& text) {
        ::ZelleKlicken(F().StringGrid1, 1, zeile);
        Tippen(text);
    }
    bool Markiert(const QLineEdit* feld) { return feld->property("Eingabefehler").toBool(); }
    QString Status() {
        return F().LabelEingabefehler->isVisible() ? F().LabelEingabefehler->toolTip() : QString();
    }

private slots:
    void initTestCase() { HausschriftErsatzEinrichten(); }

    void init() {
        m_Heim = std::make_unique<TTestHeim>();
        QVERIFY(m_Heim->IstGueltig());
        m_Boxen.Eintraege.clear();
        AnzahlStoffe = 0;
    }

    void cleanup() {
        m_Fenster.reset();
        m_Heim.reset();
    }

    // "1.200" typed key by key into the flow field or the Benzol cell: on a comma locale every
    // text from "1." on is faulty, and the results show "-" instead of figures computed from
    // "1"; on a point locale "1." is 1 and the rest 1,2. No key is lost, no box is shown.
    void tastenweiseTausenderpunkt_data() {
        QTest::addColumn<bool>("zelle");
        QTest::newRow("flow field") << false;
        QTest::newRow("Benzol cell") << true;
    }
    void tastenweiseTausenderpunkt() {
        QFETCH(bool, zelle);
        GenauStarten();
        if (zelle) {
            ::ZelleKlicken(F().StringGrid1, 1, 2);
        } else {
            F().EditVolumenstrom->setFocus();
            QTest::keyClick(F().EditVolumenstrom, Qt::Key_A, Qt::ControlModifier);
        }
        const QStringList tasten = {u"1"_s, u"."_s, u"2"_s, u"0"_s, u"0"_s};
        QString bisher;
        for (const QString& taste : tasten) {
            bisher += taste;
            const TFallSpur spur(u"after \"%1\""_s.arg(bisher));
            Tippen(taste);
            const QString text = zelle ? Zelle(1, 2) : F().EditVolumenstrom->text();
            QCOMPARE(text, bisher);
            const bool fehlerhaft = KommaLocale() && bisher != u"1"_s;
            QCOMPARE(F().EditStandzeit->text() == u"-"_s, fehlerhaft);
            QCOMPARE(F().EditKosten->text() == u"-"_s, fehlerhaft);
            QCOMPARE(Zelle(2, 2).isEmpty(), fehlerhaft);
            QCOMPARE(!Status().isEmpty(), fehlerhaft);
            if (zelle) {
                QCOMPARE(!F().Zellfehler(2).isEmpty(), fehlerhaft);
                const auto* editor = qobject_cast<QLineEdit*>(
                    F().StringGrid1->indexWidget(F().StringGrid1->currentIndex()));
                QVERIFY(editor);
                QCOMPARE(Markiert(editor), fehlerhaft);
            } else {
                QCOMPARE(Markiert(F().EditVolumenstrom), fehlerhaft);
            }
        }
        if (zelle)
            Taste(Qt::Key_Return);
        QCOMPARE(zelle ? Zelle(1, 2) : F().EditVolumenstrom->text(), u"1.200"_s);
        QVERIFY(m_Boxen.Eintraege.isEmpty());
        if (KommaLocale()) {
            QVERIFY(Status().contains(zelle ? u"Konzentration von Benzol"_s : u"Volumenstrom"_s));
        }
    }

    // An emptied field is faulty: marked with its reason, results "-", and it stays empty
    // instead of becoming 100. Typing a number takes the mark away and brings the results back.
    void leeresFeld_data() {
        QTest::addColumn<int>("feld");
        QTest::addColumn<QString>("wort");
        QTest::newRow("flow") << 0 << u"Volumenstrom"_s;
        QTest::newRow("carbon mass") << 1 << u"Aktivkohleinhalt"_s;
        QTest::newRow("price") << 2 << u"Aktivkohlepreis"_s;
    }
    void leeresFeld() {
        QFETCH(int, feld);
        QFETCH(QString, wort);
        GenauStarten();
        QLineEdit* felder[] = {F().EditVolumenstrom, F().EditAKInhalt, F().EditEinheitspreis};
        QLineEdit* e = felder[feld];
        const QString vorher = e->text();
        e->setFocus();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Delete);
        QCOMPARE(e->text(), QString());
        QVERIFY(Markiert(e));
        QVERIFY(e->toolTip().contains(wort));
        QVERIFY(Status().contains(wort));
        QCOMPARE(F().EditStandzeit->text(), u"-"_s);
        QCOMPARE(F().EditKosten->text(), u"-"_s);
        QCOMPARE(Zelle(1, 14), u"-"_s); // the sum of concentrations
        for (QLineEdit* anderes : felder)
            if (anderes != e)
                QVERIFY(!Markiert(anderes));

        Tippen(vorher);
        QVERIFY(!Markiert(e));
        QCOMPARE(e->toolTip(), QString());
        QCOMPARE(Status(), QString());
        QCOMPARE(F().EditStandzeit->text(), u"51"_s);
        QVERIFY(m_Boxen.Eintraege.isEmpty());
    }

    // Lab notations under each choice of what "< x" counts as: the cell keeps the text, no box,
    // and the pass counts the value the choice gives.
    void laborwerte_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("wahl");
        QTest::addColumn<double>("wert"); // Benzol as the pass counts it, in mg/m³
        QTest::newRow("< x as 0") << Z(u"< 0,5"_s) << u"0"_s << 0.0;
        QTest::newRow("< x as half") << Z(u"< 0,5"_s) << u"x/2 (halbe Grenze)"_s << 0.25;
        QTest::newRow("<x as the limit") << Z(u"<0,5"_s) << u"x (Grenze)"_s << 0.5;
        QTest::newRow("<BG under the limit choice") << u"<BG"_s << u"x (Grenze)"_s << 0.0;
        QTest::newRow("n.n.") << u"N.N."_s << u"x/2 (halbe Grenze)"_s << 0.0;
        QTest::newRow("n.b.") << u"n.b."_s << u"0"_s << 0.0;
        QTest::newRow("a trace counts") << Z(u"0,05"_s) << u"0"_s << 0.05;
    }
    void laborwerte() {
        QFETCH(QString, text);
        QFETCH(QString, wahl);
        QFETCH(double, wert);
        GenauStarten();
        QAction* eintrag = Eintrag(F().Laborwerte1, wahl);
        QVERIFY(eintrag);
        eintrag->trigger();
        ZelleTippen(2, text);
        Taste(Qt::Key_Return);
        QCOMPARE(Zelle(1, 2), text);
        QVERIFY(m_Boxen.Eintraege.isEmpty());
        QCOMPARE(Status(), QString());
        QCOMPARE(F().LetzterDurchlauf().Stoffe.at(0).Konzentration, wert);
        QCOMPARE(Zelle(2, 2).isEmpty(), wert == 0.0);
    }

    // The unit of each medium shows in the heading and converts; switching the mode off gives
    // the list's heading back.
    void einheitImKopf() {
        GenauStarten();
        QAction* mikrogramm = Eintrag(F().EinheitLuft1, u"µg/m³"_s);
        QVERIFY(mikrogramm);
        mikrogramm->trigger();
        QCOMPARE(Zelle(1, 1), u"[µg/m³]"_s);
        ZelleTippen(2, u"50000"_s);
        Taste(Qt::Key_Return);
        QCOMPARE(F().EditStandzeit->text(), u"51"_s);
        QCOMPARE(Zelle(1, 14), u"50000"_s);

        F().RadioButtonWasser->click();
        QCOMPARE(Zelle(1, 1), u"[µg/l]"_s);
        Eintrag(F().EinheitWasser1, u"mg/l"_s)->trigger();
        QCOMPARE(Zelle(1, 1), u"[mg/l]"_s);

        F().GenaueEingabe1->trigger();
        QVERIFY(!F().GenaueEingabe1->isChecked());
        QVERIFY(!F().EinheitWasser1->isEnabled());
        QCOMPARE(Zelle(1, 1), u"[µg/l]"_s);
        QVERIFY(m_Boxen.Eintraege.isEmpty());
    }

    // The choices outlive the window through the settings; a window that never had the mode on
    // writes none of them.
    void auswahlBleibt() {
        Starten();
        F().close();
        QFile datei(EinstellungsDatei());
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QVERIFY(!datei.readAll().contains("GenaueEingabe"));
        datei.close();
        m_Fenster.reset();
        AnzahlStoffe = 0;

        Starten();
        F().GenaueEingabe1->trigger();
        Eintrag(F().Laborwerte1, u"x (Grenze)"_s)->trigger();
        Eintrag(F().EinheitLuft1, u"ppm"_s)->trigger();
        F().close();
        m_Fenster.reset();
        AnzahlStoffe = 0;

        Starten();
        QVERIFY(F().GenaueEingabe1->isChecked());
        QVERIFY(Eintrag(F().Laborwerte1, u"x (Grenze)"_s)->isChecked());
        QVERIFY(Eintrag(F().EinheitLuft1, u"ppm"_s)->isChecked());
        QCOMPARE(Zelle(1, 1), u"[ppm]"_s);
        QCOMPARE(F().Eingabemodus().Laborwert, TLaborwert::Grenze);
    }

    // A block of names and values fills the rows by name in both modes; unknown names are named
    // once in one message, and the values go through the pass's checks: boxes without the mode,
    // marks in it.
    void benanntEinfuegen_data() {
        QTest::addColumn<bool>("genau");
        QTest::addColumn<QString>("block");
        QTest::addColumn<QStringList>("zellen"); // Benzol, Toluol, Xylol, MTBE afterwards
        QTest::addColumn<QStringList>("boxen");
        QTest::addColumn<bool>("ergebnis"); // a service life is shown
        QTest::newRow("reordered names")
            << false << u"MTBE\t7\r\n benzol \t5\r\n"_s
            << QStringList{u"5"_s, u"0"_s, u"0"_s, u"7"_s} << QStringList{} << true;
        QTest::newRow("unknown names named once")
            << false << u"Benzol\t5\nPhenol\t1\nStoff\tWert\nPhenol\t2\n"_s
            << QStringList{u"5"_s, u"0"_s, u"0"_s, u"0"_s}
            << QStringList{u"Meldung: Nicht in der Liste „Luft“: Phenol, Stoff"_s} << true;
        QTest::newRow("faulty and decimal values without the mode")
            << false << Z(u"Toluol\tabc\nBenzol\t2,6\n"_s)
            << QStringList{u"3"_s, u"0"_s, u"0"_s, u"0"_s}
            << QStringList{u"Info: Fehler in Konzentration von Toluol"_s} << true;
        QTest::newRow("faulty and lab values in the mode")
            << true << u"Toluol\tabc\nBenzol\t< 2\n"_s
            << QStringList{u"< 2"_s, u"abc"_s, u"0"_s, u"0"_s} << QStringList{} << false;
        QTest::newRow("reordered traces in the mode")
            << true << Z(u"xylol\t0,5\nBenzol\t2,4\nmtbe\tn.n.\n"_s)
            << QStringList{Z(u"2,4"_s), u"0"_s, Z(u"0,5"_s), u"n.n."_s} << QStringList{} << true;
    }
    void benanntEinfuegen() {
        QFETCH(bool, genau);
        QFETCH(QString, block);
        QFETCH(QStringList, zellen);
        QFETCH(QStringList, boxen);
        QFETCH(bool, ergebnis);
        Starten();
        if (genau)
            F().GenaueEingabe1->trigger();
        ::ZelleKlicken(F().StringGrid1, 1, 6);
        QApplication::clipboard()->setText(block);
        Taste(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_Boxen.Eintraege, boxen);
        const QStringList gesehen = {Zelle(1, 2), Zelle(1, 3), Zelle(1, 4), Zelle(1, 13)};
        QCOMPARE(gesehen, zellen);
        QCOMPARE(F().EditStandzeit->text() != u"-"_s, ergebnis);
        if (genau && !ergebnis) {
            QVERIFY(F().Zellfehler(3).contains(u"Toluol"_s));
            QVERIFY(Status().contains(u"Toluol"_s));
        }
    }

    // A case saved in the mode opens in the mode, with its unit and the texts as typed; a case
    // saved without it switches the mode off.
    void fallDateiImModus() {
        GenauStarten();
        Eintrag(F().EinheitLuft1, u"µg/m³"_s)->trigger();
        ZelleTippen(3, Z(u"< 7,5"_s));
        Taste(Qt::Key_Return);
        const QString datei = m_Heim->Pfad() + u"/genau.aktivkohle"_s;
        QVERIFY(F().FallSpeichern(datei));
        m_Fenster.reset();
        AnzahlStoffe = 0;

        Starten();
        QVERIFY(!F().GenaueEingabe1->isChecked());
        QVERIFY(F().FallOeffnen(datei));
        QVERIFY(F().GenaueEingabe1->isChecked());
        QCOMPARE(Zelle(1, 1), u"[µg/m³]"_s);
        QCOMPARE(Zelle(1, 2), u"50"_s);
        QCOMPARE(Zelle(1, 3), Z(u"< 7,5"_s));
        QVERIFY(!F().FallGeaendert());

        TFall gewoehnlich;
        gewoehnlich.Konzentrationen = {{"Benzol", 50}};
        const QString alt = m_Heim->Pfad() + u"/alt.aktivkohle"_s;
        QVERIFY(!FallSchreiben(alt, gewoehnlich));
        QVERIFY(F().FallOeffnen(alt));
        QVERIFY(!F().GenaueEingabe1->isChecked());
        QCOMPARE(Zelle(1, 1), u"[mg/m³]"_s);
        QCOMPARE(F().EditStandzeit->text(), u"51"_s);
        QVERIFY(m_Boxen.Eintraege.isEmpty());
    }
};

QTEST_MAIN(TTestGenau)
#include "test_genau.moc"
