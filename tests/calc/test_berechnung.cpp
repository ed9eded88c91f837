/*
 * Runs calculation passes over TFakeFenster and compares the texts they leave in the table,
 * fields, caption and messages. A test sets up the window, which also loads a substance list, then
 * edits cells or fields, runs the pass and reads the window again. The loaded list lives in the
 * globals AktuelleStoffe and AnzahlStoffe, which passes and some tests change, so the fixtures
 * initialise the lists before each test. Pasted text and the loading formula are tested without a
 * window.
 */
#include "Berechnung.h"
#include "FakeFenster.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using TZeile = std::vector<std::string>;

class TDurchlauf : public ::testing::Test {
protected:
    // Must come before a TFakeFenster is built, since its constructor already takes the row count
    // and the headings from the lists.
    void SetUp() override { InitStofflisten(); }
};

// With the window's defaults of flow 100, carbon 80 and price 2.5, Benzol gives 50 mg/m³ · 100
// m³/h · 24 h = 0.12 kg a day. At a loading of 7.624 % that uses 0.12 / 0.07624 = 1.574 kg of
// carbon a day.
TEST_F(TDurchlauf, RechenbeispielLuft) {
    TFakeFenster f;
    f.Konzentration("Benzol", "50");
    f.Konzentration("Toluol", "120");
    f.Durchlauf();

    EXPECT_EQ(f.Zeile("Benzol"), (TZeile{"Benzol", "50", "0,12", "7,6", "1,6"}));
    EXPECT_EQ(f.Zeile("Toluol"), (TZeile{"Toluol", "120", "0,29", "13", "2,3"}));
    EXPECT_EQ(f.Zeile("Xylol"), (TZeile{"Xylol", "0", "", "", ""}));
    // Sums are built from the unrounded values: 1.574 + 2.270 = 3.844 shows as 3,8, while adding
    // the displayed 1,6 and 2,3 would give 3,9.
    EXPECT_EQ(f.Zeile("Summen"), (TZeile{"Summen", "170", "0,41", "- - - - -", "3,8"}));
    // 80 / 3.844 = 20.8 days, and 3.844 · 365 · 2.5 = 3508 a year, both shown with two significant
    // digits.
    EXPECT_EQ(f.Felder[TFeld::Standzeit], "21");
    EXPECT_EQ(f.Felder[TFeld::Kosten], "3500");
    EXPECT_EQ(f.Beschriftung, "Standzeit bis zum Durchbruch bei einem AK-Inhalt von 80 kg");
    EXPECT_TRUE(f.Nachrichten.empty());
    // AktuelleStoffe counts substances from 1 and keeps the unrounded results. Below the two
    // heading rows, substance i stands in table row i + 1.
    EXPECT_NEAR(AktuelleStoffe[1].Beladung, 7.624, 0.001);
    EXPECT_NEAR(AktuelleStoffe[2].Verbrauch, 2.270, 0.001);

    // Unchanged inputs give the same texts again.
    const auto vorher = f.Tabelle;
    f.Durchlauf();
    EXPECT_EQ(f.Tabelle, vorher);
}

