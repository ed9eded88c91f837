#include "Bildschirm.h"

#include <QGuiApplication>
#include <QScreen>

double BildschirmPixelProZoll() {
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
        return bildschirm->logicalDotsPerInchY() * bildschirm->devicePixelRatio();
    return 96.0;
}
