/*
 * Parses the vector drawing anew on each call and scales it to the target rectangle.
 */
#include "Bericht.h"
#include "Logo.h"

#include <QSvgRenderer>

void LogoZeichnen(QPainter& maler, const QRectF& ziel) {
    QSvgRenderer logo(QString::fromUtf8(LogoDatei));
    logo.render(&maler, ziel);
}
