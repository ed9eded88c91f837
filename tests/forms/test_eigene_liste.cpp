// Own lists from the user's substance library in the main window. A list that names the
// entries of a built-in list one by one must compute, show, copy and print exactly as the
// built-in list does; a long one scrolls and sets its own entries apart; choosing a built-in
// list afterwards is the built-in list again.

#include "../stapel/Zufallszahlen.h"
#include "Bericht.h"
#include "Bibliothek.h"
#include "BibliotheksDatei.h"
#include "DurchbruchFenster.h"
#include "EingebauteStoffe.h"
#include "FensterTest.h"
#include "ListenTabelle.h"
#include "StoffbibliothekFenster.h"
#include "TessavoAktivkohleBeladungU1.h"
#include "ZellenAussehen.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <memory>
#include <random>

using namespace Qt::StringLiterals;

namespace {

const QString LangeListe = u"Gaswerk lang"_s;
const QString LueckenListe = u"Mit Lücke"_s;
const QString OhneMasse = u"Stoff ohne Molmasse"_s;

QString KopieName(const QString& eingebaut) {
    return u"Kopie von "_s + eingebaut;
}

// Own entries for the long list: every third without a source.
TStoff EigenerStoff(int i) {
    TStoff stoff;
    stoff.Name = u"Eigenstoff %1"_s.arg(i);
    stoff.Medium = TStoffMedium::Wasser;
    stoff.K = 0.4 + 0.1 * i;
    stoff.N = 0.25 + 0.01 * i;
    stoff.Molmasse = 100.0 + i;
    if (i % 3 != 0)
        stoff.Quelle = u"Messung %1"_s.arg(i);
    return stoff;
}

// The library the tests find in the user's data folder: a copy of each built-in list, with its
// headings, and a water list of BTX, PAK and own entries longer than the window's room, whose
// first own entry has its K times `faktorErsterK`.
void BibliothekAnlegen(double faktorErsterK = 1.0) {
    TStoffbibliothek bibliothek;
    for (const TStoffListe& eingebaut : EingebauteListen()) {
        TStoffListe kopie = eingebaut;
        kopie.Name = KopieName(eingebaut.Name);
        const TListenBeschreibung& zeile =
            ListenBeschreibung(*ListeZumNamen(eingebaut.Name.toStdString()));
        kopie.Weitere.insert(QLatin1String(KopfzeilenSchluessel),
                             QJsonArray{QString::fromStdString(zeile.TitelZeile1),
                                        QString::fromStdString(zeile.TitelZeile2)});
        QVERIFY2(bibliothek.ListeSetzen(kopie).isEmpty(), qPrintable(kopie.Name));
    }
    TStoffListe lang{
        LangeListe,
        TStoffMedium::Wasser,
        {u"Benzol"_s, u"Toluol"_s, u"Xylol"_s, u"Naphthalin"_s, u"Acenaphthen"_s, u"Phenanthren"_s},
        {}};
    for (int i = 1; i <= 14; ++i) {
        TStoff stoff = EigenerStoff(i);
        if (i == 1)
            stoff.K *= faktorErsterK;
        QVERIFY(bibliothek.StoffSetzen(stoff).isEmpty());
        lang.Stoffe.append(EigenerStoff(i).Name);
    }
    QVERIFY(bibliothek.ListeSetzen(lang).isEmpty());
    // An own entry without formula or molar mass, beside two that have one.
    TStoff ohneMasse = EigenerStoff(20);
    ohneMasse.Name = OhneMasse;
    ohneMasse.Molmasse.reset();
    QVERIFY(bibliothek.StoffSetzen(ohneMasse).isEmpty());
    QVERIFY(bibliothek
                .ListeSetzen(
                    {LueckenListe, TStoffMedium::Wasser, {u"Benzol"_s, OhneMasse, u"Toluol"_s}, {}})
                .isEmpty());
    TBibliotheksDatei datei(TBibliotheksDatei::StandardPfad());
    QVERIFY(QDir().mkpath(QFileInfo(datei.Pfad()).path()));
    QVERIFY(!datei.Speichern(bibliothek).Fehler);
}

// Chooses the library list `name` through the "Stoffliste" menu as a user does.
void MenueWaehlen(TForm1& fenster, const QString& name) {
    emit fenster.Stoffliste1->aboutToShow();
    for (QAction* eintrag : fenster.Stoffliste1->actions()) {
        if (eintrag->text().startsWith(name + u" ("_s)) {
            eintrag->trigger();
            return;
        }
    }
    QFAIL(qPrintable(u"Kein Menüeintrag für "_s + name));
}

// The button that chooses a built-in list: a medium button for air, a list button for water.
QRadioButton* Knopf(TForm1& fenster, const QString& liste) {
    if (liste == u"Luft"_s)
        return fenster.RadioButtonLuft;
    for (QRadioButton* knopf : fenster.GroupBox2->findChildren<QRadioButton*>())
        if (knopf->text().remove(u'&') == liste)
            return knopf;
    return nullptr;
}

struct TEingaben {
    QString Volumenstrom, AKInhalt, Preis;
    QStringList Konzentrationen;
};

TEingaben Zufallseingaben(std::mt19937& zufall, const std::string& trenner, int stoffe) {
    TEingaben eingaben;
    eingaben.Volumenstrom = QString::fromStdString(ZufallsZahltext(zufall, trenner, 1, 800));
    eingaben.AKInhalt = QString::number(10 + zufall() % 5000);
    eingaben.Preis = QString::fromStdString(ZufallsZahltext(zufall, trenner, 0.5, 6));
    for (int i = 0; i < stoffe; ++i)
        eingaben.Konzentrationen.append(
            zufall() % 4 == 0 ? u"0"_s
                              : QString::fromStdString(ZufallsZahltext(zufall, trenner, 0, 900)));
    return eingaben;
}

// Types the inputs, then copies: what the clipboard and the printed page then get.
struct TErgebnis {
    QString Ablage;
    TBerichtDaten Daten;
};

TErgebnis Rechnen(TForm1& fenster, const TEingaben& eingaben) {
    Einfuegen(fenster.EditVolumenstrom, eingaben.Volumenstrom);
    Einfuegen(fenster.EditAKInhalt, eingaben.AKInhalt);
    Einfuegen(fenster.EditEinheitspreis, eingaben.Preis);
    for (int i = 0; i < eingaben.Konzentrationen.size(); ++i)
        fenster.StringGrid1->item(Tabellenform::Stoffzeile(i), Tabellenform::SpalteKonzentration)
            ->setText(eingaben.Konzentrationen[i]);
    fenster.BitBtnKopieren->click();
    return {QApplication::clipboard()->text(), fenster.BerichtDaten()};
}

// A measure whose widths differ for every text, so that a moved or changed text shows.
QSize Mass(const QString& text) {
    return {static_cast<int>(text.size() * 61 + text.count(u'1') * 7), 96};
}

void SeitenVergleichen(const TBerichtDaten& ist, const TBerichtDaten& soll) {
    const TSeite a = SeiteBerechnen(ist, Mass, u"18.12.26"_s);
    const TSeite b = SeiteBerechnen(soll, Mass, u"18.12.26"_s);
    QCOMPARE(a.size(), b.size());
    for (qsizetype i = 0; i < a.size(); ++i) {
        QCOMPARE(a[i].Art, b[i].Art);
        QCOMPARE(a[i].Text, b[i].Text);
        QCOMPARE(a[i].Punkt, b[i].Punkt);
        QCOMPARE(a[i].Ende, b[i].Ende);
        QCOMPARE(a[i].Groesse, b[i].Groesse);
        QCOMPARE(a[i].Punktgroesse, b[i].Punktgroesse);
        QCOMPARE(a[i].Stiftbreite, b[i].Stiftbreite);
    }
}

} // namespace

