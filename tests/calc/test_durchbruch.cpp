// Breakthrough curves with mass transfer: the coefficient tables, the model's limits, the
// shape of the curves, fouling and the mixture step. The published cases are checked in
// test_durchbruch_faelle.cpp.

#include "DurchbruchBeispiel.h"
#include "DurchbruchGemisch.h"
#include "Konkurrenz.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A filter with its substances, flow and carbon mass.
struct TFall {
    TDurchbruchEingabe Eingabe;
    std::vector<TDurchbruchStoff> Stoffe;
    // The default of 0 is itself a refused input, so a case has to set the flow to get curves.
    double Volumenstrom = 0.0;
    double AKInhalt = 0.0;

    // Leaves the case unchanged, so a test can alter a field, call it again and compare the two
    // results.
    TDurchbruchErgebnis Rechne() const {
        return Durchbruchskurven(Eingabe, Stoffe, Volumenstrom, AKInhalt);
    }
    // The curve of a single-substance case.
    TDurchbruchKurve Kurve() const {
        auto ergebnis = Rechne();
        // Not fatal, because an ASSERT cannot be used in a function that returns a value. The
        // empty case therefore goes on to a default curve instead of calling front() on an empty
        // vector.
        EXPECT_EQ(ergebnis.Stoffe.size(), 1u);
        return ergebnis.Stoffe.empty() ? TDurchbruchKurve{} : ergebnis.Stoffe.front();
    }
};

// The published single-substance case: trichloroethene, constant pattern, about 300 days.
TFall J4() {
    // Built anew on each call, so a test changes its own copy. The members are filled in the order
    // of their declaration: input, substances, flow, carbon mass.
    return {KohleF400(), {BeispielTCE()}, BeispielVolumenstrom, BeispielAKInhalt};
}

// Every number a curve carries is finite.
void ExpectEndlich(const TDurchbruchKurve& k) {
    // The figures are gathered in one list and checked at the end, so a failure names a position
    // in the order of insertion. With Kinetik set, its five values take 0 to 4 and Modell->K is
    // number 5; parts that are absent shift the later positions.
    std::vector<double> zahlen;
    if (k.Kinetik)
        zahlen.insert(zahlen.end(), {k.Kinetik->Diffusion, k.Kinetik->Reynolds, k.Kinetik->Schmidt,
                                     k.Kinetik->Kf, k.Kinetik->Ds});
    if (k.Modell) {
        const auto& m = *k.Modell;
        zahlen.insert(zahlen.end(), {m.K, m.Q0, m.Dg, m.Bi, m.St, m.StMin, m.St10, m.EbctMin,
                                     m.EbctMtz, m.LaengeMin, m.LaengeMtz, m.Tau, m.TauMin});
    }
    // A point may be absent, such as Ziel for an objective above the feed, and a point that is
    // present may still lack its time, so both levels are tested before a value is read.
    for (const auto* p : {&k.P5, &k.P50, &k.P95, &k.Ziel}) {
        if (!*p)
            continue;
        zahlen.push_back((*p)->Anteil);
        for (const auto& wert : {(*p)->Tage, (*p)->Bettvolumen, (*p)->Durchsatz,
                                 (*p)->Kohleverbrauch, (*p)->Verbrauch})
            if (wert)
                zahlen.push_back(*wert);
    }
    for (const auto& punkt : k.Kurve)
        zahlen.insert(zahlen.end(), {punkt.Anteil, punkt.Tage, punkt.Bettvolumen});
    if (k.Fouling)
        zahlen.insert(zahlen.end(), {k.Fouling->Faktor, k.Fouling->Minuten});
    if (k.Kohleverbrauch)
        zahlen.push_back(*k.Kohleverbrauch);
    for (std::size_t i = 0; i < zahlen.size(); ++i)
        EXPECT_TRUE(std::isfinite(zahlen[i])) << k.Name << ": number " << i << " is " << zahlen[i];
}

// The integral of T over C/C0 from 0 to 1. The first two terms integrate in closed form; the
// third, steep near both ends, by Simpson's rule in u with x = u^4, which smooths x^b4 at 0.
double Massenbilanz(const TMusterZeile& z) {
    // B holds b0 to b4 of T(x) = b0 + b1 x^b2 + b3 / (1.01 - x^b4) with x = C/C0. The first two
    // terms integrate to b0 + b1 / (b2 + 1).
    const auto& b = z.B;
    const auto f = [&](double u) {
        const double x = u * u * u * u;
        // The factor 4 u^3 is dx/du. For a positive b4 the 1.01 keeps the denominator at 0.01 or
        // more up to x = 1, so the integrand stays finite at the upper end.
        return b[3] / (1.01 - std::pow(x, b[4])) * 4 * u * u * u;
    };
    // Simpson's rule needs an even number of intervals; the interior points then weigh 4, 2, ...,
    // 4 and the two ends 1.
    constexpr int schritte = 20000;
    const double h = 1.0 / schritte;
    double summe = f(0) + f(1);
    for (int i = 1; i < schritte; ++i)
        summe += f(i * h) * (i % 2 == 1 ? 4 : 2);
    return b[0] + b[1] / (b[2] + 1) + summe * h / 3;
}

TEST(DurchbruchTabellen, JedeZeileHaeltDieMassenbilanz) {
    // Fatal, as the loop below would pass on an empty or shortened table without noticing the
    // absent rows.
    ASSERT_EQ(MusterTabelle().size(), 70u);
    for (const auto& zeile : MusterTabelle()) {
        // Rounded coefficients miss 1 by a little. The 0.007 lies well under the 0.02 that the
        // misprinted rows have to exceed, so the two tests together show that the balance can tell
        // rounding from a wrong digit.
        EXPECT_NEAR(Massenbilanz(zeile), 1.0, 0.007)
            << "1/n " << zeile.Exponent << ", Bi " << zeile.Biot;
        // T rises over the whole range the curve may use.
        double vorher = MusterZeit(zeile, 0.0);
        // Steps of 0.001 up to 0.999. A time that fell or stood still would belong to two values
        // of C/C0, and reading C/C0 back from a time would be ambiguous.
        for (int i = 1; i <= 999; ++i) {
            const double t = MusterZeit(zeile, i / 1000.0);
            ASSERT_GT(t, vorher) << "1/n " << zeile.Exponent << ", Bi " << zeile.Biot;
            vorher = t;
        }
    }
}

// The same coefficients as printed elsewhere with a digit wrong: the balance shows each.
struct TDruckfehler {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique within the suite. The other tables with a Fall field follow the same rule.
    const char* Fall;
    double Exponent, Biot;
    // Position in B, counted from 0: 2 is the exponent of the second term, 4 the exponent inside
    // the third.
    int Index;
    double Wert;
};

class TDruckfehlerZeilen : public ::testing::TestWithParam<TDruckfehler> {};

