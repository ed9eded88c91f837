#pragma once
// Molar masses of the listed substances: a column of each list's entries (Stoffliste.h). The
// competitive model works in moles; the single-substance figures never need them.

#include <optional>
#include <string_view>

// g/mol of the first entry of that name in the list table; nothing for a name no list holds.
std::optional<double> Molmasse(std::string_view name);
