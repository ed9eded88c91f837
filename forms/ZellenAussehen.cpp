#include "ZellenAussehen.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

const QColor Schwarz(0, 0, 0);
const QColor Weiss(255, 255, 255);
const QColor Silber(192, 192, 192);
const QColor Marineblau(0, 0, 128);
const QColor Kastanienbraun(128, 0, 0);
const QColor Gruen(0, 128, 0);

// The text colour of each block of substance names in column 0, by the block's number in
// the catalogue.
const QColor Blockfarben[] = {Marineblau, Kastanienbraun, Gruen};
// The user's own entries in a list, whatever their block.
const QColor EigeneFarbe(128, 0, 128);

// The list's entry shown in a row; nothing above the first substance.
const TKatalogEintrag* Eintrag(TListe liste, int ARow) {
    const auto& katalog = ListenBeschreibung(liste).Katalog;
    if (katalog.empty() || ARow < Tabellenform::ErsteStoffzeile)
        return nullptr;
    return &katalog[std::min(static_cast<std::size_t>(ARow - Tabellenform::ErsteStoffzeile),
                             katalog.size() - 1)];
}

// A row below the last substance (the table before the first list is set up has more rows)
// keeps the colour of the last block.
QColor NamensFarbe(TListe liste, int ARow) {
    const TKatalogEintrag* eintrag = Eintrag(liste, ARow);
    if (eintrag == nullptr)
        return Schwarz;
    if (eintrag->Eigen)
        return EigeneFarbe;
    const int block = eintrag->Block;
    return block >= 0 && block < static_cast<int>(std::size(Blockfarben)) ? Blockfarben[block]
                                                                          : Schwarz;
}

} // namespace

TZellenAussehen ZellenAussehenBestimmen(TListe liste, int ACol, int ARow, bool gdSelected,
                                        int rowCount, int schriftgroesse) {
    // The sums row overrides every other rule, the headings included.
    using namespace Tabellenform;
    if (ARow == Summenzeile(rowCount))
        return {ACol == SpalteName ? Silber : Weiss, Schwarz, true, schriftgroesse};
    if (IstKopfzeile(ARow))
        return {Silber, Schwarz, false, schriftgroesse};
    if (ACol == SpalteName) {
        const auto& katalog = ListenBeschreibung(liste).Katalog;
        const auto eintrag = static_cast<std::size_t>(ARow - ErsteStoffzeile);
        return {Silber, NamensFarbe(liste, ARow), false, schriftgroesse,
                ARow >= ErsteStoffzeile && eintrag < katalog.size() && katalog[eintrag].OhneQuelle};
    }
    if (ACol == SpalteKonzentration && gdSelected)
        return {Marineblau, Weiss, false, schriftgroesse};
    return {Weiss, Schwarz, false, schriftgroesse};
}
