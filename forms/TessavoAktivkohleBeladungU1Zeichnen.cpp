// Drawing of the result table's cells.

#include "TessavoAktivkohleBeladungU1.h"

#include <QPainter>

void TForm1::StringGrid1DrawCell(QPainter* painter, int ACol, int ARow, const QRect& Rect,
                                 bool gdSelected) {
    Q_UNUSED(gdSelected);
    painter->fillRect(Rect, Qt::white);
    painter->setPen(Qt::black);
    painter->drawText(Rect.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                      QString::fromStdString(Zelle(ACol, ARow)));
}
