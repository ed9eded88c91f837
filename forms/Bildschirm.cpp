#include "Bildschirm.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

double BildschirmPixelProZoll() {
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
        return bildschirm->logicalDotsPerInchY() * bildschirm->devicePixelRatio();
    return 96.0;
}

bool TitelleisteGreifbar(const QRect& bildschirm, std::int32_t links, std::int32_t oben,
                         int breite) {
    // In 64 bits: a stored position near the ends of the 32-bit range must not wrap round
    // into a visible one.
    const std::int64_t x0 = std::max<std::int64_t>(bildschirm.left(), links);
    const std::int64_t x1 = std::min<std::int64_t>(
        std::int64_t{bildschirm.left()} + bildschirm.width(), std::int64_t{links} + breite);
    const std::int64_t y0 = std::max<std::int64_t>(bildschirm.top(), oben);
    const std::int64_t y1 = std::min<std::int64_t>(
        std::int64_t{bildschirm.top()} + bildschirm.height(), std::int64_t{oben} + 30);
    return x1 - x0 >= 50 && y1 - y0 >= 10;
}

bool TitelleisteGreifbar(std::int32_t links, std::int32_t oben, int breite) {
    for (const QScreen* bildschirm : QGuiApplication::screens())
        if (TitelleisteGreifbar(bildschirm->geometry(), links, oben, breite))
            return true;
    return false;
}

std::optional<QRect> Arbeitsbereich() {
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
        return bildschirm->availableGeometry();
    return std::nullopt;
}
