#pragma once
// Breakthrough curves of a water filter with mass transfer: the constant-pattern homogeneous
// surface diffusion model for one substance at a time.
//
// The equilibrium figures of the program (the main window's service life and the breakthrough
// order) assume sharp fronts. A real front is smeared by film diffusion around the grains and
// surface diffusion inside them, so the outlet reaches a limit earlier. Here the coefficients
// of the fronts come from correlations (or the user's values), the smallest bed in which the
// front keeps its shape from Table B1, and the shape itself, C/C0 against time, from one row
// of Table B2. Outside the tables the model refuses; where it is used beyond what the tables
// were fitted for, the result says so. A mixture is reduced to its first-breaking substance
// in DurchbruchGemisch.h.
//
// Units inside: m, s, kg; concentrations in mg/l, loadings in mg/g. Inputs and results use
// the program's units where the user sees them (µg/l, Gew.-%, m³/h, days, mm).

#include "DurchbruchFouling.h"
#include "DurchbruchTabellen.h"
#include "DurchbruchWasser.h"
#include "Konkurrenz.h"

#include <optional>
#include <string>
#include <vector>

// The filter, the carbon and the water of a case.
struct TDurchbruchEingabe {
    double Filterdurchmesser = 0.0; // m
    double Schuettdichte = 0.0;     // kg/m³ of bed
    double Korndurchmesser = 0.0;   // mm
    double ScheinbareDichte = 0.0;  // kg/m³ of the grains, pores included
    double Kornporositaet = 0.0;
    double Tortuositaet = 1.0;
    double Formfaktor = 1.0;  // raises film transfer for grains that are not spheres
    double Temperatur = 10.0; // °C
    double Spdfr = 5.0;       // ratio of surface to pore diffusion flux, 2 to 8 in water
    TFoulingWasser Fouling = TFoulingWasser::Keines;
    std::optional<double> Zielwert; // treatment objective at the outlet, µg/l
    // The user's own values in place of the correlations and the water's temperature.
    std::optional<double> Kf;                // m/s
    std::optional<double> Ds;                // m²/s
    std::optional<double> WasserDichte;      // kg/m³
    std::optional<double> WasserViskositaet; // Pa s
    bool operator==(const TDurchbruchEingabe&) const = default;
};

struct TDurchbruchStoff {
    std::string Name;
    double K = 0.0;             // Gew.-% at 1 µg/l, as in the list
    double N = 0.0;             // Freundlich exponent 1/n
    double Konzentration = 0.0; // µg/l at the inlet
    double Molmasse = 0.0;      // g/mol, for the mixture's adsorbed solution
    double Molvolumen = 0.0;    // cm³/mol at the normal boiling point; 0: not known
    TFoulingKlasse Klasse = TFoulingKlasse::Keine;
};

enum class TDurchbruchStatus {
    KonstantesMuster,   // the bed is long enough for the front's final shape
    Innerhalb10Prozent, // shorter, the times within about 10 %
    BettZuKurz,         // figures only as a rough guide
    Abgelehnt,          // outside the model's tables or without the data it needs
};

enum class TDurchbruchHinweisArt {
    Stroemung,           // Reynolds or Schmidt number outside the correlation's range
    FoulingUeberEinJahr, // t* beyond the year the fouling fits can speak for
    FoulingImGemisch,    // fouling applied to the mixture's reduced constant
    Ueberhoehung,        // the mixture's overshoot is not part of the curve
    GemischUnsicher,     // the zone equations of the breakthrough order had several solutions
    Einzelstoff,         // in a mixture: the curve of the substance alone
    NichtImGemisch,      // in a mixture, but left out of the breakthrough order
    ZielNichtErreicht,   // the objective is not below the inlet concentration
};

struct TDurchbruchHinweis {
    TDurchbruchHinweisArt Art;
    std::string Text;
};

// The bed and the water, the same for every substance of a case.
struct TDurchbruchBett {
    TWasserDaten Wasser;
    double Porositaet = 0.0;      // void fraction between the grains
    double Ebct = 0.0;            // empty-bed contact time, s
    double Geschwindigkeit = 0.0; // superficial velocity, m/s
    double Laenge = 0.0;          // m
    double Volumenstrom = 0.0;    // m³/h
    double AKInhalt = 0.0;        // kg
    double Schuettdichte = 0.0;   // kg/m³
};

struct TDurchbruchKinetik {
    double Diffusion = 0.0; // D_L in water, m²/s; 0 (and Re, Sc 0) without a molar volume
    double Reynolds = 0.0;
    double Schmidt = 0.0;
    double Kf = 0.0; // m/s
    double Ds = 0.0; // m²/s
};