TEST_P(TDruckfehlerZeilen, BrechenDieMassenbilanz) {
    const auto& f = GetParam();
    const auto* zeile = MusterZeile(f.Exponent, f.Biot);
    ASSERT_TRUE(zeile);
    // MusterZeile may return a neighbouring row instead of an exact match, so the row is confirmed
    // before its coefficient is replaced.
    ASSERT_EQ(zeile->Biot, f.Biot);
    // A copy, as the table itself is shared with the other tests.
    auto falsch = *zeile;
    falsch.B[static_cast<std::size_t>(f.Index)] = f.Wert;
    EXPECT_GT(std::abs(Massenbilanz(falsch) - 1.0), 0.02);
}

INSTANTIATE_TEST_SUITE_P(DurchbruchTabellen, TDruckfehlerZeilen,
                         ::testing::Values(TDruckfehler{"b2_0_05_Bi2", 0.05, 2, 2, 0.004989},
                                           TDruckfehler{"b4_0_3_Bi4", 0.3, 4, 4, 0.199086},
                                           TDruckfehler{"b2_0_3_Bi35", 0.3, 35, 2, 7.719440}),
                         [](const auto& info) { return std::string(info.param.Fall); });

struct TZeilenwahl {
    const char* Fall;
    double Exponent, Biot;
    double ZeileExponent, ZeileBiot; // 0: no row
    // The range of C/C0 in which the row may be used; left at 0 and not compared when no row is
    // expected.
    double Untergrenze, Obergrenze;
};

class TZeilenwahlen : public ::testing::TestWithParam<TZeilenwahl> {};

TEST_P(TZeilenwahlen, EineZeileOhneInterpolation) {
    const auto& f = GetParam();
    const auto* zeile = MusterZeile(f.Exponent, f.Biot);
    // Both lookups have to refuse the same inputs, since a curve needs the coefficients as well as
    // the Stanton limits. The return keeps the null pointer from being read below.
    if (f.ZeileExponent == 0) {
        EXPECT_FALSE(zeile);
        EXPECT_FALSE(StantonGrenzen(f.Exponent, f.Biot));
        return;
    }
    ASSERT_TRUE(zeile);
    EXPECT_EQ(zeile->Exponent, f.ZeileExponent);
    EXPECT_EQ(zeile->Biot, f.ZeileBiot);
    EXPECT_EQ(zeile->Untergrenze, f.Untergrenze);
    EXPECT_EQ(zeile->Obergrenze, f.Obergrenze);
    EXPECT_TRUE(StantonGrenzen(f.Exponent, f.Biot));
}

INSTANTIATE_TEST_SUITE_P(
    DurchbruchTabellen, TZeilenwahlen,
    ::testing::Values(
        TZeilenwahl{"published_case_Bi_11_to_row_12", 0.416, 11.24, 0.4, 12, 0.02, 0.99},
        TZeilenwahl{"Bi_45_below_midpoint_to_100", 0.48, 45.8, 0.5, 25, 0.01, 0.99},
        TZeilenwahl{"Bi_at_midpoint_takes_upper_row", 0.1, 5.0, 0.1, 6, 0.02, 0.99},
        TZeilenwahl{"large_Bi_takes_open_row", 0.074, 62.5, 0.05, 100, 0.01, 0.99},
        TZeilenwahl{"just_below_62_5_keeps_row_25", 0.074, 62.4, 0.05, 25, 0.01, 0.99},
        TZeilenwahl{"exponent_band_ends_at_0_075", 0.075, 10.0, 0.1, 10, 0.02, 0.98},
        TZeilenwahl{"exponent_0_149_stays_at_0_1", 0.149, 16.0, 0.1, 16, 0.01, 0.98},
        TZeilenwahl{"exponent_0_85_takes_0_9", 0.85, 10.0, 0.9, 16, 0.01, 0.99},
        TZeilenwahl{"smallest_table_point", 0.05, 0.5, 0.05, 0.5, 0.01, 0.99},
        TZeilenwahl{"largest_exponent", 0.9, 1e6, 0.9, 100, 0.01, 0.99},
        TZeilenwahl{"exponent_below_tables", 0.049, 5.0, 0, 0, 0, 0},
        TZeilenwahl{"exponent_above_tables", 0.901, 5.0, 0, 0, 0, 0},
        TZeilenwahl{"Bi_below_0_5", 0.5, 0.499, 0, 0, 0, 0},
        TZeilenwahl{"exponent_not_a_number", std::nan(""), 5.0, 0, 0, 0, 0},
        TZeilenwahl{"Bi_infinite", 0.5, INFINITY, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.Fall); });

struct TStanton {
    const char* Fall;
    double Exponent, Biot, StMin, St10;
};

class TStantonFaelle : public ::testing::TestWithParam<TStanton> {};

// The limits are straight lines in Bi for each exponent of the table and are interpolated between
// two exponents, unlike the coefficient rows, which are picked whole.
TEST_P(TStantonFaelle, ZeilenLinearInDerExponent) {
    const auto& f = GetParam();
    const auto grenzen = StantonGrenzen(f.Exponent, f.Biot);
    ASSERT_TRUE(grenzen);
    EXPECT_NEAR(grenzen->StMin, f.StMin, 1e-9 * f.StMin);
    EXPECT_NEAR(grenzen->St10, f.St10, 1e-9 * f.St10);
}

INSTANTIATE_TEST_SUITE_P(
    DurchbruchTabellen, TStantonFaelle,
    ::testing::Values(
        TStanton{"row_0_4_Bi_5", 0.4, 5, 0.231579 * 5 + 2.68421, 0.168421 * 5 + 1.41579},
        TStanton{"Bi_10_still_the_first_line", 0.4, 10, 0.231579 * 10 + 2.68421,
                 0.168421 * 10 + 1.41579},
        TStanton{"halfway_between_rows_Bi_20", 0.45, 20, 0.65 * 20,
                 0.5 * (0.2475 + 0.3438) * 20 + 0.5 * (0.63 + 0.81)},
        TStanton{"first_row", 0.05, 0.5, 0.0210526 * 0.5 + 1.98947, 0.0105263 * 0.5 + 1.39474},
        TStanton{"last_row", 0.9, 100, 1200, 3.122 * 100 + 12.8}),
    [](const auto& info) { return std::string(info.param.Fall); });

// What the model does at and beyond its limits, each a change of the published case.
struct TGrenzfall {
    const char* Fall;
    // Applied to a fresh J4() before the calculation, so a case states only what differs from the
    // published one.
    std::function<void(TFall&)> Aendern;
    TDurchbruchStatus Status;
    // Needed for accepted cases too, whose Grund names the pattern or the state of the bed instead
    // of a refusal.
    const char* ImGrund; // a part of the German reason
    // Empty by default; a case sets it when the status and the reason do not show enough.
    std::function<void(const TDurchbruchKurve&)> Pruefen = {};
};

