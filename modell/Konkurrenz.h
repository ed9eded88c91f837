#pragma once
// Competitive adsorption in a fixed bed: which substance breaks through first, when, and how
// high it leaves the filter just before.
//
// The loadings of a mixture follow the ideal adsorbed solution theory with each substance's
// Freundlich isotherm; the bed follows the equilibrium column model with sharp fronts. The most
// strongly held substance travels slowest; the weaker ones are pushed ahead into zones of their
// own, where they can stand above their inlet concentration. Mass transfer is not modelled:
// every figure is an equilibrium estimate, and real breakthrough comes earlier.

#include <optional>
#include <span>
#include <string>
#include <vector>

class TBerechnungsFenster;
struct TDurchlaufWerte;

struct TKonkurrenzEingabe {
    std::string Name;
    double K = 0.0;             // loading in Gew.-% at a concentration of 1 in the list's unit
    double N = 0.0;             // Freundlich exponent, 0 < N <= 1
    double Molmasse = 0.0;      // g/mol
    double Konzentration = 0.0; // in the list's unit (mg/m³ or µg/l)
};

struct TKonkurrenzStoff {
    std::string Name;
    double Konzentration = 0.0;  // at the inlet
    double BeladungAllein = 0.0; // Gew.-%, the substance alone on the carbon
    double BeladungZulauf = 0.0; // Gew.-%, in the mixture at the inlet
    double BeladungZone = 0.0;   // Gew.-%, in its own zone just before its front leaves the bed
    double Durchsatz = 0.0;      // m³ of fluid per kg of carbon until its front leaves the bed
    double Tage = 0.0;           // breakthrough time for the flow and carbon mass
    double Ueberhoehung = 1.0;   // outlet concentration just before its breakthrough ÷ inlet
    int Zone = 0;                // the zone in front of its front (0 is the feed)
    bool Unsicher = false;       // its zone equations had more than one solution on the way
};

// A zone of the bed between two fronts, in the list's units; entries follow `Stoffe`,
// zero for substances no longer present.
struct TKonkurrenzZone {
    std::vector<double> Konzentration;
    std::vector<double> Beladung; // Gew.-%
};

struct TKonkurrenzErgebnis {
    // In the order of breakthrough at the outlet: the first one is the weakest substance.
    std::vector<TKonkurrenzStoff> Stoffe;
    // Zone 0 is the feed; zone z lies behind the front that leaves zone z - 1.
    std::vector<TKonkurrenzZone> Zonen;
};

// What every place that shows these figures says of them.
inline constexpr const char* KonkurrenzHinweis =
    "Gleichgewichtsabschätzung nach der Theorie der ideal adsorbierten Lösung: Stofftransport, "
    "natürliche organische Wasserinhaltsstoffe, Luftfeuchte und Temperatur sind nicht "
    "berücksichtigt. Der tatsächliche Durchbruch kommt früher.";

// Substances at or below Berechnungsschwelle are left out, as in the calculation pass. Nothing
// for a flow that is not positive, a negative carbon mass or hold-up, no substance above it, or
// constants the model cannot take (K, M not positive, N outside (0, 1], anything not finite).
// `holdup` is the fluid held in the bed per kg of carbon (bed porosity ÷ bulk density, m³/kg);
// it delays every front without changing the zones.
std::optional<TKonkurrenzErgebnis> Konkurrenz(std::span<const TKonkurrenzEingabe> stoffe,
                                              double volumenstrom, double akInhalt,
                                              double holdup = 0.0);
// The same, taking every substance above `schwelle` (0 for a pass in the exact input mode).
std::optional<TKonkurrenzErgebnis> KonkurrenzAb(double schwelle,
                                                std::span<const TKonkurrenzEingabe> stoffe,
                                                double volumenstrom, double akInhalt,
                                                double holdup = 0.0);

// A pass's substances with their constants, molar masses and rounded concentrations; a
// substance whose molar mass is not known (0: an own entry without formula or typed mass) is
// left out, so that the others still get their order.
std::vector<TKonkurrenzEingabe> KonkurrenzEingaben(const TDurchlaufWerte& durchlauf);
// The substances of a pass above Berechnungsschwelle that KonkurrenzEingaben leaves out for
// want of a molar mass, in the list's order.
std::vector<std::string> OhneMolmasse(const TDurchlaufWerte& durchlauf);
// The substances of the list last loaded into the working list, every concentration 0.
std::vector<TKonkurrenzEingabe> KonkurrenzEingaben();

// The figures for a window's pass: the pass's rounded concentrations, the flow and the carbon
// mass as the window's fields hold them, no hold-up. Nothing where either field holds no
// number (the pass then computed nothing, or with a stand-in flow the window has not shown),
// or where a pass in the exact input mode found a faulty input.
std::optional<TKonkurrenzErgebnis> KonkurrenzDesDurchlaufs(const TBerechnungsFenster& fenster,
                                                           const TDurchlaufWerte& durchlauf);

// Adsorbed solution theory on its own: the loadings (Gew.-%) of a mixture at the given
// concentrations; nothing when the model cannot take the constants.
std::optional<std::vector<double>> IastBeladungen(std::span<const TKonkurrenzEingabe> stoffe);
