// A calculation pass fed arbitrary field and cell texts: the input is split at newlines into
// list choice, flow, carbon mass, price and the concentration cells.
#include "FakeFenster.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static const bool initialisiert = (InitStofflisten(), true);
    (void)initialisiert;
    std::vector<std::string> teile(1);
    for (std::size_t i = 0; i < groesse; ++i) {
        if (daten[i] == '\n')
            teile.emplace_back();
        else
            teile.back().push_back(static_cast<char>(daten[i]));
    }
    teile.resize(std::max<std::size_t>(teile.size(), 4));
    const TListe liste = teile[0].empty()       ? TListe::Luft
                         : teile[0][0] % 3 == 0 ? TListe::Luft
                         : teile[0][0] % 3 == 1 ? TListe::CKWBTX
                                                : TListe::PAK;
    TFakeFenster f(liste);
    f.Trenner = teile[0].size() > 1 && teile[0][1] == '.' ? "." : ",";
    f.Felder[TFeld::Volumenstrom] = teile[1];
    f.Felder[TFeld::AKInhalt] = teile[2];
    f.PreisWert = TextZuDouble(teile[3], f.Trenner);
    for (std::size_t i = 4; i < teile.size() && i - 2 < f.Tabelle.size() - 1; ++i)
        f.Tabelle[i - 2][1] = teile[i];
    f.Durchlauf();
    if (f.Durchlaeufe > 2)
        std::abort(); // at most one nested pass
    for (int spalte = 2; spalte <= 4; ++spalte)
        for (const auto& zeile : f.Tabelle)
            if (zeile[static_cast<std::size_t>(spalte)].size() > 48)
                std::abort();
    return 0;
}