class TGrenzfaelle : public ::testing::TestWithParam<TGrenzfall> {};

TEST_P(TGrenzfaelle, AblehnenOderKennzeichnen) {
    const auto& f = GetParam();
    auto fall = J4();
    f.Aendern(fall);
    const auto ergebnis = fall.Rechne();
    ASSERT_EQ(ergebnis.Stoffe.size(), 1u);
    const auto& k = ergebnis.Stoffe.front();
    EXPECT_EQ(k.Status, f.Status) << k.Grund;
    EXPECT_NE(k.Grund.find(f.ImGrund), std::string::npos) << k.Grund;
    ExpectEndlich(k);
    // A refusal must leave no partial results behind. An accepted curve has the model and the
    // three fixed points; Ziel is not required there because it depends on the objective.
    if (k.Status == TDurchbruchStatus::Abgelehnt) {
        EXPECT_FALSE(k.Modell);
        EXPECT_FALSE(k.P5 || k.P50 || k.P95 || k.Ziel || k.Kohleverbrauch);
        EXPECT_TRUE(k.Kurve.empty());
    } else {
        EXPECT_TRUE(k.Modell && k.P5 && k.P50 && k.P95);
    }
    // Calling an empty std::function throws, hence the condition.
    if (f.Pruefen)
        f.Pruefen(k);
}

bool HatHinweis(const TDurchbruchKurve& k, TDurchbruchHinweisArt art) {
    // The first note of the kind decides, and it counts only if it has a text to show.
    for (const auto& h : k.Hinweise)
        if (h.Art == art)
            return !h.Text.empty();
    return false;
}

// Four outcomes occur: refused, constant pattern, within 10 percent and bed too short. The last
// three all deliver a curve, so a short bed is labelled and not refused. The published bed has a
// St of about 23.5, five times the 4.7 of the case with a fifth of the carbon, and so lies far
// above St_min = 6.2.
const TGrenzfall Grenzfaelle[] = {
    {"published_case", [](TFall&) {}, TDurchbruchStatus::KonstantesMuster, "Konstantes Muster",
     [](const TDurchbruchKurve& k) {
         EXPECT_TRUE(k.Hinweise.empty());
         EXPECT_GE(k.Kurve.size(), 50u);
         // With an objective that is reached, the overall carbon use is that of the objective
         // point. Without one it falls back to the 5 % point, as the case with the objective above
         // the feed shows.
         EXPECT_EQ(k.Kohleverbrauch, k.Ziel->Kohleverbrauch);
     }},
    {"exponent_above_tables", [](TFall& f) { f.Stoffe[0].N = 0.95; }, TDurchbruchStatus::Abgelehnt,
     "1/n = 0,95"},
    {"exponent_below_tables", [](TFall& f) { f.Stoffe[0].N = 0.04; }, TDurchbruchStatus::Abgelehnt,
     "außerhalb der Tabellen"},
    {"Bi_below_0_5", [](TFall& f) { f.Eingabe.Ds = 1e-11; }, TDurchbruchStatus::Abgelehnt,
     "Biot-Zahl"},
    {"no_molar_volume", [](TFall& f) { f.Stoffe[0].Molvolumen = 0; }, TDurchbruchStatus::Abgelehnt,
     "kein Molvolumen"},
    {"no_molar_volume_needed_with_both_coefficients",
     [](TFall& f) {
         // The molar volume serves the estimates of kf and Ds; with both given there is nothing
         // left to estimate.
         f.Stoffe[0].Molvolumen = 0;
         f.Eingabe.Kf = 3.606e-5;
         f.Eingabe.Ds = 1.93e-14;
     },
     TDurchbruchStatus::KonstantesMuster, "Konstantes Muster"},
    {"fouling_without_class",
     [](TFall& f) {
         // The fouling fits go by substance class, so a fouling water together with the class
         // Keine has no fit to apply.
         f.Eingabe.Fouling = TFoulingWasser::Rhein;
         f.Stoffe[0].Klasse = TFoulingKlasse::Keine;
     },
     TDurchbruchStatus::Abgelehnt, "keine Stoffklasse"},
    // St is proportional to the contact time: a fifth of the carbon gives St 4.7 between
    // St_10 = 3.6 and St_min = 6.2, a tenth 2.4.
    {"bed_within_10_percent", [](TFall& f) { f.AKInhalt /= 5; },
     TDurchbruchStatus::Innerhalb10Prozent, "±10 %",
     [](const TDurchbruchKurve& k) { EXPECT_GE(k.Kurve.size(), 50u); }},
    {"bed_too_short", [](TFall& f) { f.AKInhalt /= 10; }, TDurchbruchStatus::BettZuKurz, "zu kurz",
     [](const TDurchbruchKurve& k) { EXPECT_TRUE(k.P50->Tage); }},
    // Far too short: the early points come before the water has passed the bed, so they have
    // no time and the curve starts later.
    {"bed_far_too_short_no_early_times", [](TFall& f) { f.AKInhalt /= 1000; },
     TDurchbruchStatus::BettZuKurz, "zu kurz",
     [](const TDurchbruchKurve& k) {
         // The point itself exists; its time is empty, and the carbon use is empty with it.
         EXPECT_FALSE(k.P5->Tage);
         EXPECT_FALSE(k.P5->Kohleverbrauch);
         ASSERT_FALSE(k.Kurve.empty());
         // A curve on a long bed starts at the row's lower limit of 0.02, so a first point above
         // 0.05 shows that the early ones were dropped and not given a negative time.
         EXPECT_GT(k.Kurve.front().Anteil, 0.05);
     }},
    {"no_flow", [](TFall& f) { f.Volumenstrom = 0; }, TDurchbruchStatus::Abgelehnt, "Volumenstrom"},
    {"infinite_flow", [](TFall& f) { f.Volumenstrom = INFINITY; }, TDurchbruchStatus::Abgelehnt,
     "Volumenstrom"},
    {"no_carbon", [](TFall& f) { f.AKInhalt = -1; }, TDurchbruchStatus::Abgelehnt, "AK-Inhalt"},
    {"bulk_density_above_grain_density", [](TFall& f) { f.Eingabe.Schuettdichte = 803; },
     TDurchbruchStatus::Abgelehnt, "Schüttdichte"},
    {"grain_porosity_1", [](TFall& f) { f.Eingabe.Kornporositaet = 1; },
     TDurchbruchStatus::Abgelehnt, "Kornporosität"},
    {"temperature_above_boiling", [](TFall& f) { f.Eingabe.Temperatur = 120; },
     TDurchbruchStatus::Abgelehnt, "Wassertemperatur"},
    {"water_given_needs_no_temperature",
     [](TFall& f) {
         // 120 is refused when it is the source of the water's properties, as the case above
         // shows. With density and viscosity both given it is not used, and the pinned 50 % time
         // shows that it does not enter the result.
         f.Eingabe.Temperatur = 120;
         f.Eingabe.WasserDichte = 999.7506707308561;
         f.Eingabe.WasserViskositaet = 0.0013053111831888525;
     },
     TDurchbruchStatus::KonstantesMuster, "Konstantes Muster",
     [](const TDurchbruchKurve& k) { EXPECT_NEAR(*k.P50->Tage, 325.95099, 1e-4); }},
    {"negative_kf", [](TFall& f) { f.Eingabe.Kf = -1e-5; }, TDurchbruchStatus::Abgelehnt,
     "kf und Ds"},
    {"K_not_a_number", [](TFall& f) { f.Stoffe[0].K = std::nan(""); }, TDurchbruchStatus::Abgelehnt,
     "Freundlich-Konstanten"},
    {"no_concentration", [](TFall& f) { f.Stoffe[0].Konzentration = 0; },
     TDurchbruchStatus::Abgelehnt, "Kein Zulauf"},
    {"objective_above_feed", [](TFall& f) { f.Eingabe.Zielwert = 300; },
     TDurchbruchStatus::KonstantesMuster, "Konstantes Muster",
     [](const TDurchbruchKurve& k) {
         // 300 against a feed of 200 cannot be reached, so Ziel stays empty and a note says so,
         // while the status does not change.
         EXPECT_FALSE(k.Ziel);
         EXPECT_TRUE(HatHinweis(k, TDurchbruchHinweisArt::ZielNichtErreicht));
         EXPECT_EQ(k.Kohleverbrauch, k.P5->Kohleverbrauch);
     }},
    // 0.5 of 200 µg/l is below the row's range (0.02 ... 0.99): a time, marked.
    {"objective_below_row_range", [](TFall& f) { f.Eingabe.Zielwert = 0.5; },
     TDurchbruchStatus::KonstantesMuster, "Konstantes Muster",
     [](const TDurchbruchKurve& k) {
         // C/C0 = 0.5 / 200 = 0.0025. The time comes from the fitted equation below its range,
         // hence the mark, and it lies before the first point of the curve, which begins at 0.02.
         ASSERT_TRUE(k.Ziel && k.Ziel->Tage);
         EXPECT_TRUE(k.Ziel->Extrapoliert);
         EXPECT_FALSE(k.P5->Extrapoliert);
         EXPECT_LT(*k.Ziel->Tage, k.Kurve.front().Tage);
     }},
    // Schmidt number grows with the viscosity to the power 2.14: 2000 becomes 28000.
    {"viscous_water_beyond_Schmidt_range",
     [](TFall& f) {
         f.Eingabe.WasserViskositaet = 0.0045;
         // Slower film transfer lowers St, so the bed is doubled to stay in the constant pattern
         // and leave the flow note as the thing to check.
         f.AKInhalt *= 2; // film transfer slows down as well
     },
     TDurchbruchStatus::KonstantesMuster, "Konstantes Muster",
     [](const TDurchbruchKurve& k) {
         EXPECT_TRUE(HatHinweis(k, TDurchbruchHinweisArt::Stroemung));
     }},
};

