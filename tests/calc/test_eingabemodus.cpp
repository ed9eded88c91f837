// The exact input mode: reading lab values, converting units, and the pass over them.

#include "BenannterBlock.h"
#include "Berechnung.h"
#include "Eingabemodus.h"
#include "FakeFenster.h"
#include "Konkurrenz.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using TZeile = std::vector<std::string>;

// One row of the reading table: a text, the decimal separator and the choice for values below a
// limit go in, and either a number or a refusal comes out. Was is printed when a check fails, so
// it has to tell the rows apart.
struct TLesefall {
    const char* Was;
    const char* Text;
    const char* Trenner;
    TLaborwert Laborwert;
    std::optional<double> Wert; // nothing: faulty
};

class TKonzentrationLesen : public ::testing::TestWithParam<TLesefall> {};

TEST_P(TKonzentrationLesen, WertOderGrund) {
    const TLesefall& fall = GetParam();
    const TGelesenerWert gelesen = KonzentrationLesen(fall.Text, fall.Trenner, fall.Laborwert);
    // The assertion ends the test here on a mismatch, because the next step dereferences both
    // optionals.
    ASSERT_EQ(gelesen.Wert.has_value(), fall.Wert.has_value()) << fall.Was;
    if (fall.Wert) {
        EXPECT_DOUBLE_EQ(*gelesen.Wert, *fall.Wert) << fall.Was;
    } else {
        // A refused text must come with a reason; a missing value alone is not enough.
        EXPECT_FALSE(gelesen.Grund.empty()) << fall.Was;
    }
}

// These names keep the rows below on one line. They differ only for a text with a limit: "< 0,5"
// counts as 0 with N, 0,25 with H and 0,5 with G.
constexpr auto N = TLaborwert::Null;
constexpr auto H = TLaborwert::HalbeGrenze;
constexpr auto G = TLaborwert::Grenze;

// A point on a comma locale is refused, since "1.200" could mean 1200 or 1,2. The precision limit
// counts significant digits only: 123456789012345 has fifteen and passes, 0,1234567890123456 has
// sixteen after its leading zero and fails, and 1000000000000000000 has one. "<BG", "n.n." and
// "n.b." name no limit, so they give 0 even under G, where halving or keeping a limit would need a
// number.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, TKonzentrationLesen,
    ::testing::Values(
        TLesefall{"decimal kept", "2,4", ",", N, 2.4},
        TLesefall{"trace below one kept", "0,5", ",", N, 0.5},
        TLesefall{"blanks around", "  0,8 ", ",", N, 0.8},
        TLesefall{"exponent", "1,5E-5", ",", N, 1.5e-5},
        TLesefall{"fifteen significant digits", "123456789012345", ",", N, 123456789012345.0},
        TLesefall{"trailing zeros are not significant", "1000000000000000000", ",", N, 1e18},
        TLesefall{"sixteen significant digits", "0,1234567890123456", ",", N, std::nullopt},
        TLesefall{"empty counts as 0", "", ",", N, 0.0},
        TLesefall{"grouped thousands on a comma locale", "1.200", ",", N, std::nullopt},
        TLesefall{"fragment of a grouped number", "1.", ",", N, std::nullopt},
        TLesefall{"point on a point locale", "1.200", ".", N, 1.2},
        TLesefall{"negative", "-1", ",", N, std::nullopt},
        TLesefall{"letters", "abc", ",", N, std::nullopt},
        TLesefall{"limit as 0", "< 0,5", ",", N, 0.0},
        TLesefall{"limit as half", "< 0,5", ",", H, 0.25},
        TLesefall{"limit as limit", "< 0,5", ",", G, 0.5},
        TLesefall{"limit without blank", "<0,5", ",", G, 0.5},
        TLesefall{"limit with point locale", "<2.5", ".", H, 1.25},
        TLesefall{"limit that is no number", "< x", ",", G, std::nullopt},
        TLesefall{"negative limit", "<-1", ",", G, std::nullopt},
        TLesefall{"bare less-than", "<", ",", G, std::nullopt},
        TLesefall{"BG is 0 whatever the choice", "<BG", ",", G, 0.0},
        TLesefall{"BG lower case, blank", "< bg", ",", H, 0.0},
        TLesefall{"n.n. is 0", "n.n.", ",", G, 0.0},
        TLesefall{"N.N. upper case", "N.N.", ",", H, 0.0},
        TLesefall{"n.b. is 0", " n.b. ", ",", G, 0.0},
        TLesefall{"n.n without its last dot", "n.n", ",", N, std::nullopt}));

