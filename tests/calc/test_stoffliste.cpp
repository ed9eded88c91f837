/*
 * Checks the substance catalogues, the working copy a calculation reads, and the descriptions of
 * the lists. The tests that touch entries first call InitStofflisten, then ListeLaden, which puts
 * one catalogue into the shared AktuelleStoffe and its length into AnzahlStoffe. Both are globals
 * that outlive a test, so each test sets up its own state. Slots count from 1 in these arrays.
 */
#include "Stoffliste.h"

#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

// Eintrag is the one-based slot in AktuelleStoffe: {PAK, 7, "Bromacil"} reads AktuelleStoffe[7],
// the last of seven.
struct TErwartung {
    TListe Liste;
    int Eintrag;
    const char* Name;
    double K;
    double N;
};

// Spot checks across the three catalogues: first, last and the longest name of each.
class TKatalogTest : public ::testing::TestWithParam<TErwartung> {};

TEST_P(TKatalogTest, EintragStimmt) {
    InitStofflisten();
    const auto& e = GetParam();
    ListeLaden(e.Liste);
    const auto& stoff = AktuelleStoffe[e.Eintrag];
    // K and N are compared exactly, without tolerance, so a constant changed in the catalogue must
    // be changed in the table below as well.
    EXPECT_EQ(stoff.Name, e.Name);
    EXPECT_EQ(stoff.K, e.K);
    EXPECT_EQ(stoff.N, e.N);
    EXPECT_EQ(stoff.Konzentration, 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Katalog, TKatalogTest,
    ::testing::Values(TErwartung{TListe::Luft, 1, "Benzol", 4.3045, 0.14613},
                      TErwartung{TListe::Luft, 4, "Vinylchlorid", 0.00654, 0.54609},
                      TErwartung{TListe::Luft, 6, "cis 1,2 Dichlorethen", 0.5728, 0.4118},
                      TErwartung{TListe::Luft, 12, "MTBE", 0.82608, 0.47122},
                      TErwartung{TListe::CKWBTX, 1, "Benzol", 0.08668, 0.4682},
                      TErwartung{TListe::CKWBTX, 7, "1,1,1 Trichlorethan", 0.021, 0.7},
                      TErwartung{TListe::CKWBTX, 10, "MTBE", 0.01162, 0.52272},
                      TErwartung{TListe::PAK, 1, "Naphthalin", 0.765, 0.408},
                      TErwartung{TListe::PAK, 7, "Bromacil", 1.62, 0.32}));

TEST(Stoffliste, ListenlaengenUndLeereRestplaetze) {
    InitStofflisten();
    EXPECT_EQ(ListenLaenge(TListe::Luft), 12);
    EXPECT_EQ(ListenLaenge(TListe::CKWBTX), 10);
    EXPECT_EQ(ListenLaenge(TListe::PAK), 7);
    // With slots counted from 1, twelve entries fill 1 to 12 and slot 13 is the first unused one.
    EXPECT_TRUE(StoffListeLuft[13].Name.empty());
    EXPECT_TRUE(StoffListeCKWBTX[11].Name.empty());
    EXPECT_TRUE(StoffListePAK[8].Name.empty());
    EXPECT_EQ(StoffListePAK[8].K, 0.0);
}

TEST(Stoffliste, KuerzereListeLaesstDenRestDerLaengerenStehen) {
    InitStofflisten();
    ListeLaden(TListe::Luft);
    // Slot 1 lies within the shorter list, so this 50 must be gone after the next load.
    AktuelleStoffe[1].Konzentration = 50;
    ListeLaden(TListe::PAK);
    EXPECT_EQ(AnzahlStoffe, 7);
    EXPECT_EQ(AktuelleStoffe[1].Name, "Naphthalin");
    EXPECT_EQ(AktuelleStoffe[1].Konzentration, 0.0);
    // Loading PAK overwrites slots 1 to 7 only; 8 to 12 keep the air list's entries. A loop over
    // AktuelleStoffe must therefore stop at AnzahlStoffe, not at the first empty name.
    EXPECT_EQ(AktuelleStoffe[8].Name, "1,1,1 Trichlorethan"); // the air list's tail is still there
    EXPECT_EQ(AktuelleStoffe[12].Name, "MTBE");
}

TEST(Stoffliste, ZweimalLadenGibtDieselbeListe) {
    InitStofflisten();
    ListeLaden(TListe::CKWBTX);
    // The 3 marks the working copy: the second load must replace it with the catalogue's zero.
    AktuelleStoffe[2].Verbrauch = 3;
    ListeLaden(TListe::CKWBTX);
    EXPECT_EQ(AnzahlStoffe, 10);
    EXPECT_EQ(AktuelleStoffe[2].Verbrauch, 0.0);
    EXPECT_EQ(StoffListeCKWBTX[2].Verbrauch, 0.0); // the catalogue itself is untouched
}

// What the batch program and the case files read about each list, and what the window
// shows: the name the user chooses it by, its medium, unit and length.
TEST(Stoffliste, BeschreibungJeListe) {
    struct {
        TListe Liste;
        TMedium Medium;
        std::string Name;
        std::string Einheit;
        int Laenge;
        std::string Letzter;
    } const faelle[] = {
        {TListe::Luft, TMedium::Luft, "Luft", "[mg/m³]", 12, "MTBE"},
        {TListe::CKWBTX, TMedium::Wasser, "CKW + BTX", "[µg/l]", 10, "MTBE"},
        {TListe::PAK, TMedium::Wasser, "PAK + sonst.", "[µg/l]", 7, "Bromacil"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        const TListenBeschreibung& b = ListenBeschreibung(fall.Liste);
        EXPECT_EQ(b.Liste, fall.Liste);
        EXPECT_EQ(b.Medium, fall.Medium);
        EXPECT_EQ(b.Name, fall.Name);
        EXPECT_EQ(b.Einheit, fall.Einheit);
        EXPECT_EQ(b.Laenge(), fall.Laenge);
        EXPECT_EQ(ListenLaenge(fall.Liste), fall.Laenge);
        EXPECT_EQ(b.Katalog.back().Name, fall.Letzter);
    }
    // A list added to AlleListen needs a row above, or this count fails.
    EXPECT_EQ(std::size(AlleListen), std::size(faelle));
}

TEST(Stoffliste, ListeZumNamen) {
    // Each list's own name must lead back to it, which two lists sharing a name could not both do.
    for (const TListe liste : AlleListen)
        EXPECT_EQ(ListeZumNamen(ListenBeschreibung(liste).Name), liste);
    struct {
        const char* Text;
        const char* Grund;
    } const fremde[] = {
        {"", "empty"},
        {"Wasser", "a medium, not a list"},
        {"ckw + btx", "case matters"},
        {"CKW+BTX", "the blanks belong to the name"},
        {"PAK + sonst", "full stop missing"},
        {" Luft", "leading blank"},
    };
    for (const auto& fall : fremde)
        EXPECT_EQ(ListeZumNamen(fall.Text), std::nullopt) << fall.Grund;
    // Compares the characters; EXPECT_EQ on C strings would compare pointers. "Luft" names both a
    // medium and a list.
    EXPECT_STREQ(MediumName(TMedium::Luft), "Luft");
    EXPECT_STREQ(MediumName(TMedium::Wasser), "Wasser");
}

} // namespace
