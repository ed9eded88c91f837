#pragma once
// The look of one cell of the result table: background, text colour, weight and size. The
// table's drawing routine asks this function for every cell it paints, so the colour rules
// live here, apart from any painter, and can be checked cell by cell.

#include "Stoffliste.h"

#include <QColor>

struct TZellenAussehen {
    QColor Pinsel;  // fills the whole cell
    QColor Schrift; // text colour
    bool Fett = false;
    int Punktgroesse = 0;

    friend bool operator==(const TZellenAussehen&, const TZellenAussehen&) = default;
};

// Rows 0 and 1 are the headings, column 0 the substance names, the last row of rowCount the
// sums. Only selected cells of column 1 are highlighted. Every cell is drawn at
// schriftgroesse points.
TZellenAussehen ZellenAussehenBestimmen(TListe liste, int ACol, int ARow, bool gdSelected,
                                        int rowCount, int schriftgroesse);
