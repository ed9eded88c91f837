/*
 * Reads concentrations as typed, including lab notations, and converts them between units of one
 * medium. A small table holds the known units; the unit functions look names up there, and
 * Umgerechnet goes through the medium's first unit, so no factor per pair is needed.
 * KonzentrationLesen trims a cell, sorts out blanks and lab notations, and leaves numbers to
 * ZahlLesen. Its value is still in the typed unit, so conversion is a separate step. Bad input
 * comes back as an empty value, for cells together with a reason.
 */
#include "Eingabemodus.h"

#include "Zahlen.h"

#include <array>

namespace {

// Each unit with its factor into the medium's first unit (µg/l for water, mg/m³ for air);
// ppm has none, it goes through the molar mass.
struct TEinheitFaktor {
    TMedium Medium;
    const char* Name;
    double Faktor;
};
constexpr double ProPpm = 0.0; // marks ppm
// The order matters: EinheitenDesMediums returns names in table order, and the first unit of each
// medium has the factor 1 that the others are measured against.
constexpr std::array<TEinheitFaktor, 6> Einheiten{{
    {TMedium::Wasser, "µg/l", 1.0},
    {TMedium::Wasser, "mg/l", 1000.0},
    {TMedium::Wasser, "ng/l", 0.001},
    {TMedium::Luft, "mg/m³", 1.0},
    {TMedium::Luft, "µg/m³", 0.001},
    {TMedium::Luft, "ppm", ProPpm},
}};

// Names must match exactly, including upper and lower case. The result points into the constant
// table, or is null for an unknown unit.
const TEinheitFaktor* EinheitSuchen(std::string_view name) {
    for (const TEinheitFaktor& einheit : Einheiten)
        if (name == einheit.Name)
            return &einheit;
    return nullptr;
}

std::string_view OhneLeerzeichen(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// `klein` must already be in lower case, because only `text` is folded. Letters outside A to Z are
// compared as they are.
bool GleichOhneGross(std::string_view text, std::string_view klein) {
    if (text.size() != klein.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != klein[i])
            return false;
    }
    return true;
}

// Significant digits of a number's text: the digits before its exponent from the first to
// the last that is not 0.
int GueltigeZiffern(std::string_view text) {
    const std::size_t e = text.find_first_of("eE");
    const std::string_view mantisse = text.substr(0, e);
    std::string ziffern;
    for (const char c : mantisse)
        if (c >= '0' && c <= '9')
            ziffern.push_back(c);
    // Signs and separators are already gone here: "0,00120" leaves "000120", whose first and last
    // non-zero digits stand at 3 and 4, so it counts 2.
    const std::size_t erste = ziffern.find_first_not_of('0');
    if (erste == std::string::npos)
        return 0;
    const std::size_t letzte = ziffern.find_last_not_of('0');
    return static_cast<int>(letzte - erste + 1);
}

// A number as the mode takes it: at most 15 significant digits, not negative.
TGelesenerWert ZahlLesen(std::string_view text, std::string_view trenner) {
    const std::optional<double> zahl = TextZuDouble(text, trenner);
    if (!zahl)
        return {std::nullopt, "keine Zahl"};
    // A double keeps any decimal number of up to 15 significant digits apart from its neighbours;
    // with more, two different inputs could end up as the same value.
    if (GueltigeZiffern(text) > 15)
        return {std::nullopt, "mehr als 15 gültige Ziffern"};
    if (*zahl < 0.0)
        return {std::nullopt, "negativ"};
    return {*zahl, {}};
}

} // namespace

std::vector<std::string> EinheitenDesMediums(TMedium medium) {
    std::vector<std::string> namen;
    for (const TEinheitFaktor& einheit : Einheiten)
        if (einheit.Medium == medium)
            namen.emplace_back(einheit.Name);
    return namen;
}

std::string Listeneinheit(TListe liste) {
    std::string_view einheit = ListenBeschreibung(liste).Einheit;
    // Brackets are removed only as a pair; a unit written without them passes unchanged.
    if (einheit.size() >= 2 && einheit.front() == '[' && einheit.back() == ']')
        einheit = einheit.substr(1, einheit.size() - 2);
    return std::string(einheit);
}

