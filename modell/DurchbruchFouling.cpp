/*
 * Gives the fraction of its capacity a substance keeps on carbon in contact with a natural water,
 * and the front time that agrees with this fraction. Two constant tables, one by water and one by
 * compound class, supply the coefficients and the names, and there is no other state.
 * FoulingZustand looks up both rows and then bisects, because the front time depends on the
 * capacity left and that capacity on the time.
 */
#include "DurchbruchFouling.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct TWasserFit {
    TFoulingWasser Wasser;
    const char* Name;
    double A1, A2, A3, A4; // time in minutes
};

// Trichloroethene on Filtrasorb 400 after contact with each water.
constexpr std::array<TWasserFit, 5> Waesser{{
    {TFoulingWasser::Rhein, "Rhein", 0.35, -6.15e-8, 0.65, -8.93e-5},
    {TFoulingWasser::Karlsruhe, "Karlsruhe", 0.65, -6.71e-7, 0.35, -1.00e-4},
    {TFoulingWasser::Portage, "Portage", 0.51, -9.21e-7, 0.49, -2.80e-5},
    {TFoulingWasser::Wausau, "Wausau", 0.83, -9.12e-7, 0.17, -2.65e-4},
    {TFoulingWasser::Houghton, "Houghton", 0.66, -1.55e-7, 0.34, -1.04e-4},
}};

struct TKlassenFit {
    TFoulingKlasse Klasse;
    const char* Schluessel;
    const char* Name;
    double M, B;
};

// The classes' relation to trichloroethene, fitted on Karlsruhe groundwater.
constexpr std::array<TKlassenFit, 9> Klassen{{
    {TFoulingKlasse::HalogenierteAlkane, "halogenated alkanes", "Halogenierte Alkane", 1.2, -0.2},
    {TFoulingKlasse::Alkene, "alkenes", "Alkene", 1.0, 0.0},
    {TFoulingKlasse::Trihalogenmethane, "THM", "Trihalogenmethane", 1.0, 0.0},
    {TFoulingKlasse::Aromaten, "aromatics", "Aromaten", 0.9, 0.1},
    {TFoulingKlasse::Nitroverbindungen, "nitro", "Nitroverbindungen", 0.75, 0.25},
    {TFoulingKlasse::ChlorierteKohlenwasserstoffe, "chlorinated HC",
     "Chlorierte Kohlenwasserstoffe", 0.59, 0.41},
    {TFoulingKlasse::Phenole, "phenols", "Phenole", 0.65, 0.35},
    {TFoulingKlasse::PAK, "PAH", "PAK", 0.32, 0.68},
    {TFoulingKlasse::Pestizide, "pesticides", "Pestizide", 0.0, 0.05},
}};

// Null for Keines, which has no row; the callers turn that into "keine", a factor of 1 or an empty
// result.
const TWasserFit* WasserFit(TFoulingWasser wasser) {
    for (const auto& fit : Waesser)
        if (fit.Wasser == wasser)
            return &fit;
    return nullptr;
}

const TKlassenFit* KlassenFit(TFoulingKlasse klasse) {
    for (const auto& fit : Klassen)
        if (fit.Klasse == klasse)
            return &fit;
    return nullptr;
}

// M scales each term of the water's fit and the rate in the exponent, B only shifts the result.
// Halogenated alkanes in Rhein water at 0 minutes: 1.2 * 0.35 - 0.2 + 1.2 * 0.65 = 1. For
// pesticides M is 0, so the time drops out and 0.05 remains.
double Faktor(const TWasserFit& w, const TKlassenFit& k, double minuten) {
    return (k.M * w.A1 + k.B) + k.M * w.A2 * minuten + k.M * w.A3 * std::exp(k.M * w.A4 * minuten);
}

} // namespace

const char* FoulingWasserName(TFoulingWasser wasser) {
    const auto* fit = WasserFit(wasser);
    return fit ? fit->Name : "keine";
}

std::optional<TFoulingWasser> FoulingWasserZumNamen(std::string_view name) {
    // Keines has no row to match, so its name is handled here; an unknown name gives an empty
    // result, not Keines.
    if (name == "keine")
        return TFoulingWasser::Keines;
    for (const auto& fit : Waesser)
        if (name == fit.Name)
            return fit.Wasser;
    return std::nullopt;
}

const char* FoulingKlassenSchluessel(TFoulingKlasse klasse) {
    const auto* fit = KlassenFit(klasse);
    return fit ? fit->Schluessel : "";
}

std::optional<TFoulingKlasse> FoulingKlasseZumSchluessel(std::string_view schluessel) {
    for (const auto& fit : Klassen)
        if (schluessel == fit.Schluessel)
            return fit.Klasse;
    return std::nullopt;
}

const char* FoulingKlassenName(TFoulingKlasse klasse) {
    const auto* fit = KlassenFit(klasse);
    return fit ? fit->Name : "keine";
}

double FoulingFaktor(TFoulingWasser wasser, TFoulingKlasse klasse, double minuten) {
    const auto* w = WasserFit(wasser);
    const auto* k = KlassenFit(klasse);
    return w && k ? Faktor(*w, *k, minuten) : 1.0;
}

std::optional<TFoulingZustand> FoulingZustand(TFoulingWasser wasser, TFoulingKlasse klasse,
                                              double tauMinuten, double dg0) {
    const auto* w = WasserFit(wasser);
    const auto* k = KlassenFit(klasse);
    if (!w || !k || !std::isfinite(tauMinuten) || !std::isfinite(dg0) || tauMinuten <= 0.0 ||
        dg0 <= 0.0)
        return std::nullopt;
    // f(t) = t - tau (Dg0 r(t) + 1) rises strictly, is negative at 0 and not negative where
    // the capacity of time 0 would put the front.
    const auto f = [&](double t) { return t - tauMinuten * (dg0 * Faktor(*w, *k, t) + 1.0); };
    double links = 0.0;
    // The fraction is largest at time 0, so the front time with it bounds t* from above.
    // Pesticides with tau = 5 min and Dg0 = 10000: 5 * (10000 * 0.05 + 1) = 2505 min, which is
    // already the solution as their fraction is constant.
    double rechts = tauMinuten * (dg0 * std::max(Faktor(*w, *k, 0.0), 0.0) + 1.0);
    // The width is compared with the upper bound, so the precision is relative at short and long
    // times alike; the step count caps the loop.
    for (int schritt = 0; schritt < 200 && rechts - links > 1e-14 * rechts; ++schritt) {
        const double mitte = 0.5 * (links + rechts);
        if (f(mitte) < 0.0)
            links = mitte;
        else
            rechts = mitte;
    }
    const double minuten = 0.5 * (links + rechts);
    const double faktor = Faktor(*w, *k, minuten);
    // The negated comparison rejects NaN along with zero and negative fractions.
    if (!(faktor > 0.0))
        return std::nullopt;
    return TFoulingZustand{faktor, minuten};
}
