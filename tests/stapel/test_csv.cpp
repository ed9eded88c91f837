// Reading and writing CSV tables in both dialects.

#include "Csv.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace {

using TSaetze = std::vector<std::vector<std::string>>;

struct TLeseFall {
    const char* Name;
    std::string Eingabe;
    TSaetze Saetze;
    char Trenner;
    bool Bom;
    bool CrLf;
};

TSaetze AllesLesen(const std::string& text, TCsvDialekt* dialekt = nullptr,
                   std::vector<long>* zeilen = nullptr) {
    std::istringstream strom(text);
    TCsvLeser leser(strom);
    TSaetze saetze;
    std::vector<std::string> felder;
    while (leser.Lesen(felder)) {
        saetze.push_back(felder);
        if (zeilen)
            zeilen->push_back(leser.Zeile());
    }
    if (dialekt)
        *dialekt = leser.Dialekt();
    return saetze;
}

class TCsvLesen : public testing::TestWithParam<TLeseFall> {};

TEST_P(TCsvLesen, GibtDieFelderDerTabelle) {
    const TLeseFall& fall = GetParam();
    TCsvDialekt dialekt;
    EXPECT_EQ(AllesLesen(fall.Eingabe, &dialekt), fall.Saetze);
    EXPECT_EQ(dialekt.Trenner, fall.Trenner);
    EXPECT_EQ(dialekt.Dezimaltrenner, fall.Trenner == ';' ? "," : ".");
    EXPECT_EQ(dialekt.Bom, fall.Bom);
    EXPECT_EQ(dialekt.CrLf, fall.CrLf);
}