std::string Eingabeeinheit(const TEingabemodus& modus, TListe liste) {
    return modus.Einheit.empty() ? Listeneinheit(liste) : modus.Einheit;
}

std::string Einheitenkopf(const TEingabemodus& modus, TListe liste) {
    // Appended piece by piece: GCC 12 warns (wrongly, -Wrestrict) of "[" + a temporary string
    // in an optimised build.
    std::string kopf = "[";
    kopf += Eingabeeinheit(modus, liste);
    kopf += ']';
    return kopf;
}

bool EinheitPasst(std::string_view einheit, TListe liste) {
    // Compared before the table lookup, so a list's own unit is accepted even if the table does
    // not contain it.
    if (einheit == Listeneinheit(liste))
        return true;
    const TEinheitFaktor* gesucht = EinheitSuchen(einheit);
    const TEinheitFaktor* eigene = EinheitSuchen(Listeneinheit(liste));
    return gesucht != nullptr && eigene != nullptr && gesucht->Medium == eigene->Medium;
}

std::optional<double> Umgerechnet(double wert, std::string_view von, std::string_view nach,
                                  double molmasse) {
    // Equal units need neither the table nor a molar mass, so ppm to ppm works without one.
    if (von == nach)
        return wert;
    const TEinheitFaktor* quelle = EinheitSuchen(von);
    const TEinheitFaktor* ziel = EinheitSuchen(nach);
    if (quelle == nullptr || ziel == nullptr || quelle->Medium != ziel->Medium)
        return std::nullopt;
    const bool ppm = quelle->Faktor == ProPpm || ziel->Faktor == ProPpm;
    // The negated comparison also refuses NaN. Conversions without ppm ignore the molar mass,
    // whatever it is.
    if (ppm && !(molmasse > 0.0))
        return std::nullopt;
    // Into the medium's first unit, then out of it.
    const double mgProM3ProPpm = molmasse / MolvolumenLiter;
    // The ppm marker is 0 and must be swapped for the real factor before it is used, above all in
    // the division below. At 78.11 g/mol, 1 ppm becomes about 3.247 mg/m³, and dividing by 0.001
    // gives about 3247 µg/m³.
    const double basis = wert * (quelle->Faktor == ProPpm ? mgProM3ProPpm : quelle->Faktor);
    return basis / (ziel->Faktor == ProPpm ? mgProM3ProPpm : ziel->Faktor);
}

TGelesenerWert KonzentrationLesen(std::string_view text, std::string_view dezimaltrenner,
                                  TLaborwert laborwert) {
    text = OhneLeerzeichen(text);
    // A cell of blanks counts as empty after trimming. It gives 0 without being marked as a lab
    // notation, and from here on front() has a character to read.
    if (text.empty())
        return {0.0, {}};
    if (GleichOhneGross(text, "n.n.") || GleichOhneGross(text, "n.b."))
        return {0.0, {}, true};
    if (text.front() != '<')
        return ZahlLesen(text, dezimaltrenner);

    const std::string_view grenzeText = OhneLeerzeichen(text.substr(1));
    if (GleichOhneGross(grenzeText, "bg"))
        return {0.0, {}, true};
    TGelesenerWert grenze = ZahlLesen(grenzeText, dezimaltrenner);
    // The limit has to be readable under every choice, even where it would count as 0. The reason
    // from ZahlLesen is put in brackets, and the cell stays marked as a lab notation.
    if (!grenze.Wert)
        return {std::nullopt, "„<“ ohne gültige Grenze (" + grenze.Grund + ")", true};
    grenze.Laborwert = true;
    // "< 0,5" gives 0 for Null, 0.25 for HalbeGrenze and 0.5 for Grenze, where the value stays as
    // read.
    switch (laborwert) {
    case TLaborwert::Null:
        grenze.Wert = 0.0;
        break;
    case TLaborwert::HalbeGrenze:
        *grenze.Wert /= 2.0;
        break;
    case TLaborwert::Grenze:
        break;
    }
    return grenze;
}