struct TDurchbruchModell {
    double K = 0.0;         // the constant the curve uses (mixture, fouling), Gew.-% at 1 µg/l
    double Q0 = 0.0;        // loading in equilibrium with the feed, mg/g
    double Dg = 0.0;        // solute distribution parameter
    double Bi = 0.0;        // Biot number
    double St = 0.0;        // Stanton number of the bed
    double StMin = 0.0;     // smallest Stanton number of the constant pattern
    double St10 = 0.0;      // ... within 10 % of it
    double EbctMin = 0.0;   // s
    double EbctMtz = 0.0;   // contact time of the mass-transfer zone (5 to 95 %), s
    double LaengeMin = 0.0; // m
    double LaengeMtz = 0.0; // length of the mass-transfer zone, m
    double Tau = 0.0;       // fluid residence time, s
    double TauMin = 0.0;
    TMusterZeile Zeile{}; // the row of Table B2
};

// A point of interest of the curve: C/C0 and when it is reached.
struct TDurchbruchPunkt {
    double Anteil = 0.0; // C/C0
    // Empty where the model gives no positive time (a bed much too short).
    std::optional<double> Tage;
    std::optional<double> Bettvolumen;
    std::optional<double> Durchsatz;      // m³ of water per kg of carbon
    std::optional<double> Kohleverbrauch; // g of carbon per m³ of water
    std::optional<double> Verbrauch;      // kg of carbon per day
    bool Extrapoliert = false;            // C/C0 outside the range the table row was fitted over
};

struct TKurvenPunkt {
    double Anteil = 0.0; // C/C0
    double Tage = 0.0;
    double Bettvolumen = 0.0;
};

struct TDurchbruchKurve {
    std::string Name;
    double Konzentration = 0.0; // µg/l at the inlet
    // The curve of the first-breaking substance of a mixture, its constant reduced to the
    // loading in its zone. Every other curve is the substance alone on the carbon.
    bool Gemisch = false;
    TDurchbruchStatus Status = TDurchbruchStatus::Abgelehnt;
    std::string Grund; // why the status, in German
    std::vector<TDurchbruchHinweis> Hinweise;
    std::optional<TDurchbruchKinetik> Kinetik;
    std::optional<TDurchbruchModell> Modell; // absent when refused
    std::optional<TDurchbruchPunkt> P5, P50, P95;
    std::optional<TDurchbruchPunkt> Ziel;
    // g of carbon per m³ of water when the filter is changed: at the objective where it is
    // reached, else at 5 % breakthrough.
    std::optional<double> Kohleverbrauch;
    // C/C0 from 0.01 to 0.99 in steps of 0.01 (the row's range), only positive times.
    std::vector<TKurvenPunkt> Kurve;
    std::optional<TFoulingZustand> Fouling;
    // The substance's place in the breakthrough order of a mixture (equilibrium figures).
    std::optional<TKonkurrenzStoff> Gleichgewicht;
};

// The bed for a case, or the reason (in German) why there is none.
struct TDurchbruchBettErgebnis {
    std::optional<TDurchbruchBett> Bett;
    std::string Grund;
};
TDurchbruchBettErgebnis DurchbruchBett(const TDurchbruchEingabe& eingabe, double volumenstrom,
                                       double akInhalt);

// One substance alone on the carbon of the bed.
TDurchbruchKurve DurchbruchEinzeln(const TDurchbruchEingabe& eingabe, const TDurchbruchBett& bett,
                                   const TDurchbruchStoff& stoff);

// The time in seconds at which the outlet reaches C/C0 = `anteil`; may be 0 or less for a bed
// far too short.
double DurchbruchSekunden(const TDurchbruchModell& modell, double anteil);

// C/C0 at the outlet after `tage` days: nothing outside the range of C/C0 the table row was
// fitted over (the model does not say), or without a model.
std::optional<double> AnteilNachTagen(const TDurchbruchKurve& kurve, double tage);

// What every place that shows these curves says of them.
inline constexpr const char* DurchbruchGrenzen =
    "Modell des konstanten Musters mit Oberflächendiffusion allein: ein Stoff, gleichbleibender "
    "Zulauf (±10 bis 30 %), Freundlich-Isotherme; Gemische nur über die "
    "verminderte Konstante des zuerst durchbrechenden Stoffs (ohne seine Überhöhung), die "
    "übrigen Kurven gelten für den Stoff allein. Gültig ist die Kurve, wenn das Bett lang genug "
    "für das konstante Muster ist (St ≥ St_min); bis St_10 auf etwa ±10 %, darunter nur grobe "
    "Anhaltswerte. Tabellen für 1/n von 0,05 bis 0,90 und Biot-Zahlen ab 0,5: außerhalb keine "
    "Kurve. Die Zeiten hängen an den Korrelationen (Film: Re < 20000, 0,7 < Sc < 10000; "
    "Diffusion: verdünnte Nichtelektrolyte in Wasser) und am gewählten SPDFR; gegen das "
    "Porendiffusionsmodell t50 auf 0,1 %, t5 auf 1 %. Fouling: fünf Wässer mit je einer Kohle, "
    "ohne angegebenen Zeitbereich, über ein Jahr hinaus nicht belegt (für Trichlorethen fiele "
    "die Kapazität nach 385 bis 673 Tagen auf null); Pestizide pauschal mit 5 % der Kapazität, "
    "MTBE ohne Stoffklasse; mit Fouling kommt der 5-%-Durchbruch 15 bis 21 % früher als "
    "berechnet.";
