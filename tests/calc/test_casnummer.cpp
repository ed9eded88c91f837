/*
 * Runs CasPruefen over tables of CAS number texts and checks the canonical form, the validity flag
 * and the German reason it returns. One parameterized body serves three tables: numbers already in
 * canonical form, other spellings with their accepted or refused results, and well-formed numbers
 * whose check digit does not fit. A row carries its own expected outcome, so a new case is a new
 * row and needs no change to the body.
 */
#include "CasNummer.h"

#include <gtest/gtest.h>

namespace {

struct TCasFall {
    const char* Wofuer;
    const char* Text;
    const char* Kanonisch;  // empty: not a valid number
    const char* FehlerTeil; // a piece of the reason
};

class TCas : public ::testing::TestWithParam<TCasFall> {};

TEST_P(TCas, PruefzifferUndForm) {
    const auto& f = GetParam();
    const TCasPruefung p = CasPruefen(f.Text);
    EXPECT_EQ(p.Kanonisch, f.Kanonisch) << f.Wofuer;
    // Wrapped in a string_view because comparing the bare pointer with a literal would compare
    // addresses instead of characters.
    EXPECT_EQ(p.Gueltig(), std::string_view(f.Kanonisch) != "") << f.Wofuer;
    // An empty FehlerTeil is found at position 0, so the rows for valid numbers pass this line and
    // one body can serve accepted and refused texts.
    EXPECT_NE(p.Fehler.find(f.FehlerTeil), std::string::npos) << f.Wofuer << ": " << p.Fehler;
}

// The built-in substances' numbers: every one must pass its own check digit.
INSTANTIATE_TEST_SUITE_P(
    Eingebaute, TCas,
    ::testing::Values(TCasFall{"Benzol", "71-43-2", "71-43-2", ""},
                      TCasFall{"Toluol", "108-88-3", "108-88-3", ""},
                      TCasFall{"Xylol (Isomerengemisch)", "1330-20-7", "1330-20-7", ""},
                      TCasFall{"Vinylchlorid", "75-01-4", "75-01-4", ""},
                      TCasFall{"Dichlormethan", "75-09-2", "75-09-2", ""},
                      TCasFall{"cis-1,2-Dichlorethen", "156-59-2", "156-59-2", ""},
                      TCasFall{"Trichlormethan", "67-66-3", "67-66-3", ""},
                      TCasFall{"1,1,1-Trichlorethan", "71-55-6", "71-55-6", ""},
                      TCasFall{"Tetrachlormethan", "56-23-5", "56-23-5", ""},
                      TCasFall{"Trichlorethen", "79-01-6", "79-01-6", ""},
                      TCasFall{"Tetrachlorethen", "127-18-4", "127-18-4", ""},
                      TCasFall{"MTBE", "1634-04-4", "1634-04-4", ""},
                      TCasFall{"Chlorbenzol", "108-90-7", "108-90-7", ""},
                      TCasFall{"Naphthalin", "91-20-3", "91-20-3", ""},
                      TCasFall{"Phenanthren", "85-01-8", "85-01-8", ""},
                      TCasFall{"Acenaphthen", "83-32-9", "83-32-9", ""},
                      TCasFall{"Phenol", "108-95-2", "108-95-2", ""},
                      TCasFall{"Atrazin", "1912-24-9", "1912-24-9", ""},
                      TCasFall{"Bentazon", "25057-89-0", "25057-89-0", ""},
                      TCasFall{"Bromacil", "314-40-9", "314-40-9", ""},
                      TCasFall{"PFOA", "335-67-1", "335-67-1", ""},
                      TCasFall{"Wasser, Prüfziffer aus Summe 105", "7732-18-5", "7732-18-5", ""},
                      TCasFall{"längste Form", "1234567-89-5", "1234567-89-5", ""}));

// Without hyphens the text is cut from the right: the last digit is the check digit, the two
// before it the middle part, so 71432 becomes 71-43-2. Leading zeros are dropped, but a first part
// of a single digit, as in 7-43-2, is refused.
INSTANTIATE_TEST_SUITE_P(
    Schreibweisen, TCas,
    ::testing::Values(
        TCasFall{"nur Ziffern", "71432", "71-43-2", ""},
        TCasFall{"nur Ziffern, auf zehn aufgefüllt", "0000071432", "71-43-2", ""},
        TCasFall{"erster Teil auf sieben aufgefüllt", "0000071-43-2", "71-43-2", ""},
        TCasFall{"Leerzeichen außen", "  108-88-3\t", "108-88-3", ""},
        TCasFall{"leer", "   ", "", "leer"},
        TCasFall{"Buchstabe", "71-43-X", "", "„X“ gehört nicht"},
        TCasFall{"Gedankenstrich statt Bindestrich", "71–43–2", "", "„–“ gehört nicht"},
        TCasFall{"Leerzeichen innen", "71 43 2", "", "„ “ gehört nicht"},
        TCasFall{"nur ein Bindestrich", "7143-2", "", "drei durch Bindestriche"},
        TCasFall{"drei Bindestriche", "71-43-2-1", "", "drei durch Bindestriche"},
        TCasFall{"mittlerer Teil zu kurz", "71-4-2", "", "mittlere Teil"},
        TCasFall{"Prüfziffer zweistellig", "71-43-21", "", "einzelne Prüfziffer"},
        TCasFall{"erster Teil zu lang", "12345678-90-1", "", "2 bis 7 Ziffern"},
        TCasFall{"erster Teil leer", "-43-2", "", "2 bis 7 Ziffern"},
        TCasFall{"erster Teil nur eine Ziffer", "7-43-2", "", "mindestens zwei Ziffern"},
        TCasFall{"nur Ziffern, zu kurz", "7143", "", "5 bis 10 Ziffern"},
        TCasFall{"nur Ziffern, zu lang", "12345678901", "", "5 bis 10 Ziffern"}));

// The check digit is the sum of the other digits, weighted 1, 2, 3 and so on from the right,
// modulo 10. For 71-43 that is 3*1 + 4*2 + 1*3 + 7*4 = 42, hence 2 and not 3. Swapped neighbours
// change their weights: 17-43 sums to 36 and wants 6.
INSTANTIATE_TEST_SUITE_P(
    Pruefziffer, TCas,
    ::testing::Values(
        TCasFall{"eine Ziffer vertippt", "71-43-3", "", "gehört die Prüfziffer 2, nicht 3"},
        TCasFall{"Nachbarn vertauscht", "17-43-2", "", "Prüfziffer"},
        TCasFall{"Nachbarn über den Strich vertauscht", "108-89-3", "", "Prüfziffer 4"},
        TCasFall{"vertippt, ohne Bindestriche", "71433", "", "zu 71-43 gehört"},
        TCasFall{"vertippt im ersten Teil", "1912-25-9", "", "Prüfziffer"}));

} // namespace
