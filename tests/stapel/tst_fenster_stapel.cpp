// The batch program's report text against the real main window's clipboard text, case by
// case, on random cases of all three lists: the same inputs set in the window (medium and list
// clicked, fields and cells filled, "Kopieren" clicked) and written as one CSV table for the
// batch. The window "Durchbruchsreihenfolge" stays open beside it, and its figures are those of
// the batch's breakthrough columns. Runs under the locale given by the test's environment, so
// both dialects are covered.

#include "Csv.h"
#include "DurchbruchFenster.h"
#include "ErgebnisTabelle.h"
#include "Meldungen.h"
#include "Programm.h"
#include "Stoffliste.h"
#include "TessavoAktivkohleBeladungU1.h"
#include "Zahlen.h"
#include "Zufallszahlen.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <random>
#include <sstream>

using namespace Qt::StringLiterals;

namespace {

struct TStille : TMeldungen {
    void Informationsdialog(QWidget*, const QString&) override {}
    void Meldung(QWidget*, const QString&) override {}
    void Fehlerbox(QWidget*, const QString&) override {}
};

struct TZufallsFall {
    TListe Liste;
    std::string Volumenstrom;
    std::string AKInhalt;
    std::string Preis;
    std::vector<std::string> Zellen;
};

// The cases as one batch table: a column for every substance of the given lists (its heading
// followed by `einheit`, e.g. " [mg/l]"), each case's cells under its own substances.
std::string StapelTabelle(const std::vector<TZufallsFall>& faelle, const TCsvDialekt& dialekt,
                          std::initializer_list<TListe> listen, const std::string& einheit = "") {
    std::ostringstream tabelle;
    TAusgabePuffer puffer(tabelle);
    {
        TCsvSchreiber schreiber(puffer, dialekt);
        std::vector<std::string> stoffe;
        for (const TListe liste : listen)
            for (const auto& stoff : ListenBeschreibung(liste).Katalog)
                if (std::find(stoffe.begin(), stoffe.end(), stoff.Name) == stoffe.end())
                    stoffe.push_back(stoff.Name);
        for (const char* kopf : {"Medium", "Liste", "Volumenstrom", "AK-Inhalt", "Preis"})
            schreiber.Feld(kopf);
        for (const auto& stoff : stoffe)
            schreiber.Feld(stoff + einheit);
        schreiber.Zeilenende();
        for (const TZufallsFall& fall : faelle) {
            schreiber.Feld(fall.Liste == TListe::Luft ? "Luft" : "Wasser");
            schreiber.Feld(fall.Liste == TListe::Luft ? "" : ListenBeschreibung(fall.Liste).Name);
            schreiber.Feld(fall.Volumenstrom);
            schreiber.Feld(fall.AKInhalt);
            schreiber.Feld(fall.Preis);
            const auto& katalog = ListenBeschreibung(fall.Liste).Katalog;
            for (const auto& stoff : stoffe) {
                std::string zelle;
                for (std::size_t s = 0; s < fall.Zellen.size() && s < katalog.size(); ++s)
                    if (katalog[s].Name == stoff)
                        zelle = fall.Zellen[s];
                schreiber.Feld(zelle);
            }
            schreiber.Zeilenende();
        }
    }
    puffer.Leeren();
    return tabelle.str();
}

// Compares two texts line by line, so that a difference names its place; returns the number of
// lines.
int ZeilenVergleichen(const std::string& erwartet, const std::string& tatsaechlich) {
    std::istringstream a(erwartet);
    std::istringstream b(tatsaechlich);
    std::string zeileA;
    std::string zeileB;
    int nummer = 0;
    while (std::getline(a, zeileA)) {
        ++nummer;
        if (!std::getline(b, zeileB)) {
            QTest::qFail(qPrintable(u"Stapel endet vor Zeile %1"_s.arg(nummer)), __FILE__,
                         __LINE__);
            return nummer;
        }
        if (zeileA != zeileB) {
            QTest::qFail(qPrintable(u"Zeile %1: Stapel „%2“, Fenster „%3“"_s.arg(nummer).arg(
                             QString::fromStdString(zeileB), QString::fromStdString(zeileA))),
                         __FILE__, __LINE__);
            return nummer;
        }
    }
    if (std::getline(b, zeileB))
        QTest::qFail("Stapel hat mehr Zeilen als das Fenster", __FILE__, __LINE__);
    return nummer;
}

// Types a case into the window as a user would and copies the result: each case starts from a
// freshly set-up table, as each line of the batch does (the list chosen anew), since the window
// keeps the sum of the concentrations of the last pass that got so far. Returns the clipboard.
std::string ImFensterKopiert(TForm1& fenster, const TZufallsFall& fall) {
    if (fall.Liste == TListe::Luft) {
        fenster.RadioButtonWasser->click();
        fenster.RadioButtonLuft->click();
    } else {
        fenster.RadioButtonLuft->click();
        fenster.RadioButtonWasser->click();
        (fall.Liste == TListe::CKWBTX ? fenster.RadioButtonCKWBTX : fenster.RadioButtonPAK)
            ->click();
    }
    fenster.EditEinheitspreis->setText(QString::fromStdString(fall.Preis));
    fenster.EditVolumenstrom->setText(QString::fromStdString(fall.Volumenstrom));
    fenster.EditAKInhalt->setText(QString::fromStdString(fall.AKInhalt));
    for (std::size_t s = 0; s < fall.Zellen.size(); ++s)
        fenster.StringGrid1
            ->item(Tabellenform::Stoffzeile(static_cast<int>(s)), Tabellenform::SpalteKonzentration)
            ->setText(QString::fromStdString(fall.Zellen[s]));
    fenster.BitBtnKopieren->click();
    return QApplication::clipboard()->text().toStdString();
}

} // namespace

