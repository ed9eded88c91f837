/*
 * Computes, without shared state, the water properties and transport coefficients of a fixed bed;
 * density and viscosity feed the Reynolds and Schmidt numbers, and these feed the film
 * coefficient.
 */
#include "DurchbruchWasser.h"

#include <cmath>

TWasserDaten WasserBeiTemperatur(double celsius) {
    const double kelvin = celsius + 273.15;
    const double ta = kelvin / 324.65;
    const double dichte =
        983.96 * (-1.41768 + ta * (8.97665 + ta * (-12.2755 + ta * (7.45844 + ta * -1.73849))));
    // The fit gives centipoise.
    const double lnCentipoise =
        -24.71 + 4209.0 / kelvin + 0.04527 * kelvin - 3.376e-5 * kelvin * kelvin;
    // The factor 1e-3 turns centipoise into Pa s; 20 °C gives about 998.3 kg/m³ and 1.02e-3 Pa s.
    return {dichte, 1e-3 * std::exp(lnCentipoise)};
}

double DiffusionImWasser(double viskositaet, double molvolumen) {
    // The correlation works in cm²/s with the viscosity in centipoise.
    const double centipoise = 1e3 * viskositaet;
    // The leading 1e-4 converts cm²/s to m²/s.
    return 1e-4 * 13.26e-5 / (std::pow(centipoise, 1.14) * std::pow(molvolumen, 0.589));
}

double Reynoldszahl(const TWasserDaten& wasser, double radius, double geschwindigkeit,
                    double porositaet) {
    // Dividing by the void fraction turns superficial into interstitial velocity, so it must not
    // be zero.
    return wasser.Dichte * 2.0 * radius * geschwindigkeit / (porositaet * wasser.Viskositaet);
}

double Schmidtzahl(const TWasserDaten& wasser, double diffusion) {
    return wasser.Viskositaet / (wasser.Dichte * diffusion);
}

double Filmkoeffizient(double formfaktor, double porositaet, double diffusion, double radius,
                       double reynolds, double schmidt) {
    // With no flow the last bracket stays at 2, leaving pure diffusion; a void fraction of 0.4
    // gives a bed factor of 1.9.
    return formfaktor * (1.0 + 1.5 * (1.0 - porositaet)) * diffusion / (2.0 * radius) *
           (2.0 + 0.644 * std::sqrt(reynolds) * std::cbrt(schmidt));
}

double Oberflaechendiffusion(double spdfr, double kornporositaet, double diffusion, double c0,
                             double tortuositaet, double scheinbareDichte, double q0) {
    // c0 in g/m³ over density times q0 in g/m³ cancels, so the result keeps the unit of
    // `diffusion`.
    return spdfr * kornporositaet * diffusion * c0 / (tortuositaet * scheinbareDichte * q0);
}
