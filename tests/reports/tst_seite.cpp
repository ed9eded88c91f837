// The printed page computed with a fake measure, and its steps played on an image.

#include "Bericht.h"
#include "BerichtBeispiele.h"
#include "Hersteller.h"
#include "TestSpur.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;

class TTestSeite : public QObject {
    Q_OBJECT
private slots:
    void zeilenhoehe_data();
    void zeilenhoehe();
    void zeilenLage();
    void spalten();
    void wertSpalten_data();
    void wertSpalten();
    void logo();
    void logoAmBildschirm_data();
    void logoAmBildschirm();
    void logoDatei();
    void zeichenfolge();
    void textOben();
    void regelnUndLogoGezeichnet();
};

namespace {

// Every text is `hoehe` high and 10 units per character wide, except the texts that set the
// column positions, which get widths of their own so that a swapped text shows.
TTextMessen FalschesMass(int hoehe) {
    return [hoehe](const QString& text) {
        static const QHash<QString, int> breiten{{u"cis 1,2 Dichlorethen"_s, 1000},
                                                 {u"Konzentration"_s, 700},
                                                 {u"[kg/Tag]"_s, 400},
                                                 {u"Beladung"_s, 450},
                                                 {u"AK-Verbrauch"_s, 600}};
        return QSize(breiten.value(text, 10 * static_cast<int>(text.size())), hoehe);
    };
}

const TZeichenSchritt* Finde(const TSeite& seite, const QString& text, int ab = 0) {
    for (int i = ab; i < seite.size(); ++i)
        if (seite[i].Art == TZeichenSchritt::TArt::Text && seite[i].Text == text)
            return &seite[i];
    return nullptr;
}

QVector<int> RegelHoehen(const TSeite& seite) {
    QVector<int> y;
    for (const TZeichenSchritt& s : seite)
        if (s.Art == TZeichenSchritt::TArt::Linie)
            y << s.Punkt.y();
    return y;
}

const QString Datum = u"24.12.25"_s;

} // namespace

void TTestSeite::zeilenhoehe_data() {
    QTest::addColumn<int>("dummyHoehe");
    QTest::addColumn<int>("zeile");
    QTest::newRow("96 gives 120") << 96 << 120;
    QTest::newRow("98: 122.5 rounds down to even 122") << 98 << 122;
    QTest::newRow("102: 127.5 rounds up to even 128") << 102 << 128;
    QTest::newRow("94: 117.5 rounds up to even 118") << 94 << 118;
    QTest::newRow("97: 121.25 rounds down") << 97 << 121;
    QTest::newRow("99: 123.75 rounds up") << 99 << 124;
    QTest::newRow("174 (9 pt at 1200 dpi): 217.5 to 218") << 174 << 218;
}

// The line height sets every line of the page, down to the date line.
void TTestSeite::zeilenhoehe() {
    QFETCH(int, dummyHoehe);
    QFETCH(int, zeile);
    QCOMPARE(Zeilenhoehe(dummyHoehe), zeile);

    const TSeite seite = SeiteBerechnen(BeispielDaten(true, 15), FalschesMass(dummyHoehe), Datum);
    QCOMPARE(Finde(seite, u"Reinigung von belasteter LUFT"_s)->Punkt.y(), 500 + 5 * zeile);
    QCOMPARE(Finde(seite, u"berechnet am: "_s + Datum)->Punkt.y(), 500 + 28 * zeile);
}

void TTestSeite::zeilenLage() {
    const TBerichtDaten daten = BeispielDaten(false, 13);
    const TSeite seite = SeiteBerechnen(daten, FalschesMass(96), Datum);
    const auto y = [&](const QString& text) {
        const TZeichenSchritt* s = Finde(seite, text);
        return s ? s->Punkt.y() : -1;
    };
    const QString u = u"Standzeit bis zum Durchbruch bei einem AK-Inhalt von 1200 kg: "_s;

    QCOMPARE(y(Hersteller::Firmenname), 500);
    QCOMPARE(y(Hersteller::Strasse + u"  "_s + Hersteller::Ort), 620);
    QCOMPARE(y(u"Tel.: "_s + Hersteller::Telefon + u"    Fax: "_s + Hersteller::Fax), 740);
    QCOMPARE(y(u"E-Mail: "_s + Hersteller::Email + u"  Web: "_s + Hersteller::Webseite), 860);
    QCOMPARE(y(u"Reinigung von belastetem WASSER"_s), 1100);
    QCOMPARE(y(u"Volumenstrom [m³/h]"_s), 1220);
    QCOMPARE(y(u"2,5"_s), 1220);
    QCOMPARE(y(u"Aktivkohle-Inhalt [kg]"_s), 1340);
    QCOMPARE(y(u"Stoff"_s), 1580);
    QCOMPARE(y(u"[mg/m³]"_s), 1700);
    QCOMPARE(y(u"Benzol"_s), 1820);
    QCOMPARE(y(u"Summe"_s), 500 + 21 * 120);
    QCOMPARE(y(u), 500 + 23 * 120);
    QCOMPARE(y(u"Kosten für Aktivkohle bei einem Preis von 2,50 Euro/kg: "_s), 500 + 24 * 120);
    QCOMPARE(y(u"320 Tage"_s), 500 + 23 * 120);
    QCOMPARE(y(u"3400 Euro/Jahr"_s), 500 + 24 * 120);
    QCOMPARE(Finde(seite, u"berechnet am: "_s + Datum)->Punktgroesse, 8);
    QCOMPARE(Finde(seite, u"berechnet am: "_s + Datum)->Punkt.y(), 500 + 26 * 120);
    QCOMPARE(Finde(seite, u"Benzol"_s)->Punktgroesse, 9);

    // Above the first header row, under the header rows, above and under the sums row.
    QCOMPARE(RegelHoehen(seite),
             (QVector<int>{1575, 1815, 500 + 21 * 120 - 5, 500 + 22 * 120 - 5}));
}

