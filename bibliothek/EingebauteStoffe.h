#pragma once
// The program's built-in substances and lists as entries of the library: read-only, never
// written to the library file, reachable by name like the user's own. This file is the one
// place that reads the calculation core's catalogue.

#include "Stoff.h"

#include <vector>

// Every built-in entry once per medium, in the catalogue's order (air first, then water).
const std::vector<TStoff>& EingebauteStoffe();

// The built-in lists with their entries, as the window names them ("Luft", "CKW + BTX", ...).
const std::vector<TStoffListe>& EingebauteListen();
