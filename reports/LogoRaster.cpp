#include "Bericht.h"
#include "Logo.h"

#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;

// The page draws the logo as many device units large as it measures in pixels on the user's
// screen, so its size follows the screen's scaling. The build draws a bitmap for each common
// scaling (100 to 200 per cent, named after their size in pixels); on the printer such a bitmap
// lands pixel for pixel, and the page looks as if the vector drawing had been printed. Any other
// size is scaled smoothly from the largest.
void LogoZeichnen(QPainter& maler, const QRectF& ziel) {
    const QSize groesse = ziel.size().toSize();
    QImage bild(u":/logo-druck-%1x%2.png"_s.arg(groesse.width()).arg(groesse.height()));
    if (bild.isNull()) {
        const QSize groesstes = LogoGroesse * 2;
        bild.load(u":/logo-druck-%1x%2.png"_s.arg(groesstes.width()).arg(groesstes.height()));
    }
    maler.save();
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    maler.drawImage(ziel, bild);
    maler.restore();
}