TEST_F(TDurchlauf, KopfzeilenJeListe) {
    struct {
        TListe Liste;
        TZeile Kopf0, Kopf1;
        std::string Letzter;
    } faelle[] = {
        {TListe::Luft,
         {"Leichtflüchtige", "Konzentration", "Fracht", "Beladung", "AK-Verbrauch"},
         {"BTX und CKW", "[mg/m³]", "[kg/Tag]", "[Gew.-%]", "[kg/Tag]"},
         "MTBE"},
        {TListe::CKWBTX,
         {"Leichtflüchtige", "Konzentration", "Fracht", "Beladung", "AK-Verbrauch"},
         {"BTX und CKW", "[µg/l]", "[kg/Tag]", "[Gew.-%]", "[kg/Tag]"},
         "MTBE"},
        {TListe::PAK,
         {"PAK und", "Konzentration", "Fracht", "Beladung", "AK-Verbrauch"},
         {"sonstige", "[µg/l]", "[kg/Tag]", "[Gew.-%]", "[kg/Tag]"},
         "Bromacil"},
    };
    // The last two rows are addressed from the end, because the three lists differ in length.
    for (const auto& fall : faelle) {
        SCOPED_TRACE("list ending in " + fall.Letzter);
        TFakeFenster f(fall.Liste);
        const auto n = f.Tabelle.size();
        EXPECT_EQ(f.Tabelle[0], fall.Kopf0);
        EXPECT_EQ(f.Tabelle[1], fall.Kopf1);
        EXPECT_EQ(f.Tabelle[n - 2], (TZeile{fall.Letzter, "0", "", "", ""}));
        // The sums row stays empty until a pass has run; a substance row starts with the
        // concentration "0".
        EXPECT_EQ(f.Tabelle[n - 1], (TZeile{"Summen", "", "", "", ""}));
        // Writing a new number into the flow field would start a pass in this window, so the count
        // shows that the setup leaves that field alone.
        EXPECT_EQ(f.Durchlaeufe, 0) << "setting up runs no pass";
    }
    // Two heading rows, the substances and the sums row: 15 rows hold 12 substances, 13 hold 10
    // and 10 hold 7.
    EXPECT_EQ(TabellenZeilen(TListe::Luft), 15);
    EXPECT_EQ(TabellenZeilen(TListe::CKWBTX), 13);
    EXPECT_EQ(TabellenZeilen(TListe::PAK), 10);
}

// Every concentration is 0, so the daily consumption is 0 and 80 / 0 gives no service life. The
// sums still show as numbers, but service life and cost become "-", and the old cost text must not
// survive.
TEST_F(TDurchlauf, FrischeTabelleHatKeineStandzeitUndKeineKosten) {
    TFakeFenster f;
    f.Felder[TFeld::Kosten] = "3500"; // from an earlier pass
    f.Durchlauf();
    EXPECT_EQ(f.Zeile("Summen"), (TZeile{"Summen", "0", "0,00", "- - - - -", "0,00"}));
    EXPECT_EQ(f.Felder[TFeld::Standzeit], "-");
    EXPECT_EQ(f.Felder[TFeld::Kosten], "-");
}

// Concentration texts: what is written back, whether the row is computed, and the dialog.
struct TKonzFall {
    const char* Was;
    const char* Eingabe;
    const char* Zurueck;
    bool Berechnet;
    bool Dialog;
};

// TestWithParam replaces the plain test base here, so the initialisation is repeated instead of
// inherited from TDurchlauf.
class TKonzentrationen : public ::testing::TestWithParam<TKonzFall> {
protected:
    void SetUp() override { InitStofflisten(); }
};

TEST_P(TKonzentrationen, RundenUndZurueckschreiben) {
    const auto& fall = GetParam();
    TFakeFenster f;
    f.Konzentration("Xylol", fall.Eingabe);
    f.Durchlauf();
    const auto& zeile = f.Zeile("Xylol");
    EXPECT_EQ(zeile[1], fall.Zurueck) << fall.Was;
    // A row counts as computed when its mass flow cell is filled; skipped and faulty rows leave it
    // empty.
    EXPECT_EQ(!zeile[2].empty(), fall.Berechnet) << fall.Was;
    const std::vector<TNachricht> erwartet{{true, "Fehler in Konzentration von Xylol"}};
    // The whole list is compared, so an extra message fails the case just as a missing one does.
    EXPECT_EQ(f.Nachrichten, fall.Dialog ? erwartet : std::vector<TNachricht>{}) << fall.Was;
}