// Molmasse is in g/mol, and 0 stands for a substance without one. Ergebnis stays empty where the
// two units cannot be converted into each other.
struct TUmrechnung {
    const char* Was;
    double Wert;
    const char* Von;
    const char* Nach;
    double Molmasse;
    std::optional<double> Ergebnis;
};

class TEinheiten : public ::testing::TestWithParam<TUmrechnung> {};

TEST_P(TEinheiten, Umrechnen) {
    const TUmrechnung& fall = GetParam();
    const auto ergebnis = Umgerechnet(fall.Wert, fall.Von, fall.Nach, fall.Molmasse);
    ASSERT_EQ(ergebnis.has_value(), fall.Ergebnis.has_value()) << fall.Was;
    if (fall.Ergebnis) {
        // The tolerance is relative, so that 0,25 and 2400 are held to the same number of digits;
        // std::abs keeps it from going negative.
        EXPECT_NEAR(*ergebnis, *fall.Ergebnis, std::abs(*fall.Ergebnis) * 1e-12) << fall.Was;
    }
}

// 1 ppm benzene (78,112 g/mol) at 20 °C and 1013,25 hPa: 78,112 g/mol over the molar volume
// R T / p = 24,0551 l/mol gives 3,2472 mg/m³.
constexpr double BenzolPpm = 78.112 / 24.05511686619;

// Conversions within water units or within air units work without a molar mass; only ppm needs
// one. A molar mass does not open a way from water to air: mg/l into mg/m³ gives nothing although
// 78,112 is passed. The way back is checked with twice BenzolPpm, about 6,494 mg/m³, which must
// give 2 ppm.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, TEinheiten,
    ::testing::Values(TUmrechnung{"mg/l into µg/l", 2.4, "mg/l", "µg/l", 0, 2400.0},
                      TUmrechnung{"ng/l into µg/l", 500, "ng/l", "µg/l", 0, 0.5},
                      TUmrechnung{"µg/l into ng/l", 0.1, "µg/l", "ng/l", 0, 100.0},
                      TUmrechnung{"µg/m³ into mg/m³", 250, "µg/m³", "mg/m³", 0, 0.25},
                      TUmrechnung{"same unit untouched", 0.3, "mg/m³", "mg/m³", 0, 0.3},
                      TUmrechnung{"ppm through molar mass", 1, "ppm", "mg/m³", 78.112, BenzolPpm},
                      TUmrechnung{"mg/m³ back into ppm", BenzolPpm * 2, "mg/m³", "ppm", 78.112,
                                  2.0},
                      TUmrechnung{"ppm into µg/m³", 1, "ppm", "µg/m³", 78.112, BenzolPpm * 1000},
                      TUmrechnung{"ppm without molar mass", 1, "ppm", "mg/m³", 0, std::nullopt},
                      TUmrechnung{"water unit for air", 1, "mg/l", "mg/m³", 78.112, std::nullopt},
                      TUmrechnung{"unknown unit", 1, "kg/l", "µg/l", 0, std::nullopt}));

// Shared ground for the tests of the whole pass: the substance lists are filled before each test,
// and Modus is the exact mode with values below a limit counted as 0.
class TGenauerDurchlauf : public ::testing::Test {
protected:
    void SetUp() override { InitStofflisten(); }
    TEingabemodus Modus{true, TLaborwert::Null, "", {}};
};

// What the pass should compute for one substance, written out independently of the pass.
double Verbrauch(double K, double N, double c, double strom) {
    // Carbon used up per day in kg, for a flow in m³/h and c in mg/m³, which equals µg/l. The flow
    // times 24 and c gives mg per day, 1e6 turns that into kg, and K·c^N is the loading in percent
    // by weight, hence the 100. For c = 2,4, K = 0,08668 and N = 0,4682 at a flow of 100: 0,00576
    // kg per day over 0,1306 % gives about 4,41 kg. With c = 0 this would be 0/0, so callers leave
    // such substances out.
    return strom * 24 * c / 1e6 / (K * std::pow(c, N)) * 100;
}

