#pragma once
// The chart of the breakthrough curves as a list of drawing steps: axes with their ticks and
// labels, one polyline per curve, the 5/50/95 % points marked, the objective as a dashed line
// and a legend. Computed from the figures and a function that measures texts, so the same
// list is drawn on the window and on an image, and is checked as data without a painter.

#include "DurchbruchGemisch.h"

#include <QPointF>
#include <QPolygonF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QPainter;

struct TKurvenSchritt {
    enum class TArt { Linie, Polylinie, Marke, Text };
    TArt Art = TArt::Linie;
    QPolygonF Punkte; // line: start and end; polyline: its points
    QPointF Punkt;    // mark: its centre; text: the top-left corner of its box
    QString Text;     // text
    int Kurve = -1;   // the curve a step belongs to (its colour); -1 for axes and labels
    bool Gestrichelt = false;
};
using TKurvenZeichnung = std::vector<TKurvenSchritt>;
// Width and height of a text in the chart's font.
using TKurvenMessen = std::function<QSizeF(const QString& text)>;

// Round steps for an axis from 0 to at least `hoechstes`: 1, 2 or 5 times a power of ten, at
// most `hoechstens` steps.
std::vector<double> Teilstriche(double hoechstes, int hoechstens);

// The chart of every curve with figures, C/C0 (or the concentration in µg/l) against days (or
// bed volumes) in a box of `groesse`; the objective as a dashed line at `zielAnteil` (in the
// unit of the vertical axis) where given. `trenner` is the decimal separator of the labels.
TKurvenZeichnung KurvenZeichnen(const TDurchbruchErgebnis& ergebnis,
                                std::optional<double> zielAnteil, QSizeF groesse,
                                const TKurvenMessen& messen, const QString& trenner,
                                bool bettvolumen, bool konzentration = false);

// The equilibrium fronts of the breakthrough order (deep beds, no mass transfer, as for air):
// per substance a step of C/C0 from 0 to 1 at the day its front leaves the bed, against days.
TKurvenZeichnung FrontenZeichnen(const TKonkurrenzErgebnis& reihenfolge, QSizeF groesse,
                                 const TKurvenMessen& messen, const QString& trenner);

// Draws the steps with the painter's current font; lines and marks `staerke` times as heavy.
void KurvenSpielen(QPainter& maler, const TKurvenZeichnung& zeichnung, double staerke = 1.0);

// A figure of the curves with three significant digits, "-" where there is none.
QString KurvenZahl(std::optional<double> wert, const QString& trenner);

// The planning figure of the curves in one sentence: when the first substance reaches the
// objective, else the first 5 % breakthrough, else that the model gives none; and the curve
// the objective belongs to (null without one).
struct TKurvenPlanung {
    QString Satz;
    const TDurchbruchKurve* ZielKurve = nullptr;
};
TKurvenPlanung KurvenPlanung(const TDurchbruchErgebnis& ergebnis, const QString& trenner);

// Why the curves come earlier than the equilibrium's sharp front, after the planning sentence.
inline constexpr char16_t KurvenUnterschied[] =
    u" Die Zahlen unterscheiden sich, weil Film- und Korndiffusion die Front verschmieren: der "
    u"Ablauf erreicht einen Grenzwert früher als die scharfe Front des Gleichgewichts.";