INSTANTIATE_TEST_SUITE_P(Durchbruch, TGrenzfaelle, ::testing::ValuesIn(Grenzfaelle),
                         [](const auto& info) { return std::string(info.param.Fall); });

// With the surface diffusivity from SPDFR, the capacity cancels out of the Biot number:
// Bi = Sh tau_p / (2 SPDFR eps_p) with Sh = 2 R kf / D_L, whatever K and C0; fouling divides
// it by K/K0, as Ds keeps its clean value.
TEST(Durchbruch, BiotzahlOhneKundC0) {
    for (const double k : {0.05, 0.23444884454710557, 3.0})
        for (const double c0 : {1.0, 200.0, 5000.0})
            for (const auto wasser : {TFoulingWasser::Keines, TFoulingWasser::Karlsruhe}) {
                SCOPED_TRACE("K " + std::to_string(k) + ", C0 " + std::to_string(c0));
                auto fall = J4();
                fall.Stoffe[0].K = k;
                fall.Stoffe[0].Konzentration = c0;
                fall.Eingabe.Fouling = wasser;
                const auto kurve = fall.Kurve();
                // The status is not compared: a combination may leave the constant pattern, and
                // for the Biot number the model only has to exist.
                ASSERT_TRUE(kurve.Modell && kurve.Kinetik) << kurve.Grund;
                const auto& e = fall.Eingabe;
                // The grain diameter is given in mm, and 1e-3 turns it into the 2 R in metres that
                // the formula needs.
                const double sh =
                    1e-3 * e.Korndurchmesser * kurve.Kinetik->Kf / kurve.Kinetik->Diffusion;
                // A factor of 0.5 halves the capacity at the same Ds and so doubles Bi.
                const double faktor = kurve.Fouling ? kurve.Fouling->Faktor : 1.0;
                const double bi = sh * e.Tortuositaet / (2 * e.Spdfr * e.Kornporositaet) / faktor;
                EXPECT_NEAR(kurve.Modell->Bi, bi, 1e-9 * bi);
            }
}

// Inputs at the ends of the range of doubles, on clean and fouled carbon: either a refusal
// with its reason or figures, never a number that is not finite.
TEST(Durchbruch, ExtremeEingabenOhneNaN) {
    using TAenderung = std::function<void(TFall&, double)>;
    // Each entry overwrites one field of the published case; 14 fields, 8 values and 2 waters make
    // 224 runs.
    const std::vector<std::pair<const char*, TAenderung>> aenderungen = {
        {"concentration", [](TFall& f, double w) { f.Stoffe[0].Konzentration = w; }},
        {"K", [](TFall& f, double w) { f.Stoffe[0].K = w; }},
        {"molar volume", [](TFall& f, double w) { f.Stoffe[0].Molvolumen = w; }},
        {"flow", [](TFall& f, double w) { f.Volumenstrom = w; }},
        {"carbon mass", [](TFall& f, double w) { f.AKInhalt = w; }},
        {"filter diameter", [](TFall& f, double w) { f.Eingabe.Filterdurchmesser = w; }},
        {"grain diameter", [](TFall& f, double w) { f.Eingabe.Korndurchmesser = w; }},
        {"bulk density", [](TFall& f, double w) { f.Eingabe.Schuettdichte = w; }},
        {"kf", [](TFall& f, double w) { f.Eingabe.Kf = w; }},
        {"Ds", [](TFall& f, double w) { f.Eingabe.Ds = w; }},
        {"SPDFR", [](TFall& f, double w) { f.Eingabe.Spdfr = w; }},
        {"viscosity", [](TFall& f, double w) { f.Eingabe.WasserViskositaet = w; }},
        {"density", [](TFall& f, double w) { f.Eingabe.WasserDichte = w; }},
        {"objective", [](TFall& f, double w) { f.Eingabe.Zielwert = w; }},
    };
    for (const auto& [name, aendern] : aenderungen) {
        // The square of 1e300 overflows and that of 1e-300 underflows to 0, so quotients of such
        // intermediates can become infinite or NaN even from finite inputs. -1 and 0 add the wrong
        // sign and the division by zero.
        for (const double wert : {1e-300, 1e-30, 1e-6, 1e6, 1e30, 1e300, -1.0, 0.0}) {
            for (const auto wasser : {TFoulingWasser::Keines, TFoulingWasser::Rhein}) {
                SCOPED_TRACE(std::string(name) + " = " + std::to_string(wert) + ", fouling " +
                             FoulingWasserName(wasser));
                auto fall = J4();
                fall.Eingabe.Fouling = wasser;
                aendern(fall, wert);
                const auto k = fall.Kurve();
                ExpectEndlich(k);
                EXPECT_FALSE(k.Grund.empty());
                // Written as an equality so that it fails in both directions: on a refusal with a
                // model left in it and on an accepted curve without one.
                EXPECT_EQ(k.Status == TDurchbruchStatus::Abgelehnt, !k.Modell);
                EXPECT_EQ(k.Status == TDurchbruchStatus::Abgelehnt, !k.P50);
            }
        }
    }
}