// Four kinds of input in one pass: a plain decimal, a trace below one with a leading blank, a lab
// notation and a written zero. The first two count, the other two add nothing, and the cells must
// keep their text to the character, blank included.
TEST_F(TGenauerDurchlauf, SpurenZaehlenUndZellenBleibenWieGetippt) {
    TFakeFenster f(TListe::CKWBTX);
    f.Konzentration("Benzol", "2,4");
    f.Konzentration("MTBE", " 0,5");
    f.Konzentration("Toluol", "<BG");
    f.Konzentration("Xylol", "0,0");
    const TDurchlaufWerte werte = BerechnungsDurchlauf(f, Modus);

    EXPECT_TRUE(werte.Fehler.empty());
    EXPECT_TRUE(f.Nachrichten.empty());
    EXPECT_EQ(f.Zeile("Benzol")[1], "2,4");
    EXPECT_EQ(f.Zeile("MTBE")[1], " 0,5");
    EXPECT_EQ(f.Zeile("Toluol")[1], "<BG");
    EXPECT_EQ(f.Zeile("Xylol")[1], "0,0");
    EXPECT_FALSE(f.Zeile("MTBE")[2].empty()) << "0,5 µg/l is counted";
    EXPECT_TRUE(f.Zeile("Toluol")[2].empty());
    // 2,4 + 0,5, with "<BG" and "0,0" adding 0.
    EXPECT_EQ(f.Zeile("Summen")[1], "2,9");
    EXPECT_EQ(f.Tabelle[1][1], "[µg/l]");

    // The two pairs are K and N of Benzol and MTBE. The flow of 100 here and the 80 of carbon
    // below are never set in this test, so they must match what the fake window starts with. The
    // daily use is about 4,41 + 14,84 = 19,25 kg, which makes 80 kg last about 4,16 days.
    const double summe =
        Verbrauch(0.08668, 0.4682, 2.4, 100) + Verbrauch(0.01162, 0.52272, 0.5, 100);
    ASSERT_TRUE(werte.Standzeit);
    EXPECT_NEAR(static_cast<double>(*werte.Standzeit), 80 / summe, 80 / summe * 1e-12);
    // Stoffe follows the order of the catalogue, where MTBE has place 9 in this list.
    EXPECT_DOUBLE_EQ(werte.Stoffe[9].Konzentration, 0.5);
}

// With whole numbers above one the mode computes what the ordinary pass computes.
TEST_F(TGenauerDurchlauf, GanzeZahlenWieOhneModus) {
    for (const TListe liste : {TListe::Luft, TListe::CKWBTX, TListe::PAK}) {
        TFakeFenster ohne(liste);
        TFakeFenster mit(liste);
        // Rows 0 and 1 are headings and the last row holds the sums, so only the rows between them
        // get a concentration.
        for (int zeile = 2; zeile + 1 < static_cast<int>(ohne.Tabelle.size()); ++zeile) {
            // Gives a different whole number per row, 17 in row 2 and 24 in row 3, so that a
            // mix-up of rows would show in the results.
            const std::string text = std::to_string(zeile * 7 + 3);
            ohne.Tabelle[static_cast<std::size_t>(zeile)][1] = text;
            mit.Tabelle[static_cast<std::size_t>(zeile)][1] = text;
        }
        ohne.Durchlauf();
        BerechnungsDurchlauf(mit, Modus);
        // The unit heading is copied across to keep it out of the comparison; what remains must be
        // equal cell by cell.
        mit.Tabelle[1][1] = ohne.Tabelle[1][1];
        EXPECT_EQ(mit.Tabelle, ohne.Tabelle) << ListenBeschreibung(liste).Name;
        EXPECT_EQ(mit.Felder, ohne.Felder) << ListenBeschreibung(liste).Name;
    }
}

// Each row spoils a single input and leaves the others valid, which is why the test can demand
// exactly one error and a definite Ort.
struct TFehlerfall {
    const char* Was;
    TFeld Feld; // the field emptied or spoilt (Standzeit: none)
    const char* Feldtext;
    std::optional<double> Preis;
    const char* Benzol;
    TEingabeort Ort;
};

class TGenauFehler : public ::testing::TestWithParam<TFehlerfall> {
protected:
    void SetUp() override { InitStofflisten(); }
};

