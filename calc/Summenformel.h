#pragma once
// Sum formulas and the molar mass they give: "C6H3Cl3", "CF3(CF2)6COOH", "[Fe(CN)6]3" or a
// hydrate "CuSO4·5H2O". Element symbols as IUPAC writes them (capital, then at most one small
// letter); each element, bracket or part may carry a count; round and square brackets nest.
// Subscript digits ("C₆H₆") count like ordinary ones, so a formula copied from a data sheet
// reads as it shows.

#include <optional>
#include <string>
#include <string_view>

struct TFormelErgebnis {
    double Molmasse = 0.0; // g/mol, unrounded
    // The formula in Hill order (carbon, hydrogen, then the others alphabetically; without
    // carbon all alphabetically): "CF3(CF2)6COOH" gives "C8HF15O2".
    std::string Hill;
    // Why the text is no formula, as a German sentence naming the place (counted in characters
    // from 1); empty when the formula was read.
    std::string Fehler;

    bool Gueltig() const { return Fehler.empty(); }
};

TFormelErgebnis FormelLesen(std::string_view formel);

// The atomic weight the molar masses are computed with, in g/mol; nothing for a symbol that
// is no element or an element without a standard atomic weight (technetium, the radioactive
// elements from polonium on, except thorium, protactinium and uranium).
std::optional<double> Atomgewicht(std::string_view symbol);
