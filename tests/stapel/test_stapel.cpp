// The batch program: its window on plain strings against the window's, the reading of header
// and lines with their messages, and the program's exit status and output forms.

#include "FakeFenster.h"
#include "FallDatei.h"
#include "Konkurrenz.h"
#include "Molmassen.h"
#include "Programm.h"
#include "Stapel.h"
#include "StapelLauf.h"
#include "Zufallszahlen.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace {

// One draw decides the kind of text: 0 to 7 gives an odd text (8 %), 8 to 29 gives "0" (22 %) and
// the rest a random number. The frequent zeros stand for substances that were not measured. As the
// range begins at -5, about one number in a thousand is negative.
std::string Zufallszahl(std::mt19937& zufall, const std::string& trenner) {
    const int art = static_cast<int>(zufall() % 100);
    if (art < 8) {
        const char* fehlerhaft[] = {"abc", "1.2.3", "e5", "", "-", "1,5.5"};
        return fehlerhaft[zufall() % std::size(fehlerhaft)];
    }
    if (art < 30)
        return "0";
    return ZufallsZahltext(zufall, trenner, -5, 5000);
}

// The batch's window and the window's test double, given the same readable inputs, show the
// same texts and messages: the batch is the window's pass and nothing else. So does a batch
// window that computed the cases before (as the program keeps one per table), whose inputs are
// gone once it has computed them.
TEST(StapelFenster, ZeigtDieTexteDesFenstersAufZufaelligenFaellen) {
    // Fills the substance lists, which has to happen before ListenLaenge is asked for the number
    // of concentrations.
    InitStofflisten();
    std::mt19937 zufall(20261216);
    // One reused window per decimal separator, as the separator is fixed on construction: index 0
    // for the comma, 1 for the point.
    TStapelFenster wiederverwendet[2] = {TStapelFenster(","), TStapelFenster(".")};
    for (int i = 0; i < 600; ++i) {
        // The cast relies on TListe having the values 0 to 2; a further list would not be drawn
        // here until the 3 is raised.
        const TListe liste = static_cast<TListe>(zufall() % 3);
        const std::string trenner = zufall() % 3 ? "," : ".";
        TFallEingabe eingabe;
        eingabe.Liste = liste;
        eingabe.Volumenstrom = Zufallszahl(zufall, trenner);
        // An unreadable flow becomes "100", so that both sides compute on a flow that reads as a
        // number; the cases of TZeilen cover the unreadable one. The dereferenced TextZuDouble
        // near the end of the loop depends on this too.
        if (!TextZuDouble(eingabe.Volumenstrom, trenner))
            eingabe.Volumenstrom = "100";
        // In one case of ten a content that is not a whole number, to provoke its message. The
        // others are 0 to 19999, never negative, so the batch's own message about a negative
        // content need not be added below.
        eingabe.AKInhalt = zufall() % 10 ? std::to_string(zufall() % 20000) : "80,5";
        const bool mitPreis = zufall() % 10 != 0;
        // The price is empty or begins with 2, never negative. Of the batch's additional messages
        // on negative inputs that leaves the one for the flow.
        eingabe.Preis = mitPreis ? "2" + trenner + std::to_string(zufall() % 100) : "";
        // Concentrations have no names here: the position is the index of the substance in its
        // list, so there must be one entry for each.
        for (int s = 0; s < ListenLaenge(liste); ++s)
            eingabe.Konzentrationen.push_back(Zufallszahl(zufall, trenner));

        TStapelFenster stapel(trenner);
        stapel.Rechnen(eingabe);
        TStapelFenster& weiter = wiederverwendet[trenner == "," ? 0 : 1];
        {
            // The copy dies with the block, before the results of this window are read. A window
            // that still pointed into its input would be caught here.
            const TFallEingabe kopie = eingabe;
            weiter.Rechnen(kopie);
        }

        TFakeFenster fenster(liste);
        fenster.Trenner = trenner;
        fenster.Felder[TFeld::Volumenstrom] = eingabe.Volumenstrom;
        fenster.Felder[TFeld::AKInhalt] = eingabe.AKInhalt;
        // The price enters the window as a number already read; an empty text gives no value.
        fenster.PreisWert = TextZuDouble(eingabe.Preis, trenner);
        // The concentration of substance s belongs in row s + 2, column 1 of the window's table.
        for (std::size_t s = 0; s < eingabe.Konzentrationen.size(); ++s)
            fenster.Tabelle[s + 2][1] = eingabe.Konzentrationen[s];
        // Runs after all inputs are set, since the pass computes from what the fields and the
        // table hold at that moment.
        fenster.Durchlauf();

        SCOPED_TRACE("Fall " + std::to_string(i));
        // Compares the whole table, inputs, results and headings alike, not just the figures.
        EXPECT_EQ(stapel.Tabelle(), fenster.Tabelle);
        EXPECT_EQ(weiter.Tabelle(), fenster.Tabelle);
        EXPECT_EQ(weiter.Feld(TFeld::Standzeit), fenster.Felder[TFeld::Standzeit]);
        EXPECT_EQ(weiter.Meldungen(), stapel.Meldungen());
        EXPECT_EQ(stapel.Feld(TFeld::Standzeit), fenster.Felder[TFeld::Standzeit]);
        EXPECT_EQ(stapel.Feld(TFeld::Kosten), fenster.Felder[TFeld::Kosten]);
        // The order matters: first the window's messages as they came, then the batch's own one on
        // the negative flow.
        std::vector<std::string> meldungen;
        for (const auto& nachricht : fenster.Nachrichten)
            meldungen.push_back(nachricht.Text);
        // Where the window shows "-" for a negative flow, the batch also says why.
        if (*TextZuDouble(eingabe.Volumenstrom, trenner) < 0)
            meldungen.push_back("Volumenstrom negativ: keine Fracht, kein AK-Verbrauch, keine "
                                "Standzeit und keine Kosten");
        EXPECT_EQ(stapel.Meldungen(), meldungen);
        // Stops at the first differing case. The trace names its number, and the remaining ones
        // would mostly repeat the same failure.
        if (HasFailure())
            return;
    }
}