// Every exponent band and a spread of Biot numbers, on a bed long enough for the constant
// pattern: at least 50 points rising in C/C0, time and bed volumes, and the time read back.
struct TFormfall {
    double Exponent, Biot;
};

class TKurvenformen : public ::testing::TestWithParam<TFormfall> {};

TEST_P(TKurvenformen, SteigtUndLaesstSichUmkehren) {
    const auto [exponent, biot] = GetParam();
    auto fall = J4();
    fall.Stoffe[0].N = exponent;
    // St grows with the contact time, so 200 times the carbon raises the published St of about
    // 23.5 to about 4700. That leaves room for the high limits, such as StMin = 1200 at exponent
    // 0.9 and Bi 100.
    fall.AKInhalt *= 200;
    const auto ohne = fall.Kurve();
    ASSERT_TRUE(ohne.Modell && ohne.Kinetik) << ohne.Grund;
    // Bi is inversely proportional to Ds, so the first run supplies a pair from which the Ds for
    // the wanted Bi follows. If it gave Bi 12 and 3 is wanted, Ds is multiplied by 4.
    fall.Eingabe.Ds = ohne.Kinetik->Ds * ohne.Modell->Bi / biot;
    const auto k = fall.Kurve();
    ASSERT_EQ(k.Status, TDurchbruchStatus::KonstantesMuster) << k.Grund;
    EXPECT_NEAR(k.Modell->Bi, biot, 1e-9 * biot);
    ExpectEndlich(k);
    ASSERT_GE(k.Kurve.size(), 50u);
    // Compared exactly, as the curve takes the limits of its row unchanged for its two ends.
    EXPECT_EQ(k.Kurve.front().Anteil, k.Modell->Zeile.Untergrenze);
    EXPECT_EQ(k.Kurve.back().Anteil, k.Modell->Zeile.Obergrenze);
    for (std::size_t i = 1; i < k.Kurve.size(); ++i) {
        // Strict, because two neighbours with equal times would leave no single C/C0 to read back
        // below.
        EXPECT_GT(k.Kurve[i].Anteil, k.Kurve[i - 1].Anteil);
        EXPECT_GT(k.Kurve[i].Tage, k.Kurve[i - 1].Tage);
        EXPECT_GT(k.Kurve[i].Bettvolumen, k.Kurve[i - 1].Bettvolumen);
    }
    // Includes the first and the last point, so both ends belong to the range that can be read
    // back. One percent outside on either side gives no value instead of an extrapolated one.
    for (const auto& punkt : k.Kurve) {
        const auto anteil = AnteilNachTagen(k, punkt.Tage);
        ASSERT_TRUE(anteil) << punkt.Tage;
        EXPECT_NEAR(*anteil, punkt.Anteil, 1e-9);
    }
    EXPECT_FALSE(AnteilNachTagen(k, 0.99 * k.Kurve.front().Tage));
    EXPECT_FALSE(AnteilNachTagen(k, 1.01 * k.Kurve.back().Tage));
    EXPECT_LT(*k.P5->Tage, *k.P50->Tage);
    EXPECT_LT(*k.P50->Tage, *k.P95->Tage);
    // The 50 % point lies near the equilibrium front (Dg + 1) tau.
    const double gleichgewicht = (k.Modell->Dg + 1) * k.Modell->Tau / 86400;
    // Tau is in seconds, which 86400 turns into days. The margin of 10 % is needed because the 50
    // % point falls exactly on the front only if the curve is symmetrical about it.
    EXPECT_NEAR(*k.P50->Tage / gleichgewicht, 1.0, 0.1);
}

std::vector<TFormfall> Formfaelle() {
    std::vector<TFormfall> faelle;
    // Counts in whole hundredths, so that the last exponent is exactly 0.9; accumulated rounding
    // could put it just above the tables, where it is refused. 18 exponents with 5 Biot numbers
    // give 90 cases.
    for (int n = 5; n <= 90; n += 5)
        for (const double biot : {0.6, 3.0, 9.0, 30.0, 200.0})
            faelle.push_back({n / 100.0, biot});
    return faelle;
}

INSTANTIATE_TEST_SUITE_P(Durchbruch, TKurvenformen, ::testing::ValuesIn(Formfaelle()),
                         [](const auto& info) {
                             // Test names allow no decimal point, so both numbers are scaled to
                             // integers: n5_Bi6 is exponent 0.05 with Bi 0.6. Rounding keeps a
                             // product just under a whole number from losing one.
                             return "n" + std::to_string(std::lround(100 * info.param.Exponent)) +
                                    "_Bi" + std::to_string(std::lround(10 * info.param.Biot));
                         });

// K/K0 of trichloroethene reaches 0 where the model page says, for each water with a
// linear term strong enough.
struct TFoulingNull {
    TFoulingWasser Wasser;
    double Tage;
};

class TFoulingNullstellen : public ::testing::TestWithParam<TFoulingNull> {};

TEST_P(TFoulingNullstellen, KapazitaetErreichtNull) {
    const auto [wasser, tage] = GetParam();
    // The fits take minutes, and a day has 1440: for Portage the factor is positive at 384 * 1440
    // = 552960 minutes and negative at 386 * 1440 = 555840. The negative value has to come
    // through, so FoulingFaktor does not stop at 0 and its callers must reckon with that.
    EXPECT_GT(FoulingFaktor(wasser, TFoulingKlasse::Alkene, (tage - 1) * 1440), 0.0);
    EXPECT_LT(FoulingFaktor(wasser, TFoulingKlasse::Alkene, (tage + 1) * 1440), 0.0);
}