void TTestSeite::spalten() {
    const TSeite seite = SeiteBerechnen(BeispielDaten(true, 15), FalschesMass(96), Datum);
    // x0 = 600, then each after its measuring text and a gap of 50.
    const QVector<int> spalten{600, 1650, 2400, 2850, 3350};
    const QStringList reihe = BeispielTabelle(15)[2];
    for (int c = 0; c < 5; ++c) {
        const TFallSpur spur(u"column %1, \"%2\""_s.arg(c).arg(reihe[c]));
        const TZeichenSchritt* zelle = Finde(seite, reihe[c]);
        QVERIFY2(zelle, qPrintable(reihe[c]));
        QCOMPARE(zelle->Punkt, QPoint(spalten[c], 500 + 11 * 120));
    }
    const TZeichenSchritt* summe = Finde(seite, u"37"_s);
    QCOMPARE(summe->Punkt, QPoint(3350, 500 + 23 * 120));
    for (const TZeichenSchritt& s : seite) {
        if (s.Art != TZeichenSchritt::TArt::Linie)
            continue;
        const TFallSpur spur(u"rule at y %1"_s.arg(s.Punkt.y()));
        QCOMPARE(s.Punkt.x(), 600);
        QCOMPARE(s.Ende.x(), 3350 + 600);
        QCOMPARE(s.Ende.y(), s.Punkt.y());
        QCOMPARE(s.Stiftbreite, 2);
    }
}

void TTestSeite::wertSpalten_data() {
    QTest::addColumn<QString>("akInhalt");
    QTest::addColumn<int>("ergebnisX");
    // Inputs follow W(Label1 caption) = 190 also on the mass line (its own caption is 220).
    // Results follow W(S) = 10 × (53 + mass + 5) also on the cost line, whose text is shorter.
    QTest::newRow("short mass") << u"500"_s << 600 + 610 + 50;
    QTest::newRow("long mass widens S and moves both results")
        << u"123456789012345"_s << 600 + 730 + 50;
}

void TTestSeite::wertSpalten() {
    QFETCH(QString, akInhalt);
    QFETCH(int, ergebnisX);
    TBerichtDaten daten = BeispielDaten(true, 15);
    daten.AKInhalt = akInhalt;
    const TSeite seite = SeiteBerechnen(daten, FalschesMass(96), Datum);

    QCOMPARE(Finde(seite, u"1000"_s)->Punkt, QPoint(840, 1220));
    QCOMPARE(Finde(seite, akInhalt)->Punkt, QPoint(840, 1340));
    QCOMPARE(Finde(seite, u"14 Tage"_s)->Punkt, QPoint(ergebnisX, 500 + 25 * 120));
    QCOMPARE(Finde(seite, u"33000 Euro/Jahr"_s)->Punkt, QPoint(ergebnisX, 500 + 26 * 120));
}

// The logo stands after the e-mail line of the clipboard report, not the printed one.
void TTestSeite::logo() {
    const TSeite seite = SeiteBerechnen(BeispielDaten(true, 15), FalschesMass(96), Datum);
    const QString e =
        u"E-Mail: "_s + Hersteller::EmailBericht + u"  Web: "_s + Hersteller::Webseite;
    int logos = 0;
    for (const TZeichenSchritt& s : seite) {
        if (s.Art != TZeichenSchritt::TArt::Logo)
            continue;
        ++logos;
        QCOMPARE(s.Punkt, QPoint(600 + 10 * static_cast<int>(e.size()) + 50, 500));
        QCOMPARE(s.Groesse, QSize(521, 234));
    }
    QCOMPARE(logos, 1);
}

void TTestSeite::logoAmBildschirm_data() {
    QTest::addColumn<double>("pixelProZoll");
    QTest::addColumn<QSize>("groesse");
    QTest::newRow("96 ppi: 521 x 234") << 96.0 << QSize(521, 234);
    QTest::newRow("120 ppi: a quarter larger, parts of a pixel cut off")
        << 120.0 << QSize(651, 292);
    QTest::newRow("144 ppi: half as large again") << 144.0 << QSize(781, 351);
}

