#pragma once
// The exact input mode: concentrations are taken as typed (no rounding, counted above 0),
// lab report notations ("< 0,5", "<BG", "n.n.", "n.b.") are understood, and the case may be
// typed in another unit than its list's. Faulty inputs are answered with values that name
// the place and the reason, never with a box, so that a window can mark them while the user
// types.

#include "Stoffliste.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a lab notation with a limit ("< 0,5") counts as. "<BG", "n.n." and "n.b." carry no
// number and count as 0 under every choice.
enum class TLaborwert { Null, HalbeGrenze, Grenze };

struct TEingabemodus {
    bool Genau = false;
    TLaborwert Laborwert = TLaborwert::Null;
    // The unit the concentrations are typed in ("mg/l", "ppm", ...); empty for the list's own.
    std::string Einheit;
    // Per substance (by its place in the list) a unit of its own; missing or empty entries
    // take `Einheit`. The batch program names a unit per column.
    std::vector<std::string> StoffEinheiten;
    bool operator==(const TEingabemodus&) const = default;
};

// The units a medium's concentrations can be typed in, the list's default first.
std::vector<std::string> EinheitenDesMediums(TMedium medium);
// The list's unit without its brackets ("µg/l").
std::string Listeneinheit(TListe liste);
// The unit the mode types the list's concentrations in: `modus.Einheit`, or the list's unit
// where it is empty.
std::string Eingabeeinheit(const TEingabemodus& modus, TListe liste);
// The heading above the concentrations in the mode: the typed unit in brackets ("[mg/l]").
std::string Einheitenkopf(const TEingabemodus& modus, TListe liste);
// Whether `einheit` is one a concentration of the list can be typed in.
bool EinheitPasst(std::string_view einheit, TListe liste);

// Volume of one mole of an ideal gas at 20 °C and 1013,25 hPa, in litres; converts ppm
// (by volume) into mg/m³ through the molar mass.
inline constexpr double MolvolumenLiter = 8.314462618 * 293.15 / 101325.0 * 1000.0;

// A value converted between two units of the same medium. `molmasse` (g/mol) is needed for
// ppm; nothing where a unit is unknown or ppm lacks a molar mass.
std::optional<double> Umgerechnet(double wert, std::string_view von, std::string_view nach,
                                  double molmasse);

// One concentration cell as the mode reads it: the value it counts as in the typed unit, or
// the reason it cannot be read (German, without the substance's name). An empty cell counts
// as 0.
struct TGelesenerWert {
    std::optional<double> Wert;
    std::string Grund;
    bool Laborwert = false; // a lab notation rather than a number
};
TGelesenerWert KonzentrationLesen(std::string_view text, std::string_view dezimaltrenner,
                                  TLaborwert laborwert);

// Where a faulty input sits: one of the three input fields, or a concentration cell.
enum class TEingabeort { Volumenstrom, AKInhalt, Preis, Konzentration };
struct TEingabefehler {
    TEingabeort Ort = TEingabeort::Volumenstrom;
    int Zeile = -1; // the table row of a concentration cell
    std::string Grund;
    bool operator==(const TEingabefehler&) const = default;
};

// The reasons of the three input fields (also what the window shows while typing).
inline constexpr const char* VolumenstromGrund = "Volumenstrom: bitte eine Zahl eingeben";
inline constexpr const char* AKInhaltGrund = "Aktivkohleinhalt: bitte eine ganze Zahl eingeben";
inline constexpr const char* PreisGrund = "Aktivkohlepreis: bitte eine Zahl eingeben";
