#pragma once
// Fouling of the carbon by natural organic matter: the capacity a substance keeps on carbon
// that has been in contact with a water for some time.
//
// For trichloroethene the fraction of the capacity kept after t minutes is, per water,
//     K/K0 = A1 + A2 t + A3 exp(A4 t);
// other substances follow it through the linear relation of their compound class,
// K/K0 = m (K/K0)_TCE + b, with m scaling the rate A4 as well (only that reproduces the
// published fouled runs). The whole breakthrough curve takes the capacity at the time the
// equilibrium front with that capacity needs to cross the bed.

#include "FoulingKlasse.h"

#include <optional>
#include <string_view>

enum class TFoulingWasser { Keines, Rhein, Karlsruhe, Portage, Wausau, Houghton };

// "keine", "Rhein", "Karlsruhe", "Portage", "Wausau", "Houghton".
const char* FoulingWasserName(TFoulingWasser wasser);
std::optional<TFoulingWasser> FoulingWasserZumNamen(std::string_view name);

// The class as the model's tables write it ("halogenated alkanes", "alkenes", "THM",
// "aromatics", "nitro", "chlorinated HC", "phenols", "PAH", "pesticides"); "" for none.
const char* FoulingKlassenSchluessel(TFoulingKlasse klasse);
std::optional<TFoulingKlasse> FoulingKlasseZumSchluessel(std::string_view schluessel);
// The class's German name for the user.
const char* FoulingKlassenName(TFoulingKlasse klasse);

// K/K0 after `minuten` of contact; 1 without a water. May fall below 0 far beyond the range
// the fits were made for. Without a class (Keine) the fraction is not known: 1.
double FoulingFaktor(TFoulingWasser wasser, TFoulingKlasse klasse, double minuten);

struct TFoulingZustand {
    double Faktor = 1.0;  // K/K0 at that time
    double Minuten = 0.0; // t*: the time the fouled equilibrium front needs to cross the bed
};

// Solves t* = tau (Dg0 K/K0(t*) + 1) for the fluid residence time `tauMinuten` (bed porosity
// times empty-bed contact time) and the unfouled solute distribution parameter `dg0`. The
// capacity only falls with time, so there is exactly one t*; bisection finds it. Nothing when
// no water or no class is given, or the capacity left at t* is not positive.
std::optional<TFoulingZustand> FoulingZustand(TFoulingWasser wasser, TFoulingKlasse klasse,
                                              double tauMinuten, double dg0);
