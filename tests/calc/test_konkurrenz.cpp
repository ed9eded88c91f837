#include "Berechnung.h"
#include "Konkurrenz.h"
#include "KonkurrenzReferenz.h"
#include "Molmassen.h"
#include "Stoffliste.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The catalogue entry of a list with a concentration, as the window hands it over.
TKonkurrenzEingabe Eingabe(TListe liste, const std::string& name, double konzentration) {
    InitStofflisten();
    ListeLaden(liste);
    for (int i = 1; i <= AnzahlStoffe; ++i)
        if (AktuelleStoffe[i].Name == name)
            return {name, AktuelleStoffe[i].K, AktuelleStoffe[i].N, Molmasse(name).value_or(0.0),
                    konzentration};
    ADD_FAILURE() << name << " is not in the list";
    return {};
}

// True when `wert` rounds to the printed figure: half a unit of its last printed place, which
// for a whole number is the last digit that is not a trailing zero ("64180" is 4 digits).
bool AufGedruckteStellen(double wert, const std::string& gedruckt) {
    double einheit = 1.0;
    if (const auto punkt = gedruckt.find('.'); punkt != std::string::npos) {
        einheit = std::pow(10.0, -static_cast<double>(gedruckt.size() - punkt - 1));
    } else {
        for (auto it = gedruckt.rbegin(); it != gedruckt.rend() && *it == '0'; ++it)
            einheit *= 10.0;
    }
    return std::abs(wert - std::stod(gedruckt)) <= 0.5 * einheit;
}

#define EXPECT_GEDRUCKT(wert, gedruckt)                                                            \
    EXPECT_TRUE(AufGedruckteStellen(wert, gedruckt))                                               \
        << #wert << " = " << (wert) << ", printed " << (gedruckt)

struct TErwarteterStoff {
    const char* Name;
    const char* Tage;
    const char* Ueberhoehung; // "" where none is printed
};

struct TRechenbeispiel {
    const char* Fall;
    TListe Liste;
    std::vector<std::pair<const char*, double>> Zulauf;
    double Volumenstrom, AKInhalt;
    const char* Einzelstandzeit; // the main window's service life, substances taken alone
    std::vector<TErwarteterStoff> Reihenfolge;
};

class TRechenbeispiele : public ::testing::TestWithParam<TRechenbeispiel> {};

