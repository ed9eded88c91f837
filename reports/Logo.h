#pragma once
// The logo of the printed page. Builds with Qt Svg draw it from its vector drawing; builds
// without (Windows) draw one of the bitmaps rasterised from that drawing at build time.

#include <QRectF>

class QPainter;

// Draws the logo filling `ziel`, in the painter's device units.
void LogoZeichnen(QPainter& maler, const QRectF& ziel);