// Rounding comes first, then the test against one: "0,5" rounds to the even 0 and is skipped, "1"
// is computed. Small and negative numbers become "0" silently, while text that is no number
// becomes "0" with a dialog. A signed 64-bit integer ends near 9.22e18, so 1e18 passes and 1e19 is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, TKonzentrationen,
    ::testing::Values(TKonzFall{"half rounds to even, down", "2,5", "2", true, false},
                      TKonzFall{"half rounds to even, up", "3,5", "4", true, false},
                      TKonzFall{"general rounding", "12,6", "13", true, false},
                      TKonzFall{"half of one rounds to zero", "0,5", "0", false, false},
                      TKonzFall{"below one is skipped", "0,4", "0", false, false},
                      TKonzFall{"one is computed", "1", "1", true, false},
                      TKonzFall{"negative is skipped", "-3", "0", false, false},
                      TKonzFall{"blanks and exponent", " 1e2 ", "100", true, false},
                      TKonzFall{"letters", "abc", "0", false, true},
                      TKonzFall{"empty cell", "", "0", false, true},
                      TKonzFall{"point on a comma locale", "2.5", "0", false, true},
                      TKonzFall{"beyond the 64-bit range", "1e19", "0", false, true},
                      TKonzFall{"large but in range", "1e18", "1E18", true, false}));

// Only 10 and 5 count. Adding the raw inputs would give 10 + 0.4 - 7 + 5 = 8.4.
TEST_F(TDurchlauf, SummeZaehltNurBerechneteZeilen) {
    TFakeFenster f;
    f.Konzentration("Benzol", "10");
    f.Konzentration("Toluol", "0,4");
    f.Konzentration("Xylol", "-7");
    f.Konzentration("MTBE", "5");
    f.Durchlauf();
    EXPECT_EQ(f.Zeile("Summen")[1], "15");
}

TEST_F(TDurchlauf, FehlermeldungenInZeilenfolgeUndGekuerzt) {
    // Long names show only their first 20 characters in both messages.
    TFakeFenster f;
    // Changed after the window was set up, so the table still says Benzol and the long name in the
    // message can only come from AktuelleStoffe.
    AktuelleStoffe[1].Name = "Ein sehr langer Stoffname";
    // The loading is K · c^N, so at c = 5 it stays below 0.001 as long as 5^N is less than 2.
    AktuelleStoffe[3].K = 0.0005; // a loading below 0.001
    f.Konzentration("Toluol", "x");
    f.Konzentration("Xylol", "5");
    // Row 2 is the first substance, the one renamed above. Its empty cell is an input error like
    // the "x" of Toluol.
    f.Tabelle[2][1] = "";
    f.Durchlauf();
    EXPECT_EQ(f.Nachrichten,
              (std::vector<TNachricht>{{true, "Fehler in Konzentration von Ein sehr langer Stof"},
                                       {true, "Fehler in Konzentration von Toluol"},
                                       {false, "Beladung fast null bei Xylol"}}));
    // The first message: 28 characters of text and the first 20 of the name.
    ASSERT_FALSE(f.Nachrichten.empty());
    EXPECT_EQ(f.Nachrichten[0].Text.size(), 48u);
    EXPECT_NE(f.Zeile("Xylol")[4], "") << "the row is computed with the tiny loading";

    AktuelleStoffe[3].Name = "Noch ein sehr langer Stoffname";
    f.Nachrichten.clear();
    f.Tabelle[4][1] = "5";
    f.Durchlauf();
    // The first pass replaced both faulty cells with "0", so the second has nothing to report but
    // the loading.
    ASSERT_EQ(f.Nachrichten.size(), 1u);
    EXPECT_EQ(f.Nachrichten[0].Text, "Beladung fast null bei Noch ein sehr langer");
    // 23 characters of text and 20 of the name; the cut happens to fall on the end of a word.
    EXPECT_EQ(f.Nachrichten[0].Text.size(), 43u);
}

// The pass reports the flow, then writes "100" into the field. That change starts the nested pass,
// which reports the carbon mass and returns; the outer pass goes on and reports it again, because
// the faulty carbon text is not replaced. Hence one message for the flow and two for the mass, in
// this order.
TEST_F(TDurchlauf, LeererVolumenstromWirdHundertMitVerschachteltemDurchlauf) {
    TFakeFenster f;
    f.Konzentration("Benzol", "50");
    f.Felder[TFeld::Volumenstrom] = "";
    f.Felder[TFeld::AKInhalt] = "abc";
    f.Durchlauf();
    const std::string strom = "Bitte eine Zahl (mit Dezimalkomma) für den Volumenstrom eingeben";
    const std::string masse = "Bitte eine ganze Zahl im Feld Aktivkohleinhalt eingeben";
    EXPECT_EQ(f.Nachrichten,
              (std::vector<TNachricht>{{true, strom}, {true, masse}, {true, masse}}));
    EXPECT_EQ(f.Durchlaeufe, 2);
    EXPECT_EQ(f.Felder[TFeld::Volumenstrom], "100");
}