INSTANTIATE_TEST_SUITE_P(DurchbruchFouling, TFoulingNullstellen,
                         ::testing::Values(TFoulingNull{TFoulingWasser::Portage, 385},
                                           TFoulingNull{TFoulingWasser::Wausau, 632},
                                           TFoulingNull{TFoulingWasser::Karlsruhe, 673}),
                         [](const auto& info) {
                             return std::string(FoulingWasserName(info.param.Wasser));
                         });

TEST(DurchbruchFouling, FrischeKohleBehaeltIhreKapazitaet) {
    for (const auto wasser :
         {TFoulingWasser::Rhein, TFoulingWasser::Karlsruhe, TFoulingWasser::Portage,
          TFoulingWasser::Wausau, TFoulingWasser::Houghton}) {
        SCOPED_TRACE(FoulingWasserName(wasser));
        // The name has to lead back to the same water, so that a water given as text finds its
        // enumerator again.
        EXPECT_EQ(FoulingWasserZumNamen(FoulingWasserName(wasser)), wasser);
        // Relies on consecutive enumerators from 1 to PAK. Keine and Pestizide have to lie outside
        // that span, as their constant factors of 1 and 0.05 would fail the checks inside it.
        for (int k = 1; k <= static_cast<int>(TFoulingKlasse::PAK); ++k) {
            const auto klasse = static_cast<TFoulingKlasse>(k);
            EXPECT_NEAR(FoulingFaktor(wasser, klasse, 0.0), 1.0, 1e-12)
                << FoulingKlassenSchluessel(klasse);
            EXPECT_EQ(FoulingKlasseZumSchluessel(FoulingKlassenSchluessel(klasse)), klasse);
            // Capacity is lost, never gained.
            EXPECT_LT(FoulingFaktor(wasser, klasse, 1e5), 1.0);
        }
        // Pesticides keep a flat 5 % from the start.
        for (const double minuten : {0.0, 1e4, 1e6})
            EXPECT_NEAR(FoulingFaktor(wasser, TFoulingKlasse::Pestizide, minuten), 0.05, 1e-15);
        // The factor for a substance without a class is 1 and not an error, so the refusal of such
        // a substance has to come from the curve calculation, not from this function.
        EXPECT_EQ(FoulingFaktor(wasser, TFoulingKlasse::Keine, 1e5), 1.0);
    }
    EXPECT_EQ(FoulingFaktor(TFoulingWasser::Keines, TFoulingKlasse::Alkene, 1e5), 1.0);
}

// The published case on Rhine water: the capacity at t*, where the fouled equilibrium front
// leaves the bed, for the whole curve; film and surface diffusion as on clean carbon.
TEST(DurchbruchFouling, RheinwasserAufDenVeroeffentlichtenFall) {
    auto fall = J4();
    const auto sauber = fall.Kurve();
    fall.Eingabe.Fouling = TFoulingWasser::Rhein;
    const auto k = fall.Kurve();
    ASSERT_EQ(k.Status, TDurchbruchStatus::KonstantesMuster) << k.Grund;
    ASSERT_TRUE(k.Fouling && sauber.Modell);
    // Another run, since Kurve() hands out the substance's curve and not the bed.
    const auto bett = *fall.Rechne().Bett;

    // Ebct is in seconds. Porosity times empty-bed contact time is the time the water spends
    // between the grains.
    const double tauMinuten = bett.Porositaet * bett.Ebct / 60;
    const double tStern = k.Fouling->Minuten;
    const double faktor = FoulingFaktor(TFoulingWasser::Rhein, TFoulingKlasse::Alkene, tStern);
    EXPECT_NEAR(k.Fouling->Faktor, faktor, 1e-12);
    // t* depends on the factor and the factor on t*, so the reported pair has to satisfy this line
    // and the one for the factor at once. The check needs no knowledge of how the pair was found.
    EXPECT_NEAR(tStern, tauMinuten * (sauber.Modell->Dg * faktor + 1), 1e-9 * tStern);
    // Rhine water takes about two thirds of the capacity for trichloroethene.
    EXPECT_GT(faktor, 0.3);
    EXPECT_LT(faktor, 0.4);
    EXPECT_FALSE(HatHinweis(k, TDurchbruchHinweisArt::FoulingUeberEinJahr));

    // Compared exactly, because fouling must not touch these two. Ds is estimated from the
    // capacity, so a calculation with the fouled capacity would raise it.
    EXPECT_EQ(k.Kinetik->Kf, sauber.Kinetik->Kf);
    EXPECT_EQ(k.Kinetik->Ds, sauber.Kinetik->Ds);
    // With a factor of 0.35, Dg falls to 35 % and Bi rises to 1 / 0.35 = 2.86 times the clean
    // value, which can also select another coefficient row.
    EXPECT_NEAR(k.Modell->Dg, sauber.Modell->Dg * faktor, 1e-9 * k.Modell->Dg);
    EXPECT_NEAR(k.Modell->Bi, sauber.Modell->Bi / faktor, 1e-9 * k.Modell->Bi);
    // The time falls roughly in line with the capacity; 0.45 leaves a margin above the factor's
    // bound of 0.4 for the changed shape of the curve.
    EXPECT_LT(*k.P50->Tage, 0.45 * *sauber.P50->Tage);

    // The same curve as clean carbon with the reduced constant and the clean carbon's Ds.
    auto gleich = J4();
    gleich.Stoffe[0].K *= faktor;
    // Without this line Ds would be estimated anew from the reduced K and come out larger, and the
    // two curves would differ.
    gleich.Eingabe.Ds = sauber.Kinetik->Ds;
    const auto vergleich = gleich.Kurve();
    // Fatal, as the loop reads both curves with the same index.
    ASSERT_EQ(vergleich.Kurve.size(), k.Kurve.size());
    for (std::size_t i = 0; i < k.Kurve.size(); ++i)
        EXPECT_NEAR(k.Kurve[i].Tage, vergleich.Kurve[i].Tage, 1e-9 * k.Kurve[i].Tage);
    EXPECT_NEAR(*k.Ziel->Tage, *vergleich.Ziel->Tage, 1e-9 * *k.Ziel->Tage);
}

