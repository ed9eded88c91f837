#pragma once
// Molar masses of the catalogue substances, from their sum formulas. The competitive model
// works in moles; the single-substance figures never need them.

#include <optional>
#include <string_view>

// g/mol for a catalogue name; nothing for a name the catalogues do not hold.
std::optional<double> Molmasse(std::string_view name);