TEST_F(TDurchlauf, LeererVolumenstromRechnetMitHundert) {
    TFakeFenster f;
    f.Konzentration("Benzol", "50");
    f.Konzentration("Toluol", "x");
    f.Felder[TFeld::Volumenstrom] = "viel";
    f.Durchlauf();
    EXPECT_EQ(f.Durchlaeufe, 2);
    // The nested pass already wrote "0" for Toluol: one dialog for it, not two.
    EXPECT_EQ(f.Nachrichten.size(), 2u);
    EXPECT_EQ(f.Zeile("Benzol")[2], "0,12");
    // The results are those of a flow of 100: 80 / 1.574 = 50.8 days.
    EXPECT_EQ(f.Felder[TFeld::Standzeit], "51");
}

TEST_F(TDurchlauf, UngueltigerAKInhaltLeertNurDieErgebnisse) {
    TFakeFenster f;
    f.Konzentration("Benzol", "50");
    f.Durchlauf();
    // The first pass must have left a result, or the checks below could not show that it is
    // cleared.
    ASSERT_EQ(f.Felder[TFeld::Standzeit], "51");
    // A valid number, but the carbon mass has to be a whole one.
    f.Felder[TFeld::AKInhalt] = "80,5";
    f.Konzentration("Benzol", "60,7");
    f.Durchlauf();
    EXPECT_EQ(f.Nachrichten,
              (std::vector<TNachricht>{
                  {true, "Bitte eine ganze Zahl im Feld Aktivkohleinhalt eingeben"}}));
    // The pass stops before it reads the concentrations: 60,7 is not rounded to 61, and the sum
    // below is still the 50 of the first pass. Only the computed cells are emptied.
    EXPECT_EQ(f.Zeile("Benzol"), (TZeile{"Benzol", "60,7", "", "", ""}));
    EXPECT_EQ(f.Zeile("Summen"), (TZeile{"Summen", "50", "", "", ""}));
    // The old results belong to another carbon mass: they are not shown any more.
    EXPECT_EQ(f.Felder[TFeld::Standzeit], "-");
    EXPECT_EQ(f.Felder[TFeld::Kosten], "-");
    // The caption keeps the last valid carbon mass.
    EXPECT_EQ(f.Beschriftung, "Standzeit bis zum Durchbruch bei einem AK-Inhalt von 80 kg");
}

// The loading depends on the concentration alone and stays 7,6. Mass flow and consumption are a
// true zero and are shown as such, but a service life cannot be derived from a consumption of
// zero.
TEST_F(TDurchlauf, VolumenstromNullGibtNullenUndKeineStandzeit) {
    TFakeFenster f;
    f.Felder[TFeld::Volumenstrom] = "0";
    f.Konzentration("Benzol", "50");
    f.Durchlauf();
    EXPECT_EQ(f.Zeile("Benzol"), (TZeile{"Benzol", "50", "0,00", "7,6", "0,00"}));
    EXPECT_EQ(f.Felder[TFeld::Standzeit], "-");
    EXPECT_EQ(f.Felder[TFeld::Kosten], "-");
}

// The price enters the cost only, so the service life is still shown.
TEST_F(TDurchlauf, OhneGueltigenPreisKeineKosten) {
    TFakeFenster f;
    f.Konzentration("Benzol", "50");
    f.PreisWert = std::nullopt;
    f.Durchlauf();
    EXPECT_EQ(f.Felder[TFeld::Standzeit], "51");
    EXPECT_EQ(f.Felder[TFeld::Kosten], "-");
}

// A negative flow, carbon mass or price: "-" for each result computed from it, as for the
// other inputs that make a result meaningless, and no message; the rest as always.
struct TNegativFall {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ from case to case.
    const char* Name;
    std::string Volumenstrom, AKInhalt;
    double Preis;
    TZeile Benzol, Summen;
    std::string Standzeit, Kosten;
};

