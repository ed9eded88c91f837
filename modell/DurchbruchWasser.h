#pragma once
// Properties of water and the correlations that give the mass-transfer coefficients of the
// breakthrough curves: the liquid diffusivity of a dilute substance, film transfer around the
// grains and surface diffusion inside them. Units: m, s, kg, Pa s; concentrations in mg/l
// (= g/m³), loadings in mg/g (= g/kg).

struct TWasserDaten {
    double Dichte = 0.0;      // kg/m³
    double Viskositaet = 0.0; // Pa s
};

// Density and viscosity of water at a temperature in °C, from the fits used by the classic
// design programs for fixed beds (valid for liquid water, 0 to 100 °C).
TWasserDaten WasserBeiTemperatur(double celsius);

// Diffusivity in water (m²/s) of a dilute non-electrolyte with the molar volume at its normal
// boiling point in cm³/mol, after Hayduk and Laudie.
double DiffusionImWasser(double viskositaet, double molvolumen);

// Reynolds number of the flow around a grain of radius `radius` at the superficial velocity
// `geschwindigkeit` in a bed with the void fraction `porositaet`.
double Reynoldszahl(const TWasserDaten& wasser, double radius, double geschwindigkeit,
                    double porositaet);

double Schmidtzahl(const TWasserDaten& wasser, double diffusion);

// Film transfer coefficient (m/s) after Gnielinski, scaled by the grains' shape factor.
double Filmkoeffizient(double formfaktor, double porositaet, double diffusion, double radius,
                       double reynolds, double schmidt);

// Surface diffusivity (m²/s) from the ratio of surface to pore diffusion flux `spdfr`: the
// pore diffusivity εp D / τp carried over to the surface at the feed's loading `q0` (mg/g) for
// the feed concentration `c0` (mg/l).
double Oberflaechendiffusion(double spdfr, double kornporositaet, double diffusion, double c0,
                             double tortuositaet, double scheinbareDichte, double q0);
