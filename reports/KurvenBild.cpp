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

QString Zahltext(double wert, const QString& trenner) {
    QString text = QString::number(wert, 'g', 6);
    text.replace(u'.', trenner);
    return text;
}

double XWert(const TKurvenPunkt& punkt, bool bettvolumen) {
    return bettvolumen ? punkt.Bettvolumen : punkt.Tage;
}

std::optional<double> XWert(const std::optional<TDurchbruchPunkt>& punkt, bool bettvolumen) {
    if (!punkt)
        return std::nullopt;
    return bettvolumen ? punkt->Bettvolumen : punkt->Tage;
}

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

TKurvenSchritt Text(QPointF ecke, const QString& text, int kurve = -1) {
    TKurvenSchritt s;
    s.Art = TKurvenSchritt::TArt::Text;
    s.Punkt = ecke;
    s.Text = text;
    s.Kurve = kurve;
    return s;
}

} // namespace

std::vector<double> Teilstriche(double hoechstes, int hoechstens) {
    if (!(hoechstes > 0.0) || !std::isfinite(hoechstes) || hoechstens < 1)
        return {0.0, 1.0};
    const double roh = hoechstes / hoechstens;
    const double zehner = std::pow(10.0, std::floor(std::log10(roh)));
    double schritt = zehner;
    for (const double faktor : {1.0, 2.0, 5.0, 10.0})
        if (faktor * zehner * hoechstens >= hoechstes) {
            schritt = faktor * zehner;
            break;
        }
    std::vector<double> striche;
    for (int i = 0; i <= hoechstens + 1; ++i) {
        striche.push_back(i * schritt);
        if (i * schritt >= hoechstes)
            break;
    }
    return striche;
}