class TNegativeEingaben : public ::testing::TestWithParam<TNegativFall> {
protected:
    void SetUp() override { InitStofflisten(); }
};

TEST_P(TNegativeEingaben, ZeigenStrichStattSinnloserErgebnisse) {
    const auto& fall = GetParam();
    TFakeFenster f;
    f.Konzentration("Benzol", "50");
    // Written straight into the map: SetzeFeldText would start a pass of its own before the other
    // inputs are set.
    f.Felder[TFeld::Volumenstrom] = fall.Volumenstrom;
    f.Felder[TFeld::AKInhalt] = fall.AKInhalt;
    f.PreisWert = fall.Preis;
    f.Durchlauf();
    EXPECT_EQ(f.Zeile("Benzol"), fall.Benzol);
    EXPECT_EQ(f.Zeile("Summen"), fall.Summen);
    EXPECT_EQ(f.Felder[TFeld::Standzeit], fall.Standzeit);
    EXPECT_EQ(f.Felder[TFeld::Kosten], fall.Kosten);
    // The carbon mass appears in the caption even when it is negative, since it is a valid whole
    // number.
    EXPECT_EQ(f.Beschriftung,
              "Standzeit bis zum Durchbruch bei einem AK-Inhalt von " + fall.AKInhalt + " kg");
    EXPECT_TRUE(f.Nachrichten.empty());
    // A negative flow is a number, so it is not replaced by 100 as an unreadable one is.
    EXPECT_EQ(f.Felder[TFeld::Volumenstrom], fall.Volumenstrom);
}

