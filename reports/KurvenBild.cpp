/*
 * Turns breakthrough results into chart drawings in two stages: the drawing functions compute a
 * flat list of steps (lines, polylines, marks, texts) from the results and a text measure, and a
 * player later paints that list on a painter. Both chart kinds first have the axes laid out, which
 * fixes the scale that maps values to positions; a box too small for a chart ends the work with an
 * empty list. Steps carry a curve number instead of a colour, so a curve, its marks and its legend
 * line match when played. A separate part words the result as one sentence.
 */
#include "KurvenBild.h"

#include "FormatSignifikant.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Six significant digits hide binary rounding in the tick values: 3 * 0.2 is 0.6000000000000001 as
// a double but is shown as 0.6. QString::number writes a point whatever the locale, so the point
// can be swapped for `trenner` afterwards.
QString Zahltext(double wert, const QString& trenner) {
    QString text = QString::number(wert, 'g', 6);
    text.replace(u'.', trenner);
    return text;
}

double XWert(const TKurvenPunkt& punkt, bool bettvolumen) {
    return bettvolumen ? punkt.Bettvolumen : punkt.Tage;
}

// A missing point gives no x value, which the caller takes as "draw no mark".
std::optional<double> XWert(const std::optional<TDurchbruchPunkt>& punkt, bool bettvolumen) {
    if (!punkt)
        return std::nullopt;
    return bettvolumen ? punkt->Bettvolumen : punkt->Tage;
}

// Negative numbers mean axes and other neutral parts, drawn black. The palette repeats after five
// curves, so curve 5 has the colour of curve 0; the modulus must match the length of the table.
QColor Farbe(int kurve) {
    static const QColor farben[] = {QColor(0, 90, 170), QColor(200, 60, 20), QColor(0, 130, 60),
                                    QColor(140, 60, 160), QColor(120, 100, 0)};
    return kurve < 0 ? QColor(Qt::black) : farben[kurve % 5];
}

TKurvenSchritt Linie(QPointF a, QPointF b, int kurve = -1, bool gestrichelt = false) {
    TKurvenSchritt s;
    s.Art = TKurvenSchritt::TArt::Linie;
    s.Punkte = QPolygonF{{a, b}};
    s.Kurve = kurve;
    s.Gestrichelt = gestrichelt;
    return s;
}

// `ecke` is the top-left corner of the text, not its baseline; the player adds the ascent.
TKurvenSchritt Text(QPointF ecke, const QString& text, int kurve = -1) {
    TKurvenSchritt s;
    s.Art = TKurvenSchritt::TArt::Text;
    s.Punkt = ecke;
    s.Text = text;
    s.Kurve = kurve;
    return s;
}

} // namespace

// Ticks from 0 in steps of 1, 2, 5 or 10 times a power of ten, ending at the first tick that
// reaches `hoechstes`. For 130 with at most 6 steps, 10 and 20 reach only 60 and 120, so the step
// is 50 and the ticks are 0, 50, 100, 150. Zero, negative or non-finite input gives 0 and 1, so
// the last tick, which the axes divide by, stays above zero.
std::vector<double> Teilstriche(double hoechstes, int hoechstens) {
    if (!(hoechstes > 0.0) || !std::isfinite(hoechstes) || hoechstens < 1)
        return {0.0, 1.0};
    const double roh = hoechstes / hoechstens;
    // The power of ten at or below the rough step: 130 / 6 is about 21.7, which gives 10.
    const double zehner = std::pow(10.0, std::floor(std::log10(roh)));
    double schritt = zehner;
    for (const double faktor : {1.0, 2.0, 5.0, 10.0})
        if (faktor * zehner * hoechstens >= hoechstes) {
            schritt = faktor * zehner;
            break;
        }
    std::vector<double> striche;
    // The bound allows one tick more than planned, in case rounding leaves the last planned one
    // just below `hoechstes`.
    for (int i = 0; i <= hoechstens + 1; ++i) {
        striche.push_back(i * schritt);
        if (i * schritt >= hoechstes)
            break;
    }
    return striche;
}

