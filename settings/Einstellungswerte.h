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
