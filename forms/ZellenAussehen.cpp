#include "ZellenAussehen.h"

#include <optional>

namespace {

const QColor Schwarz(0, 0, 0);
const QColor Weiss(255, 255, 255);
const QColor Silber(192, 192, 192);
const QColor Marineblau(0, 0, 128);
const QColor Kastanienbraun(128, 0, 0);
const QColor Gruen(0, 128, 0);

// The text colour that sets a block of substance names apart in column 0, for the rows
// that a block names. Rows between the blocks get none here.
std::optional<QColor> Blockfarbe(Stoffliste liste, int ARow) {
    switch (liste) {
    case Stoffliste::Luft:
        if (ARow > 1 && ARow < 4)
            return Marineblau;
        if (ARow > 4)
            return Kastanienbraun;
        break;
    case Stoffliste::CKWBTX:
        if (ARow > 1 && ARow < 5)
            return Marineblau;
        if (ARow > 5)
            return Kastanienbraun;
        break;
    case Stoffliste::PAK:
        if (ARow > 1 && ARow < 4)
            return Marineblau;
        if (ARow == 5)
            return Kastanienbraun;
        if (ARow == 6)
            return Gruen;
        break;
    }
    return std::nullopt;
}

// A name between the blocks (air "Xylol", "Chlorbenzol", "Acenaphthen", "Bentazon",
// "Bromacil") takes the colour of the name above it, as a repaint of the whole table from
// top to bottom would show it. Fixing it here keeps a partial repaint from giving it the
// look of whatever cell happened to be drawn before. Row 2 always starts a block, so the
// walk upwards ends there.
QColor NamensFarbe(Stoffliste liste, int ARow) {
    for (int zeile = ARow; zeile >= 2; --zeile) {
        if (const auto farbe = Blockfarbe(liste, zeile))
            return *farbe;
    }
    return Schwarz;
}

} // namespace

Stoffliste StofflisteInGebrauch(bool luftGewaehlt, bool ckwbtxGewaehlt) {
    if (luftGewaehlt)
        return Stoffliste::Luft;
    return ckwbtxGewaehlt ? Stoffliste::CKWBTX : Stoffliste::PAK;
}

ZellenAussehen ZellenAussehenBestimmen(Stoffliste liste, int ARow, int ACol, bool gdSelected,
                                       int rowCount, int schriftgroesse) {
    // The sums row overrides every other rule, the headings included.
    if (ARow == rowCount - 1)
        return {ACol == 0 ? Silber : Weiss, Schwarz, true, schriftgroesse};
    if (ARow < 2)
        return {Silber, Schwarz, false, schriftgroesse};
    if (ACol == 0)
        return {Silber, NamensFarbe(liste, ARow), false, schriftgroesse};
    if (ACol == 1 && gdSelected)
        return {Marineblau, Weiss, false, schriftgroesse};
    return {Weiss, Schwarz, false, schriftgroesse};
}