namespace {

// The box of the chart inside the axes and the scale of both axes.
struct TRahmen {
    double Links = 0.0, Rechts = 0.0, Oben = 0.0, Unten = 0.0;
    double XMax = 1.0, YMax = 1.0;
    double Zeile = 0.0; // height of a line of text
    // XMax and YMax must not be zero, as both mappings divide by them.
    double px(double x) const { return Links + (Rechts - Links) * x / XMax; }
    // Painter y grows downwards, so values are subtracted from the bottom edge: with Oben 20,
    // Unten 220 and YMax 1, the value 0.2 lies at 180.
    double py(double y) const { return Unten - (Unten - Oben) * y / YMax; }
};

// Axes with ticks and labels for x from 0 to at least `hoechstesX` and the given y ticks;
// nothing (and no steps) when the box is too small for a chart.
std::optional<TRahmen> Achsen(TKurvenZeichnung& z, double hoechstesX,
                              const std::vector<double>& yStriche, const QString& xTitel,
                              const QString& yTitel, QSizeF groesse, const TKurvenMessen& messen,
                              const QString& trenner) {
    const std::vector<double> xStriche = Teilstriche(hoechstesX, 6);
    TRahmen r;
    // `yStriche` must not be empty. The scale ends at the last tick, not at the highest value, so
    // the top label stands at the end of its axis.
    r.YMax = yStriche.back();
    r.XMax = xStriche.back();
    double linksRand = 0.0;
    for (const double y : yStriche)
        linksRand = std::max(linksRand, messen(Zahltext(y, trenner)).width());
    r.Zeile = messen(u"0"_s).height();
    // Labels end 6 left of the axis, so the widest one starts 2 inside the box.
    r.Links = linksRand + 8.0;
    // The axis title stands on the first line; the top tick label, centred on its tick, below it.
    r.Oben = 1.5 * r.Zeile + 6.0;
    // The last x label is centred on the end of the axis; half its width is kept free so that it
    // is not cut off.
    r.Rechts = groesse.width() - messen(Zahltext(xStriche.back(), trenner)).width() / 2 - 4;
    // Room for two lines below the axis, the tick labels and then the axis title, which ends 2
    // above the lower edge.
    r.Unten = groesse.height() - 2 * r.Zeile - 8.0;
    // Checked before the first step is added, so that `z` is still empty when there is no chart.
    if (r.Rechts <= r.Links + 20 || r.Unten <= r.Oben + 20)
        return std::nullopt;

    z.push_back(Linie(QPointF(r.Links, r.Oben), QPointF(r.Links, r.Unten)));
    z.push_back(Linie(QPointF(r.Links, r.Unten), QPointF(r.Rechts, r.Unten)));
    for (const double x : xStriche) {
        const QString text = Zahltext(x, trenner);
        const QSizeF m = messen(text);
        z.push_back(Linie(QPointF(r.px(x), r.Unten), QPointF(r.px(x), r.Unten + 4)));
        z.push_back(Text(QPointF(r.px(x) - m.width() / 2, r.Unten + 5), text));
    }
    for (const double y : yStriche) {
        const QString text = Zahltext(y, trenner);
        const QSizeF m = messen(text);
        z.push_back(Linie(QPointF(r.Links - 4, r.py(y)), QPointF(r.Links, r.py(y))));
        z.push_back(Text(QPointF(r.Links - 6 - m.width(), r.py(y) - m.height() / 2), text));
    }
    z.push_back(Text(
        QPointF((r.Links + r.Rechts - messen(xTitel).width()) / 2, r.Unten + 6 + r.Zeile), xTitel));
    z.push_back(Text(QPointF(2, 2), yTitel));
    return r;
}

const std::vector<double> AnteilStriche{0.0, 0.2, 0.4, 0.6, 0.8, 1.0};

} // namespace