struct TKopfFall {
    const char* Name;
    std::vector<std::string> Felder;
    // The exact message, or empty for a header that is accepted.
    std::string Fehler;
};

class TKopfzeile : public testing::TestWithParam<TKopfFall> {};

// The lists are filled first, because a column that is no input is looked up among the substances.
TEST_P(TKopfzeile, NenntDenErstenFehler) {
    InitStofflisten();
    EXPECT_EQ(KopfLesen(GetParam().Felder).Fehler, GetParam().Fehler);
}

// Spaces around a name and its case do not matter, but messages quote the column as it was typed,
// here BENZOL. A column without a name is counted from 1: the blank at index 2 is column 3. Blank
// columns are accepted at the end of the header but not between others, where they would hide a
// lost name.
INSTANTIATE_TEST_SUITE_P(
    Faelle, TKopfzeile,
    testing::Values(
        TKopfFall{"vollstaendig",
                  {"Name", "Medium", "Liste", "Volumenstrom", "AK-Inhalt", "Preis", "Benzol",
                   "Naphthalin", "Chlorbenzol"},
                  ""},
        TKopfFall{"gross_klein_und_leerzeichen_egal",
                  {" medium", "VOLUMENSTROM ", "ak-inhalt", "preis", " cis 1,2 dichlorethen "},
                  ""},
        TKopfFall{
            "name_und_liste_nicht_noetig", {"Medium", "Volumenstrom", "AK-Inhalt", "Preis"}, ""},
        TKopfFall{"unbekannte_spalte",
                  {"Medium", "Volumenstrom", "AK-Inhalt", "Preis", "Benzin"},
                  "Spalte „Benzin“ ist weder eine Eingabe noch ein Stoff einer Liste"},
        TKopfFall{"medium_fehlt",
                  {"Volumenstrom", "AK-Inhalt", "Preis", "Benzol"},
                  "Spalte „Medium“ fehlt"},
        TKopfFall{"preis_fehlt", {"Medium", "Volumenstrom", "AK-Inhalt"}, "Spalte „Preis“ fehlt"},
        TKopfFall{"eingabe_doppelt",
                  {"Medium", "Volumenstrom", "AK-Inhalt", "Preis", "medium"},
                  "Spalte „medium“ kommt zweimal vor"},
        TKopfFall{"stoff_doppelt",
                  {"Medium", "Volumenstrom", "AK-Inhalt", "Preis", "Benzol", "BENZOL"},
                  "Spalte „BENZOL“ kommt zweimal vor"},
        TKopfFall{"spalte_ohne_namen",
                  {"Medium", "Volumenstrom", " ", "AK-Inhalt", "Preis"},
                  "Spalte 3 hat keinen Namen"},
        // Spreadsheets write empty columns after the last one they use.
        TKopfFall{"leere_spalten_am_ende",
                  {"Medium", "Volumenstrom", "AK-Inhalt", "Preis", "Benzol", "", " "},
                  ""}),
    [](const auto& info) { return std::string(info.param.Name); });

// "#" stands for a number text of the window.
struct TZeilenFall;
void PrintTo(const TZeilenFall& fall, std::ostream* strom);

struct TZeilenFall {
    const char* Name;
    // A data line without line end, to be read under the nine-column header that the test puts in
    // front.
    std::string Zeile;
    std::string Fracht;
    std::string Verbrauch;
    std::string Standzeit;
    std::string Kosten;
    // Several messages stand in one text, joined by " | ". Empty means none, and then the exit
    // status must be 0.
    std::string Meldungen;
};

void PrintTo(const TZeilenFall& fall, std::ostream* strom) {
    *strom << fall.Zeile;
}

class TZeilen : public testing::TestWithParam<TZeilenFall> {};

// Runs the whole program on a header and one line, then looks at the output's second record. That
// has ten columns: the five inputs, four results and the messages; the concentration columns are
// not repeated.
TEST_P(TZeilen, GebenErgebnisseUndMeldungen) {
    const auto& fall = GetParam();
    const std::string kopf =
        "Medium;Liste;Volumenstrom;AK-Inhalt;Preis;Benzol;Toluol;Vinylchlorid;Naphthalin\n";
    const TLauf lauf = Starten({}, kopf + fall.Zeile + "\n");
    // A message in the line makes the status 2, whatever was still computed: a concentration that
    // cannot be read gives 2 although all four results are there.
    EXPECT_EQ(lauf.Status, fall.Meldungen.empty() ? 0 : 2) << lauf.Fehler;
    const auto saetze = CsvSaetze(lauf.Ausgabe);
    ASSERT_EQ(saetze.size(), 2u);
    const auto& z = saetze[1];
    // An assertion, not an expectation, because the indices below would otherwise run past the end
    // of a short record.
    ASSERT_EQ(z.size(), 10u);
    // For "#" it is enough that the text reads as a number with a decimal comma, the sign of this
    // header's dialect. "-" and an empty text do not pass, so a missing result cannot hide behind
    // "#".
    auto pruefen = [](const std::string& text, const std::string& erwartet) {
        if (erwartet == "#")
            EXPECT_TRUE(TextZuDouble(text, ",")) << "keine Zahl: " << text;
        else
            EXPECT_EQ(text, erwartet);
    };
    pruefen(z[5], fall.Fracht);
    pruefen(z[6], fall.Verbrauch);
    pruefen(z[7], fall.Standzeit);
    pruefen(z[8], fall.Kosten);
    EXPECT_EQ(z[9], fall.Meldungen);
}

