// Drawing of the result table's cells. The table draws only its grid lines; every cell is
// filled and written here, in the look that ZellenAussehenBestimmen gives it for the list
// in use, so switching lists recolours the names at the next repaint.

#include "Hausschrift.h"
#include "TessavoAktivkohleBeladungU1.h"
#include "ZellenAussehen.h"

#include <QFont>
#include <QPainter>
#include <QPen>

using namespace Qt::StringLiterals;

void TForm1::StringGrid1DrawCell(QPainter* painter, int ACol, int ARow, const QRect& Rect,
                                 bool gdSelected) {
    const TZellenAussehen aussehen = ZellenAussehenBestimmen(
        ListeInGebrauch(), ACol, ARow, gdSelected, Zeilenzahl(), TabellenSchriftgroesse);

    QFont schrift(Hausschrift);
    // The size is set at start-up, before the table is first drawn.
    if (aussehen.Punktgroesse > 0)
        schrift.setPointSize(aussehen.Punktgroesse);
    schrift.setBold(aussehen.Fett);

    painter->save();
    painter->fillRect(Rect, aussehen.Pinsel);
    painter->setFont(schrift);
    painter->setPen(aussehen.Schrift);
    // The top of the text line sits 4 pixels below the cell's top, the text starts 4 pixels
    // from its left; a text too long for the cell is cut at the cell's edges.
    painter->setClipRect(Rect, Qt::IntersectClip);
    painter->drawText(Rect.adjusted(4, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      QString::fromStdString(Zelle(ACol, ARow)));
    // A faulty concentration in the exact input mode: a red frame inside the cell.
    if (ACol == Tabellenform::SpalteKonzentration && !Zellfehler(ARow).isEmpty()) {
        painter->setPen(QPen(QColor(0xD0, 0x00, 0x00), 2));
        painter->drawRect(Rect.adjusted(1, 1, -1, -1));
    }
    if (aussehen.OhneQuelle) {
        // A small triangle in the top right corner, as a spreadsheet marks a cell with a note.
        const QPoint ecke = Rect.topRight();
        const QPoint dreieck[] = {ecke + QPoint(-6, 0), ecke + QPoint(1, 0), ecke + QPoint(1, 7)};
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(200, 0, 0));
        painter->drawPolygon(dreieck, 3);
    }
    painter->restore();
}
