#pragma once
// What the breakthrough curves need to know of the built-in substances beyond their
// isotherms: the molar volume for the diffusivity and the compound class for fouling.

#include "DurchbruchFouling.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TDurchbruchStoffdaten {
    double Molvolumen; // cm³/mol at the normal boiling point
    TFoulingKlasse Klasse;
};

// For a catalogue name; nothing for a name the catalogues do not hold.
std::optional<TDurchbruchStoffdaten> DurchbruchStoffdaten(std::string_view name);

// The note for substances left out of the curves because no molar volume is known for them:
// "Ohne Molvolumen nicht in den Kurven: A, B." ("" for none).
std::string OhneMolvolumenText(const std::vector<std::string>& namen);