TEST_P(TRechenbeispiele, ReihenfolgeZeitenUndUeberhoehung) {
    const auto& fall = GetParam();
    std::vector<TKonkurrenzEingabe> stoffe;
    for (const auto& [name, c] : fall.Zulauf)
        stoffe.push_back(Eingabe(fall.Liste, name, c));
    const auto ergebnis = Konkurrenz(stoffe, fall.Volumenstrom, fall.AKInhalt);
    ASSERT_TRUE(ergebnis);
    ASSERT_EQ(ergebnis->Stoffe.size(), fall.Reihenfolge.size());

    double verbrauchAllein = 0.0;
    for (const auto& stoff : ergebnis->Stoffe)
        verbrauchAllein +=
            fall.Volumenstrom * 24 * stoff.Konzentration / 1e6 / stoff.BeladungAllein * 100;
    EXPECT_GEDRUCKT(fall.AKInhalt / verbrauchAllein, fall.Einzelstandzeit);

    for (std::size_t p = 0; p < fall.Reihenfolge.size(); ++p) {
        const auto& erwartet = fall.Reihenfolge[p];
        const auto& stoff = ergebnis->Stoffe[p];
        SCOPED_TRACE(erwartet.Name);
        EXPECT_EQ(stoff.Name, erwartet.Name);
        EXPECT_GEDRUCKT(stoff.Tage, erwartet.Tage);
        if (*erwartet.Ueberhoehung) {
            EXPECT_GEDRUCKT(stoff.Ueberhoehung, erwartet.Ueberhoehung);
        }
        EXPECT_FALSE(stoff.Unsicher);
    }
    // The slowest front leaves the feed itself: no overshoot for the last substance.
    EXPECT_DOUBLE_EQ(ergebnis->Stoffe.back().Ueberhoehung, 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Konkurrenz, TRechenbeispiele,
    ::testing::Values(
        TRechenbeispiel{"LuftBenzolToluol",
                        TListe::Luft,
                        {{"Benzol", 50}, {"Toluol", 120}},
                        100,
                        80,
                        "20.81",
                        {{"Benzol", "22.69", "2.57"}, {"Toluol", "30.78", ""}}},
        TRechenbeispiel{"WasserCkwBtx",
                        TListe::CKWBTX,
                        {{"Benzol", 40}, {"Trichlorethen", 25}, {"Tetrachlorethen", 10}},
                        12.5,
                        300,
                        "84.51",
                        {{"Benzol", "110.0", "1.21"},
                         {"Trichlorethen", "224.9", "1.05"},
                         {"Tetrachlorethen", "908", ""}}},
        // Toluol is listed first but is held more weakly in the mixture than Tetrachlorethen,
        // which stands at almost six times its feed in its own zone.
        TRechenbeispiel{"LuftDreiStoffe",
                        TListe::Luft,
                        {{"Toluol", 100}, {"Dichlormethan", 200}, {"Tetrachlorethen", 50}},
                        500,
                        250,
                        "3.02",
                        {{"Dichlormethan", "3.26", "1.17"},
                         {"Tetrachlorethen", "21.8", "5.7"},
                         {"Toluol", "23.7", ""}}},
        TRechenbeispiel{
            "WasserPak",
            TListe::PAK,
            {{"Atrazin", 1}, {"Naphthalin", 5}, {"Phenol", 20}},
            10,
            500,
            "939",
            {{"Phenol", "1051", "1.11"}, {"Naphthalin", "3230", ""}, {"Atrazin", "64180", ""}}}),
    [](const auto& info) { return std::string(info.param.Fall); });

TEST(Konkurrenz, BeladungenDesLuftbeispiels) {
    const std::vector stoffe{Eingabe(TListe::Luft, "Benzol", 50),
                             Eingabe(TListe::Luft, "Toluol", 120)};
    const auto ergebnis = Konkurrenz(stoffe, 100, 80);
    ASSERT_TRUE(ergebnis);
    const auto& benzol = ergebnis->Stoffe[0];
    const auto& toluol = ergebnis->Stoffe[1];
    EXPECT_GEDRUCKT(benzol.BeladungAllein, "7.62");
    EXPECT_GEDRUCKT(benzol.BeladungZulauf, "1.49");
    EXPECT_GEDRUCKT(benzol.BeladungZone, "8.75");
    EXPECT_GEDRUCKT(toluol.BeladungAllein, "12.69");
    EXPECT_GEDRUCKT(toluol.BeladungZulauf, "11.08");
    // Toluol's own zone is the feed; Benzol's zone holds no Toluol.
    EXPECT_EQ(toluol.BeladungZone, toluol.BeladungZulauf);
    ASSERT_EQ(ergebnis->Zonen.size(), 2u);
    EXPECT_EQ(ergebnis->Zonen[1].Konzentration[1], 0.0);
    EXPECT_GEDRUCKT(ergebnis->Zonen[1].Konzentration[0] / 50, "2.57");
}

// A published example with the fluid held in the bed: tetrachloroethene, trichloroethene and
// dichloroethene in water, constants in (µg/g)(l/µg)^N, i.e. 1e-4 of Gew.-%.
TEST(Konkurrenz, VeroeffentlichtesBeispielMitHoldup) {
    const std::vector<TKonkurrenzEingabe> stoffe{
        {"PCE", 10098.3e-4, 0.3847, 165.83, 75.2},
        {"TCE", 3054.57e-4, 0.4328, 131.39, 95.8},
        {"DCE", 357.111e-4, 0.5562, 96.95, 141.8},
    };
    const double porositaet = 0.44001995;
    const double schuettdichte = 449.663979; // kg/m³
    const double bettlaenge = 2.765;         // m
    const double gpmProFt2 = 7.2196214;
    const double geschwindigkeit = gpmProFt2 * 3.785411784e-3 * 60 / 0.09290304; // m/h
    // Per m² of bed: its carbon and the flow through it.
    const auto ergebnis =
        Konkurrenz(stoffe, geschwindigkeit, bettlaenge * schuettdichte, porositaet / schuettdichte);
    ASSERT_TRUE(ergebnis);

    const struct {
        const char *Name, *Durchsatz, *Bettvolumina, *Tage, *Ueberhoehung;
    } erwartet[] = {
        {"DCE", "36.818", "16555.57", "108.06", "1.18"},
        {"TCE", "194.68", "87540.6", "571.41", "1.276"},
        {"PCE", "647.755", "291272.29", "1901.23", "1.0"},
    };
    ASSERT_EQ(ergebnis->Stoffe.size(), 3u);
    for (std::size_t p = 0; p < 3; ++p) {
        const auto& stoff = ergebnis->Stoffe[p];
        SCOPED_TRACE(erwartet[p].Name);
        EXPECT_EQ(stoff.Name, erwartet[p].Name);
        EXPECT_GEDRUCKT(stoff.Durchsatz, erwartet[p].Durchsatz);
        EXPECT_GEDRUCKT(stoff.Durchsatz * schuettdichte, erwartet[p].Bettvolumina);
        EXPECT_GEDRUCKT(stoff.Tage, erwartet[p].Tage);
        EXPECT_GEDRUCKT(stoff.Ueberhoehung, erwartet[p].Ueberhoehung);
    }

    // Zone concentrations in µg/l, in breakthrough order (DCE, TCE, PCE); "" is absent.
    const char* zonen[3][3] = {
        {"141.8", "95.8", "75.2"}, {"142.868", "122.232", ""}, {"167.275", "", ""}};
    ASSERT_EQ(ergebnis->Zonen.size(), 3u);
    for (std::size_t z = 0; z < 3; ++z)
        for (std::size_t p = 0; p < 3; ++p) {
            SCOPED_TRACE("zone " + std::to_string(z) + ", substance " + std::to_string(p));
            const double c = ergebnis->Zonen[z].Konzentration[p];
            if (*zonen[z][p])
                EXPECT_GEDRUCKT(c, zonen[z][p]);
            else
                EXPECT_EQ(c, 0.0);
        }
}

// Alone on the carbon a substance gives the main window's figures.
TEST(Konkurrenz, EinStoffGibtDieEinzelwerte) {
    InitStofflisten();
    for (const TListe liste : {TListe::Luft, TListe::CKWBTX, TListe::PAK}) {
        ListeLaden(liste);
        for (int i = 1; i <= AnzahlStoffe; ++i) {
            const auto& katalog = AktuelleStoffe[i];
            SCOPED_TRACE(katalog.Name);
            const double c = 37.0 * i;
            const std::vector stoffe{Eingabe(liste, katalog.Name, c)};
            const auto ergebnis = Konkurrenz(stoffe, 80, 450);
            ASSERT_TRUE(ergebnis);
            ASSERT_EQ(ergebnis->Stoffe.size(), 1u);
            const auto& stoff = ergebnis->Stoffe[0];
            const double beladung = FreundlichBeladung(katalog.K, katalog.N, c);
            const double verbrauch = 80 * 24 * c / 1e6 / beladung * 100;
            EXPECT_EQ(stoff.BeladungAllein, beladung);
            EXPECT_NEAR(stoff.BeladungZulauf, beladung, 1e-12 * beladung);
            EXPECT_NEAR(stoff.BeladungZone, beladung, 1e-12 * beladung);
            EXPECT_NEAR(stoff.Tage, 450 / verbrauch, 1e-12 * 450 / verbrauch);
            EXPECT_EQ(stoff.Ueberhoehung, 1.0);
        }
    }
}

// The substances the pass leaves out (0.9 and below) are left out here too.
TEST(Konkurrenz, NurStoffeUeberNullKommaNeun) {
    const std::vector stoffe{Eingabe(TListe::Luft, "Benzol", 0.9),
                             Eingabe(TListe::Luft, "Toluol", 120),
                             Eingabe(TListe::Luft, "Xylol", 0)};
    const auto ergebnis = Konkurrenz(stoffe, 100, 80);
    ASSERT_TRUE(ergebnis);
    ASSERT_EQ(ergebnis->Stoffe.size(), 1u);
    EXPECT_EQ(ergebnis->Stoffe[0].Name, "Toluol");
}

// Two substances held alike vanish at the same front and break through together.
TEST(Konkurrenz, GleicheStoffeBrechenZusammenDurch) {
    auto a = Eingabe(TListe::Luft, "Benzol", 50);
    auto b = a;
    b.Name = "Benzol 2";
    const std::vector stoffe{a, Eingabe(TListe::Luft, "Toluol", 120), b};
    const auto ergebnis = Konkurrenz(stoffe, 100, 80);
    ASSERT_TRUE(ergebnis);
    ASSERT_EQ(ergebnis->Stoffe.size(), 3u);
    EXPECT_EQ(ergebnis->Stoffe[0].Name, "Benzol");
    EXPECT_EQ(ergebnis->Stoffe[1].Name, "Benzol 2");
    EXPECT_EQ(ergebnis->Stoffe[0].Durchsatz, ergebnis->Stoffe[1].Durchsatz);
    EXPECT_EQ(ergebnis->Stoffe[0].Ueberhoehung, ergebnis->Stoffe[1].Ueberhoehung);
    EXPECT_GT(ergebnis->Stoffe[0].Ueberhoehung, 1.0);
}

// Traces beside large amounts: behind the Tetrachlorethen front the zone equations have three
// solutions. The smallest keeps Chlorbenzol near its feed; the largest would put it at eight
// million times its feed. The result says that it is uncertain.
TEST(Konkurrenz, SpurenNehmenDieKleinsteLoesung) {
    std::vector<TKonkurrenzEingabe> stoffe;
    for (const auto& [name, c] :
         std::vector<std::pair<const char*, double>>{{"Benzol", 94045},
                                                     {"Toluol", 663854},
                                                     {"Xylol", 11},
                                                     {"Chlorbenzol", 2},
                                                     {"cis 1,2 Dichlorethen", 11},
                                                     {"Trichlormethan", 2},
                                                     {"Tetrachlorethen", 3891},
                                                     {"MTBE", 718724}})
        stoffe.push_back(Eingabe(TListe::CKWBTX, name, c));
    const auto ergebnis = Konkurrenz(stoffe, 100, 1000);
    ASSERT_TRUE(ergebnis);
    ASSERT_EQ(ergebnis->Stoffe.size(), 8u);
    const auto& chlorbenzol = ergebnis->Stoffe[6];
    EXPECT_EQ(chlorbenzol.Name, "Chlorbenzol");
    EXPECT_EQ(chlorbenzol.Zone, 1);
    EXPECT_GEDRUCKT(chlorbenzol.Ueberhoehung, "0.826");
    EXPECT_TRUE(chlorbenzol.Unsicher);
    EXPECT_FALSE(ergebnis->Stoffe[7].Unsicher);
    EXPECT_EQ(ergebnis->Stoffe[0].Name, "MTBE");
}

// The solver made faster gives every bit of every result as before, on 2400 random mixtures
// of every list (a third of them traces beside large amounts, a quarter with hold-up; 709
// have zones with more than one solution). The results of before are kept as checksums.
TEST(Konkurrenz, WieVorDerBeschleunigung) {
    std::ifstream datei(KONKURRENZ_REFERENZ);
    ASSERT_TRUE(datei) << KONKURRENZ_REFERENZ;
    std::string zeile;
    int faelle = 0;
    while (std::getline(datei, zeile)) {
        // Numbers read without the locale, bit for bit as written.
        std::istringstream teile(zeile);
        std::vector<double> zahlen;
        std::string wort;
        while (teile >> wort && wort != ";") {
            double zahl = 0.0;
            const auto [ende, fehler] =
                std::from_chars(wort.data(), wort.data() + wort.size(), zahl);
            ASSERT_TRUE(fehler == std::errc() && ende == wort.data() + wort.size()) << wort;
            zahlen.push_back(zahl);
        }
        ASSERT_GE(zahlen.size(), 4u) << zeile;
        TReferenzFall fall;
        fall.Liste = AlleListen.at(static_cast<std::size_t>(zahlen[0]));
        fall.Volumenstrom = zahlen[1];
        fall.AKInhalt = zahlen[2];
        fall.Holdup = zahlen[3];
        fall.Konzentrationen.assign(zahlen.begin() + 4, zahlen.end());
        ASSERT_EQ(fall.Konzentrationen.size(), static_cast<std::size_t>(ListenLaenge(fall.Liste)))
            << zeile;
        const auto ergebnis =
            Konkurrenz(ReferenzEingaben(fall), fall.Volumenstrom, fall.AKInhalt, fall.Holdup);
        EXPECT_EQ(ReferenzZeile(fall, ergebnis), zeile) << "case " << faelle + 1;
        ++faelle;
    }
    EXPECT_EQ(faelle, 2400);
}

TEST(Konkurrenz, JederKatalogstoffHatEineMolmasse) {
    InitStofflisten();
    for (const TListe liste : {TListe::Luft, TListe::CKWBTX, TListe::PAK}) {
        ListeLaden(liste);
        for (const auto& eingabe : KonkurrenzEingaben()) {
            SCOPED_TRACE(eingabe.Name);
            EXPECT_GT(eingabe.Molmasse, 60.0);
            EXPECT_LT(eingabe.Molmasse, 270.0);
        }
    }
    EXPECT_EQ(Molmasse("Xylol"), 106.165);
    EXPECT_FALSE(Molmasse("Wasser"));
}

// Faulty input gives nothing; extreme but valid input gives finite figures. Neither hangs.
TEST(Konkurrenz, GrenzfaelleOhneNaN) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const auto benzol = Eingabe(TListe::Luft, "Benzol", 50);
    const auto toluol = Eingabe(TListe::Luft, "Toluol", 120);
    const auto mit = [&](auto aendern) {
        auto b = benzol;
        aendern(b);
        return std::vector{b, toluol};
    };
    const struct {
        const char* Fall;
        std::vector<TKonkurrenzEingabe> Stoffe;
        double Volumenstrom, AKInhalt, Holdup;
        bool Ergebnis;
    } faelle[] = {
        {"no substance", {}, 100, 80, 0, false},
        {"only substances at 0.9 and below",
         {Eingabe(TListe::Luft, "Benzol", 0.9), Eingabe(TListe::Luft, "Toluol", -5)},
         100,
         80,
         0,
         false},
        {"zero flow", {benzol, toluol}, 0, 80, 0, false},
        {"negative flow", {benzol, toluol}, -1, 80, 0, false},
        {"flow not a number", {benzol, toluol}, nan, 80, 0, false},
        {"infinite flow", {benzol, toluol}, inf, 80, 0, false},
        {"negative carbon mass", {benzol, toluol}, 100, -80, 0, false},
        {"carbon mass not a number", {benzol, toluol}, 100, nan, 0, false},
        {"negative hold-up", {benzol, toluol}, 100, 80, -0.001, false},
        {"concentration not a number", mit([&](auto& b) { b.Konzentration = nan; }), 100, 80, 0,
         false},
        {"infinite concentration", mit([&](auto& b) { b.Konzentration = inf; }), 100, 80, 0, false},
        {"K zero", mit([](auto& b) { b.K = 0; }), 100, 80, 0, false},
        {"N zero", mit([](auto& b) { b.N = 0; }), 100, 80, 0, false},
        {"N above one", mit([](auto& b) { b.N = 1.5; }), 100, 80, 0, false},
        {"no molar mass", mit([](auto& b) { b.Molmasse = 0; }), 100, 80, 0, false},
        {"zero carbon mass gives zero days", {benzol, toluol}, 100, 0, 0, true},
        {"tiny flow", {benzol, toluol}, 1e-300, 80, 0, true},
        {"huge flow", {benzol, toluol}, 1e300, 80, 0, true},
        {"linear isotherm", mit([](auto& b) { b.N = 1.0; }), 100, 80, 0, true},
        {"concentrations 1 and 9e18", mit([](auto& b) { b.Konzentration = 9e18; }), 100, 80, 0,
         true},
        {"largest concentration the pass keeps",
         {Eingabe(TListe::Luft, "Benzol", 1), Eingabe(TListe::Luft, "Xylol", 9.2e18),
          Eingabe(TListe::Luft, "Vinylchlorid", 1)},
         100,
         80,
         0,
         true},
        {"large hold-up", {benzol, toluol}, 100, 80, 1e6, true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        const auto ergebnis =
            Konkurrenz(fall.Stoffe, fall.Volumenstrom, fall.AKInhalt, fall.Holdup);
        ASSERT_EQ(ergebnis.has_value(), fall.Ergebnis);
        if (!ergebnis)
            continue;
        for (const auto& stoff : ergebnis->Stoffe)
            for (const double wert :
                 {stoff.BeladungAllein, stoff.BeladungZulauf, stoff.BeladungZone, stoff.Durchsatz,
                  stoff.Tage, stoff.Ueberhoehung})
                EXPECT_TRUE(std::isfinite(wert) && wert >= 0) << stoff.Name << ": " << wert;
    }
}

// Random mixtures of every catalogue, checked against the model's own laws: each zone obeys
// the adsorbed solution theory (its loadings, turned back into concentrations, give its
// concentrations), and at each breakthrough what was fed is what the zones hold plus what
// has left the bed.
class TZufallsGemisch : public ::testing::TestWithParam<TListe> {};

// Concentrations from loadings, the inverse of the adsorbed solution theory, in moles:
// c_i = (q_i / q_T) (N_i sum_j (q_j / N_j) / K_i)^(1 / N_i).
std::vector<double> IastRueckwaerts(const std::vector<TKonkurrenzEingabe>& stoffe,
                                    const std::vector<double>& beladung) {
    double qT = 0.0;
    double psi = 0.0;
    std::vector<double> qMol(stoffe.size());
    for (std::size_t i = 0; i < stoffe.size(); ++i) {
        qMol[i] = 10 * beladung[i] / stoffe[i].Molmasse;
        qT += qMol[i];
        psi += qMol[i] / stoffe[i].N;
    }
    std::vector<double> c(stoffe.size(), 0.0);
    for (std::size_t i = 0; i < stoffe.size(); ++i) {
        if (qMol[i] == 0.0)
            continue;
        const auto& s = stoffe[i];
        const double kMol = 10 * s.K / s.Molmasse * std::pow(1e3 * s.Molmasse, s.N);
        const double cMol = qMol[i] / qT * std::pow(s.N * psi / kMol, 1 / s.N);
        c[i] = 1e3 * cMol * s.Molmasse;
    }
    return c;
}

TEST_P(TZufallsGemisch, IastUndMassenbilanz) {
    const TListe liste = GetParam();
    InitStofflisten();
    ListeLaden(liste);
    const auto katalog = KonkurrenzEingaben();
    std::mt19937 zufall(20261216 + static_cast<int>(liste));
    std::uniform_real_distribution<double> gleich(0.0, 1.0);
    int unsicher = 0;
    for (int versuch = 0; versuch < 300; ++versuch) {
        std::vector<TKonkurrenzEingabe> stoffe;
        for (const auto& eintrag : katalog) {
            if (gleich(zufall) < 0.4)
                continue;
            auto stoff = eintrag;
            stoff.Konzentration = std::round(std::pow(10.0, 6 * gleich(zufall)));
            stoffe.push_back(stoff);
        }
        if (stoffe.empty())
            continue;
        const double holdup = versuch % 3 == 0 ? 0.001 * gleich(zufall) : 0.0;
        const auto ergebnis = Konkurrenz(stoffe, 100, 1000, holdup);
        ASSERT_TRUE(ergebnis) << "mixture " << versuch;
        const auto& reihe = ergebnis->Stoffe;
        const std::size_t n = reihe.size();
        ASSERT_EQ(n, stoffe.size());

        // The substances in breakthrough order, for the inverse.
        std::vector<TKonkurrenzEingabe> geordnet;
        for (const auto& stoff : reihe)
            for (const auto& eingabe : stoffe)
                if (eingabe.Name == stoff.Name)
                    geordnet.push_back(eingabe);
        for (std::size_t z = 0; z < ergebnis->Zonen.size(); ++z) {
            const auto& zone = ergebnis->Zonen[z];
            const auto zurueck = IastRueckwaerts(geordnet, zone.Beladung);
            for (std::size_t p = 0; p < n; ++p)
                EXPECT_NEAR(zurueck[p], zone.Konzentration[p], 1e-9 * zone.Konzentration[p])
                    << "mixture " << versuch << ", zone " << z << ", " << reihe[p].Name;
        }
        const auto iast = IastBeladungen(geordnet);
        ASSERT_TRUE(iast);
        for (std::size_t p = 0; p < n; ++p)
            EXPECT_NEAR((*iast)[p], ergebnis->Zonen[0].Beladung[p],
                        1e-12 * ergebnis->Zonen[0].Beladung[p]);

        // Front z leaves zone z; its throughput is that of the substances vanishing there.
        std::vector<double> front(ergebnis->Zonen.size(), 0.0);
        for (const auto& stoff : reihe)
            front[static_cast<std::size_t>(stoff.Zone)] = stoff.Durchsatz;
        for (std::size_t z = 1; z < front.size(); ++z)
            EXPECT_LT(front[z], front[z - 1]) << "mixture " << versuch << ": fronts out of order";

        // At each breakthrough (throughput V per kg carbon), in mg per kg carbon: the zones
        // fill the bed's fractions between the fronts, loading plus held fluid; the outlet
        // has seen each zone from its front's arrival on. A trace substance can stand a
        // million times above its feed in a zone a millionth wide: the last digit of its
        // concentration and of the throughputs then weighs in, and is allowed for.
        for (const double v : front) {
            for (std::size_t p = 0; p < n; ++p) {
                const double zugefuehrt = reihe[p].Konzentration * v;
                double gehalten = 0.0;
                double abgegeben = 0.0;
                double rundung = 0.0;
                double anfang = 0.0;
                double spaeter = std::numeric_limits<double>::infinity();
                for (std::size_t z = 0; z < front.size(); ++z) {
                    const double ende = std::min(1.0, v / front[z]);
                    const auto& zone = ergebnis->Zonen[z];
                    gehalten += (zone.Beladung[p] * 1e4 + holdup * zone.Konzentration[p]) *
                                std::max(0.0, ende - anfang);
                    abgegeben +=
                        zone.Konzentration[p] * std::max(0.0, std::min(v, spaeter) - front[z]);
                    rundung +=
                        16 * std::numeric_limits<double>::epsilon() * zone.Konzentration[p] * v;
                    anfang = std::max(anfang, ende);
                    spaeter = front[z];
                }
                EXPECT_NEAR(gehalten + abgegeben, zugefuehrt, 1e-9 * zugefuehrt + rundung)
                    << "mixture " << versuch << ", " << reihe[p].Name << " at V = " << v;
            }
        }
        for (const auto& stoff : reihe)
            unsicher += stoff.Unsicher ? 1 : 0;
        EXPECT_DOUBLE_EQ(reihe.back().Ueberhoehung, 1.0);
    }
    RecordProperty("unsicher", unsicher);
}

INSTANTIATE_TEST_SUITE_P(Konkurrenz, TZufallsGemisch,
                         ::testing::Values(TListe::Luft, TListe::CKWBTX, TListe::PAK),
                         [](const auto& info) {
                             switch (info.param) {
                             case TListe::Luft:
                                 return std::string("Luft");
                             case TListe::CKWBTX:
                                 return std::string("CKWBTX");
                             case TListe::PAK:
                                 break;
                             }
                             return std::string("PAK");
                         });

} // namespace