class TTestFensterUndStapel : public QObject {
    Q_OBJECT

private slots:
    void gleicherBerichtWieDasFenster() {
        QTemporaryDir konfiguration;
        qputenv("HOME", konfiguration.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (konfiguration.path() + u"/.config"_s).toLocal8Bit());
        const std::string trenner = QLocale::system().decimalPoint().toStdString();
        const TCsvDialekt dialekt =
            trenner == "," ? TCsvDialekt::Deutsch() : TCsvDialekt::International();

        std::mt19937 zufall(1416);
        std::vector<TZufallsFall> faelle;
        for (int i = 0; i < 60; ++i) {
            TZufallsFall fall{static_cast<TListe>(zufall() % 3),
                              ZufallsZahltext(zufall, trenner, 0, 3000),
                              zufall() % 10 ? std::to_string(1 + zufall() % 20000)
                                            : "80" + trenner + "5",
                              ZufallsZahltext(zufall, trenner, 0, 9),
                              {}};
            // Cells the window reads as numbers, as zero and as text it refuses.
            for (int s = 0; s < ListenLaenge(fall.Liste); ++s) {
                const int art = static_cast<int>(zufall() % 10);
                fall.Zellen.push_back(art < 2   ? "0"
                                      : art < 3 ? "abc"
                                                : ZufallsZahltext(zufall, trenner, 0, 5000));
            }
            faelle.push_back(fall);
        }

        TStille stille;
        TForm1 fenster(&stille);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        // The breakthrough window as a user opens it, from the menu.
        for (QAction* menue : fenster.MainMenu1->actions())
            if (menue->menu())
                for (QAction* eintrag : menue->menu()->actions())
                    if (eintrag->text() == u"Durchbruchsreihenfolge"_s)
                        eintrag->trigger();
        const auto* durchbruch = fenster.findChild<TFormDurchbruch*>();
        QVERIFY(durchbruch && durchbruch->isVisible());
        std::string imFenster;
        std::vector<std::vector<std::string>> durchbruchImFenster;
        for (const TZufallsFall& fall : faelle) {
            std::string text = ImFensterKopiert(fenster, fall);
            // Beside a faulty carbon mass the pass stops early, and the window still shows the
            // concentration sum of the passes its field changes ran before; the batch has no
            // earlier pass and shows nothing there.
            if (!TextZuInteger(fall.AKInhalt)) {
                const auto summen = text.find("Summen\t0\t");
                QVERIFY(summen != std::string::npos);
                text.erase(summen + 7, 1);
            }
            imFenster += text;

            // First substance, its time, and the highest overshoot of any substance.
            const QTableWidget* reihenfolge = durchbruch->Tabelle;
            if (reihenfolge->rowCount() == 0) {
                durchbruchImFenster.push_back({"-", "-", "-"});
            } else {
                QString hoechste = reihenfolge->item(0, 6)->text();
                for (int zeile = 1; zeile < reihenfolge->rowCount(); ++zeile) {
                    const QString text = reihenfolge->item(zeile, 6)->text();
                    if (*TextZuDouble(text.toStdString(), trenner) >
                        *TextZuDouble(hoechste.toStdString(), trenner))
                        hoechste = text;
                }
                durchbruchImFenster.push_back({reihenfolge->item(0, 5)->text().toStdString(),
                                               reihenfolge->item(0, 0)->text().toStdString(),
                                               hoechste.toStdString()});
            }
        }

        const std::string tabelle =
            StapelTabelle(faelle, dialekt, {TListe::Luft, TListe::CKWBTX, TListe::PAK});
        std::istringstream ein(tabelle);
        std::ostringstream aus;
        std::ostringstream fehler;
        StapelProgramm({"--format", "bericht"}, ein, aus, fehler);
        const std::string imStapel = aus.str();

        const int nummer = ZeilenVergleichen(imFenster, imStapel);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(nummer > 60 * 20);

        std::istringstream nochmal(tabelle);
        std::ostringstream spalten;
        StapelProgramm({"--konkurrenz"}, nochmal, spalten, fehler);
        std::istringstream csv(spalten.str());
        TCsvLeser leser(csv);
        std::vector<std::string> felder;
        QVERIFY(leser.Lesen(felder));
        QCOMPARE(QString::fromStdString(felder[9]), u"Erster Durchbruch Konkurrenz [Tage]"_s);
        int gezeigt = 0;
        for (std::size_t i = 0; i < faelle.size(); ++i) {
            QVERIFY(leser.Lesen(felder));
            const std::vector<std::string> imStapel(felder.begin() + 9, felder.begin() + 12);
            QCOMPARE(imStapel, durchbruchImFenster[i]);
            gezeigt += imStapel[0] != "-";
        }
        // Most cases have a breakthrough order; faulty carbon masses and no flow have none.
        QVERIFY(gezeigt > 40);
        QVERIFY(gezeigt < 60);
    }

