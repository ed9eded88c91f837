#pragma once
// The coefficient tables of the constant-pattern homogeneous surface diffusion model.
//
// Table B1 gives the smallest Stanton number for which the front has reached its constant
// pattern (St_min) and the one for which the pattern is within 10 % of it (St_10), as straight
// lines in the Biot number per Freundlich exponent 1/n. Table B2 gives the dimensionless
// time of the constant pattern as a function of C/C0 for a grid of 1/n and Bi:
//     T(x) = b0 + b1 x^b2 + b3 / (1.01 - x^b4),   x = C/C0,
// each row fitted over a range of x (its limits) and keeping the mass balance, the integral of
// T over x from 0 to 1, at 1.

#include <array>
#include <optional>
#include <span>

inline constexpr double KleinsterExponent = 0.05; // 1/n, the tables' range
inline constexpr double GroessterExponent = 0.90;
inline constexpr double KleinsteBiotzahl = 0.5;

// One row of Table B1: St_min = A0 Bi + A1 for 0.5 <= Bi <= 10, A0s Bi above;
// St_10 = B0 Bi + B1, resp. B0s Bi + B1s.
struct TStantonZeile {
    double Exponent; // 1/n
    double A0, A1, A0s;
    double B0, B1, B0s, B1s;
};

std::span<const TStantonZeile> StantonTabelle();

struct TStantonGrenzen {
    double StMin = 0.0;
    double St10 = 0.0;
};

// St_min and St_10 for 1/n and Bi, the coefficients interpolated linearly in 1/n between the
// rows. Nothing outside the tables' range (1/n outside 0.05 ... 0.90, Bi below 0.5).
std::optional<TStantonGrenzen> StantonGrenzen(double exponent, double biot);

// One row of Table B2. The last row of each exponent holds for every larger Bi; its Bi is
// written 100.
struct TMusterZeile {
    double Exponent; // 1/n
    double Biot;
    std::array<double, 5> B;
    double Untergrenze, Obergrenze; // the range of C/C0 the row was fitted over
    bool Offen;                     // the last row of its exponent: "≥ 100"
};

std::span<const TMusterZeile> MusterTabelle();

// The one row for 1/n and Bi, never interpolated: the exponent's band ends halfway between
// the tabulated exponents (0.075, 0.15, 0.25, ... 0.85), the Bi band halfway between the
// tabulated Biot numbers. Nothing outside the tables' range.
const TMusterZeile* MusterZeile(double exponent, double biot);

// T(x); rises strictly with x on [0, 1).
double MusterZeit(const TMusterZeile& zeile, double anteil);
