#include "Bildschirm.h"

#include <QGuiApplication>
#include <QScreen>

double BildschirmPixelProZoll() {
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
        return bildschirm->logicalDotsPerInchY() * bildschirm->devicePixelRatio();
    return 96.0;
}

bool TitelleisteGreifbar(const QRect& titelleiste) {
    for (const QScreen* bildschirm : QGuiApplication::screens()) {
        const QRect teil = bildschirm->geometry().intersected(titelleiste);
        if (teil.width() >= 50 && teil.height() >= 10)
            return true;
    }
    return false;
}

std::optional<QRect> Arbeitsbereich() {
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
        return bildschirm->availableGeometry();
    return std::nullopt;
}
