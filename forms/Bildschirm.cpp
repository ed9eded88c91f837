/*
 * Reads resolution and areas of the screens from Qt afresh on each call and keeps nothing, so a
 * changed screen setup counts from the next call. Without a screen the callers get 96, an empty
 * list or nothing.
 */
#include "Bildschirm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

double BildschirmPixelProZoll() {
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
        return bildschirm->logicalDotsPerInchY() * bildschirm->devicePixelRatio();
    return 96.0;
}

QList<TBildschirmFlaeche> Bildschirmflaechen() {
    QList<TBildschirmFlaeche> flaechen;
    for (const QScreen* bildschirm : QGuiApplication::screens())
        flaechen.append({bildschirm->geometry(), bildschirm->availableGeometry()});
    return flaechen;
}

std::optional<QRect> Arbeitsbereich() {
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
        return bildschirm->availableGeometry();
    return std::nullopt;
}

std::optional<QRect> ArbeitsbereichVon(const QWidget& fenster) {
    if (const QScreen* bildschirm = fenster.screen())
        return bildschirm->availableGeometry();
    return std::nullopt;
}

std::optional<TNebenfensterLage> NebenfensterLage(const QWidget& hauptfenster, const QSize& innen) {
    const std::optional<QRect> bereich = ArbeitsbereichVon(hauptfenster);
    if (!bereich)
        return std::nullopt;
    const QRect haupt = hauptfenster.frameGeometry();
    // Outer minus inner size is what the frame adds: a main window of 816 x 639 outside and 800 x
    // 600 inside adds 16 x 39 to `innen`.
    return TNebenfensterLage{haupt, innen + (haupt.size() - hauptfenster.size()), *bereich};
}