// A tenth of the feed loads the carbon for far longer: t* passes a year on Karlsruhe water,
// beyond what the fits can speak for.
TEST(DurchbruchFouling, UeberEinJahrGekennzeichnet) {
    auto fall = J4();
    fall.Eingabe.Fouling = TFoulingWasser::Karlsruhe;
    const auto kurz = fall.Kurve();
    ASSERT_TRUE(kurz.Fouling);
    // Minutes divided by 1440 are days, so the limit of 365 days is 525600 minutes.
    EXPECT_LT(kurz.Fouling->Minuten / 1440, 365);
    EXPECT_FALSE(HatHinweis(kurz, TDurchbruchHinweisArt::FoulingUeberEinJahr));

    fall.Stoffe[0] = BeispielTCE(20);
    // Puts the objective at C/C0 = 1 / 20 = 0.05, still below the reduced feed.
    fall.Eingabe.Zielwert = 1;
    const auto lang = fall.Kurve();
    ASSERT_TRUE(lang.Fouling);
    EXPECT_GT(lang.Fouling->Minuten / 1440, 365);
    EXPECT_TRUE(HatHinweis(lang, TDurchbruchHinweisArt::FoulingUeberEinJahr));
    // Past a year the result is marked and still delivered.
    EXPECT_NE(lang.Status, TDurchbruchStatus::Abgelehnt);
    ExpectEndlich(lang);
}

TEST(DurchbruchFouling, OhneKlasseKeinErgebnisPestizideFlach) {
    auto fall = J4();
    fall.Eingabe.Fouling = TFoulingWasser::Karlsruhe;
    // MTBE is the one catalogue substance without a fouling class, which the last test of this
    // suite of files checks.
    fall.Stoffe = {Katalogstoff("MTBE", 50)};
    const auto mtbe = fall.Kurve();
    EXPECT_EQ(mtbe.Status, TDurchbruchStatus::Abgelehnt);
    EXPECT_NE(mtbe.Grund.find("MTBE"), std::string::npos) << mtbe.Grund;

    fall.Stoffe = {Katalogstoff("Atrazin", 1)};
    const auto atrazin = fall.Kurve();
    ASSERT_TRUE(atrazin.Fouling) << atrazin.Grund;
    // The flat factor does not change with t*, so its value is known here without working out the
    // loading time.
    EXPECT_NEAR(atrazin.Fouling->Faktor, 0.05, 1e-15);
}

// A water of the breakthrough order's worked cases, on the published carbon in a filter of
// 1.2 m.
TFall CkwBtxWasser() {
    auto e = KohleF400();
    e.Filterdurchmesser = 1.2;
    e.Schuettdichte = 450;
    // Tests count on three substances here, and NichtInDerReihenfolge alters the second one, so a
    // change to this list has to be carried through to them.
    return {e,
            {Katalogstoff("Benzol", 40), Katalogstoff("Trichlorethen", 25),
             Katalogstoff("Tetrachlorethen", 10)},
            12.5,
            300};
}

// The one curve of the first-breaking substance of a mixture.
TDurchbruchKurve Gemischkurve(const TDurchbruchErgebnis& ergebnis) {
    // Starts as a default curve, which is what the caller gets if no curve is marked, so optional
    // parts have to be checked before they are read.
    TDurchbruchKurve gefunden;
    int anzahl = 0;
    for (const auto& k : ergebnis.Stoffe)
        if (k.Gemisch) {
            gefunden = k;
            ++anzahl;
        }
    // Only the first-breaking substance gets a mixture curve; the others are calculated alone.
    EXPECT_EQ(anzahl, 1);
    return gefunden;
}

// The mixture step checked against the breakthrough order itself: the reduced constant makes
// the substance alone exactly as fast as in its zone of the mixture.
TEST(DurchbruchGemisch, ErsterStoffUeberSeineZone) {
    const auto fall = CkwBtxWasser();
    const auto ergebnis = fall.Rechne();
    ASSERT_TRUE(ergebnis.Bett) << ergebnis.Grund;
    ASSERT_EQ(ergebnis.Stoffe.size(), 3u);
    // The water held in the bed per mass of carbon. Konkurrenz has to get the same value as the
    // calculation under test, or the exact comparison of the times below would fail.
    const double holdup = ergebnis.Bett->Porositaet / ergebnis.Bett->Schuettdichte;

    std::vector<TKonkurrenzEingabe> eingaben;
    for (const auto& s : fall.Stoffe)
        eingaben.push_back({s.Name, s.K, s.N, s.Molmasse, s.Konzentration});
    const auto reihenfolge = Konkurrenz(eingaben, fall.Volumenstrom, fall.AKInhalt, holdup);
    ASSERT_TRUE(reihenfolge);
    const auto& erster = reihenfolge->Stoffe.front();
    // Makes sure that displacement takes place at all. Without an overshoot the case could not
    // show the effect of the reduced constant that is checked below.
    ASSERT_GT(erster.Ueberhoehung, 1.0);

    const auto gemisch = Gemischkurve(ergebnis);
    EXPECT_EQ(gemisch.Name, erster.Name);
    EXPECT_TRUE(gemisch.Gemisch);
    ASSERT_TRUE(gemisch.Modell && gemisch.Gleichgewicht);
    EXPECT_EQ(gemisch.Gleichgewicht->Tage, erster.Tage);
    EXPECT_TRUE(HatHinweis(gemisch, TDurchbruchHinweisArt::Ueberhoehung));

    // The first substance is only a starting value; the loop replaces it, since the name comes
    // from this same list.
    const auto* stoff = &fall.Stoffe.front();
    for (const auto& s : fall.Stoffe)
        if (s.Name == erster.Name)
            stoff = &s;
    // Only K differs from the substance's own data. Passed as a list of one it has no competitor,
    // so the reduced constant alone has to reproduce the throughput of its zone in the mixture.
    TKonkurrenzEingabe allein{stoff->Name, gemisch.Modell->K, stoff->N, stoff->Molmasse,
                              stoff->Konzentration};
    const auto front = Konkurrenz({&allein, 1}, fall.Volumenstrom, fall.AKInhalt, holdup);
    ASSERT_TRUE(front);
    EXPECT_NEAR(front->Stoffe.front().Durchsatz, erster.Durchsatz, 1e-9 * erster.Durchsatz);
    // Competition lowers the constant, and the curve comes earlier than for the substance
    // alone; its 50 % point stays near its equilibrium front.
    auto alleinFall = fall;
    alleinFall.Stoffe = {*stoff};
    const auto einzeln = alleinFall.Kurve();
    EXPECT_LT(gemisch.Modell->K, stoff->K);
    EXPECT_LT(*gemisch.P5->Tage, *einzeln.P5->Tage);
    EXPECT_NEAR(*gemisch.P50->Tage / erster.Tage, 1.0, 0.1);
    // Surface diffusion follows the reduced constant, film transfer does not change.
    EXPECT_EQ(gemisch.Kinetik->Kf, einzeln.Kinetik->Kf);
    // Ds is estimated from the capacity, so a smaller constant gives a larger Ds. Fouling, in
    // contrast, leaves Ds at its clean value.
    EXPECT_GT(gemisch.Kinetik->Ds, einzeln.Kinetik->Ds);

    // The others: each alone on the carbon; all in the order of their 5 % times.
    for (std::size_t i = 0; i < ergebnis.Stoffe.size(); ++i) {
        const auto& k = ergebnis.Stoffe[i];
        SCOPED_TRACE(k.Name);
        EXPECT_TRUE(k.Gleichgewicht);
        if (i > 0) {
            // The results are sorted, so position i need not be the substance at position i of the
            // input; the loop below therefore matches by name.
            EXPECT_GE(*k.P5->Tage, *ergebnis.Stoffe[i - 1].P5->Tage);
        }
        if (k.Gemisch)
            continue;
        EXPECT_TRUE(HatHinweis(k, TDurchbruchHinweisArt::Einzelstoff));
        for (const auto& s : fall.Stoffe) {
            if (s.Name != k.Name)
                continue;
            alleinFall.Stoffe = {s};
            // Compared exactly, because a substance that does not break first must get the same
            // figures as in a run of its own.
            EXPECT_EQ(*k.P5->Tage, *alleinFall.Kurve().P5->Tage);
        }
    }
}