// The logo prints as many device units as it measures in pixels on the screen, so its printed
// size follows the screen's resolution.
void TTestSeite::logoAmBildschirm() {
    QFETCH(double, pixelProZoll);
    QFETCH(QSize, groesse);
    QCOMPARE(LogoGroesseAmBildschirm(pixelProZoll), groesse);

    const TSeite seite = SeiteBerechnen(BeispielDaten(true, 15), FalschesMass(96), Datum, groesse);
    const auto logo = std::find_if(seite.begin(), seite.end(), [](const TZeichenSchritt& s) {
        return s.Art == TZeichenSchritt::TArt::Logo;
    });
    QVERIFY(logo != seite.end());
    QCOMPARE(logo->Groesse, groesse);
}

// The logo comes from the program's resources, at the size the page reserves for it.
void TTestSeite::logoDatei() {
    QSvgRenderer logo(QString::fromUtf8(LogoDatei));
    QVERIFY(logo.isValid());
    QCOMPARE(logo.defaultSize(), LogoGroesse);
}

// Later texts cover earlier ones, so the order is part of the page: letterhead, medium,
// inputs, the table row by row, the rules top to bottom, summaries, values, logo, date.
void TTestSeite::zeichenfolge() {
    const int reihen = 10;
    const TBerichtDaten daten = BeispielDaten(false, reihen);
    const TSeite seite = SeiteBerechnen(daten, FalschesMass(96), Datum);

    QStringList texte;
    QString arten;
    for (const TZeichenSchritt& s : seite) {
        arten += s.Art == TZeichenSchritt::TArt::Text    ? u'T'
                 : s.Art == TZeichenSchritt::TArt::Linie ? u'L'
                                                         : u'B';
        if (s.Art == TZeichenSchritt::TArt::Text)
            texte << s.Text;
    }
    QCOMPARE(arten, QString(9 + 5 * reihen, u'T') + u"LLLLTTTTBT"_s);

    QStringList erwartet = texte.mid(0, 5);
    erwartet << daten.VolumenstromBeschriftung << daten.Volumenstrom << daten.AKInhaltBeschriftung
             << daten.AKInhalt;
    for (const QStringList& reihe : daten.Zellen)
        erwartet << reihe;
    erwartet << u"Standzeit bis zum Durchbruch bei einem AK-Inhalt von 1200 kg: "_s
             << u"Kosten für Aktivkohle bei einem Preis von 2,50 Euro/kg: "_s << u"320 Tage"_s
             << u"3400 Euro/Jahr"_s << u"berechnet am: "_s + Datum;
    QCOMPARE(texte, erwartet);
    QCOMPARE(texte[4], u"Reinigung von belastetem WASSER"_s);
}

// A text is placed by the top-left corner of its line, on an opaque white box.
void TTestSeite::textOben() {
    QImage bild(600, 200, QImage::Format_RGB32);
    bild.fill(Qt::red);
    TZeichenSchritt text;
    text.Punkt = QPoint(100, 80);
    text.Text = u"Dummy Tg"_s;
    {
        QPainter maler(&bild);
        SeiteZeichnen(maler, {text});
    }
    int oben = bild.height(), unten = -1, weiss = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor farbe = bild.pixelColor(x, y);
            if (farbe == Qt::red)
                continue;
            QVERIFY2(x >= 100 && y >= 80, "nothing drawn above or left of the text's corner");
            oben = std::min(oben, y);
            unten = std::max(unten, y);
            if (farbe == Qt::white)
                ++weiss;
        }
    // The white box starts at the top of the line and is one line high.
    QCOMPARE(oben, 80);
    QVERIFY(unten > 80 + 8 && unten < 80 + 30);
    QVERIFY(weiss > 0);
}

void TTestSeite::regelnUndLogoGezeichnet() {
    QImage bild(1000, 400, QImage::Format_RGB32);
    bild.fill(Qt::white);
    TZeichenSchritt regel;
    regel.Art = TZeichenSchritt::TArt::Linie;
    regel.Punkt = QPoint(10, 20);
    regel.Ende = QPoint(300, 20);
    regel.Stiftbreite = 2;
    TZeichenSchritt logo;
    logo.Art = TZeichenSchritt::TArt::Logo;
    logo.Punkt = QPoint(400, 100);
    logo.Groesse = LogoGroesse;
    {
        QPainter maler(&bild);
        SeiteZeichnen(maler, {regel, logo});
    }
    int regelPunkte = 0;
    for (int y = 15; y < 25; ++y)
        if (bild.pixelColor(150, y) == Qt::black)
            ++regelPunkte;
    QCOMPARE(regelPunkte, 2);

    int logoPunkte = 0, daneben = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 320; x < bild.width(); ++x) {
            if (bild.pixelColor(x, y) == Qt::white)
                continue;
            if (QRect(logo.Punkt, logo.Groesse).contains(x, y))
                ++logoPunkte;
            else
                ++daneben;
        }
    QVERIFY2(logoPunkte > 521 * 234 / 10, "the logo is drawn");
    QCOMPARE(daneben, 0);
}

QTEST_MAIN(TTestSeite)
#include "tst_seite.moc"