// The faulty input must be reported through werte.Fehler and not through a message of the window.
// Toluol holds a valid 3 throughout, so its empty result cells show that one fault stops the whole
// calculation and not just its own row.
TEST_P(TGenauFehler, KeinKastenKeineZahlenAusBruchstuecken) {
    const TFehlerfall& fall = GetParam();
    TFakeFenster f(TListe::CKWBTX);
    f.Konzentration("Benzol", fall.Benzol);
    f.Konzentration("Toluol", "3");
    // Standzeit is an output field and marks the rows that spoil no text field; writing to it here
    // would disturb the output checked below.
    if (fall.Feld != TFeld::Standzeit)
        f.Felder[fall.Feld] = fall.Feldtext;
    f.PreisWert = fall.Preis;
    const TDurchlaufWerte werte =
        BerechnungsDurchlauf(f, TEingabemodus{true, TLaborwert::Null, "", {}});

    EXPECT_TRUE(f.Nachrichten.empty()) << fall.Was;
    // Has to hold before Fehler[0] is read.
    ASSERT_EQ(werte.Fehler.size(), 1u) << fall.Was;
    EXPECT_EQ(werte.Fehler[0].Ort, fall.Ort) << fall.Was;
    EXPECT_FALSE(werte.Fehler[0].Grund.empty()) << fall.Was;
    if (fall.Ort == TEingabeort::Konzentration) {
        // Zeile counts rows of the table, headings included: Benzol is substance 0 and stands in
        // row 2.
        EXPECT_EQ(werte.Fehler[0].Zeile, 2) << fall.Was;
        EXPECT_NE(werte.Fehler[0].Grund.find("Benzol"), std::string::npos) << fall.Was;
    }
    // Nothing computed, the input left as it was: no 100 for an empty flow.
    EXPECT_EQ(f.Felder[TFeld::Standzeit], "-") << fall.Was;
    EXPECT_EQ(f.Felder[TFeld::Kosten], "-") << fall.Was;
    // Name and typed value stay, and the three result columns are empty.
    EXPECT_EQ(f.Zeile("Toluol"), (TZeile{"Toluol", "3", "", "", ""})) << fall.Was;
    EXPECT_EQ(f.Zeile("Summen")[1], "-") << fall.Was;
    EXPECT_EQ(f.Zeile("Benzol")[1], fall.Benzol) << fall.Was;
    if (fall.Feld != TFeld::Standzeit) {
        EXPECT_EQ(f.Felder[fall.Feld], fall.Feldtext) << fall.Was;
    }
    EXPECT_FALSE(werte.Standzeit) << fall.Was;
}

// A text that would still give a number if read in part is refused as a whole: "1." is no flow of
// 1, and the carbon mass takes whole numbers, so "8,5" becomes neither 8 nor 9. "< ," has a
// less-than sign but no limit after it.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, TGenauFehler,
    ::testing::Values(
        TFehlerfall{"empty flow", TFeld::Volumenstrom, "", 2.5, "2", TEingabeort::Volumenstrom},
        TFehlerfall{"flow cut at 1.", TFeld::Volumenstrom, "1.", 2.5, "2",
                    TEingabeort::Volumenstrom},
        TFehlerfall{"empty carbon mass", TFeld::AKInhalt, "", 2.5, "2", TEingabeort::AKInhalt},
        TFehlerfall{"decimal carbon mass", TFeld::AKInhalt, "8,5", 2.5, "2", TEingabeort::AKInhalt},
        TFehlerfall{"no price", TFeld::Standzeit, "", std::nullopt, "2", TEingabeort::Preis},
        TFehlerfall{"typed 1.2 on a comma locale", TFeld::Standzeit, "", 2.5, "1.2",
                    TEingabeort::Konzentration},
        TFehlerfall{"letters in a cell", TFeld::Standzeit, "", 2.5, "zwei",
                    TEingabeort::Konzentration},
        TFehlerfall{"limit without number", TFeld::Standzeit, "", 2.5, "< ,",
                    TEingabeort::Konzentration}));

// The choice for values below a limit must reach the service life and not only the reading. "n.b."
// stands beside it as a notation that the choice leaves at 0.
TEST_F(TGenauerDurchlauf, LaborwerteNachWahl) {
    struct TFall {
        TLaborwert Wahl;
        double Benzol; // what "< 4" counts as
    };
    for (const TFall fall : {TFall{TLaborwert::Null, 0.0}, TFall{TLaborwert::HalbeGrenze, 2.0},
                             TFall{TLaborwert::Grenze, 4.0}}) {
        TFakeFenster f(TListe::CKWBTX);
        f.Konzentration("Benzol", "< 4");
        f.Konzentration("Toluol", "n.b.");
        f.Konzentration("MTBE", "1");
        const TDurchlaufWerte werte =
            BerechnungsDurchlauf(f, TEingabemodus{true, fall.Wahl, "", {}});
        EXPECT_DOUBLE_EQ(werte.Stoffe[0].Konzentration, fall.Benzol);
        // A value that counts as 0 is not calculated at all, so with TLaborwert::Null the row of
        // Benzol has no result.
        EXPECT_EQ(werte.Stoffe[0].Berechnet, fall.Benzol > 0);
        EXPECT_DOUBLE_EQ(werte.Stoffe[1].Konzentration, 0.0);
        EXPECT_EQ(f.Zeile("Benzol")[1], "< 4");
        // MTBE at 1 keeps the sum above zero even when Benzol counts as 0. Since 1^N is 1, its
        // share is 0,0024 / 0,01162 · 100, about 20,65 kg per day, and 80 kg then last about 3,87
        // days.
        double summe = Verbrauch(0.01162, 0.52272, 1, 100);
        if (fall.Benzol > 0)
            summe += Verbrauch(0.08668, 0.4682, fall.Benzol, 100);
        ASSERT_TRUE(werte.Standzeit);
        EXPECT_NEAR(static_cast<double>(*werte.Standzeit), 80 / summe, 80 / summe * 1e-12);
    }
}