TKurvenZeichnung KurvenZeichnen(const TDurchbruchErgebnis& ergebnis,
                                std::optional<double> zielAnteil, QSizeF groesse,
                                const TKurvenMessen& messen, const QString& trenner,
                                bool bettvolumen, bool konzentration) {
    TKurvenZeichnung z;
    double hoechstes = 0.0;
    for (const TDurchbruchKurve& kurve : ergebnis.Stoffe)
        for (const TKurvenPunkt& punkt : kurve.Kurve)
            hoechstes = std::max(hoechstes, XWert(punkt, bettvolumen));
    const std::vector<double> xStriche = Teilstriche(hoechstes, 6);
    // C/C0 from 0 to 1, or the concentration up to the highest inlet.
    double hoechsterZulauf = 0.0;
    for (const TDurchbruchKurve& kurve : ergebnis.Stoffe)
        if (!kurve.Kurve.empty())
            hoechsterZulauf = std::max(hoechsterZulauf, kurve.Konzentration);
    const std::vector<double> yStriche = konzentration
                                             ? Teilstriche(hoechsterZulauf, 5)
                                             : std::vector<double>{0.0, 0.2, 0.4, 0.6, 0.8, 1.0};
    const double yMax = yStriche.back();

    double linksRand = 0.0;
    for (const double y : yStriche)
        linksRand = std::max(linksRand, messen(Zahltext(y, trenner)).width());
    const double zeile = messen(u"0"_s).height();
    const QString yTitel = konzentration ? u"C [µg/l]"_s : u"C/C0"_s;
    const QString xTitel = bettvolumen ? u"Bettvolumen"_s : u"Tage"_s;
    const double links = linksRand + 8.0;
    // The axis title stands on the first line; the top tick label, centred on its tick, below it.
    const double oben = 1.5 * zeile + 6.0;
    const double rechts =
        groesse.width() - messen(Zahltext(xStriche.back(), trenner)).width() / 2 - 4;
    const double unten = groesse.height() - 2 * zeile - 8.0;
    if (rechts <= links + 20 || unten <= oben + 20)
        return z;
    const double xMax = xStriche.back();
    const auto px = [&](double x) { return links + (rechts - links) * x / xMax; };
    const auto py = [&](double y) { return unten - (unten - oben) * y / yMax; };

    // Axes, ticks and their labels.
    z.push_back(Linie(QPointF(links, oben), QPointF(links, unten)));
    z.push_back(Linie(QPointF(links, unten), QPointF(rechts, unten)));
    for (const double x : xStriche) {
        const QString text = Zahltext(x, trenner);
        const QSizeF m = messen(text);
        z.push_back(Linie(QPointF(px(x), unten), QPointF(px(x), unten + 4)));
        z.push_back(Text(QPointF(px(x) - m.width() / 2, unten + 5), text));
    }
    for (const double y : yStriche) {
        const QString text = Zahltext(y, trenner);
        const QSizeF m = messen(text);
        z.push_back(Linie(QPointF(links - 4, py(y)), QPointF(links, py(y))));
        z.push_back(Text(QPointF(links - 6 - m.width(), py(y) - m.height() / 2), text));
    }
    z.push_back(
        Text(QPointF((links + rechts - messen(xTitel).width()) / 2, unten + 6 + zeile), xTitel));
    z.push_back(Text(QPointF(2, 2), yTitel));

    if (zielAnteil && *zielAnteil > 0.0 && *zielAnteil < yMax) {
        z.push_back(
            Linie(QPointF(links, py(*zielAnteil)), QPointF(rechts, py(*zielAnteil)), -1, true));
        const QString text = u"Zielwert"_s;
        z.push_back(
            Text(QPointF(rechts - messen(text).width(), py(*zielAnteil) - zeile - 1), text));
    }

    // The curves, their marks and the legend.
    double legendeY = oben;
    int nummer = 0;
    for (const TDurchbruchKurve& kurve : ergebnis.Stoffe) {
        if (kurve.Kurve.empty())
            continue;
        const double faktor = konzentration ? kurve.Konzentration : 1.0;
        TKurvenSchritt linie;
        linie.Art = TKurvenSchritt::TArt::Polylinie;
        linie.Kurve = nummer;
        for (const TKurvenPunkt& punkt : kurve.Kurve)
            linie.Punkte.append(QPointF(px(XWert(punkt, bettvolumen)), py(punkt.Anteil * faktor)));
        z.push_back(linie);
        for (const auto* punkt : {&kurve.P5, &kurve.P50, &kurve.P95})
            if (const auto x = XWert(*punkt, bettvolumen)) {
                TKurvenSchritt marke;
                marke.Art = TKurvenSchritt::TArt::Marke;
                marke.Punkt = QPointF(px(*x), py((*punkt)->Anteil * faktor));
                marke.Kurve = nummer;
                z.push_back(marke);
            }
        const QString text = QString::fromStdString(kurve.Name) +
                             (kurve.Gemisch ? u" (im Gemisch)"_s : u" (allein)"_s);
        z.push_back(Text(QPointF(links + 10, legendeY), text, nummer));
        legendeY += zeile + 2;
        ++nummer;
    }
    return z;
}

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
            maler.setBrush(Qt::NoBrush);
            break;
        case TKurvenSchritt::TArt::Text: {
            const QFontMetricsF m(maler.font());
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

TKurvenPlanung KurvenPlanung(const TDurchbruchErgebnis& ergebnis, const QString& trenner) {
    const auto tage = [](const std::optional<TDurchbruchPunkt>& punkt) {
        return punkt ? std::optional<double>(punkt->Tage) : std::nullopt;
    };
    TKurvenPlanung planung;
    const TDurchbruchKurve* erste = nullptr;
    for (const TDurchbruchKurve& k : ergebnis.Stoffe) {
        if (!erste && k.Status != TDurchbruchStatus::Abgelehnt)
            erste = &k;
        if (const auto t = tage(k.Ziel);
            t && (!planung.ZielKurve || *t < *tage(planung.ZielKurve->Ziel)))
            planung.ZielKurve = &k;
    }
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
