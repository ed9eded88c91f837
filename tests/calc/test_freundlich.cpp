#include "FreundlichEinheiten.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// A literature isotherm and what the program's form must give: the loading at one
// concentration, computed in the literature's units and in the program's, must agree.
struct TUmrechnungsFall {
    const char* Wofuer;
    TKEinheit Einheit;
    double KLiteratur;
    double N;
    double KProgramm; // worked out by hand
    // A concentration in the literature's unit and the same in the program's unit.
    double CLiteratur;
    double CProgramm;
    // The loading in the literature's unit per Gew.-%.
    double LadungJeProzent;
};

class TUmrechnung : public ::testing::TestWithParam<TUmrechnungsFall> {};

TEST_P(TUmrechnung, GleicheBeladungInBeidenFormen) {
    const auto& f = GetParam();
    const double k = KInProgrammform(f.Einheit, f.KLiteratur, f.N);
    EXPECT_NEAR(k, f.KProgramm, 1e-12 * f.KProgramm) << f.Wofuer;
    const double qLiteratur = f.KLiteratur * std::pow(f.CLiteratur, f.N);
    const double qProgramm = k * std::pow(f.CProgramm, f.N);
    EXPECT_NEAR(qProgramm * f.LadungJeProzent, qLiteratur, 1e-10 * qLiteratur) << f.Wofuer;
    EXPECT_NEAR(KAusProgrammform(f.Einheit, k, f.N), f.KLiteratur, 1e-12 * f.KLiteratur)
        << f.Wofuer;
}

INSTANTIATE_TEST_SUITE_P(
    Einheiten, TUmrechnung,
    ::testing::Values(
        // 100 / (10 · 1000^0.5) = 10 / 31.6227766...
        TUmrechnungsFall{"Wasser, mg/g und mg/l", TKEinheit::WasserMgProG, 100.0, 0.5,
                         0.31622776601683794, 2.0, 2000.0, 10.0},
        // 1000^1 = 1000: a linear isotherm only changes units.
        TUmrechnungsFall{"Wasser, mg/g, linear", TKEinheit::WasserMgProG, 5.0, 1.0, 0.0005, 0.3,
                         300.0, 10.0},
        // The tetrachloroethene example of the competitive model: 10098.3 / 10000.
        TUmrechnungsFall{"Wasser, µg/g und µg/l", TKEinheit::WasserUgProG, 10098.3, 0.3847, 1.00983,
                         75.2, 75.2, 10000.0},
        TUmrechnungsFall{"Luft, mg/g und mg/m³", TKEinheit::LuftMgProG, 43.045, 0.14613, 4.3045,
                         250.0, 250.0, 10.0}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

// The breakthrough model's relation of the catalogue's K to mg/g at mg/l: K = 10·K_cat·1000^N.
TEST(Umrechnung, PasstZurFormDesDurchbruchsmodells) {
    const double kKatalog = 0.36; // tetrachloroethene in water
    const double n = 0.6;
    const double kLiteratur = 10.0 * kKatalog * std::pow(1000.0, n);
    EXPECT_NEAR(KInProgrammform(TKEinheit::WasserMgProG, kLiteratur, n), kKatalog, 1e-15);
}

struct TTextFall {
    TKEinheit Einheit;
    double K;
    double N;
    const char* Trenner;
    const char* Text;
};

class TUmrechnungsText : public ::testing::TestWithParam<TTextFall> {};

TEST_P(TUmrechnungsText, ZeigtDenWeg) {
    const auto& f = GetParam();
    EXPECT_EQ(KUmrechnungText(f.Einheit, f.K, f.N, f.Trenner), f.Text);
}

INSTANTIATE_TEST_SUITE_P(
    Texte, TUmrechnungsText,
    ::testing::Values(
        TTextFall{TKEinheit::WasserMgProG, 100.0, 0.5, ",",
                  "K = 100 (mg/g)·(l/mg)^N ÷ (10 · 1000^0,5) = 0,316228 Gew.-%·(l/µg)^N"},
        TTextFall{TKEinheit::WasserUgProG, 10098.3, 0.3847, ".",
                  "K = 10098.3 (µg/g)·(l/µg)^N ÷ 10000 = 1.00983 Gew.-%·(l/µg)^N"},
        TTextFall{TKEinheit::LuftMgProG, 43.045, 0.14613, ",",
                  "K = 43,045 (mg/g)·(m³/mg)^N ÷ 10 = 4,3045 Gew.-%·(m³/mg)^N"}));

} // namespace