// The pass calculates in the unit of the list but shows the typed one. Both sides are checked:
// Stoffe and the service life hold the converted amount, while the heading and the sum stay in the
// typed unit.
TEST_F(TGenauerDurchlauf, EinheitWirdInDieDerListeUmgerechnet) {
    struct TFall {
        TListe Liste;
        const char* Einheit;
        const char* Text;
        double InListe; // the same amount in the list's unit
    };
    // Both water rows come to the same 2,4 µg/l, from 0,0024 · 1000 and from 2400 / 1000. In air,
    // 50000 µg/m³ are 50 mg/m³, and 2 ppm of Benzol are about 6,494 mg/m³ through its molar mass.
    for (const TFall fall :
         {TFall{TListe::CKWBTX, "mg/l", "0,0024", 2.4}, TFall{TListe::CKWBTX, "ng/l", "2400", 2.4},
          TFall{TListe::Luft, "µg/m³", "50000", 50.0},
          TFall{TListe::Luft, "ppm", "2", 2 * BenzolPpm}}) {
        TFakeFenster f(fall.Liste);
        f.Konzentration("Benzol", fall.Text);
        const TDurchlaufWerte werte =
            BerechnungsDurchlauf(f, TEingabemodus{true, TLaborwert::Null, fall.Einheit, {}});
        ASSERT_TRUE(werte.Fehler.empty()) << fall.Einheit;
        EXPECT_NEAR(werte.Stoffe[0].Konzentration, fall.InListe, fall.InListe * 1e-12)
            << fall.Einheit;
        EXPECT_EQ(f.Tabelle[1][1], std::string("[") + fall.Einheit + "]");
        EXPECT_EQ(f.Zeile("Summen")[1], fall.Text) << "the sum stays in the typed unit";
        // K and N come from the catalogue because the loop runs over two lists, and Benzol, the
        // first entry in both, has its own pair in each.
        const auto& s = ListenBeschreibung(fall.Liste).Katalog[0];
        const double standzeit = 80 / Verbrauch(s.K, s.N, fall.InListe, 100);
        EXPECT_NEAR(static_cast<double>(*werte.Standzeit), standzeit, standzeit * 1e-12);
    }
}

// A missing molar mass shows up only when ppm is asked for, so the test adds a list of its own
// whose single substance has none. The error must name the substance and the unit.
TEST_F(TGenauerDurchlauf, PpmOhneMolmasseSagtWarum) {
    TListenBeschreibung ohne;
    ohne.Medium = TMedium::Luft;
    ohne.Name = "Luft ohne Molmassen (Test)";
    ohne.Einheit = "[mg/m³]";
    ohne.Katalog = {{"Unbekannt", 1.0, 0.5, 0.0, 0}};
    // Being static, the list is appended once per process, even when the test is run repeatedly.
    static const TListe liste = ListeAnfuegen(ohne);
    TFakeFenster f(liste);
    f.Konzentration("Unbekannt", "3");
    const TDurchlaufWerte werte =
        BerechnungsDurchlauf(f, TEingabemodus{true, TLaborwert::Null, "ppm", {}});
    ASSERT_EQ(werte.Fehler.size(), 1u);
    EXPECT_EQ(werte.Fehler[0].Grund,
              "Konzentration von Unbekannt: ohne Molmasse keine Angabe in ppm");
    EXPECT_TRUE(f.Nachrichten.empty());
}

} // namespace