// Draws axes, target line, then curves with marks and legend; later steps paint over earlier ones.
// Without any curve points the axes still appear, with x from 0 to 1.
TKurvenZeichnung KurvenZeichnen(const TDurchbruchErgebnis& ergebnis,
                                std::optional<double> zielAnteil, QSizeF groesse,
                                const TKurvenMessen& messen, const QString& trenner,
                                bool bettvolumen, bool konzentration) {
    TKurvenZeichnung z;
    double hoechstes = 0.0;
    for (const TDurchbruchKurve& kurve : ergebnis.Stoffe)
        for (const TKurvenPunkt& punkt : kurve.Kurve)
            hoechstes = std::max(hoechstes, XWert(punkt, bettvolumen));
    // C/C0 from 0 to 1, or the concentration up to the highest inlet.
    double hoechsterZulauf = 0.0;
    for (const TDurchbruchKurve& kurve : ergebnis.Stoffe)
        if (!kurve.Kurve.empty())
            hoechsterZulauf = std::max(hoechsterZulauf, kurve.Konzentration);
    const auto rahmen =
        Achsen(z, hoechstes, konzentration ? Teilstriche(hoechsterZulauf, 5) : AnteilStriche,
               bettvolumen ? u"Bettvolumen"_s : u"Tage"_s,
               konzentration ? u"C [µg/l]"_s : u"C/C0"_s, groesse, messen, trenner);
    if (!rahmen)
        return z;
    const TRahmen& r = *rahmen;

    // A target on the x axis, at the top tick or beyond it gets no line.
    if (zielAnteil && *zielAnteil > 0.0 && *zielAnteil < r.YMax) {
        z.push_back(Linie(QPointF(r.Links, r.py(*zielAnteil)), QPointF(r.Rechts, r.py(*zielAnteil)),
                          -1, true));
        const QString text = u"Zielwert"_s;
        z.push_back(
            Text(QPointF(r.Rechts - messen(text).width(), r.py(*zielAnteil) - r.Zeile - 1), text));
    }

    // The curves, their marks and the legend.
    double legendeY = r.Oben;
    // Counts only the curves drawn, so that an empty one uses up neither a colour nor a legend
    // line.
    int nummer = 0;
    for (const TDurchbruchKurve& kurve : ergebnis.Stoffe) {
        if (kurve.Kurve.empty())
            continue;
        // Curve points hold shares of the inlet. On the concentration axis a share of 0.5 at an
        // inlet of 80 is drawn at 40.
        const double faktor = konzentration ? kurve.Konzentration : 1.0;
        TKurvenSchritt linie;
        linie.Art = TKurvenSchritt::TArt::Polylinie;
        linie.Kurve = nummer;
        for (const TKurvenPunkt& punkt : kurve.Kurve)
            linie.Punkte.append(
                QPointF(r.px(XWert(punkt, bettvolumen)), r.py(punkt.Anteil * faktor)));
        z.push_back(linie);
        for (const auto* punkt : {&kurve.P5, &kurve.P50, &kurve.P95})
            if (const auto x = XWert(*punkt, bettvolumen)) {
                TKurvenSchritt marke;
                marke.Art = TKurvenSchritt::TArt::Marke;
                // The x value exists only if the point does, so the point can be dereferenced
                // here.
                marke.Punkt = QPointF(r.px(*x), r.py((*punkt)->Anteil * faktor));
                marke.Kurve = nummer;
                z.push_back(marke);
            }
        const QString text = QString::fromStdString(kurve.Name) +
                             (kurve.Gemisch ? u" (im Gemisch)"_s : u" (allein)"_s);
        z.push_back(Text(QPointF(r.Links + 10, legendeY), text, nummer));
        legendeY += r.Zeile + 2;
        ++nummer;
    }
    return z;
}

// Draws each substance as a sharp step at its front. The x axis covers 1.1 times the latest front:
// for 100 days, ticks up to 100 would put the step on the right edge, while 110 extends them to
// 120.
TKurvenZeichnung FrontenZeichnen(const TKonkurrenzErgebnis& reihenfolge, QSizeF groesse,
                                 const TKurvenMessen& messen, const QString& trenner) {
    TKurvenZeichnung z;
    double spaeteste = 0.0;
    for (const TKonkurrenzStoff& stoff : reihenfolge.Stoffe)
        if (std::isfinite(stoff.Tage))
            spaeteste = std::max(spaeteste, stoff.Tage);
    // Room right of the last front, so that its step shows as one.
    const auto rahmen =
        Achsen(z, 1.1 * spaeteste, AnteilStriche, u"Tage"_s, u"C/C0"_s, groesse, messen, trenner);
    if (!rahmen)
        return z;
    const TRahmen& r = *rahmen;
    double legendeY = r.Oben;
    int nummer = 0;
    for (const TKonkurrenzStoff& stoff : reihenfolge.Stoffe) {
        // Substances without a finite, non-negative time get no step, legend line or number.
        if (!std::isfinite(stoff.Tage) || stoff.Tage < 0.0)
            continue;
        // Nothing leaves the bed before the front, the whole inlet after it.
        TKurvenSchritt stufe;
        stufe.Art = TKurvenSchritt::TArt::Polylinie;
        stufe.Kurve = nummer;
        stufe.Punkte =
            QPolygonF{{QPointF(r.px(0.0), r.py(0.0)), QPointF(r.px(stoff.Tage), r.py(0.0)),
                       QPointF(r.px(stoff.Tage), r.py(1.0)), QPointF(r.px(r.XMax), r.py(1.0))}};
        z.push_back(stufe);
        z.push_back(Text(QPointF(r.Links + 10, legendeY),
                         QString::fromStdString(stoff.Name) + u" (Gleichgewicht)"_s, nummer));
        legendeY += r.Zeile + 2;
        ++nummer;
    }
    return z;
}

