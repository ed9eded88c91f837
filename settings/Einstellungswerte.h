#pragma once
// The eight stored values and their start values, without Qt, so that the reading and
// writing logic and the registry back end can also be built by a plain Windows compiler.

#include <cstdint>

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