INSTANTIATE_TEST_SUITE_P(
    Tabellen, TCsvLesen,
    testing::Values(
        TLeseFall{"deutsch_lf", "a;b\n1,5;2\n", {{"a", "b"}, {"1,5", "2"}}, ';', false, false},
        TLeseFall{
            "international_crlf", "a,b\r\n1.5,2\r\n", {{"a", "b"}, {"1.5", "2"}}, ',', false, true},
        TLeseFall{"bom_wird_entfernt", "\xEF\xBB\xBFName;x\r\n", {{"Name", "x"}}, ';', true, true},
        TLeseFall{"komma_im_angefuehrten_kopf_ist_international",
                  "Medium,\"cis 1,2 Dichlorethen\"\n",
                  {{"Medium", "cis 1,2 Dichlorethen"}},
                  ',',
                  false,
                  false},
        TLeseFall{"semikolon_nur_in_anfuehrung_ist_international",
                  "\"a;b\",c\n",
                  {{"a;b", "c"}},
                  ',',
                  false,
                  false},
        TLeseFall{"komma_im_deutschen_kopf_ohne_anfuehrung",
                  "Medium;cis 1,2 Dichlorethen\n",
                  {{"Medium", "cis 1,2 Dichlorethen"}},
                  ';',
                  false,
                  false},
        TLeseFall{"verdoppeltes_anfuehrungszeichen",
                  "a;b\n\"x \"\"y\"\"\";z\n",
                  {{"a", "b"}, {"x \"y\"", "z"}},
                  ';',
                  false,
                  false},
        TLeseFall{"zeilenumbruch_in_anfuehrung",
                  "a;b\n\"eins\r\nzwei\";3\n",
                  {{"a", "b"}, {"eins\r\nzwei", "3"}},
                  ';',
                  false,
                  false},
        TLeseFall{
            "leere_felder", "a;b;c\n;;\n", {{"a", "b", "c"}, {"", "", ""}}, ';', false, false},
        TLeseFall{"leere_zeilen_uebersprungen",
                  "a;b\n\n\r\n1;2\n\n",
                  {{"a", "b"}, {"1", "2"}},
                  ';',
                  false,
                  false},
        TLeseFall{"letzte_zeile_ohne_zeilenende",
                  "a;b\n1;2",
                  {{"a", "b"}, {"1", "2"}},
                  ';',
                  false,
                  false},
        TLeseFall{
            "angefuehrtes_leeres_feld_ist_ein_satz", "a\n\"\"\n", {{"a"}, {""}}, ',', false, false},
        TLeseFall{"einzelnes_cr_bleibt_im_feld",
                  "a;b\nx\ry;z\n",
                  {{"a", "b"}, {"x\ry", "z"}},
                  ';',
                  false,
                  false},
        TLeseFall{"anfuehrungszeichen_mitten_im_feld",
                  "a;b\nx\"y;z\n",
                  {{"a", "b"}, {"x\"y", "z"}},
                  ';',
                  false,
                  false},
        TLeseFall{"leere_eingabe", "", {}, ',', false, true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(CsvLesen, ZaehltDieZeilenMitUmbruechenInAnfuehrung) {
    std::vector<long> zeilen;
    AllesLesen("a;b\n\"1\n2\n3\";x\n\n4;y\n", nullptr, &zeilen);
    EXPECT_EQ(zeilen, (std::vector<long>{1, 2, 6}));
}

TEST(CsvLesen, MeldetEinNieGeschlossenesAnfuehrungszeichen) {
    std::istringstream strom("a;b\n1;\"offen\n2;3\n");
    TCsvLeser leser(strom);
    std::vector<std::string> felder;
    ASSERT_TRUE(leser.Lesen(felder));
    EXPECT_FALSE(leser.OffenesAnfuehrungszeichen());
    ASSERT_TRUE(leser.Lesen(felder));
    EXPECT_TRUE(leser.OffenesAnfuehrungszeichen());
    EXPECT_FALSE(leser.Lesen(felder));
}

// What was taken from the stream to look at it is read as the table's start.
TEST(CsvLesen, VorlaufUndRestDesStromsSindEineTabelle) {
    const std::string text = "\xEF\xBB\xBF\"a;1\";b\r\nx;\"y\nz\"\r\n";
    const auto ganz = AllesLesen(text);
    for (std::size_t teilung = 0; teilung <= text.size(); ++teilung) {
        std::istringstream rest(text.substr(teilung));
        TCsvLeser leser(rest, std::string_view(text).substr(0, teilung));
        TSaetze saetze;
        std::vector<std::string> felder;
        while (leser.Lesen(felder))
            saetze.push_back(felder);
        EXPECT_EQ(saetze, ganz) << teilung;
        EXPECT_TRUE(leser.Dialekt().Bom);
        EXPECT_EQ(leser.Dialekt().Trenner, ';');
    }
}

TEST(CsvLesen, LiestLangeZeilenUeberDiePuffergrenzeHinweg) {
    const std::string lang(200000, 'x');
    const auto saetze = AllesLesen("a;b\n\"" + lang + "\";" + lang + "\n1;2\n");
    ASSERT_EQ(saetze.size(), 3u);
    EXPECT_EQ(saetze[1], (std::vector<std::string>{lang, lang}));
    EXPECT_EQ(saetze[2], (std::vector<std::string>{"1", "2"}));
}

struct TSchreibFall {
    const char* Name;
    std::string Feld;
    std::string Deutsch;
    std::string International;
};

class TCsvSchreiben : public testing::TestWithParam<TSchreibFall> {};

TEST_P(TCsvSchreiben, FuehrtNurAnWoNoetig) {
    const auto& fall = GetParam();
    for (const auto& [dialekt, erwartet] :
         {std::pair{TCsvDialekt::Deutsch(), fall.Deutsch},
          std::pair{TCsvDialekt::International(), fall.International}}) {
        std::ostringstream aus;
        {
            TAusgabePuffer puffer(aus);
            TCsvSchreiber schreiber(puffer, dialekt);
            schreiber.Feld(fall.Feld);
            schreiber.Feld("z");
            schreiber.Zeilenende();
        }
        EXPECT_EQ(aus.str(), erwartet + dialekt.Trenner + "z\r\n") << dialekt.Trenner;
    }
}

INSTANTIATE_TEST_SUITE_P(Felder, TCsvSchreiben,
                         testing::Values(TSchreibFall{"zahl_mit_komma", "0,12", "0,12", "\"0,12\""},
                                         TSchreibFall{"zahl_mit_punkt", "0.12", "0.12", "0.12"},
                                         TSchreibFall{"semikolon", "a;b", "\"a;b\"", "a;b"},
                                         TSchreibFall{"anfuehrungszeichen", "„x“ \"y\"",
                                                      "\"„x“ \"\"y\"\"\"", "\"„x“ \"\"y\"\"\""},
                                         TSchreibFall{"zeilenumbruch", "a\nb", "\"a\nb\"",
                                                      "\"a\nb\""},
                                         TSchreibFall{"leer", "", "", ""},
                                         TSchreibFall{"umlaute", "Überhöhung µg/l",
                                                      "Überhöhung µg/l", "Überhöhung µg/l"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// What is written reads back field for field, in both dialects, whatever the fields hold.
TEST(CsvSchreibenUndLesen, ZufaelligeFelderKommenUnveraendertZurueck) {
    std::mt19937 zufall(14);
    const std::string zeichen = "ab;,\"\r\n 1ä";
    for (const TCsvDialekt& dialekt : {TCsvDialekt::Deutsch(), TCsvDialekt::International()}) {
        TSaetze saetze;
        // The first line tells the dialect when read: a header of plain names.
        saetze.push_back({"Name", "Medium", "Wert"});
        for (int i = 0; i < 300; ++i) {
            std::vector<std::string> satz;
            for (int f = 0; f < 3; ++f) {
                std::string feld;
                const int laenge = static_cast<int>(zufall() % 6);
                for (int k = 0; k < laenge; ++k)
                    feld += zeichen[zufall() % zeichen.size()];
                satz.push_back(feld);
            }
            saetze.push_back(satz);
        }
        std::ostringstream aus;
        {
            TAusgabePuffer puffer(aus);
            TCsvSchreiber schreiber(puffer, dialekt);
            schreiber.Anfang();
            for (const auto& satz : saetze) {
                for (const auto& feld : satz)
                    schreiber.Feld(feld);
                schreiber.Zeilenende();
            }
        }
        TCsvDialekt gelesen;
        auto zurueck = AllesLesen(aus.str(), &gelesen);
        // A record of one empty field is an empty line and is skipped: none is generated with
        // three fields.
        EXPECT_EQ(zurueck, saetze) << dialekt.Trenner;
        EXPECT_EQ(gelesen.Trenner, dialekt.Trenner);
        EXPECT_EQ(gelesen.Bom, dialekt.Bom);
    }
}

} // namespace