// Lines that cannot be assigned to a list or have a wrong field count give "-" in all four
// results; an unreadable flow or content leaves load and consumption empty instead. Two surplus
// empty fields do no harm, a surplus 5 does. Where figures are given: 100 · 24 · (50 + 120) / 10^6
// = 0.408, shown as 0,41. Consumption is 3,8, so 80 kg last 21 days, and 365 days at 2,50 cost
// 3500. A negative content spoils the service life alone and a negative price the costs alone, as
// neither enters the other figures.
INSTANTIATE_TEST_SUITE_P(
    Faelle, TZeilen,
    testing::Values(
        TZeilenFall{"alles_lesbar", "Luft;;100;80;2,50;50;120;;", "#", "#", "#", "#", ""},
        TZeilenFall{"leeres_feld_ist_null_ohne_meldung", "Luft;;100;80;2,50;50; ;;", "#", "#", "#",
                    "#", ""},
        TZeilenFall{"nichts_gemessen", "Luft;;100;80;2,50;;;;", "0,00", "0,00", "-", "-", ""},
        TZeilenFall{"text_statt_zahl", "Luft;;100;80;2,50;50;abc;;", "#", "#", "#", "#",
                    "Fehler in Konzentration von Toluol"},
        TZeilenFall{"punkt_im_deutschen_dialekt", "Luft;;100;80;2,50;1.5;120;;", "#", "#", "#", "#",
                    "Fehler in Konzentration von Benzol"},
        TZeilenFall{"stoff_einer_anderen_liste", "Wasser;PAK + sonst.;100;80;2,50;;;5;30", "#", "#",
                    "#", "#",
                    "„Vinylchlorid“ gehört nicht zur Liste PAK + sonst.: Wert „5“ nicht "
                    "berücksichtigt"},
        TZeilenFall{"null_beim_stoff_einer_anderen_liste",
                    "Wasser;PAK + sonst.;100;80;2,50;0;0,0;;30", "#", "#", "#", "#", ""},
        TZeilenFall{"volumenstrom_unlesbar_wird_nicht_ersetzt", "Luft;;abc;80;2,50;50;;;", "", "",
                    "-", "-", "Bitte eine Zahl (mit Dezimalkomma) für den Volumenstrom eingeben"},
        TZeilenFall{"volumenstrom_leer", "Luft;;;80;2,50;50;;;", "", "", "-", "-",
                    "Bitte eine Zahl (mit Dezimalkomma) für den Volumenstrom eingeben"},
        TZeilenFall{"volumenstrom_und_konzentration_unlesbar", "Luft;;x;80;2,50;50;y;;", "", "",
                    "-", "-",
                    "Bitte eine Zahl (mit Dezimalkomma) für den Volumenstrom eingeben | Fehler in "
                    "Konzentration von Toluol"},
        TZeilenFall{"ak_inhalt_keine_ganze_zahl", "Luft;;100;80,5;2,50;50;;;", "", "", "-", "-",
                    "Bitte eine ganze Zahl im Feld Aktivkohleinhalt eingeben"},
        TZeilenFall{"preis_unlesbar_nur_ohne_kosten", "Luft;;100;80;zwei;50;;;", "#", "#", "#", "-",
                    "Fehler beim Erkennen der Zahl des Aktivkohlepreises"},
        TZeilenFall{"preis_leer_ohne_kosten_ohne_meldung", "Luft;;100;80;;50;;;", "#", "#", "#",
                    "-", ""},
        TZeilenFall{"medium_und_liste_gross_klein_egal", " wasser ; ckw + btx ;100;80;2,50;50;;;",
                    "#", "#", "#", "#", ""},
        TZeilenFall{"medium_unbekannt", "Erde;;100;80;2,50;50;;;", "-", "-", "-", "-",
                    "Unbekanntes Medium „Erde“: Luft oder Wasser erwartet"},
        TZeilenFall{"liste_bei_luft", "Luft;CKW + BTX;100;80;2,50;50;;;", "-", "-", "-", "-",
                    "Liste „CKW + BTX“ gibt es nicht für Luft"},
        TZeilenFall{"wasser_ohne_liste", "Wasser;;100;80;2,50;50;;;", "-", "-", "-", "-",
                    "Unbekannte Liste „“ für Wasser: CKW + BTX oder PAK + sonst. erwartet"},
        TZeilenFall{"zu_wenige_felder", "Luft;;100;80;2,50", "-", "-", "-", "-",
                    "Zeile hat 5 Felder, die Kopfzeile 9"},
        TZeilenFall{"zu_viele_felder", "Luft;;100;80;2,50;1;2;3;4;5", "-", "-", "-", "-",
                    "Zeile hat 10 Felder, die Kopfzeile 9"},
        TZeilenFall{"leere_felder_am_ende_schaden_nicht", "Luft;;100;80;2,50;50;;;;;", "#", "#",
                    "#", "#", ""},
        // Negative inputs: "-" for every result computed from them, and the reason.
        TZeilenFall{"volumenstrom_negativ", "Luft;;-100;80;2,50;50;120;;", "-", "-", "-", "-",
                    "Volumenstrom negativ: keine Fracht, kein AK-Verbrauch, keine Standzeit und "
                    "keine Kosten"},
        TZeilenFall{"ak_inhalt_negativ", "Luft;;100;-80;2,50;50;120;;", "0,41", "3,8", "-", "3500",
                    "AK-Inhalt negativ: keine Standzeit"},
        TZeilenFall{"preis_negativ", "Luft;;100;80;-2,50;50;120;;", "0,41", "3,8", "21", "-",
                    "Preis negativ: keine Kosten"},
        TZeilenFall{"null_ist_nicht_negativ", "Luft;;-0;0;-0,00;50;120;;", "0,00", "0,00", "-", "-",
                    ""},
        // Results beyond the largest double: no "∞", no service life of 0 computed from it.
        TZeilenFall{"volumenstrom_1e308", "Luft;;1e308;80;2,50;50;120;;", "-", "-", "-", "-",
                    "Ergebnis zu groß für eine Zahl: Volumenstrom, Konzentrationen und Preis "
                    "prüfen"},
        TZeilenFall{"preis_1e308", "Luft;;100;80;1e308;50;120;;", "0,41", "3,8", "21", "-",
                    "Ergebnis zu groß für eine Zahl: Volumenstrom, Konzentrationen und Preis "
                    "prüfen"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Three data lines: one good, one with an unknown medium, one with an open quote. Each must leave
// a record in the output, so that results can still be matched to the input line by line.
TEST(StapelProgramm, LaeuftNachFehlerhaftenZeilenWeiter) {
    const TLauf lauf = Starten({}, "Medium;Volumenstrom;AK-Inhalt;Preis;Benzol\n"
                                   "Luft;100;80;2,5;50\n"
                                   "Erde;100;80;2,5;50\n"
                                   "Luft;100;80;2,5;\"offen\n");
    // 2 stands for a run that went through with messages; 1 is kept for inputs that could not be
    // used.
    EXPECT_EQ(lauf.Status, 2);
    const auto saetze = CsvSaetze(lauf.Ausgabe);
    ASSERT_EQ(saetze.size(), 4u);
    EXPECT_EQ(saetze[1].back(), "");
    EXPECT_EQ(saetze[2].back(), "Unbekanntes Medium „Erde“: Luft oder Wasser erwartet");
    // The open quote has to be on the last line, since it would take any lines after it into its
    // own record.
    EXPECT_EQ(saetze[3].back(), "Anführungszeichen nicht geschlossen");
}

struct TStatusFall {
    const char* Name;
    std::string Eingabe;
    int Status;
    std::string Fehler; // part of standard error
};

class TRueckgabewert : public testing::TestWithParam<TStatusFall> {};

// Runs the program on standard input without options and checks the exit status together with
// standard error.
TEST_P(TRueckgabewert, SagtObAllesBerechnetWurde) {
    const auto& fall = GetParam();
    const TLauf lauf = Starten({}, fall.Eingabe);
    EXPECT_EQ(lauf.Status, fall.Status);
    EXPECT_NE(lauf.Fehler.find(fall.Fehler), std::string::npos) << lauf.Fehler;
    // Needed besides the search above: an empty text is found in every string, so that search
    // alone would accept an unexpected message.
    if (fall.Fehler.empty()) {
        EXPECT_EQ(lauf.Fehler, "");
    }
}

// A header without data lines is a complete run with status 0, whereas an input without a header
// is an error. A message about a line gives 2 yet leaves standard error empty, because in the CSV
// form it stands in the messages column. Errors in the header concern the whole input and
// therefore go to standard error with status 1.
INSTANTIATE_TEST_SUITE_P(
    Faelle, TRueckgabewert,
    testing::Values(
        TStatusFall{"alles_berechnet", "Medium,Volumenstrom,AK-Inhalt,Preis\nLuft,100,80,2.5\n", 0,
                    ""},
        TStatusFall{"nur_kopfzeile", "Medium,Volumenstrom,AK-Inhalt,Preis\r\n", 0, ""},
        TStatusFall{"meldung_in_einer_zeile",
                    "Medium,Volumenstrom,AK-Inhalt,Preis\nLuft,100,80,2.5\nLuft,1,2,3,4\n", 2, ""},
        TStatusFall{"leere_eingabe", "", 1,
                    "TessavoAktivkohleStapel: Standardeingabe: keine Kopfzeile, die Eingabe ist "
                    "leer"},
        TStatusFall{"unbekannte_spalte", "Medium;Volumenstrom;AK-Inhalt;Preis;Benzin\n", 1,
                    "Kopfzeile: Spalte „Benzin“ ist weder eine Eingabe noch ein Stoff einer Liste"},
        TStatusFall{"kopfzeile_kaputt", "Medium;\"Volumenstrom;AK-Inhalt;Preis\n", 1,
                    "Kopfzeile: Anführungszeichen nicht geschlossen"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The missing file comes first, so the good one is reached just if the program goes on after the
// error. Its result must appear, while the status stays 1.
TEST(StapelProgramm, FehlendeDateiVerhindertDieAnderenNicht) {
    // The file exists as long as this object does, so it has to be alive until the program has
    // returned.
    const TDatei gut("gut.csv", "Name;Medium;Volumenstrom;AK-Inhalt;Preis;Benzol\nA;Luft;100;80;"
                                "2,5;50\n");
    const TLauf lauf = Starten({"/gibt/es/nicht.csv", *gut});
    EXPECT_EQ(lauf.Status, 1);
    EXPECT_EQ(lauf.Fehler,
              "TessavoAktivkohleStapel: Datei \"/gibt/es/nicht.csv\" kann nicht gelesen werden\n");
    const auto saetze = CsvSaetze(lauf.Ausgabe);
    ASSERT_EQ(saetze.size(), 2u);
    EXPECT_EQ(saetze[1][0], "A");
}

// The output takes one header for all inputs. The third file is in the comma dialect, which
// differs from the first one, so it is left out with an error and its line is missing from the
// table.
TEST(StapelProgramm, MehrereEingabenInEinerTabelleMitNamen) {
    const std::string kopf = "Medium;Volumenstrom;AK-Inhalt;Preis;Benzol\n";
    const TDatei eins("eins.csv", kopf + "Luft;100;80;2,5;50\n");
    const TDatei zwei("zwei.csv", kopf + "Luft;200;80;2,5;50\n");
    const TDatei anders("anders.csv", "Medium,Volumenstrom,AK-Inhalt,Preis\nLuft,1,2,3\n");
    const TLauf lauf = Starten({*eins, *zwei, *anders});
    EXPECT_EQ(lauf.Status, 1);
    EXPECT_NE(lauf.Fehler.find("andere CSV-Schreibweise als die erste Eingabe"), std::string::npos);
    const auto saetze = CsvSaetze(lauf.Ausgabe);
    // One header and one line from each of the first two files, in the order of the arguments.
    ASSERT_EQ(saetze.size(), 3u);
    EXPECT_EQ(saetze[0][0], "Name");
    // With several inputs the flow stands at index 3, although it is the second column in these
    // files: the output has a column for the name even if no input has one.
    EXPECT_EQ(saetze[1][3], "100");
    EXPECT_EQ(saetze[2][3], "200");
}

// A case file of the window program is one case, computed as the same case in a table is.
TEST(StapelProgramm, FalldateienNebenTabellen) {
    TFall fall;
    fall.Liste = TListe::PAK;
    fall.Volumenstrom = 12.5;
    fall.AKInhalt = 500;
    fall.Preis = 1.8;
    // The table below lists the two substances in the opposite order, so equal results show that
    // they are assigned by name and not by position.
    fall.Konzentrationen = {{"Naphthalin", 30}, {"Phenol", 7}};
    const QByteArray json = FallAlsJson(fall);
    const TDatei falldatei("filter_nord.aktivkohle", json.toStdString());
    const TDatei tabelle("tabelle.csv",
                         "Name;Medium;Liste;Volumenstrom;AK-Inhalt;Preis;Phenol;"
                         "Naphthalin\r\nTabelle;Wasser;PAK + sonst.;12,5;500;1,8;7;30"
                         "\r\n");
    // Valid JSON of another format: it must be turned down for its content, with a message that
    // names the path, and not hold up the two good files before it.
    const TDatei kaputt("kaputt.aktivkohle", "{\"format\": \"etwas anderes\"}");
    const TLauf lauf = Starten({*falldatei, *tabelle, *kaputt});
    EXPECT_EQ(lauf.Status, 1);
    EXPECT_NE(lauf.Fehler.find("TessavoAktivkohleStapel: " + *kaputt + ": "), std::string::npos)
        << lauf.Fehler;
    const auto saetze = CsvSaetze(lauf.Ausgabe);
    ASSERT_EQ(saetze.size(), 3u);
    // A case file brings no name column, so its file name without the extension serves as the
    // name. The process number in front comes from TDatei.
    EXPECT_EQ(saetze[1][0], std::to_string(::getpid()) + "_filter_nord");
    EXPECT_EQ(saetze[1][1], "Wasser");
    EXPECT_EQ(saetze[1][2], "PAK + sonst.");
    // The file holds the flow as a number; in the output it is written with the decimal comma,
    // like the table beside it.
    EXPECT_EQ(saetze[1][3], "12,5");
    // Everything after the name and the input texts as for the same case in the table.
    EXPECT_EQ(std::vector<std::string>(saetze[1].begin() + 6, saetze[1].end()),
              std::vector<std::string>(saetze[2].begin() + 6, saetze[2].end()));
    EXPECT_EQ(saetze[1].back(), "");
}

// The output keeps the input's dialect: separator, decimal sign, byte-order mark, line end.
TEST(StapelProgramm, SchreibtInDerSchreibweiseDerEingabe) {
    // Some fields are in quotes without need. The output shows them bare, as it quotes by its own
    // rule and does not copy the input's quotes.
    const std::string zeile = "Luft,,\"12.5\",80,2.5,\"50\",\"120\"";
    const TLauf international =
        Starten({}, "Medium,Liste,Volumenstrom,AK-Inhalt,Preis,Benzol,Toluol\n" + zeile + "\n");
    // Compared in full: a line feed as line end, no byte-order mark, and no name column because
    // the input has none. The load is 12.5 · 24 · 170 / 10^6 = 0.051, and results have two
    // significant digits, so about 167 days become 170 and about 438 euros 440.
    EXPECT_EQ(international.Ausgabe,
              "Medium,Liste,Volumenstrom,AK-Inhalt,Preis,Summe Fracht [kg/Tag],"
              "Summe AK-Verbrauch [kg/Tag],Standzeit [Tage],Kosten [Euro/Jahr],Meldungen\n"
              "Luft,,12.5,80,2.5,0.051,0.48,170,440,\n");
    // The same case in the other dialect, with byte-order mark and CRLF. The figures must be equal
    // but for the decimal sign.
    const TLauf deutsch = Starten({}, "\xEF\xBB\xBFMedium;Liste;Volumenstrom;AK-Inhalt;Preis;"
                                      "Benzol;Toluol\r\nLuft;;12,5;80;2,5;50;120\r\n");
    EXPECT_EQ(deutsch.Ausgabe,
              "\xEF\xBB\xBFMedium;Liste;Volumenstrom;AK-Inhalt;Preis;Summe Fracht [kg/Tag];"
              "Summe AK-Verbrauch [kg/Tag];Standzeit [Tage];Kosten [Euro/Jahr];Meldungen\r\n"
              "Luft;;12,5;80;2,5;0,051;0,48;170;440;\r\n");
}

TEST(StapelProgramm, BerichtIstDerTextDerZwischenablage) {
    const TLauf lauf =
        Starten({"--format", "bericht"}, "Medium;Liste;Volumenstrom;AK-Inhalt;Preis;Naphthalin\n"
                                         "Wasser;PAK + sonst.;10;500;1,80;30\n"
                                         "Erde;;1;1;1;1\n");
    EXPECT_EQ(lauf.Status, 2);
    EXPECT_EQ(lauf.Fehler, "TessavoAktivkohleStapel: Standardeingabe: Zeile 3: Unbekanntes "
                           "Medium „Erde“: Luft oder Wasser erwartet\n");
    const std::string& text = lauf.Ausgabe;
    EXPECT_TRUE(text.starts_with("Tessavo Aktivkohle 2018:  Abschätzung der Standzeit von "
                                 "Aktivkohle-Filtern\r\n"));
    EXPECT_NE(text.find("Reinigung von belastetetem WASSER\r\nVolumenstrom [m³/h]\t10\r\n"
                        "Aktivkohle-Inhalt [kg]\t500\r\nPAK und\tKonzentration\t"),
              std::string::npos);
    // The row can be checked by hand: 10 · 24 · 30 / 10^6 = 0.0072, and at a loading of 3.1 % that
    // takes 0.23 of carbon. Over 365 days at 1.80 this makes about 151, shown as 150 in the last
    // line.
    EXPECT_NE(text.find("Naphthalin\t30\t0,0072\t3,1\t0,23\t\r\n"), std::string::npos);
    // The report ends with the costs of the first line, so the failed second one has added nothing
    // to it.
    EXPECT_TRUE(text.ends_with("Kosten für Aktivkohle bei einem Preis von 1,80 Euro/kg:\t150 "
                               "Euro/Jahr\r\n"));
}

// Figures come twice, as the text shown and as the number behind it: 51 days stand for 50.8. The
// source is empty for standard input, and the name's doubled quotes from the CSV turn into escaped
// ones.
TEST(StapelProgramm, JsonMitZahlenUndTexten) {
    const TLauf lauf =
        Starten({"--format=json"}, "Name,Medium,Volumenstrom,AK-Inhalt,Preis,Benzol\n"
                                   "\"Filter \"\"A\"\"\",Luft,100,80,2.5,50\n");
    EXPECT_EQ(lauf.Status, 0);
    EXPECT_TRUE(lauf.Ausgabe.starts_with("[\n{\"quelle\":\"\",\"zeile\":2,\"name\":\"Filter "
                                         "\\\"A\\\"\",\"medium\":\"Luft\""))
        << lauf.Ausgabe;
    EXPECT_NE(lauf.Ausgabe.find("{\"stoff\":\"Benzol\",\"konzentration\":{\"text\":\"50\","
                                "\"wert\":50},\"fracht\":{\"text\":\"0.12\",\"wert\":0.12}"),
              std::string::npos);
    // The search text breaks off after 50.8, so the further digits are not tied down here.
    EXPECT_NE(lauf.Ausgabe.find("\"standzeit_tage\":{\"text\":\"51\",\"wert\":50.8"),
              std::string::npos);
    EXPECT_TRUE(lauf.Ausgabe.ends_with("\"meldungen\":[]}\n]\n"));
    // Without a case the output is still a valid, empty array. The short option with a separate
    // value must do the same as --format=json above.
    EXPECT_EQ(Starten({"-f", "json"}, "Medium,Volumenstrom,AK-Inhalt,Preis\n").Ausgabe, "[]\n");
}

// The breakthrough order on request: the window's figures in three more columns before the
// messages, "-" wherever the window would show none.
struct TKonkurrenzFall {
    const char* Name;
    std::string Zeile;
    // The three expected texts are compared exactly, with "-" in all three where there is no order
    // of breakthrough.
    std::string Tage;
    std::string Zuerst;
    std::string Ueberhoehung;
};

void PrintTo(const TKonkurrenzFall& fall, std::ostream* strom) {
    *strom << fall.Zeile;
}

class Konkurrenzspalten : public testing::TestWithParam<TKonkurrenzFall> {};

// Runs the same line twice, with and without the option, and checks the new columns as well as the
// unchanged rest.
TEST_P(Konkurrenzspalten, ZeigenDieZahlenDesFensters) {
    const auto& fall = GetParam();
    const std::string kopf = "Medium;Liste;Volumenstrom;AK-Inhalt;Preis;Benzol;Toluol;"
                             "Dichlormethan;Trichlorethen;Tetrachlorethen;Phenol;Naphthalin;"
                             "Atrazin\n";
    const TLauf lauf = Starten({"--konkurrenz"}, kopf + fall.Zeile + "\n");
    const auto saetze = CsvSaetze(lauf.Ausgabe);
    ASSERT_EQ(saetze.size(), 2u);
    // Five inputs, four results, three new columns and the messages. That the input header has 13
    // columns too is a coincidence.
    ASSERT_EQ(saetze[0].size(), 13u);
    EXPECT_EQ(std::vector<std::string>(saetze[0].begin() + 9, saetze[0].end()),
              (std::vector<std::string>{"Erster Durchbruch Konkurrenz [Tage]", "Zuerst durch",
                                        "Max. Überhöhung [x Zulauf]", "Meldungen"}));
    const auto& z = saetze[1];
    ASSERT_EQ(z.size(), 13u);
    EXPECT_EQ(z[9], fall.Tage);
    EXPECT_EQ(z[10], fall.Zuerst);
    EXPECT_EQ(z[11], fall.Ueberhoehung);
    // Nothing else of the line changes with the option.
    std::vector<std::string> ohne = CsvSaetze(Starten({}, kopf + fall.Zeile + "\n").Ausgabe)[1];
    // Puts the three new fields in front of the messages of the ten-column record. If the two
    // records are then equal, the option has changed nothing but these columns.
    ohne.insert(ohne.end() - 1, z.begin() + 9, z.begin() + 12);
    EXPECT_EQ(z, ohne);
}

// The figures above appear with two significant digits: 22.69 as 23, 1051 as 1100, 3.26 as 3,3. A
// substance alone has no competitor, so its factor is 1,0 and its time that of the service life.
// Concentrations are rounded first: 0,4 becomes 0 and drops out, leaving toluene as the single
// substance, or none at all. Bad inputs give "-" here without regard to what the messages say.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Konkurrenzspalten,
    testing::Values(
        // The worked cases of the model: 22.69 d (2.57x), 110.0 d (1.21x), 3.26 d (5.7x beside
        // 1.17x), 1051 d (1.11x).
        TKonkurrenzFall{"luft_benzol_toluol", "Luft;;100;80;2,50;50;120;;;;;;", "23", "Benzol",
                        "2,6"},
        TKonkurrenzFall{"wasser_ckw_btx", "Wasser;CKW + BTX;12,5;300;2,50;40;;;25;10;;;", "110",
                        "Benzol", "1,2"},
        TKonkurrenzFall{"groesste_ueberhoehung_nicht_beim_ersten",
                        "Luft;;500;250;2,50;;100;200;;50;;;", "3,3", "Dichlormethan", "5,7"},
        TKonkurrenzFall{"wasser_pak", "Wasser;PAK + sonst.;10;500;2,50;;;;;;20;5;1", "1100",
                        "Phenol", "1,1"},
        TKonkurrenzFall{"ein_stoff_wie_die_standzeit", "Luft;;100;80;2,50;50;;;;;;;", "51",
                        "Benzol", "1,0"},
        TKonkurrenzFall{"gerundet_null_zaehlt_nicht", "Luft;;100;80;2,50;0,4;120;;;;;;", "35",
                        "Toluol", "1,0"},
        TKonkurrenzFall{"nichts_ueber_0_9", "Luft;;100;80;2,50;0,4;;;;;;;", "-", "-", "-"},
        TKonkurrenzFall{"volumenstrom_null", "Luft;;0;80;2,50;50;120;;;;;;", "-", "-", "-"},
        TKonkurrenzFall{"volumenstrom_unlesbar", "Luft;;abc;80;2,50;50;120;;;;;;", "-", "-", "-"},
        TKonkurrenzFall{"ak_inhalt_keine_ganze_zahl", "Luft;;100;80,5;2,50;50;120;;;;;;", "-", "-",
                        "-"},
        TKonkurrenzFall{"ak_inhalt_negativ", "Luft;;100;-80;2,50;50;120;;;;;;", "-", "-", "-"},
        TKonkurrenzFall{"medium_unbekannt", "Erde;;100;80;2,50;50;120;;;;;;", "-", "-", "-"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Without a precision, to_chars gives the shortest text that reads back as the same double,
// independent of the locale. It has at most 24 characters, so the 32 are enough.
std::string Zahltext(double wert) {
    char puffer[32];
    return std::string(puffer, std::to_chars(puffer, puffer + sizeof puffer, wert).ptr);
}

// In JSON the same figures at full precision, in the order of breakthrough, null for a case
// without them, and no key at all without the option.
TEST(StapelProgramm, KonkurrenzAlsJson) {
    // 49.6 and 120.4 are rounded to 50 and 120 before computing, which the expected values below
    // start from. The second line measures nothing and must give null.
    const std::string eingabe = "Medium,Volumenstrom,AK-Inhalt,Preis,Benzol,Toluol\n"
                                "Luft,100,80,2.5,49.6,120.4\n"
                                "Luft,100,80,2.5,0,0\n";
    const TLauf lauf = Starten({"-k", "-f", "json"}, eingabe);
    EXPECT_EQ(lauf.Status, 0) << lauf.Fehler;

    // The core on the rounded concentrations, the flow and the carbon mass.
    InitStofflisten();
    // Collects the inputs of the core from the air list, with the same constants the program uses,
    // so the expected values follow a change of the list.
    std::vector<TKonkurrenzEingabe> stoffe;
    for (const auto& [name, konzentration] : {std::pair{"Benzol", 50.0}, {"Toluol", 120.0}})
        for (const auto& stoff : StoffListeLuft)
            if (stoff.Name == name)
                stoffe.push_back({name, stoff.K, stoff.N, *Molmasse(name), konzentration});
    const auto kern = Konkurrenz(stoffe, 100, 80);
    // Must hold before the result is dereferenced below.
    ASSERT_TRUE(kern);
    ASSERT_EQ(kern->Stoffe.size(), 2u);
    // Begins with the key before, so the test also fixes where the new key stands: between the
    // costs and the messages. The number is at full precision, the text rounded to 3500.
    std::string erwartet = "\"kosten_euro_jahr\":{\"text\":\"3500\",\"wert\":3507.5736504575675},"
                           "\"konkurrenz\":[";
    // The comma between the entries depends on the name, which works as long as benzene is the
    // first of the two; the check below makes sure of that. The order of the entries is the core's
    // own.
    for (const auto& stoff : kern->Stoffe)
        erwartet += (stoff.Name == "Benzol" ? "{" : ",{") + std::string("\"stoff\":\"") +
                    stoff.Name + "\",\"durchbruch_tage\":" + Zahltext(stoff.Tage) +
                    ",\"beladung_zulauf_gew_prozent\":" + Zahltext(stoff.BeladungZulauf) +
                    ",\"beladung_zone_gew_prozent\":" + Zahltext(stoff.BeladungZone) +
                    ",\"ueberhoehung\":" + Zahltext(stoff.Ueberhoehung) + ",\"unsicher\":false}";
    erwartet += "],\"meldungen\":[]}";
    EXPECT_NE(lauf.Ausgabe.find(erwartet), std::string::npos) << lauf.Ausgabe;
    // Benzol first, to the digits of the worked case.
    EXPECT_EQ(kern->Stoffe[0].Name, "Benzol");
    // Fixed figures in addition to the comparison with the core: an error in the core itself would
    // change both sides of that comparison alike and pass unnoticed.
    EXPECT_NEAR(kern->Stoffe[0].Tage, 22.69, 0.005);
    EXPECT_NEAR(kern->Stoffe[0].Ueberhoehung, 2.57, 0.005);
    EXPECT_NEAR(kern->Stoffe[0].BeladungZone, 8.75, 0.005);

    // The last case is the line of zeros: the key is there with null, and no message is raised for
    // it.
    EXPECT_TRUE(lauf.Ausgabe.ends_with("\"konkurrenz\":null,\"meldungen\":[]}\n]\n"));
    EXPECT_EQ(Starten({"-f", "json"}, eingabe).Ausgabe.find("konkurrenz"), std::string::npos);
}

// The clipboard report has no place for the figures: the option changes nothing there.
TEST(StapelProgramm, KonkurrenzOhneWirkungAufDenBericht) {
    // Two substances, so that there would be an order of breakthrough to show.
    const std::string eingabe = "Medium;Volumenstrom;AK-Inhalt;Preis;Benzol;Toluol\n"
                                "Luft;100;80;2,5;50;120\n";
    const TLauf mit = Starten({"--konkurrenz", "--format", "bericht"}, eingabe);
    const TLauf ohne = Starten({"--format", "bericht"}, eingabe);
    // The option is accepted in silence: status 0 and nothing on standard error.
    EXPECT_EQ(mit.Status, 0);
    EXPECT_EQ(mit.Ausgabe, ohne.Ausgabe);
    EXPECT_EQ(mit.Fehler, "");
}

// Help and version are answers, not errors: they go to standard output with status 0. Just the
// beginning of the version is compared, so it may rise behind the first number.
TEST(StapelProgramm, HilfeUndVersionAufDeutsch) {
    const TLauf hilfe = Starten({"--help"});
    EXPECT_EQ(hilfe.Status, 0);
    EXPECT_TRUE(
        hilfe.Ausgabe.starts_with("Aufruf: TessavoAktivkohleStapel [Optionen] [Datei ...]"));
    EXPECT_NE(hilfe.Ausgabe.find("Rückgabewert"), std::string::npos);
    EXPECT_NE(hilfe.Ausgabe.find("-k, --konkurrenz"), std::string::npos);
    const TLauf version = Starten({"-v"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_TRUE(version.Ausgabe.starts_with("TessavoAktivkohleStapel 1."));
    // Wrong arguments end the run with status 1 and a message followed by a pointer to the help.
    // The list of formats in these messages is compared word for word, so a new format has to be
    // added here too.
    for (const auto& [argumente, meldung] :
         {std::pair<std::vector<std::string>, std::string>{{"--unsinn"},
                                                           "Unbekannte Option \"--unsinn\""},
          {{"-f"}, "Die Option -f braucht ein Format (csv, bericht, json, auslegungsbericht)"},
          {{"-f", "xml"},
           "Unbekanntes Format \"xml\": csv, bericht, json oder auslegungsbericht"}}) {
        const TLauf falsch = Starten(argumente);
        EXPECT_EQ(falsch.Status, 1);
        EXPECT_EQ(falsch.Fehler, "TessavoAktivkohleStapel: " + meldung +
                                     "\nHilfe: TessavoAktivkohleStapel --help\n");
    }
}

} // namespace
