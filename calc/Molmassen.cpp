/*
 * Looks up a substance's molar mass in a fixed table built into the program. Names are compared
 * whole and exactly, case included, so "Xylol" gives 106.165 and "xylol" gives nothing.
 */
#include "Molmassen.h"

namespace {

struct TMolmasse {
    std::string_view Name;
    double GrammProMol;
};

// Every xylene isomer is C8H10, so the one entry serves whichever the carbon sees.
constexpr TMolmasse Molmassen[] = {
    {"Benzol", 78.112},
    {"Toluol", 92.138},
    {"Xylol", 106.165},
    {"Vinylchlorid", 62.498},
    {"Dichlormethan", 84.933},
    {"cis 1,2 Dichlorethen", 96.943},
    {"Trichlormethan", 119.378},
    {"1,1,1 Trichlorethan", 133.404},
    {"Tetrachlormethan", 153.823},
    {"Trichlorethen", 131.388},
    {"Tetrachlorethen", 165.833},
    {"MTBE", 88.148},
    {"Chlorbenzol", 112.557},
    {"Naphthalin", 128.171},
    {"Phenanthren", 178.229},
    {"Acenaphthen", 154.208},
    {"Phenol", 94.111},
    {"Atrazin", 215.683},
    {"Bentazon", 240.279},
    {"Bromacil", 261.116},
};

} // namespace

// The names in the table are unique, so the order of the rows does not affect the result.
std::optional<double> Molmasse(std::string_view name) {
    for (const auto& eintrag : Molmassen)
        if (eintrag.Name == name)
            return eintrag.GrammProMol;
    // A miss is an empty optional and not 0, so it cannot pass for a mass.
    return std::nullopt;
}