class TTestEigeneListe : public QObject {
    Q_OBJECT

    TMeldungsProtokoll m_Meldungen;
    std::unique_ptr<TTestHeim> m_Heim;

private slots:
    void initTestCase() { InitStofflisten(); }

    void init() {
        // Each test is a fresh program start without stored settings.
        m_Heim = std::make_unique<TTestHeim>();
        QVERIFY(m_Heim->IstGueltig());
        AnzahlStoffe = 0;
        m_Meldungen.Eintraege.clear();
        BibliothekAnlegen();
    }

    void cleanup() { m_Heim.reset(); }

    void kopieGleichtEingebauter_data() {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<unsigned>("saat");
        for (const TStoffListe& eingebaut : EingebauteListen())
            for (const unsigned saat : {1U, 2U, 3U})
                QTest::addRow("%s, Zufall %u", qPrintable(eingebaut.Name), saat)
                    << eingebaut.Name << saat;
    }

    // The same random inputs typed on the built-in list, on its copy and on the built-in list
    // chosen again afterwards give the same table, clipboard text and printed page.
    void kopieGleichtEingebauter() {
        QFETCH(QString, liste);
        QFETCH(unsigned, saat);
        TForm1 fenster(&m_Meldungen);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        const bool wasser = liste != u"Luft"_s;
        if (wasser)
            fenster.RadioButtonWasser->click();
        QRadioButton* knopf = Knopf(fenster, liste);
        QVERIFY(knopf);
        knopf->click();
        const TListe eingebaut = fenster.ListeInGebrauch();
        QCOMPARE(QString::fromStdString(ListenBeschreibung(eingebaut).Name), liste);

        std::mt19937 zufall(saat);
        const TEingaben eingaben =
            Zufallseingaben(zufall, fenster.Dezimaltrenner(), ListenLaenge(eingebaut));
        const TErgebnis soll = Rechnen(fenster, eingaben);
        QVERIFY(fenster.EditStandzeit->text() != u"-"_s);

        MenueWaehlen(fenster, KopieName(liste));
        QVERIFY(fenster.ListeInGebrauch() != eingebaut);
        QCOMPARE(fenster.EditStandzeit->text(), u"-"_s); // the new table, not yet computed
        const TErgebnis kopie = Rechnen(fenster, eingaben);
        QCOMPARE(kopie.Daten.Zellen, soll.Daten.Zellen);
        QCOMPARE(kopie.Ablage, soll.Ablage);
        SeitenVergleichen(kopie.Daten, soll.Daten);
        QCOMPARE(fenster.StringGrid1->geometry(),
                 QRect(8, 63, 490, TStringGrid::HoeheFuer(TabellenZeilen(eingebaut))));

        // The built-in list's button, although it stayed checked, chooses it again.
        knopf->click();
        QCOMPARE(fenster.ListeInGebrauch(), eingebaut);
        QCOMPARE(fenster.EditStandzeit->text(), u"-"_s);
        QCOMPARE(fenster.GroupBox2->isEnabled(), wasser);
        const TErgebnis zurueck = Rechnen(fenster, eingaben);
        QCOMPARE(zurueck.Ablage, soll.Ablage);
        QVERIFY2(m_Meldungen.Eintraege.isEmpty(), qPrintable(m_Meldungen.Eintraege.join(u"|"_s)));
    }

