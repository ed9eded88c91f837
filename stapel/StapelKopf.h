#pragma once
// The header line of a batch table: what each column holds.

#include "StapelFall.h"

#include <string>
#include <vector>

// Reads the header line. On a fault the German message naming it.
struct TKopfErgebnis {
    TKopf Kopf;
    std::string Fehler;
};
// With `genau` (the exact input mode) a substance column may name its unit in brackets.
TKopfErgebnis KopfLesen(const std::vector<std::string>& felder, bool genau = false);
