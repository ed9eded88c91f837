#pragma once
// The inputs of the breakthrough curves' published example and catalogue substances with
// everything the curves need, shared by the tests and the benchmark.

#include "Durchbruch.h"
#include "DurchbruchStoffe.h"
#include "Molmassen.h"
#include "Stoffliste.h"

#include <array>
#include <numbers>
#include <string>
#include <string_view>

// Filtrasorb 400 (12x40) as in the published example: a bed of 8500 kg, 3.658 m across and
// 1.8 m deep, 0.0316 m³/s at 10 °C, the objective 5 µg/l.
inline TDurchbruchEingabe KohleF400() {
    TDurchbruchEingabe e;
    e.Filterdurchmesser = 3.658;
    e.Schuettdichte = 8500.0 / (std::numbers::pi / 4 * 3.658 * 3.658 * 1.8);
    e.Korndurchmesser = 1.026;
    e.ScheinbareDichte = 803.0;
    e.Kornporositaet = 0.641;
    e.Tortuositaet = 1.0;
    e.Formfaktor = 1.5;
    e.Temperatur = 10.0;
    e.Spdfr = 4.0;
    e.Zielwert = 5.0;
    return e;
}
inline constexpr double BeispielVolumenstrom = 3600 * 0.0315597133636278; // m³/h
inline constexpr double BeispielAKInhalt = 8500.0;                        // kg

// The example's trichloroethene (its K reduced by the mixture it came from).
inline TDurchbruchStoff BeispielTCE(double konzentration = 200.0) {
    return {"Trichlorethen", 0.23444884454710557,   0.416, konzentration, 131.39,
            102.0,           TFoulingKlasse::Alkene};
}

// A catalogue substance of a water list with its molar mass, molar volume and class; an
// empty entry for a name no water list holds.
inline TDurchbruchStoff Katalogstoff(std::string_view name, double konzentration) {
    InitStofflisten();
    for (const auto liste : {TListe::CKWBTX, TListe::PAK})
        for (const auto& eintrag : ListenBeschreibung(liste).Katalog)
            if (eintrag.Name == name) {
                const auto daten = DurchbruchStoffdaten(name);
                return {std::string(name),
                        eintrag.K,
                        eintrag.N,
                        konzentration,
                        Molmasse(name).value_or(0.0),
                        daten ? daten->Molvolumen : 0.0,
                        daten ? daten->Klasse : TFoulingKlasse::Keine};
            }
    return {};
}

// Twelve substances of the two water lists, at 5, 12, 19, ... µg/l in this order.
inline std::vector<TDurchbruchStoff> ZwoelfStoffeWasser() {
    constexpr std::array<std::string_view, 12> namen = {"Benzol",
                                                        "Toluol",
                                                        "Xylol",
                                                        "Chlorbenzol",
                                                        "cis 1,2 Dichlorethen",
                                                        "Trichlormethan",
                                                        "1,1,1 Trichlorethan",
                                                        "Trichlorethen",
                                                        "Tetrachlorethen",
                                                        "MTBE",
                                                        "Naphthalin",
                                                        "Phenol"};
    std::vector<TDurchbruchStoff> stoffe;
    double c = 5;
    for (const auto name : namen) {
        stoffe.push_back(Katalogstoff(name, c));
        c += 7;
    }
    return stoffe;
}
