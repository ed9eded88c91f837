/*
 * Checks FormelLesen, which reads the text of a chemical formula and returns a molar mass and a
 * normalized formula, or the text of an error. Three parameterised suites share that one call. The
 * first holds the result against Molmasse, looked up by substance name; the second holds it
 * against masses added up here from atomic weights and against the expected Hill notation; the
 * third expects a refusal with an exact message. A result is asked for Gueltig() before its mass
 * is used, so a refused formula fails with its own error text instead of a wrong number.
 */
#include "Molmassen.h"
#include "Summenformel.h"

#include <cctype>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The built-in substances: the formula must give the molar mass the competitive model uses,
// to its three decimals.
struct TEingebauterStoff {
    // The key passed to Molmasse, so it must be spelled exactly as that lookup expects, commas and
    // blanks included; otherwise the has_value check below fails.
    const char* Name;
    const char* Formel;
};

class TEingebauteFormel : public ::testing::TestWithParam<TEingebauterStoff> {};

// Both ASSERTs guard what follows: the first stops at a formula that was refused, the second keeps
// an empty optional from being dereferenced.
TEST_P(TEingebauteFormel, GibtDieMolmasseDesProgramms) {
    const auto& f = GetParam();
    const TFormelErgebnis e = FormelLesen(f.Formel);
    ASSERT_TRUE(e.Gueltig()) << f.Name << ": " << e.Fehler;
    const auto erwartet = Molmasse(f.Name);
    ASSERT_TRUE(erwartet.has_value()) << f.Name;
    // Half a unit of the third decimal. Benzol gives 6 * 12.0107 + 6 * 1.00794 = 78.11184, which
    // is 0.00016 away from its rounded value 78.112 and so passes.
    EXPECT_NEAR(e.Molmasse, *erwartet, 0.0005) << f.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Stoffliste, TEingebauteFormel,
    ::testing::Values(
        TEingebauterStoff{"Benzol", "C6H6"}, TEingebauterStoff{"Toluol", "C7H8"},
        TEingebauterStoff{"Xylol", "C8H10"}, TEingebauterStoff{"Vinylchlorid", "C2H3Cl"},
        TEingebauterStoff{"Dichlormethan", "CH2Cl2"},
        TEingebauterStoff{"cis 1,2 Dichlorethen", "C2H2Cl2"},
        TEingebauterStoff{"Trichlormethan", "CHCl3"},
        TEingebauterStoff{"1,1,1 Trichlorethan", "C2H3Cl3"},
        TEingebauterStoff{"Tetrachlormethan", "CCl4"}, TEingebauterStoff{"Trichlorethen", "C2HCl3"},
        TEingebauterStoff{"Tetrachlorethen", "C2Cl4"}, TEingebauterStoff{"MTBE", "C5H12O"},
        TEingebauterStoff{"Chlorbenzol", "C6H5Cl"}, TEingebauterStoff{"Naphthalin", "C10H8"},
        TEingebauterStoff{"Phenanthren", "C14H10"}, TEingebauterStoff{"Acenaphthen", "C12H10"},
        TEingebauterStoff{"Phenol", "C6H6O"}, TEingebauterStoff{"Atrazin", "C8H14ClN5"},
        TEingebauterStoff{"Bentazon", "C10H12N2O3S"}, TEingebauterStoff{"Bromacil", "C9H13BrN2O2"}),
    [](const auto& info) {
        // GoogleTest accepts just letters, digits and underscores in a parameter name and needs
        // the names to be unique. "1,1,1 Trichlorethan" becomes "1_1_1_Trichlorethan"; two
        // substances differing only in punctuation would collide.
        std::string name;
        // The cast to unsigned char matters because isalnum is undefined for negative values,
        // which a plain char can hold for bytes beyond ASCII.
        for (const char c : std::string(info.param.Name))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// Other ways of writing a formula; the expected masses are summed by hand from the atomic
// weights (C 12.0107, H 1.00794, O 15.9994, N 14.0067, F 18.998403162, S 32.065, Cu 63.546,
// Fe 55.845, K 39.0983, Cl 35.453).
struct TFormelFall {
    // Used just in the failure output, to tell which row went wrong.
    const char* Wofuer;
    const char* Formel;
    double Molmasse;
    // Hill order: carbon first, hydrogen second, the rest alphabetically, and a count of one is
    // not written. Without carbon hydrogen loses its place, so H2SO4 becomes H2O4S.
    const char* Hill;
};

class TFormel : public ::testing::TestWithParam<TFormelFall> {};

TEST_P(TFormel, Molmasse) {
    const auto& f = GetParam();
    const TFormelErgebnis e = FormelLesen(f.Formel);
    ASSERT_TRUE(e.Gueltig()) << f.Wofuer << ": " << e.Fehler;
    // The tolerance is relative, because adding the same weights in another order may change the
    // last bits. For PFOA, at about 414.07, it allows roughly 4e-7.
    EXPECT_NEAR(e.Molmasse, f.Molmasse, 1e-9 * f.Molmasse) << f.Wofuer;
    EXPECT_EQ(e.Hill, f.Hill) << f.Wofuer;
}

// These must agree with the weights FormelLesen uses to within the relative 1e-9 above; a weight
// changed there has to be changed here as well.
constexpr double C = 12.0107, H = 1.00794, O = 15.9994, N = 14.0067, F = 18.998403162, S = 32.065,
                 Cu = 63.546, Fe = 55.845, K = 39.0983, Cl = 35.453;

// Counts multiply outwards. In C(C(CH3)2)2H2 the inner group gives C2H6, with its carbon C3H6,
// doubled C6H12, and with the outer C and H2 the sum is C7H14. A number after the hydrate point
// applies to the whole part behind it: 5H2O adds 10 H and 5 O, which with the 4 O of the sulfate
// makes 9.
INSTANTIATE_TEST_SUITE_P(
    Schreibweisen, TFormel,
    ::testing::Values(
        TFormelFall{"PFOA, Gruppe mit Anzahl", "CF3(CF2)6COOH", 8 * C + H + 15 * F + 2 * O,
                    "C8HF15O2"},
        TFormelFall{"PFOS", "C8HF17O3S", 8 * C + H + 17 * F + 3 * O + S, "C8HF17O3S"},
        TFormelFall{"Trichlorbenzol", "C6H3Cl3", 6 * C + 3 * H + 3 * Cl, "C6H3Cl3"},
        TFormelFall{"geschachtelte Klammern", "[Fe(CN)6]K4", Fe + 6 * C + 6 * N + 4 * K,
                    "C6FeK4N6"},
        TFormelFall{"Klammer in Klammer mit Anzahlen", "C(C(CH3)2)2H2", 7 * C + 14 * H, "C7H14"},
        TFormelFall{"Hydrat mit Punkt", "CuSO4·5H2O", Cu + S + 9 * O + 10 * H, "CuH10O9S"},
        TFormelFall{"Hydrat mit Stern", "CuSO4*5H2O", Cu + S + 9 * O + 10 * H, "CuH10O9S"},
        TFormelFall{"tiefgestellte Ziffern", "C₆H₆", 6 * C + 6 * H, "C6H6"},
        TFormelFall{"Element mehrfach", "CH3CH2OH", 2 * C + 6 * H + O, "C2H6O"},
        TFormelFall{"ohne Kohlenstoff alphabetisch", "H2SO4", 2 * H + S + 4 * O, "H2O4S"},
        TFormelFall{"Leerzeichen außen", " C6H6 ", 6 * C + 6 * H, "C6H6"},
        TFormelFall{"Co ist Cobalt, CO Kohlenmonoxid", "CO", C + O, "CO"}));

struct TFehlerFall {
    const char* Wofuer;
    const char* Formel;
    // The complete message, compared character by character, so rewording a message in the parser
    // means changing its row here.
    const char* Grund;
};

class TFalscheFormel : public ::testing::TestWithParam<TFehlerFall> {};

TEST_P(TFalscheFormel, NenntDenGrund) {
    const auto& f = GetParam();
    const TFormelErgebnis e = FormelLesen(f.Formel);
    EXPECT_FALSE(e.Gueltig()) << f.Wofuer;
    EXPECT_EQ(e.Fehler, f.Grund) << f.Wofuer;
}

// Positions count from 1 and name where the offending piece starts: in CH2CL2 the second C is read
// as carbon and the L at 5 is refused. In the last row 9999 * 9999 = 99980001 atoms still pass at
// position 11, and the next factor, at position 16, takes the count to about 1e12 and is refused.
INSTANTIATE_TEST_SUITE_P(
    Gruende, TFalscheFormel,
    ::testing::Values(
        TFehlerFall{"leer", "  ", "Die Summenformel ist leer."},
        TFehlerFall{"unbekanntes Element", "C6Xy6",
                    "„Xy“ an Stelle 3 ist kein chemisches Element."},
        TFehlerFall{"klein geschrieben", "c6h6",
                    "„c“ an Stelle 1: Ein Elementsymbol beginnt mit einem Großbuchstaben."},
        TFehlerFall{"CL statt Cl: L ist kein Element", "CH2CL2",
                    "„L“ an Stelle 5 ist kein chemisches Element."},
        TFehlerFall{"Klammer offen", "CF3(CF2",
                    "Die Klammer „(“ an Stelle 4 wird nicht geschlossen."},
        TFehlerFall{"Klammer zu ohne auf", "CF3)2",
                    "Zur Klammer „)“ an Stelle 4 gehört keine öffnende."},
        TFehlerFall{"Klammern verschiedener Art", "[Fe(CN]6)",
                    "Die Klammer „]“ an Stelle 7 schließt nicht die Klammer „(“ an Stelle 4."},
        TFehlerFall{"leere Klammer", "C()2", "Die Klammer an Stelle 2 ist leer."},
        TFehlerFall{"Anzahl null", "C0H4", "Die Anzahl 0 an Stelle 2 ist nicht erlaubt."},
        TFehlerFall{"führende Null", "C06H6",
                    "Die Anzahl „06“ an Stelle 2 beginnt mit einer Null."},
        TFehlerFall{"Anzahl zu groß", "C10000",
                    "Die Anzahl an Stelle 2 ist zu groß (höchstens 9999)."},
        TFehlerFall{"Zahl vorn", "6CH4",
                    "Die Zahl an Stelle 1 steht hinter keinem Element und "
                    "keiner Klammer."},
        TFehlerFall{"Zahl gleich hinter der Klammer auf", "C(2H)",
                    "Die Zahl an Stelle 3 steht hinter keinem Element und keiner Klammer."},
        TFehlerFall{"Ladung", "SO4-2",
                    "Das Zeichen „-“ an Stelle 4 gehört nicht in eine "
                    "Summenformel."},
        TFehlerFall{"Umlaut zählt als ein Zeichen", "CÄH",
                    "Das Zeichen „Ä“ an Stelle 2 gehört "
                    "nicht in eine Summenformel."},
        TFehlerFall{"Leerzeichen innen", "C6 H6",
                    "Eine Summenformel wird ohne Leerzeichen geschrieben (an Stelle 3)."},
        TFehlerFall{"ohne Standardatomgewicht", "TcO4",
                    "Das Element „Tc“ an Stelle 1 hat kein Standardatomgewicht."},
        TFehlerFall{"Punkt vorn", "·H2O", "Vor dem Punkt an Stelle 1 steht kein Teil der Formel."},
        TFehlerFall{"Punkt hinten", "CuSO4·",
                    "Hinter dem letzten Punkt fehlt ein Teil der Formel."},
        TFehlerFall{"Punkt mit Anzahl, ohne Teil", "CuSO4·5",
                    "Hinter dem letzten Punkt fehlt ein Teil der Formel."},
        TFehlerFall{"Punkt in Klammer", "(CuSO4·H2O)",
                    "Der Punkt an Stelle 7 steht innerhalb einer Klammer."},
        TFehlerFall{"zu tief geschachtelt", "(((((((((H)))))))))",
                    "Die Klammern sind tiefer als 8 Ebenen verschachtelt."},
        TFehlerFall{"Anzahlen multiplizieren sich über alle Grenzen", "((((H9999)9999)9999)9999)",
                    "Mit der Anzahl an Stelle 16 kommen zu viele Atome eines Elements zusammen."}));

} // namespace