TEST(DurchbruchGemisch, FoulingAufDieVerminderteKonstante) {
    auto fall = CkwBtxWasser();
    const auto sauber = Gemischkurve(fall.Rechne());
    fall.Eingabe.Fouling = TFoulingWasser::Karlsruhe;
    const auto gemisch = Gemischkurve(fall.Rechne());
    ASSERT_TRUE(gemisch.Gemisch && gemisch.Fouling && sauber.Modell);
    EXPECT_EQ(gemisch.Name, sauber.Name);
    // Competition lowers K first and fouling then multiplies the result: a factor of 0.4 gives 0.4
    // times the already reduced constant, not 0.4 times the substance's own value.
    EXPECT_NEAR(gemisch.Modell->K, sauber.Modell->K * gemisch.Fouling->Faktor,
                1e-12 * gemisch.Modell->K);
    EXPECT_TRUE(HatHinweis(gemisch, TDurchbruchHinweisArt::FoulingImGemisch));
}

// A substance the breakthrough order leaves out (no molar mass; a trace the pass leaves out)
// keeps its single-substance curve and says why it is not in the mixture.
TEST(DurchbruchGemisch, NichtInDerReihenfolge) {
    for (const auto& [fall, aendern] :
         std::vector<std::pair<const char*, std::function<void(TDurchbruchStoff&)>>>{
             {"no molar mass", [](TDurchbruchStoff& s) { s.Molmasse = 0; }},
             {"trace", [](TDurchbruchStoff& s) { s.Konzentration = 0.5; }}}) {
        SCOPED_TRACE(fall);
        auto gemisch = CkwBtxWasser();
        // Entry 1 is trichloroethene; benzene and tetrachloroethene remain and still form a
        // mixture.
        aendern(gemisch.Stoffe[1]);
        const auto ergebnis = gemisch.Rechne();
        // Called for its check that exactly one mixture curve exists; the curve itself is not
        // needed.
        Gemischkurve(ergebnis);
        for (const auto& k : ergebnis.Stoffe) {
            if (k.Name != gemisch.Stoffe[1].Name)
                continue;
            // The equilibrium front comes from the order, so it is absent here, while the curve
            // does not need it and is still calculated.
            EXPECT_FALSE(k.Gleichgewicht);
            EXPECT_NE(k.Status, TDurchbruchStatus::Abgelehnt) << k.Grund;
            EXPECT_TRUE(HatHinweis(k, TDurchbruchHinweisArt::NichtImGemisch));
        }
    }
}

// Twelve substances of the two water lists at once: every curve finite, one mixture curve,
// all in the order of their 5 % times.
TEST(DurchbruchGemisch, ZwoelfStoffe) {
    auto fall = CkwBtxWasser();
    fall.Stoffe = ZwoelfStoffeWasser();
    const auto ergebnis = fall.Rechne();
    ASSERT_EQ(ergebnis.Stoffe.size(), 12u);
    for (std::size_t i = 0; i < ergebnis.Stoffe.size(); ++i) {
        const auto& k = ergebnis.Stoffe[i];
        SCOPED_TRACE(k.Name);
        ExpectEndlich(k);
        // Fatal, since a refused curve has no P5 for the comparison with its neighbour.
        ASSERT_NE(k.Status, TDurchbruchStatus::Abgelehnt) << k.Grund;
        if (i > 0) {
            EXPECT_GE(*k.P5->Tage, *ergebnis.Stoffe[i - 1].P5->Tage);
        }
    }
    std::vector<TKonkurrenzEingabe> eingaben;
    for (const auto& s : fall.Stoffe)
        eingaben.push_back({s.Name, s.K, s.N, s.Molmasse, s.Konzentration});
    const auto reihenfolge = Konkurrenz(eingaben, fall.Volumenstrom, fall.AKInhalt,
                                        ergebnis.Bett->Porositaet / ergebnis.Bett->Schuettdichte);
    ASSERT_TRUE(reihenfolge);
    // The mixture curve belongs to the front of the equilibrium order, so its name is compared
    // with that order and not with the first entry of the list sorted by 5 % times.
    EXPECT_EQ(Gemischkurve(ergebnis).Name, reihenfolge->Stoffe.front().Name);
}

TEST(DurchbruchGemisch, KeinBettKeineKurve) {
    auto fall = CkwBtxWasser();
    // Without flow there is no contact time, which fails the calculation as a whole and not a
    // single substance.
    fall.Volumenstrom = 0;
    const auto ergebnis = fall.Rechne();
    EXPECT_FALSE(ergebnis.Bett);
    EXPECT_FALSE(ergebnis.Grund.empty());
    ASSERT_EQ(ergebnis.Stoffe.size(), 3u);
    // There are no 5 % times to sort by, so the substances keep the order of the input, and each
    // repeats the common reason.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(ergebnis.Stoffe[i].Name, fall.Stoffe[i].Name);
        EXPECT_EQ(ergebnis.Stoffe[i].Status, TDurchbruchStatus::Abgelehnt);
        EXPECT_EQ(ergebnis.Stoffe[i].Grund, ergebnis.Grund);
    }
}

TEST(DurchbruchStoffe, JederKatalogstoffHatMolvolumenUndKlasse) {
    InitStofflisten();
    for (const auto liste : AlleListen) {
        for (const auto& eintrag : ListenBeschreibung(liste).Katalog) {
            SCOPED_TRACE(eintrag.Name);
            const auto daten = DurchbruchStoffdaten(eintrag.Name);
            ASSERT_TRUE(daten);
            // A molar volume of 0 would make the curve calculation refuse the substance unless kf
            // and Ds are both given.
            EXPECT_GT(daten->Molvolumen, 50);
            // Holds in both directions: MTBE must have no class and any other entry must have one.
            // A new catalogue substance without a class therefore fails here, before a fouling
            // water gets its curve refused.
            EXPECT_EQ(daten->Klasse == TFoulingKlasse::Keine, std::string(eintrag.Name) == "MTBE");
        }
    }
}

} // namespace
