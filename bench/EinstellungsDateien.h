#pragma once
// Settings files for the start-up and close benchmarks: an ordinary one as the store writes
// it; one just under the size limit, filled with sections of the user's that a close must keep;
// and one just over the limit, which start-up moves aside unread.

#include "DateiZugriff.h"

#include <cstddef>
#include <string>

namespace einstellungsdateien {

enum class TArt { Gewoehnlich, AnDerGrenze, UeberDerGrenze };

inline constexpr TArt Arten[] = {TArt::Gewoehnlich, TArt::AnDerGrenze, TArt::UeberDerGrenze};

inline const char* Name(TArt art) {
    switch (art) {
    case TArt::Gewoehnlich:
        return "ordinary";
    case TArt::AnDerGrenze:
        return "just under 64 KiB, sections kept";
    case TArt::UeberDerGrenze:
        return "just over 64 KiB, moved aside";
    }
    return "";
}

inline std::string Inhalt(TArt art) {
    std::string inhalt = "[General]\nAktivkohlePreisWasser=3.25\nAktivkohlePreisLuft=4.5\n"
                         "VolumenstromWasser=25\nVolumenstromLuft=333\n"
                         "AktivkohleInhaltWasser=150\nAktivkohleInhaltLuft=90\nTop=120\n"
                         "Left=140\n";
    if (art == TArt::Gewoehnlich)
        return inhalt;
    // Half a KiB of room under the limit, so that the values written at close (a position
    // with more digits) still leave every section in the file.
    const auto grenze = static_cast<std::size_t>(EinstellungsDateiGrenze);
    const std::size_t ziel = art == TArt::AnDerGrenze ? grenze - 512 : grenze + 512;
    for (int i = 0;; ++i) {
        const std::string nummer = std::to_string(i);
        const std::string abschnitt =
            "[Filter" + nummer + "]\nNotiz=Kohle gewechselt, Charge " + nummer + "\n";
        if (inhalt.size() + abschnitt.size() > ziel)
            break;
        inhalt += abschnitt;
    }
    return inhalt;
}

} // namespace einstellungsdateien