// `maler` must be active. `staerke` scales pen widths and mark sizes only; positions and font stay
// as they are, so the drawing must have been measured for this painter's font. Saving and
// restoring leaves the caller's pen, brush and render hint unchanged.
void KurvenSpielen(QPainter& maler, const TKurvenZeichnung& zeichnung, double staerke) {
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    for (const TKurvenSchritt& s : zeichnung) {
        QPen stift(Farbe(s.Kurve));
        stift.setWidthF((s.Art == TKurvenSchritt::TArt::Polylinie ? 2.0 : 1.0) * staerke);
        if (s.Gestrichelt)
            stift.setStyle(Qt::DashLine);
        maler.setPen(stift);
        switch (s.Art) {
        case TKurvenSchritt::TArt::Linie:
            maler.drawLine(s.Punkte.value(0), s.Punkte.value(1));
            break;
        case TKurvenSchritt::TArt::Polylinie:
            maler.drawPolyline(s.Punkte);
            break;
        case TKurvenSchritt::TArt::Marke:
            maler.setBrush(Farbe(s.Kurve));
            maler.drawEllipse(s.Punkt, 3.5 * staerke, 3.5 * staerke);
            // The brush is cleared so that the fill does not carry over to later shapes.
            maler.setBrush(Qt::NoBrush);
            break;
        case TKurvenSchritt::TArt::Text: {
            const QFontMetricsF m(maler.font());
            // drawText expects the baseline, the step holds the top of the line.
            maler.drawText(QPointF(s.Punkt.x(), s.Punkt.y() + m.ascent()), s.Text);
            break;
        }
        }
    }
    maler.restore();
}

QString KurvenZahl(std::optional<double> wert, const QString& trenner) {
    if (!wert)
        return u"-"_s;
    return QString::fromStdString(FormatSignifikant(3, *wert, trenner.toStdString()));
}

// Picks the curve that reaches its target first and words the sentence. `ZielKurve` points into
// `ergebnis`, so the result must not be used after `ergebnis` is gone or its curves have changed.
TKurvenPlanung KurvenPlanung(const TDurchbruchErgebnis& ergebnis, const QString& trenner) {
    const auto tage = [](const std::optional<TDurchbruchPunkt>& punkt) {
        return punkt ? std::optional<double>(punkt->Tage) : std::nullopt;
    };
    TKurvenPlanung planung;
    const TDurchbruchKurve* erste = nullptr;
    for (const TDurchbruchKurve& k : ergebnis.Stoffe) {
        // The first curve that was not rejected serves the sentence when no curve reaches a
        // target.
        if (!erste && k.Status != TDurchbruchStatus::Abgelehnt)
            erste = &k;
        // Strictly earlier wins, so on a tie the first curve stays. The inner dereference holds
        // because `ZielKurve` is only set to a curve that has a target time.
        if (const auto t = tage(k.Ziel);
            t && (!planung.ZielKurve || *t < *tage(planung.ZielKurve->Ziel)))
            planung.ZielKurve = &k;
    }
    // The target sentence comes before the 5 % one. Name and number go into one arg call, which
    // replaces both places in a single pass, so a "%2" inside a name is left alone.
    if (planung.ZielKurve)
        planung.Satz = u"Zielwert für %1 nach %2 Tagen erreicht."_s.arg(
            QString::fromStdString(planung.ZielKurve->Name),
            KurvenZahl(tage(planung.ZielKurve->Ziel), trenner));
    else if (erste && tage(erste->P5))
        planung.Satz = u"5 % Durchbruch von %1 nach %2 Tagen."_s.arg(
            QString::fromStdString(erste->Name), KurvenZahl(tage(erste->P5), trenner));
    else
        planung.Satz = u"Das Modell gibt für diesen Fall keinen Durchbruch an."_s;
    return planung;
}