    // The long list scrolls inside the window's room, its own entries coloured apart and the
    // ones without a source marked; a built-in list afterwards has the built-in table again.
    void langeListe() {
        TForm1 fenster(&m_Meldungen);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        const QRect vorher = fenster.StringGrid1->geometry();
        MenueWaehlen(fenster, LangeListe);
        const TListe liste = fenster.ListeInGebrauch();
        QVERIFY(fenster.RadioButtonWasser->isChecked());
        QCOMPARE(ListenLaenge(liste), 20);
        TStringGrid* tabelle = fenster.StringGrid1;
        QCOMPARE(tabelle->rowCount(), 23);
        QCOMPARE(tabelle->height(), TStringGrid::HoeheFuer(15));
        QVERIFY(tabelle->verticalScrollBar()->isVisible());
        QVERIFY(tabelle->verticalScrollBar()->maximum() > 0);
        // The five columns keep their full width beside the scroll bar.
        QCOMPARE(tabelle->viewport()->width(), vorher.width() - 2);

        // Moving down to the last substance scrolls it into view; it is computed.
        ZelleKlicken(tabelle, Tabellenform::SpalteKonzentration, Tabellenform::ErsteStoffzeile);
        for (int i = 0; i < 19; ++i)
            QTest::keyClick(tabelle, Qt::Key_Down);
        QCOMPARE(tabelle->currentRow(), Tabellenform::Stoffzeile(19));
        QVERIFY(tabelle->verticalScrollBar()->value() > 0);
        // The headings and the sums stay in place; the current row shows between them, also
        // on the way back up.
        const auto zwischenKopfUndFuss = [tabelle] {
            const QRect ort = tabelle->visualRect(tabelle->currentIndex());
            return ort.top() >= 2 * 21 && ort.bottom() < tabelle->viewport()->height() - 21;
        };
        QVERIFY(zwischenKopfUndFuss());
        for (int i = 0; i < 19; ++i) {
            QTest::keyClick(tabelle, Qt::Key_Up);
            QVERIFY2(zwischenKopfUndFuss(), qPrintable(QString::number(i)));
        }
        QCOMPARE(tabelle->currentRow(), Tabellenform::ErsteStoffzeile);
        for (int i = 0; i < 19; ++i)
            QTest::keyClick(tabelle, Qt::Key_Down);
        tabelle->currentItem()->setText(u"40"_s);
        fenster.BitBtnBerechnen->click();
        QCOMPARE(Zelle(tabelle, Tabellenform::SpalteName, Tabellenform::Stoffzeile(19)),
                 u"Eigenstoff 14"_s);
        QVERIFY(
            !Zelle(tabelle, Tabellenform::SpalteVerbrauch, Tabellenform::Stoffzeile(19)).isEmpty());

        // The clipboard text and the printed page carry every row, the scrolled-away ones too.
        fenster.BitBtnKopieren->click();
        const QString ablage = QApplication::clipboard()->text();
        const TSeite seite = SeiteBerechnen(fenster.BerichtDaten(), Mass, u"18.12.26"_s);
        for (const QString& name :
             {u"Benzol"_s, u"Eigenstoff 7"_s, u"Eigenstoff 14"_s, u"Summen"_s}) {
            QVERIFY2(ablage.contains(u"\n"_s + name + u'\t'), qPrintable(name));
            QVERIFY2(std::any_of(seite.begin(), seite.end(),
                                 [&](const TZeichenSchritt& s) { return s.Text == name; }),
                     qPrintable(name));
        }

        // Built-in entries keep their block colour, own ones have a colour of their own, and
        // only those without a source carry the mark.
        const auto aussehen = [&](int eintrag) {
            return ZellenAussehenBestimmen(liste, Tabellenform::SpalteName,
                                           Tabellenform::Stoffzeile(eintrag), false,
                                           tabelle->rowCount(), TabellenSchriftgroesse);
        };
        const auto benzol = ZellenAussehenBestimmen(
            TListe::CKWBTX, Tabellenform::SpalteName, Tabellenform::Stoffzeile(0), false,
            TabellenZeilen(TListe::CKWBTX), TabellenSchriftgroesse);
        QCOMPARE(aussehen(0), benzol);
        const QColor eigen = aussehen(6).Schrift;
        QVERIFY(eigen != aussehen(0).Schrift && eigen != aussehen(3).Schrift);
        QVERIFY(!aussehen(6).OhneQuelle); // Eigenstoff 1 names its source
        QVERIFY(aussehen(8).OhneQuelle);  // Eigenstoff 3 does not
        QVERIFY(!aussehen(3).OhneQuelle); // a built-in entry is never marked
        QCOMPARE(aussehen(8).Schrift, eigen);
        QCOMPARE(tabelle->item(Tabellenform::Stoffzeile(8), 0)->toolTip(),
                 u"Eigener Stoff ohne Quelle"_s);

        // The checked list button brings the built-in table back, whole and without scrolling.
        fenster.RadioButtonCKWBTX->click();
        QCOMPARE(fenster.ListeInGebrauch(), TListe::CKWBTX);
        QCOMPARE(tabelle->geometry(),
                 QRect(vorher.topLeft(), QSize(490, TStringGrid::HoeheFuer(13))));
        QVERIFY(!tabelle->verticalScrollBar()->isVisible());
        QVERIFY2(m_Meldungen.Eintraege.isEmpty(), qPrintable(m_Meldungen.Eintraege.join(u"|"_s)));
    }

