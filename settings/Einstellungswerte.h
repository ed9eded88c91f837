#pragma once
// The eight stored values and their start values, without Qt, so that the reading and
// writing logic and the registry back end can also be built by a plain Windows compiler.

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

struct TEinstellungswerte {
    double AktivkohlePreisWasser = 1.0;
    double AktivkohlePreisLuft = 1.0;
    double VolumenstromWasser = 10.0;
    double VolumenstromLuft = 100.0;
    std::int32_t AktivkohleInhaltWasser = 100;
    std::int32_t AktivkohleInhaltLuft = 100;
    std::int32_t Top = 100;
    std::int32_t Left = 100;
    // The exact input mode: switched on (1) or off (0); what "< x" counts as (0: 0, 1: half the
    // limit, 2: the limit); the unit of each medium as its place among the medium's units.
    std::int32_t GenaueEingabe = 0;
    std::int32_t Laborwert = 0;
    std::int32_t EinheitWasser = 0;
    std::int32_t EinheitLuft = 0;

    friend bool operator==(const TEinstellungswerte&, const TEinstellungswerte&) = default;
};

// Values used when there are no stored settings at all (first start of a user).
TEinstellungswerte EinstellungsFallback();

// One stored value: the name it is kept under and the member that holds it. A double member
// is stored as a Double, an int32 member as an Integer.
struct TEinstellung {
    std::string_view Name;
    std::variant<double TEinstellungswerte::*, std::int32_t TEinstellungswerte::*> Glied;
};

// The eight values in the order in which they are read and written.
inline constexpr std::array<TEinstellung, 8> EinstellungsTabelle{{
    {"AktivkohlePreisWasser", &TEinstellungswerte::AktivkohlePreisWasser},
    {"AktivkohlePreisLuft", &TEinstellungswerte::AktivkohlePreisLuft},
    {"VolumenstromWasser", &TEinstellungswerte::VolumenstromWasser},
    {"VolumenstromLuft", &TEinstellungswerte::VolumenstromLuft},
    {"AktivkohleInhaltWasser", &TEinstellungswerte::AktivkohleInhaltWasser},
    {"AktivkohleInhaltLuft", &TEinstellungswerte::AktivkohleInhaltLuft},
    {"Top", &TEinstellungswerte::Top},
    {"Left", &TEinstellungswerte::Left},
}};

// Values kept only by users who changed them: written when they differ from their start value
// or are stored already (so that switching back reaches a registry value written before; the
// file is written whole and simply loses it), read like the eight above.
inline constexpr std::array<TEinstellung, 4> ZusatzEinstellungen{{
    {"GenaueEingabe", &TEinstellungswerte::GenaueEingabe},
    {"Laborwert", &TEinstellungswerte::Laborwert},
    {"EinheitWasser", &TEinstellungswerte::EinheitWasser},
    {"EinheitLuft", &TEinstellungswerte::EinheitLuft},
}};