// Each sign affects only what is computed from it. A negative flow removes mass flow, consumption,
// service life and cost; a negative carbon mass only the service life; a negative price only the
// cost, otherwise 1.574 · 365 · 2.5 = 1436, shown as 1400. Minus zero counts as zero and shows no
// sign. A carbon mass of 0 gives 0 / 1.574 = "0,00", but with a flow of zero as well there is no
// consumption to divide by, hence "-".
INSTANTIATE_TEST_SUITE_P(
    Faelle, TNegativeEingaben,
    ::testing::Values(TNegativFall{"alles_positiv",
                                   "100",
                                   "80",
                                   2.5,
                                   {"Benzol", "50", "0,12", "7,6", "1,6"},
                                   {"Summen", "50", "0,12", "- - - - -", "1,6"},
                                   "51",
                                   "1400"},
                      TNegativFall{"volumenstrom_negativ",
                                   "-100",
                                   "80",
                                   2.5,
                                   {"Benzol", "50", "-", "7,6", "-"},
                                   {"Summen", "50", "-", "- - - - -", "-"},
                                   "-",
                                   "-"},
                      TNegativFall{"ak_inhalt_negativ",
                                   "100",
                                   "-80",
                                   2.5,
                                   {"Benzol", "50", "0,12", "7,6", "1,6"},
                                   {"Summen", "50", "0,12", "- - - - -", "1,6"},
                                   "-",
                                   "1400"},
                      TNegativFall{"preis_negativ",
                                   "100",
                                   "80",
                                   -2.5,
                                   {"Benzol", "50", "0,12", "7,6", "1,6"},
                                   {"Summen", "50", "0,12", "- - - - -", "1,6"},
                                   "51",
                                   "-"},
                      TNegativFall{"null_ist_nicht_negativ",
                                   "-0",
                                   "0",
                                   -0.0,
                                   {"Benzol", "50", "0,00", "7,6", "0,00"},
                                   {"Summen", "50", "0,00", "- - - - -", "0,00"},
                                   "-",
                                   "-"},
                      TNegativFall{"ak_inhalt_null",
                                   "100",
                                   "0",
                                   2.5,
                                   {"Benzol", "50", "0,12", "7,6", "1,6"},
                                   {"Summen", "50", "0,12", "- - - - -", "1,6"},
                                   "0,00",
                                   "1400"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TDurchlauf, VorDemErstenLadenKeineStoffzeile) {
    // At start-up the pass runs over the designed 14 empty rows with no list loaded.
    AnzahlStoffe = 0;
    TFakeFenster f;
    // Needed after the window is built, because its constructor has loaded a list and set the
    // count again.
    AnzahlStoffe = 0;
    // Replaces the prepared table with blank rows, so headings and the word "Summen" are missing
    // as well.
    f.Tabelle.assign(14, TZeile(5));
    f.Felder[TFeld::AKInhalt] = "75";
    f.Durchlauf();
    // The sums go to the last row of the table whatever the number of substances; the rows between
    // are not touched.
    EXPECT_EQ(f.Tabelle[13], (TZeile{"", "0", "0,00", "- - - - -", "0,00"}));
    EXPECT_EQ(f.Tabelle[2], TZeile(5));
    EXPECT_EQ(f.Felder[TFeld::Standzeit], "-");
    EXPECT_EQ(f.Beschriftung, "Standzeit bis zum Durchbruch bei einem AK-Inhalt von 75 kg");
}

// The separator applies both ways: "50.4" is read as a number and rounded to 50, and the results
// are written with a point. The figures equal those of the example with a comma.
TEST_F(TDurchlauf, PunktAlsTrenner) {
    TFakeFenster f;
    f.Trenner = ".";
    f.Konzentration("Benzol", "50.4");
    f.Konzentration("Toluol", "120");
    f.Durchlauf();
    EXPECT_EQ(f.Zeile("Benzol"), (TZeile{"Benzol", "50", "0.12", "7.6", "1.6"}));
    EXPECT_EQ(f.Felder[TFeld::Kosten], "3500");
}

struct TEinfuegeFall {
    const char* Was;
    const char* Text;
    std::vector<std::string> Werte;
};
class TEinfuegetext : public ::testing::TestWithParam<TEinfuegeFall> {};

// The function works on plain text and needs neither a window nor a loaded list.
TEST_P(TEinfuegetext, ErsteZelleJeZeile) {
    EXPECT_EQ(ErsteZellenJeZeile(GetParam().Text), GetParam().Werte) << GetParam().Was;
}

// A line break ends a line and does not open another, so "5\n7\n9" gives three values with or
// without a final break. An empty line still counts, which keeps later values in their places:
// "5\n\n9\n" has 9 as the third. Empty text gives no value, but a lone break gives one empty
// value.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, TEinfuegetext,
    ::testing::Values(
        TEinfuegeFall{"one value", "5", {"5"}}, TEinfuegeFall{"nothing", "", {}},
        TEinfuegeFall{
            "spreadsheet column with CR LF after each line", "5\r\n7\r\n9\r\n", {"5", "7", "9"}},
        TEinfuegeFall{"LF only, no break at the end", "5\n7\n9", {"5", "7", "9"}},
        TEinfuegeFall{"first cell of each line", "5\tmg/m3\r\n7,5\tx\ty\r\n", {"5", "7,5"}},
        TEinfuegeFall{"empty line in between stays a value", "5\n\n9\n", {"5", "", "9"}},
        TEinfuegeFall{"line starting with TAB gives an empty value", "\t5\n", {""}},
        TEinfuegeFall{"only a line break", "\r\n", {""}},
        TEinfuegeFall{"blanks kept for the pass to read", " 5 \n", {" 5 "}}));

// At a concentration of 1 the power is 1 and K itself comes back. The other two are 4.3045 ·
// 50^0.14613 = 7.624, the Benzol loading of the example above, and 2 · √16 = 8.
TEST(FreundlichBeladung, PotenzDerKonzentration) {
    EXPECT_DOUBLE_EQ(FreundlichBeladung(4.3045, 0.14613, 1), 4.3045);
    EXPECT_NEAR(FreundlichBeladung(4.3045, 0.14613, 50), 7.624, 0.0005);
    EXPECT_DOUBLE_EQ(FreundlichBeladung(2, 0.5, 16), 8);
}

} // namespace

