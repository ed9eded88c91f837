#pragma once
// Reference cases of the competitive model: the inputs of a case and a checksum over every
// bit of its result, one case per line. The file in daten/ was written by
// konkurrenz_referenz from the model as it stood before its solver was made faster; the
// test computes each case anew and expects every bit back.
//
// A line: list number, flow, carbon mass, hold-up, the concentration of each of the list's
// substances in list order, then ";", the checksum and the first substance's breakthrough
// days ("-" for no result). Numbers are written so that they read back bit for bit.

#include "Konkurrenz.h"
#include "Stoffliste.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

struct TReferenzFall {
    TListe Liste = TListe::Luft;
    double Volumenstrom = 0.0;
    double AKInhalt = 0.0;
    double Holdup = 0.0;
    std::vector<double> Konzentrationen; // one per substance of the list
};

// The list's catalogue entries with the case's concentrations, as the window hands them over.
inline std::vector<TKonkurrenzEingabe> ReferenzEingaben(const TReferenzFall& fall) {
    InitStofflisten();
    ListeLaden(fall.Liste);
    auto eingaben = KonkurrenzEingaben();
    for (std::size_t i = 0; i < eingaben.size() && i < fall.Konzentrationen.size(); ++i)
        eingaben[i].Konzentration = fall.Konzentrationen[i];
    return eingaben;
}

// FNV-1a over every bit of the result: names, numbers, zones, flags, in their order.
inline std::uint64_t ReferenzPruefsumme(const std::optional<TKonkurrenzErgebnis>& ergebnis) {
    std::uint64_t summe = 14695981039346656037ull;
    const auto bytes = [&summe](const void* daten, std::size_t laenge) {
        const auto* b = static_cast<const unsigned char*>(daten);
        for (std::size_t i = 0; i < laenge; ++i) {
            summe ^= b[i];
            summe *= 1099511628211ull;
        }
    };
    const auto zahl = [&bytes](double wert) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &wert, sizeof bits);
        bytes(&bits, sizeof bits);
    };
    if (!ergebnis) {
        bytes("-", 1);
        return summe;
    }
    for (const auto& stoff : ergebnis->Stoffe) {
        bytes(stoff.Name.data(), stoff.Name.size() + 1);
        for (const double wert :
             {stoff.Konzentration, stoff.BeladungAllein, stoff.BeladungZulauf, stoff.BeladungZone,
              stoff.Durchsatz, stoff.Tage, stoff.Ueberhoehung})
            zahl(wert);
        const int zone = stoff.Zone;
        bytes(&zone, sizeof zone);
        const char unsicher = stoff.Unsicher ? 1 : 0;
        bytes(&unsicher, 1);
    }
    for (const auto& zone : ergebnis->Zonen) {
        for (const double wert : zone.Konzentration)
            zahl(wert);
        for (const double wert : zone.Beladung)
            zahl(wert);
    }
    return summe;
}

// The shortest text that reads back as the same double.
inline std::string GenaueZahl(double wert) {
    char puffer[64];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, wert).ptr;
    return std::string(puffer, ende);
}

// The line of a case with its result.
inline std::string ReferenzZeile(const TReferenzFall& fall,
                                 const std::optional<TKonkurrenzErgebnis>& ergebnis) {
    std::ostringstream zeile;
    zeile << static_cast<int>(fall.Liste) << ' ' << GenaueZahl(fall.Volumenstrom) << ' '
          << GenaueZahl(fall.AKInhalt) << ' ' << GenaueZahl(fall.Holdup);
    for (const double c : fall.Konzentrationen)
        zeile << ' ' << GenaueZahl(c);
    char summe[32];
    std::snprintf(summe, sizeof summe, "%016llx",
                  static_cast<unsigned long long>(ReferenzPruefsumme(ergebnis)));
    zeile << " ; " << summe << ' '
          << (ergebnis && !ergebnis->Stoffe.empty() ? GenaueZahl(ergebnis->Stoffe.front().Tage)
                                                    : std::string("-"));
    return zeile.str();
}
