#pragma once
// The look of one cell of the result table: background, text colour, weight and size. The
// table's drawing routine asks this function for every cell it paints, so the colour rules
// live here, apart from any painter, and can be checked cell by cell.

#include "Berechnung.h"
#include "Stoffliste.h"

#include <QColor>

struct TZellenAussehen {
    QColor Pinsel;  // fills the whole cell
    QColor Schrift; // text colour
    bool Fett = false;
    int Punktgroesse = 0;
    // An own entry that names no source for its constants: a mark in the cell's corner.
    bool OhneQuelle = false;

    friend bool operator==(const TZellenAussehen&, const TZellenAussehen&) = default;
};

// The rows and columns of the table as Tabellenform describes them, the sums row the last of
// rowCount. Only selected cells of the concentration column are highlighted. Every cell is drawn at
// schriftgroesse points.
TZellenAussehen ZellenAussehenBestimmen(TListe liste, int ACol, int ARow, bool gdSelected,
                                        int rowCount, int schriftgroesse);