namespace {

// Every figure of a pass's value, in one comparable form.
std::string WerteText(const TDurchlaufWerte& w) {
    // Takes optionals of different number types. An empty one becomes "-", which keeps a result
    // that is missing apart from one that is zero.
    auto zahl = [](auto wert) { return wert ? std::to_string(static_cast<double>(*wert)) : "-"; };
    std::string text;
    // One line per row, so rows left over from a longer list change the text even if the sums
    // agree. std::to_string writes six decimals; smaller differences do not show.
    for (const TStoffErgebnis& s : w.Stoffe)
        text += s.Stoff + " " + std::to_string(s.K) + " " + std::to_string(s.N) + " " +
                std::to_string(s.Molmasse) + " " + std::to_string(s.Konzentration) + " " +
                (s.Berechnet ? "ja " : "nein ") + std::to_string(s.Fracht) + " " +
                std::to_string(s.Beladung) + " " + std::to_string(s.Verbrauch) + "\n";
    text += zahl(w.SummeKonzentration) + " " + zahl(w.SummeFracht) + " " + zahl(w.SummeVerbrauch) +
            " " + zahl(w.Standzeit) + " " + zahl(w.Kosten) + "\n";
    for (const TEingabefehler& fehler : w.Fehler)
        text += "Fehler " + fehler.Grund + "\n";
    for (const std::string& hinweis : w.Hinweise)
        text += "Hinweis " + hinweis + "\n";
    return text + (w.Genau ? "genau" : "gerundet");
}

} // namespace

// A value that held an earlier pass (another list, more rows, the exact mode, a faulty input)
// ends as a fresh one: nothing of the earlier pass stays in it.
TEST_F(TDurchlauf, WiederverwendeteWerteWieNeue) {
    struct TSchritt {
        const char* Was;
        TListe Liste;
        const char* Volumenstrom;
        const char* AKInhalt;
        const char* Benzol; // or the list's first substance
        bool Genau;
    };
    // The order is the test: each step leaves something the next must clear, such as 12 rows
    // before a list of 7, an error before a valid input, or sums before a negative flow that has
    // none.
    const TSchritt schritte[] = {
        {"air, all figures", TListe::Luft, "100", "80", "50", false},
        {"shorter list after a longer one", TListe::PAK, "7,5", "300", "42", false},
        {"exact mode with a faulty cell", TListe::Luft, "100", "80", "x", true},
        {"rounded pass after the exact mode", TListe::Luft, "100", "80", "0,4", false},
        {"carbon mass no number: no rows", TListe::CKWBTX, "10", "abc", "50", false},
        {"rows again after none", TListe::CKWBTX, "10", "90", "50", false},
        {"negative flow: no sums", TListe::Luft, "-5", "80", "50", false},
        {"longer list after a shorter one", TListe::Luft, "100", "80", "12", false},
    };
    // Lives outside the loop so that it carries the result of one step into the next.
    TDurchlaufWerte wiederverwendet;
    for (const TSchritt& s : schritte) {
        SCOPED_TRACE(s.Was);
        const TEingabemodus modus{s.Genau, TLaborwert::Null, "", {}};
        // Builds a new window for each pass. This reloads the list, whose globals hold results of
        // the pass before, and restores cells that a pass has written back.
        auto fenster = [&s] {
            TFakeFenster f(s.Liste);
            f.Felder[TFeld::Volumenstrom] = s.Volumenstrom;
            f.Felder[TFeld::AKInhalt] = s.AKInhalt;
            f.Tabelle[static_cast<std::size_t>(Tabellenform::Stoffzeile(0))]
                     [Tabellenform::SpalteKonzentration] = s.Benzol;
            // A second substance with a valid amount, so that a step whose first cell is faulty or
            // too small can still have a computed row.
            f.Tabelle[static_cast<std::size_t>(Tabellenform::Stoffzeile(1))]
                     [Tabellenform::SpalteKonzentration] = "120";
            return f;
        };
        TFakeFenster neu = fenster();
        const TDurchlaufWerte erwartet = BerechnungsDurchlauf(neu, modus);
        TFakeFenster alt = fenster();
        // This form fills the value it is given, while the one above returns a new one. Both must
        // agree in every figure, message and table cell.
        BerechnungsDurchlauf(alt, modus, wiederverwendet);
        EXPECT_EQ(WerteText(wiederverwendet), WerteText(erwartet));
        EXPECT_EQ(alt.Tabelle, neu.Tabelle);
    }
}