namespace {

// Text is a pasted block of lines with cells separated by tabs. An empty Werte means that the
// block is not taken as names with values.
struct TBlockfall {
    const char* Was;
    const char* Text;
    std::optional<std::vector<TBenannterWert>> Werte; // nothing: pasted as a column
};

class TBenannterBlock : public ::testing::TestWithParam<TBlockfall> {};

TEST_P(TBenannterBlock, ErkanntOderSpalte) {
    const TBlockfall& fall = GetParam();
    // Compares the whole result, so the order of the lines and the trimmed names count as well.
    EXPECT_EQ(BenannterBlock(fall.Text, ","), fall.Werte) << fall.Was;
}

using TW = std::vector<TBenannterWert>;

// The first cells decide: a number or a lab notation there is no name, and the block is then a
// column. A block is taken whole or not at all, so the lone "Toluol" also turns down the valid
// "Benzol\t2" before it. The values remain text, "<BG" included, and are not checked here: even
// "Wert" passes as one.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, TBenannterBlock,
    ::testing::Values(
        TBlockfall{"names and values, CR LF", "Benzol\t2,4\r\nMTBE\t0,5\r\n",
                   TW{{"Benzol", "2,4"}, {"MTBE", "0,5"}}},
        TBlockfall{"further columns and blank lines ignored",
                   " Toluol \t3\tµg/l\n\nXylol\t<BG\tµg/l", TW{{"Toluol", "3"}, {"Xylol", "<BG"}}},
        TBlockfall{"a heading line is a name too", "Stoff\tWert\nBenzol\t1",
                   TW{{"Stoff", "Wert"}, {"Benzol", "1"}}},
        TBlockfall{"numbers first: a column", "5\tmg\n7\tmg", std::nullopt},
        TBlockfall{"lab notations first: a column", "<BG\tx\nn.n.\ty", std::nullopt},
        TBlockfall{"one column of names: a column", "Benzol\nToluol", std::nullopt},
        TBlockfall{"a line with one cell: a column", "Benzol\t2\nToluol", std::nullopt},
        TBlockfall{"empty text", "", std::nullopt}));

// Names are matched without regard to case and blanks, but only in full: "Benzo" does not find
// Benzol. The place counts from 0 in the catalogue of the given list, and a name that this list
// lacks gives nothing.
TEST(StoffPlatz, NameOhneGrossUndLeerzeichen) {
    InitStofflisten();
    struct TFall {
        const char* Name;
        std::optional<int> Platz;
    };
    for (const TFall fall : {TFall{"Benzol", 0}, TFall{"mtbe", 9}, TFall{"CIS 1,2 dichlorethen", 4},
                             TFall{"cis1,2Dichlorethen", 4}, TFall{"Benzo", std::nullopt},
                             TFall{"Naphthalin", std::nullopt}})
        EXPECT_EQ(StoffPlatz(TListe::CKWBTX, fall.Name), fall.Platz) << fall.Name;
}

} // namespace

namespace {

// The breakthrough order takes the same values as the pass: a trace below one is a substance
// of the mixture in the mode, none without it; a faulty input gives no order at all.
TEST(GenaueKonkurrenz, SpurenNehmenTeil) {
    // No fixture stands behind this test, so it fills the substance lists itself before the window
    // is built.
    InitStofflisten();
    struct TFall {
        bool Genau;
        const char* Xylol;
        std::size_t Stoffe; // in the order; 0: none
    };
    // Benzol at 30 takes part whenever there is an order, so the count is 2 only if Xylol joins
    // it. The same "0,5" gives 2 in the mode and 1 without it, "<BG" counts as 0 and leaves 1, and
    // "x" is an error that leaves no order.
    for (const TFall fall : {TFall{true, "0,5", 2}, TFall{false, "0,5", 1}, TFall{true, "x", 0},
                             TFall{true, "<BG", 1}}) {
        TFakeFenster f(TListe::CKWBTX);
        f.Konzentration("Benzol", "30");
        f.Konzentration("Xylol", fall.Xylol);
        const TDurchlaufWerte werte =
            BerechnungsDurchlauf(f, TEingabemodus{fall.Genau, TLaborwert::Null, "", {}});
        // The order is built from the result of the pass, so the pass has to run first on the same
        // window.
        const auto ordnung = KonkurrenzDesDurchlaufs(f, werte);
        // A missing order is turned into 0 so that one comparison covers both outcomes.
        EXPECT_EQ(ordnung ? ordnung->Stoffe.size() : 0u, fall.Stoffe) << fall.Xylol;
    }
}

} // namespace
