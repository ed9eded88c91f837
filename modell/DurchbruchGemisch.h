#pragma once
// Breakthrough curves for every substance of a water, mixtures included.
//
// In a mixture the weakest substance is pushed ahead of the others and breaks through first
// (the breakthrough order, Konkurrenz.h). Its front runs through its own zone, where it is
// held at the loading q_m at the concentration c_m. The curve of that substance comes from the
// single-substance model with the Freundlich constant reduced so that the isotherm through the
// feed has the zone's ratio q/c:
//     K' = (q_m / c_m) C0^(1 - 1/n),
// which makes the single-substance equilibrium front exactly as fast as the mixture's. Its
// surface diffusion follows from K'; film transfer does not change. The overshoot in the zone
// (the outlet above the inlet before the front arrives) is not part of that curve and is
// reported beside it. Every other substance gets its curve as if it were alone, marked so.

#include "Durchbruch.h"

#include <span>
#include <string>
#include <vector>

struct TDurchbruchErgebnis {
    std::optional<TDurchbruchBett> Bett;
    std::string Grund; // why there is no bed and no curve, in German
    // Every substance handed in, ordered by the time it reaches 5 % at the outlet; refused
    // ones last, in the order they came.
    std::vector<TDurchbruchKurve> Stoffe;
    // Substances of the case the caller left out before the model: own entries without a
    // molar volume (DurchbruchStoffe.h). Durchbruchskurven leaves this empty.
    std::vector<std::string> OhneMolvolumen;
};

// The reduced constant (Gew.-% at 1 µg/l) for a substance with the exponent `n` and the feed
// `zulauf` (µg/l) that is held at `beladungZone` (Gew.-%) at `konzentrationZone` (µg/l).
double GemischKonstante(double n, double zulauf, double beladungZone, double konzentrationZone);

// `volumenstrom` in m³/h, `akInhalt` in kg. Substances with no positive concentration are
// refused; the breakthrough order leaves out what it always leaves out (at most 0.9 µg/l).
TDurchbruchErgebnis Durchbruchskurven(const TDurchbruchEingabe& eingabe,
                                      std::span<const TDurchbruchStoff> stoffe, double volumenstrom,
                                      double akInhalt);