    // The exact input mode in both: water cases in mg/l with decimals, traces and lab
    // notations, each choice of what "< x" counts as; the window set through its menu, the
    // batch through --genau, --laborwert and units in the column headings.
    void gleicherBerichtImGenauenModus_data() {
        QTest::addColumn<QString>("wahl"); // the window's menu entry
        QTest::addColumn<QString>("option");
        QTest::newRow("< x as 0") << u"0"_s << u"0"_s;
        QTest::newRow("< x as half") << u"x/2 (halbe Grenze)"_s << u"halb"_s;
        QTest::newRow("< x as the limit") << u"x (Grenze)"_s << u"grenze"_s;
    }
    void gleicherBerichtImGenauenModus() {
        QFETCH(QString, wahl);
        QFETCH(QString, option);
        QTemporaryDir konfiguration;
        qputenv("HOME", konfiguration.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (konfiguration.path() + u"/.config"_s).toLocal8Bit());
        const std::string trenner = QLocale::system().decimalPoint().toStdString();
        const TCsvDialekt dialekt =
            trenner == "," ? TCsvDialekt::Deutsch() : TCsvDialekt::International();

        std::mt19937 zufall(2405);
        const std::vector<std::string> laborangaben = {"<BG", "n.n.", "N.B.", "< ", "<"};
        std::vector<TZufallsFall> faelle;
        for (int i = 0; i < 40; ++i) {
            TZufallsFall fall{zufall() % 2 ? TListe::CKWBTX : TListe::PAK,
                              ZufallsZahltext(zufall, trenner, 0.5, 300),
                              std::to_string(1 + zufall() % 5000),
                              ZufallsZahltext(zufall, trenner, 0.5, 9),
                              {}};
            for (int s = 0; s < ListenLaenge(fall.Liste); ++s) {
                const int art = static_cast<int>(zufall() % 12);
                std::string zelle;
                if (art < 2)
                    zelle = "0";
                else if (art < 3)
                    zelle = "abc";
                else if (art < 6)
                    zelle = laborangaben[zufall() % laborangaben.size()];
                else
                    zelle = ZufallsZahltext(zufall, trenner, 0, 0.05);
                // "< " and "<" take a limit.
                if (zelle.starts_with('<') && zelle != "<BG")
                    zelle += ZufallsZahltext(zufall, trenner, 0, 0.01);
                fall.Zellen.push_back(zelle);
            }
            faelle.push_back(fall);
        }

        TStille stille;
        TForm1 fenster(&stille);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        fenster.GenaueEingabe1->trigger();
        for (QAction* eintrag : fenster.Laborwerte1->actions())
            if (eintrag->text() == wahl)
                eintrag->trigger();
        for (QAction* eintrag : fenster.EinheitWasser1->actions())
            if (eintrag->text() == u"mg/l"_s)
                eintrag->trigger();
        std::string imFenster;
        for (const TZufallsFall& fall : faelle) {
            imFenster += ImFensterKopiert(fenster, fall);
        }

        const std::string tabelle =
            StapelTabelle(faelle, dialekt, {TListe::CKWBTX, TListe::PAK}, " [mg/l]");
        std::istringstream ein(tabelle);
        std::ostringstream aus;
        std::ostringstream fehler;
        StapelProgramm({"--format", "bericht", "--genau", "--laborwert", option.toStdString()}, ein,
                       aus, fehler);

        const int nummer = ZeilenVergleichen(imFenster, aus.str());
        if (QTest::currentTestFailed())
            return;
        QVERIFY(nummer > 40 * 15);
    }
};

QTEST_MAIN(TTestFensterUndStapel)
#include "tst_fenster_stapel.moc"
