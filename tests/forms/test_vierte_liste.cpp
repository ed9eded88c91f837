// A list added to the list table while the program runs, as a user's own list will be: the
// window offers it with a button of its own, the batch program computes it and case files
// carry it, with nothing told to any of them but the new row of the table. The list is longer
// than the built-in catalogues and mixes blocks, so nothing may assume their sizes either.

#include "ErgebnisTabelle.h"
#include "FallDatei.h"
#include "FensterTest.h"
#include "Programm.h"
#include "StapelFenster.h"
#include "TessavoAktivkohleBeladungU1.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <sstream>

using namespace Qt::StringLiterals;

namespace {

constexpr int Laenge = 18;

std::string Wirkstoff(int i) {
    return "Wirkstoff " + std::string(1, static_cast<char>('A' + i));
}

TListenBeschreibung Pestizide() {
    TListenBeschreibung liste;
    liste.Medium = TMedium::Wasser;
    liste.Name = "Pestizide";
    liste.TitelZeile1 = "Pflanzen-";
    liste.TitelZeile2 = "schutzmittel";
    liste.Einheit = "[µg/l]";
    liste.Knopf = 2;
    for (int i = 0; i < Laenge; ++i)
        liste.Katalog.push_back(
            {Wirkstoff(i), 0.5 + 0.25 * i, 0.2 + 0.02 * i, 150.0 + 5.0 * i, i % 3});
    return liste;
}

// The row of the table that shows the named substance, or -1.
int Zeile(const TStringGrid* tabelle, const QString& name) {
    for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile)
        if (Zelle(tabelle, Tabellenform::SpalteName, zeile) == name)
            return zeile;
    return -1;
}

} // namespace

class TTestVierteListe : public QObject {
    Q_OBJECT

    TListe m_Liste{};
    TMeldungsProtokoll m_Meldungen;

private slots:
    void initTestCase() {
        InitStofflisten();
        m_Liste = ListeAnfuegen(Pestizide());
        QCOMPARE(std::size(AlleListen), std::size_t{4});
    }

    void fensterBietetSieAn() {
        TForm1 fenster(&m_Meldungen);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QRadioButton* knopf = nullptr;
        for (QRadioButton* k : fenster.GroupBox2->findChildren<QRadioButton*>())
            if (k->text() == u"Pestizide"_s)
                knopf = k;
        QVERIFY(knopf);
        QVERIFY(!knopf->isEnabled()); // air is chosen: the water lists are closed

        fenster.RadioButtonWasser->click();
        QVERIFY(knopf->isEnabled());
        knopf->click();
        QCOMPARE(fenster.ListeInGebrauch(), m_Liste);
        TStringGrid* tabelle = fenster.StringGrid1;
        QCOMPARE(tabelle->rowCount(), Laenge + Tabellenform::Rahmenzeilen);
        QCOMPARE(Zelle(tabelle, Tabellenform::SpalteName, 0), u"Pflanzen-"_s);
        QCOMPARE(Zelle(tabelle, Tabellenform::SpalteKonzentration, 1), u"[µg/l]"_s);
        QCOMPARE(Zelle(tabelle, Tabellenform::SpalteName, tabelle->rowCount() - 1), u"Summen"_s);

        // The last substance, beyond any built-in list's length, is computed as the batch
        // computes it.
        const int zeile = Zeile(tabelle, QString::fromStdString(Wirkstoff(Laenge - 1)));
        QCOMPARE(zeile, Tabellenform::Stoffzeile(Laenge - 1));
        tabelle->item(zeile, Tabellenform::SpalteKonzentration)->setText(u"40"_s);
        fenster.BitBtnBerechnen->click();

        TStapelFenster stapel(fenster.Dezimaltrenner());
        TFallEingabe eingabe;
        eingabe.Liste = m_Liste;
        eingabe.Volumenstrom = fenster.EditVolumenstrom->text().toStdString();
        eingabe.AKInhalt = fenster.EditAKInhalt->text().toStdString();
        eingabe.Preis = fenster.EditEinheitspreis->text().toStdString();
        eingabe.Konzentrationen.assign(Laenge, "0");
        eingabe.Konzentrationen.back() = "40";
        stapel.Rechnen(eingabe);
        for (int spalte = 0; spalte < Tabellenform::Spalten; ++spalte) {
            QCOMPARE(Zelle(tabelle, spalte, zeile),
                     QString::fromStdString(stapel.Tabelle()[static_cast<std::size_t>(zeile)]
                                                            [static_cast<std::size_t>(spalte)]));
        }
        QVERIFY(!Zelle(tabelle, Tabellenform::SpalteVerbrauch, zeile).isEmpty());
        QCOMPARE(fenster.EditStandzeit->text(),
                 QString::fromStdString(stapel.Feld(TFeld::Standzeit)));

        // Saved and opened again, the case comes back on the new list.
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(u"fall.aktivkohle"_s);
        QVERIFY(fenster.FallSpeichern(datei));
        fenster.RadioButtonLuft->click();
        QVERIFY(fenster.FallOeffnen(datei));
        QCOMPARE(fenster.ListeInGebrauch(), m_Liste);
        QVERIFY(knopf->isChecked());
        QCOMPARE(Zelle(tabelle, Tabellenform::SpalteKonzentration, zeile), u"40"_s);
        QVERIFY(m_Meldungen.Eintraege.isEmpty());
        fenster.close();
    }

    void fallDateiTraegtSie() {
        TFall fall;
        fall.Liste = m_Liste;
        fall.Konzentrationen = {{Wirkstoff(3), 12.5}, {Wirkstoff(17), 3}};
        const QByteArray text = FallAlsJson(fall);
        QVERIFY(text.contains("\"medium\": \"Wasser\""));
        QVERIFY(text.contains("\"liste\": \"Pestizide\""));
        // Read back, the case names every substance of the list, in the list's order.
        TFall erwartet = fall;
        erwartet.Konzentrationen.clear();
        for (int i = 0; i < Laenge; ++i)
            erwartet.Konzentrationen.push_back({Wirkstoff(i), i == 3            ? 12.5
                                                              : i == Laenge - 1 ? 3.0
                                                                                : 0.0});
        QCOMPARE(FallAusJson(text), (std::variant<TFall, QString>(erwartet)));
    }

    void stapelRechnetSie() {
        std::istringstream ein("Medium;Liste;Volumenstrom;AK-Inhalt;Preis;Benzol;Wirkstoff R\n"
                               "Wasser;Pestizide;10;500;1,80;;40\n"
                               "Wasser;Pestizide;10;500;1,80;5;\n");
        std::ostringstream aus, fehler;
        const int status = StapelProgramm({"--format", "json"}, ein, aus, fehler);
        QCOMPARE(status, 2); // a case with a message
        const std::string json = aus.str();
        QVERIFY(json.find("\"liste\":\"Pestizide\"") != std::string::npos);
        QVERIFY(json.find("\"stoff\":\"Wirkstoff R\",\"konzentration\":{\"text\":\"40\"") !=
                std::string::npos);
        // Benzol is no substance of the list: its value is reported, not used.
        QVERIFY(json.find("„Benzol“ gehört nicht zur Liste Pestizide") != std::string::npos);
    }
};

QTEST_MAIN(TTestVierteListe)
#include "test_vierte_liste.moc"
