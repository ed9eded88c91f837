#pragma once
// A block pasted from a spreadsheet with the substances' names in its first column and their
// concentrations in the second: it fills the rows of the named substances, whatever their
// order, instead of filling the column downwards from the current cell.

#include "Stoffliste.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TBenannterWert {
    std::string Name; // as pasted, without blanks around it
    std::string Wert; // the second cell as pasted
    bool operator==(const TBenannterWert&) const = default;
};

// The lines of a named block: every line that is not empty has two cells or more (TAB
// between them) and at least one first cell is a name, neither a number in the locale's form
// nor a lab notation. Nothing for any other text, which then pastes as a column.
std::optional<std::vector<TBenannterWert>> BenannterBlock(std::string_view text,
                                                          std::string_view dezimaltrenner);

// The place (from 0) of the substance in the list whose name equals `name` with case and
// blanks ignored; nothing where the list has none.
std::optional<int> StoffPlatz(TListe liste, std::string_view name);
