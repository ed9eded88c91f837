#pragma once
// The breakthrough curves in the batch (option --durchbruch): the filter and the carbon of a
// case from its case file or from CSV columns named like the keys of the case file's block,
// the curves computed from the pass's rounded concentrations, and their columns and JSON.

#include "StapelAusgabe.h"

#include <string>
#include <vector>

// Whether a header names a figure of the filter and the carbon (ASCII case ignored); if so the
// column is marked as such.
bool KurvenSpalteErkennen(TEingabeSpalte& spalte);

// Computes the curves of a case after its pass into `fall.Kurven`, or says in
// `fall.KurvenGrund` why there are none. A figure of the CSV columns that is no number is a
// message of the case.
void KurvenRechnen(TStapelFall& fall, const TStapelFenster* fenster);

// "Zuerst durch (Stofftransport)", "Zielwert erreicht [Tage]", "Durchbruch 5 % [Tage]",
// "Durchbruch 50 % [Tage]", "Kohleverbrauch [g/m³]", "Modellstatus".
const std::vector<TCsvSpalte>& KurvenSpalten();

// The array of the curves, or null where there are none.
void JsonKurven(std::string& ziel, const TStapelFall& fall);
