#pragma once
// Freundlich constants as the literature gives them, and the program's form of them.
//
// The program writes the isotherm as q = K · c^N with the loading q in Gew.-% (grams adsorbed
// per 100 g of carbon) and c in the list's unit: µg/l for water, mg/m³ for air. K is the
// loading in Gew.-% at a concentration of 1 in that unit. Papers give q in mg/g or µg/g and c
// in mg/l, µg/l or mg/m³. The exponent N has no unit and is the same in every system; only K
// changes, by the factors derived here (q_L, c_L in the literature's units, q_P, c_P in the
// program's; 1 Gew.-% = 1 g per 100 g = 10 mg/g = 10 000 µg/g):
//
//   Water, (mg/g)·(l/mg)^N:  q_L = K_L · c_L^N with q_L in mg/g and c_L in mg/l.
//       q_P = q_L / 10 and c_L = c_P / 1000 (1 mg/l = 1000 µg/l), so
//       q_P = K_L / 10 · (c_P / 1000)^N = K_L / (10 · 1000^N) · c_P^N:
//       K_P = K_L / (10 · 1000^N).
//   Water, (µg/g)·(l/µg)^N:  q_L in µg/g, c_L in µg/l = c_P.
//       q_P = q_L / 10 000, so K_P = K_L / 10 000.
//   Air, (mg/g)·(m³/mg)^N:   q_L in mg/g, c_L in mg/m³ = c_P.
//       q_P = q_L / 10, so K_P = K_L / 10.
//
// Example: K_L = 100 (mg/g)·(l/mg)^N with N = 0.5 loads 100 mg/g at 1 mg/l; the program's
// K_P = 100 / (10 · 1000^0.5) = 0.3162 gives at 1000 µg/l 0.3162 · 1000^0.5 = 10 Gew.-%,
// the same 100 mg/g.

#include <array>
#include <string>
#include <string_view>

enum class TKEinheit {
    WasserMgProG, // (mg/g)·(l/mg)^N
    WasserUgProG, // (µg/g)·(l/µg)^N
    LuftMgProG,   // (mg/g)·(m³/mg)^N
};
inline constexpr std::array<TKEinheit, 3> AlleKEinheiten{
    TKEinheit::WasserMgProG, TKEinheit::WasserUgProG, TKEinheit::LuftMgProG};

// Whether the unit belongs to isotherms measured in water (else in air).
bool KEinheitFuerWasser(TKEinheit einheit);

// The unit as the literature writes it: "(mg/g)·(l/mg)^N".
const char* KEinheitName(TKEinheit einheit);

// The program's unit for the same medium: "Gew.-%·(l/µg)^N" or "Gew.-%·(m³/mg)^N".
const char* KProgrammEinheit(TKEinheit einheit);

// K from the literature's unit into the program's form, and back; N as given.
double KInProgrammform(TKEinheit einheit, double k, double n);
double KAusProgrammform(TKEinheit einheit, double kProgramm, double n);

// The conversion written out for the editor, with the user's decimal separator:
// "K = 100 (mg/g)·(l/mg)^N ÷ (10 · 1000^0,5) = 0,316228 Gew.-%·(l/µg)^N".
std::string KUmrechnungText(TKEinheit einheit, double k, double n, std::string_view dezimaltrenner);
