// Runs calculation passes for cases read from standard input and prints what the window
// would show, so that an independent computation can check every text.
//
// Input, one case per line, fields separated by '|':
//   list (L, C, P) | separator | flow text | carbon-mass text | price or "-" | cells joined by ';'
// Output per case: the table rows (cells joined by TAB), then the service life, the cost, the
// caption and the messages, each on a line of its own, then a line "===".

#include "FakeFenster.h"

#include <iostream>
#include <sstream>

namespace {
std::vector<std::string> Teile(const std::string& text, char trenner) {
    std::vector<std::string> teile;
    std::string teil;
    std::istringstream strom(text);
    while (std::getline(strom, teil, trenner))
        teile.push_back(teil);
    if (!text.empty() && text.back() == trenner)
        teile.emplace_back();
    return teile;
}
} // namespace

int main() {
    InitStofflisten();
    std::string zeile;
    while (std::getline(std::cin, zeile)) {
        const auto felder = Teile(zeile, '|');
        if (felder.size() != 6)
            return 2;
        const TListe liste = felder[0] == "L"   ? TListe::Luft
                             : felder[0] == "C" ? TListe::CKWBTX
                                                : TListe::PAK;
        TFakeFenster f(liste);
        f.Trenner = felder[1];
        f.Felder[TFeld::Volumenstrom] = felder[2];
        f.Felder[TFeld::AKInhalt] = felder[3];
        f.PreisWert = felder[4] == "-" ? std::nullopt : std::optional<double>(std::stod(felder[4]));
        const auto zellen = Teile(felder[5], ';');
        for (std::size_t i = 0; i < zellen.size() && i + 2 < f.Tabelle.size() - 1; ++i)
            f.Tabelle[i + 2][1] = zellen[i];
        f.Durchlauf();
        for (const auto& z : f.Tabelle) {
            for (std::size_t s = 0; s < z.size(); ++s)
                std::cout << (s ? "\t" : "") << z[s];
            std::cout << '\n';
        }
        std::cout << f.Felder[TFeld::Standzeit] << '\n'
                  << f.Felder[TFeld::Kosten] << '\n'
                  << f.Beschriftung << '\n';
        for (const auto& n : f.Nachrichten)
            std::cout << (n.Informationsdialog ? "I:" : "M:") << n.Text << '\n';
        std::cout << "===\n";
    }
    return 0;
}
