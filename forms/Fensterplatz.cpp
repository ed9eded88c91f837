#include "Fensterplatz.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace {

// The part of the title bar that must be visible to count: enough to grab it with the mouse.
constexpr std::int64_t TitelHoehe = 30;
constexpr std::int64_t SichtbarBreite = 50;
constexpr std::int64_t SichtbarHoehe = 10;

// A rectangle in 64 bits, right and bottom exclusive.
struct TFlaeche {
    std::int64_t Links, Oben, Rechts, Unten;
    explicit TFlaeche(const QRect& r)
        : Links(r.x()), Oben(r.y()), Rechts(std::int64_t{r.x()} + r.width()),
          Unten(std::int64_t{r.y()} + r.height()) {}
    TFlaeche(std::int64_t links, std::int64_t oben, std::int64_t breite, std::int64_t hoehe)
        : Links(links), Oben(oben), Rechts(links + breite), Unten(oben + hoehe) {}
};

// Width and height of the overlap of two rectangles (0 where they do not overlap).
std::pair<std::int64_t, std::int64_t> Ueberlappung(const TFlaeche& a, const TFlaeche& b) {
    return {std::max<std::int64_t>(0, std::min(a.Rechts, b.Rechts) - std::max(a.Links, b.Links)),
            std::max<std::int64_t>(0, std::min(a.Unten, b.Unten) - std::max(a.Oben, b.Oben))};
}

// The screen that shows most of the title bar, or none that shows enough of it.
const TBildschirmFlaeche* BildschirmDerTitelleiste(std::int64_t links, std::int64_t oben,
                                                   std::int64_t breite,
                                                   const QList<TBildschirmFlaeche>& bildschirme) {
    const TFlaeche titelleiste(links, oben, breite, TitelHoehe);
    const TBildschirmFlaeche* bester = nullptr;
    std::int64_t besteFlaeche = 0;
    for (const TBildschirmFlaeche& bildschirm : bildschirme) {
        const auto [b, h] = Ueberlappung(TFlaeche(bildschirm.Ganz), titelleiste);
        if (b >= SichtbarBreite && h >= SichtbarHoehe && b * h > besteFlaeche) {
            bester = &bildschirm;
            besteFlaeche = b * h;
        }
    }
    return bester;
}

// `anfang` moved so that [anfang, anfang + laenge) lies in [von, bis), or starts at `von`
// when it is longer.
std::int64_t Einpassen(std::int64_t anfang, std::int64_t laenge, std::int64_t von,
                       std::int64_t bis) {
    return std::max(von, std::min(anfang, bis - laenge));
}

} // namespace

QPoint Fensterplatz(QPoint gespeichert, QSize aussen, QPoint start,
                    const QList<TBildschirmFlaeche>& bildschirme) {
    std::int64_t links = gespeichert.x();
    std::int64_t oben = gespeichert.y();
    const TBildschirmFlaeche* bildschirm =
        BildschirmDerTitelleiste(links, oben, aussen.width(), bildschirme);
    if (bildschirm == nullptr) {
        links = start.x();
        oben = start.y();
        bildschirm = BildschirmDerTitelleiste(links, oben, aussen.width(), bildschirme);
    }
    if (bildschirm == nullptr) {
        // The start place lies off every screen: the first one (the primary screen) takes it.
        if (bildschirme.isEmpty())
            return start;
        bildschirm = &bildschirme.front();
    }
    const TFlaeche bereich(bildschirm->Arbeitsbereich);
    links = Einpassen(links, aussen.width(), bereich.Links, bereich.Rechts);
    oben = Einpassen(oben, aussen.height(), bereich.Oben, bereich.Unten);
    return {static_cast<int>(links), static_cast<int>(oben)};
}

namespace {

struct TEcke {
    std::int64_t Links, Oben;
};

// The first corner at which a frame of `aussen` lies wholly in the work area.
std::optional<QPoint> ErsteGanzDrin(std::initializer_list<TEcke> ecken, QSize aussen,
                                    const TFlaeche& bereich) {
    for (const TEcke ecke : ecken)
        if (ecke.Links >= bereich.Links && ecke.Links + aussen.width() <= bereich.Rechts &&
            ecke.Oben >= bereich.Oben && ecke.Oben + aussen.height() <= bereich.Unten)
            return QPoint(static_cast<int>(ecke.Links), static_cast<int>(ecke.Oben));
    return std::nullopt;
}

} // namespace

std::optional<QPoint> NebenfensterPlatz(const QRect& haupt, QSize aussen,
                                        const QRect& arbeitsbereich) {
    const TFlaeche h(haupt);
    const TFlaeche bereich(arbeitsbereich);
    const std::int64_t obenNeben = Einpassen(h.Oben, aussen.height(), bereich.Oben, bereich.Unten);
    return ErsteGanzDrin({TEcke{h.Rechts, obenNeben}, TEcke{h.Links - aussen.width(), obenNeben}},
                         aussen, bereich);
}

QPoint BegleitfensterPlatz(const QRect& haupt, const QRect& ergebnisse, QSize aussen,
                           const QRect& arbeitsbereich) {
    const TFlaeche h(haupt);
    const TFlaeche bereich(arbeitsbereich);
    const std::int64_t breite = aussen.width();
    const std::int64_t hoehe = aussen.height();
    // Beside the main window at its height, else above or below it at its left edge.
    if (const auto neben = NebenfensterPlatz(haupt, aussen, arbeitsbereich))
        return *neben;
    const std::int64_t linksDarueber = Einpassen(h.Links, breite, bereich.Links, bereich.Rechts);
    if (const auto darueber = ErsteGanzDrin(
            {TEcke{linksDarueber, h.Unten}, TEcke{linksDarueber, h.Oben - hoehe}}, aussen, bereich))
        return *darueber;

    // No room beside it: the corner of the work area that hides least of the results.
    const std::int64_t rechts = std::max(bereich.Links, bereich.Rechts - breite);
    const std::int64_t unten = std::max(bereich.Oben, bereich.Unten - hoehe);
    const TFlaeche verdeckbar(ergebnisse);
    TEcke beste{rechts, bereich.Oben};
    std::int64_t wenigste = -1;
    for (const TEcke ecke : {TEcke{rechts, bereich.Oben}, TEcke{rechts, unten},
                             TEcke{bereich.Links, bereich.Oben}, TEcke{bereich.Links, unten}}) {
        const auto [ueberBreite, ueberHoehe] =
            Ueberlappung(TFlaeche(ecke.Links, ecke.Oben, breite, hoehe), verdeckbar);
        if (wenigste < 0 || ueberBreite * ueberHoehe < wenigste) {
            beste = ecke;
            wenigste = ueberBreite * ueberHoehe;
        }
    }
    return {static_cast<int>(beste.Links), static_cast<int>(beste.Oben)};
}