    // A case on an own list carries the list and its own entries: it opens and computes the
    // same where the library lacks them, and where the library holds an entry of that name with
    // other constants the case's count and the window says so once.
    void fallMitEigenenStoffen() {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(u"gaswerk.aktivkohle"_s);
        QString standzeit;
        QList<QStringList> zellen;
        {
            TForm1 fenster(&m_Meldungen);
            fenster.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fenster));
            MenueWaehlen(fenster, LangeListe);
            for (const int eintrag : {0, 4, 8, 19})
                fenster.StringGrid1
                    ->item(Tabellenform::Stoffzeile(eintrag), Tabellenform::SpalteKonzentration)
                    ->setText(QString::number(10 + eintrag));
            QVERIFY(fenster.FallSpeichern(datei));
            standzeit = fenster.EditStandzeit->text();
            zellen = fenster.BerichtDaten().Zellen;
        }
        QFile gespeichert(datei);
        QVERIFY(gespeichert.open(QIODevice::ReadOnly));
        const QByteArray text = gespeichert.readAll();
        QVERIFY(text.contains("\"version\": 2"));
        QVERIFY(text.contains("\"eigene_stoffe\""));
        QVERIFY(text.contains("\"eigene_liste\""));
        QVERIFY(text.contains("\"Messung 1\"")); // the source goes with the entry

        struct TRechner {
            QString Name;
            std::optional<double> AndereK; // the local library's K of "Eigenstoff 3", if any
        };
        for (const TRechner& rechner :
             {TRechner{u"ohne Bibliothek"_s, std::nullopt}, TRechner{u"anderes K"_s, 9.5}}) {
            m_Heim = std::make_unique<TTestHeim>();
            AnzahlStoffe = 0;
            m_Meldungen.Eintraege.clear();
            if (rechner.AndereK) {
                TStoffbibliothek bibliothek;
                TStoff stoff = EigenerStoff(3);
                stoff.K = *rechner.AndereK;
                QVERIFY(bibliothek.StoffSetzen(stoff).isEmpty());
                TBibliotheksDatei bibliotheksDatei(TBibliotheksDatei::StandardPfad());
                QVERIFY(QDir().mkpath(QFileInfo(bibliotheksDatei.Pfad()).path()));
                QVERIFY(!bibliotheksDatei.Speichern(bibliothek).Fehler);
            }
            // What this process's list table holds under the name is stale, as on a machine
            // where the list means something else; the case's definitions must win.
            TListenBeschreibung fremd = ListenBeschreibung(*ListeZumNamen("Gaswerk lang"));
            fremd.Katalog.resize(2);
            fremd.Katalog[1].K *= 3;
            ListeErneuern(*ListeZumNamen("Gaswerk lang"), fremd);

            TForm1 fenster(&m_Meldungen);
            fenster.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fenster));
            m_Meldungen.Eintraege.clear();
            QVERIFY2(fenster.FallOeffnen(datei), qPrintable(rechner.Name));
            QCOMPARE(QString::fromStdString(ListenBeschreibung(fenster.ListeInGebrauch()).Name),
                     LangeListe);
            QCOMPARE(fenster.EditStandzeit->text(), standzeit);
            QCOMPARE(fenster.BerichtDaten().Zellen, zellen);
            if (rechner.AndereK) {
                QCOMPARE(m_Meldungen.Eintraege.size(), 1);
                QVERIFY2(m_Meldungen.Eintraege.front().contains(u"Eigenstoff 3"_s),
                         qPrintable(m_Meldungen.Eintraege.front()));
            } else {
                QVERIFY2(m_Meldungen.Eintraege.isEmpty(),
                         qPrintable(m_Meldungen.Eintraege.join(u"|"_s)));
            }
            // Saved again, the case keeps its own definitions and is unchanged.
            QVERIFY(!fenster.FallGeaendert());
        }
    }

    // The breakthrough order takes the own entries with a molar mass and names the one without.
    void durchbruchOhneMolmasse() {
        TForm1 fenster(&m_Meldungen);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        MenueWaehlen(fenster, LueckenListe);
        for (int eintrag = 0; eintrag < 3; ++eintrag)
            fenster.StringGrid1
                ->item(Tabellenform::Stoffzeile(eintrag), Tabellenform::SpalteKonzentration)
                ->setText(u"50"_s);
        fenster.BitBtnBerechnen->click();
        const auto ergebnis = KonkurrenzDesDurchlaufs(fenster, fenster.LetzterDurchlauf());
        QVERIFY(ergebnis);
        QCOMPARE(ergebnis->Stoffe.size(), std::size_t{2});
        for (const TKonkurrenzStoff& stoff : ergebnis->Stoffe)
            QVERIFY(stoff.Name != OhneMasse.toStdString());

        TFormDurchbruch durchbruch(&fenster);
        durchbruch.Aktualisieren();
        QCOMPARE(durchbruch.Tabelle->rowCount(), 2);
        QVERIFY(durchbruch.LabelWarnungen->isVisibleTo(&durchbruch));
        QVERIFY2(durchbruch.LabelWarnungen->text().contains(
                     u"Ohne Molmasse nicht in der Durchbruchsreihenfolge: "_s + OhneMasse),
                 qPrintable(durchbruch.LabelWarnungen->text()));
        QVERIFY2(m_Meldungen.Eintraege.isEmpty(), qPrintable(m_Meldungen.Eintraege.join(u"|"_s)));
    }

    void fallListeImMenue_data() {
        QTest::addColumn<QString>("bibliothek");
        QTest::addColumn<bool>("ausDemFall");
        QTest::newRow("library holds the list with the case's constants") << u"gleich"_s << false;
        QTest::newRow("library holds an own entry of the list with another K")
            << u"anderes K"_s << true;
        QTest::newRow("no library") << u"keine"_s << true;
    }

    // After opening a case on an own list, the "Stoffliste" menu ticks what the window computes
    // with: the library's list where it holds the case's constants, else an entry for the
    // case's list, which keeps the case when chosen. Choosing the library's list of that name
    // then computes with the library's constants, and the menu ticks it.
    void fallListeImMenue() {
        QFETCH(QString, bibliothek);
        QFETCH(bool, ausDemFall);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(u"gaswerk.aktivkohle"_s);
        QString standzeit;
        {
            TForm1 fenster(&m_Meldungen);
            fenster.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fenster));
            MenueWaehlen(fenster, LangeListe);
            for (const int eintrag : {0, 6, 7}) // Benzol, Eigenstoff 1 and 2
                fenster.StringGrid1
                    ->item(Tabellenform::Stoffzeile(eintrag), Tabellenform::SpalteKonzentration)
                    ->setText(QString::number(10 + eintrag));
            QVERIFY(fenster.FallSpeichern(datei));
            standzeit = fenster.EditStandzeit->text();
        }
        if (bibliothek != u"gleich"_s) {
            m_Heim = std::make_unique<TTestHeim>();
            if (bibliothek == u"anderes K"_s)
                BibliothekAnlegen(100.0);
        }

        TForm1 fenster(&m_Meldungen);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QVERIFY(fenster.FallOeffnen(datei));
        QCOMPARE(fenster.EditStandzeit->text(), standzeit);
        const QString bibliotheksName = LangeListe + u" (Wasser)"_s;
        const QString fallName = bibliotheksName + u": Werte aus dem Fall"_s;
        // The menu's entries of the library's list and of the case's, as the menu shows them
        // next (showing it makes its entries anew).
        QAction* ausBibliothek = nullptr;
        QAction* ausFall = nullptr;
        const auto menueZeigen = [&] {
            emit fenster.Stoffliste1->aboutToShow();
            ausBibliothek = ausFall = nullptr;
            for (QAction* aktion : fenster.Stoffliste1->actions()) {
                if (aktion->text() == bibliotheksName)
                    ausBibliothek = aktion;
                if (aktion->text() == fallName)
                    ausFall = aktion;
            }
        };
        menueZeigen();
        QCOMPARE(ausBibliothek != nullptr, bibliothek != u"keine"_s);
        if (ausBibliothek)
            QCOMPARE(ausBibliothek->isChecked(), !ausDemFall);
        QCOMPARE(ausFall != nullptr, ausDemFall);
        if (!ausFall)
            return;
        QVERIFY(ausFall->isChecked());
        const QList<QStringList> zellen = fenster.BerichtDaten().Zellen;
        ausFall->trigger();
        QVERIFY(ausFall->isChecked());
        QCOMPARE(fenster.BerichtDaten().Zellen, zellen);
        QCOMPARE(fenster.EditStandzeit->text(), standzeit);
        QVERIFY(!fenster.FallGeaendert());

        if (!ausBibliothek)
            return;
        ausBibliothek->trigger();
        menueZeigen();
        QVERIFY(ausBibliothek && ausBibliothek->isChecked());
        QVERIFY(!ausFall);
        for (const int zeile : {0, 6, 7})
            fenster.StringGrid1
                ->item(Tabellenform::Stoffzeile(zeile), Tabellenform::SpalteKonzentration)
                ->setText(QString::number(10 + zeile));
        fenster.BitBtnBerechnen->click();
        QVERIFY(fenster.EditStandzeit->text() != standzeit); // the library's K of Eigenstoff 1
    }

    // The menu's first entry opens the editor on the user's library, once.
    void editorAusDemMenue() {
        TForm1 fenster(&m_Meldungen);
        fenster.show();
        emit fenster.Stoffliste1->aboutToShow();
        QAction* editor = fenster.Stoffliste1->actions().front();
        QCOMPARE(editor->text(), u"Stoff&bibliothek…"_s);
        editor->trigger();
        editor->trigger();
        const auto offen = fenster.findChildren<TStoffbibliothekFenster*>();
        QCOMPARE(offen.size(), 1);
        QVERIFY(offen.front()->isVisible());
        QVERIFY(offen.front()->Bibliothek().Liste(LangeListe));
    }

    // Without a library file the menu says there is nothing; a damaged file is moved aside and
    // the box says where to.
    void ohneUndMitBeschaedigterBibliothek() {
        const QString pfad = TBibliotheksDatei::StandardPfad();
        QFile datei(pfad);
        QVERIFY(QFile::remove(pfad));

        TForm1 fenster(&m_Meldungen);
        fenster.show();
        emit fenster.Stoffliste1->aboutToShow();
        // The editor's entry, a separator, and no list.
        QCOMPARE(fenster.Stoffliste1->actions().size(), 3);
        QCOMPARE(fenster.Stoffliste1->actions().back()->text(), u"Keine eigenen Listen"_s);
        QVERIFY(!fenster.Stoffliste1->actions().back()->isEnabled());
        QVERIFY2(m_Meldungen.Eintraege.isEmpty(), qPrintable(m_Meldungen.Eintraege.join(u"|"_s)));

        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("{\"format\": \"tessavo-stoffbibliothek\", \"version\": 1, \"stoffe\": [");
        datei.close();
        emit fenster.Stoffliste1->aboutToShow();
        QCOMPARE(m_Meldungen.Eintraege.size(), 1);
        QVERIFY2(m_Meldungen.Eintraege.front().startsWith(u"Fehler: "_s),
                 qPrintable(m_Meldungen.Eintraege.front()));
        QVERIFY(!QFileInfo::exists(pfad));
        QCOMPARE(fenster.Stoffliste1->actions().back()->text(), u"Keine eigenen Listen"_s);
    }
};

QTEST_MAIN(TTestEigeneListe)
#include "test_eigene_liste.moc"
