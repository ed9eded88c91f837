#include "Fensterplatz.h"

#include <algorithm>
#include <cstdint>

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
