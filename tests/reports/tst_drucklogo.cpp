// The printed logo of builds without Qt Svg (Windows): bitmaps drawn from the vector logo at
// build time. Printed, they must look like the vector drawing at every size the page asks for.
//
// This test compiles the bitmap logo (LogoRaster.cpp) itself: its LogoZeichnen is the one the
// page uses here, and the reports library's vector one is never linked in. The vector logo is
// drawn directly with Qt Svg for the comparison.

#include "Bericht.h"
#include "Logo.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <cstdlib>

namespace {

QImage AufWeiss(QSize groesse, const std::function<void(QPainter&)>& zeichnen) {
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    zeichnen(maler);
    return bild;
}

struct TAbweichung {
    double Mittel = 0; // mean difference per colour channel, 0 to 255
    int Groesste = 0;  // largest difference of one channel
    int Gefaerbt = 0;  // pixels not white in the vector drawing
};

TAbweichung Vergleichen(const QImage& soll, const QImage& ist) {
    TAbweichung abweichung;
    long long summe = 0;
    for (int y = 0; y < soll.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(soll.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(ist.constScanLine(y));
        for (int x = 0; x < soll.width(); ++x) {
            const int d[] = {std::abs(qRed(a[x]) - qRed(b[x])),
                             std::abs(qGreen(a[x]) - qGreen(b[x])),
                             std::abs(qBlue(a[x]) - qBlue(b[x]))};
            for (const int kanal : d) {
                summe += kanal;
                abweichung.Groesste = std::max(abweichung.Groesste, kanal);
            }
            if ((a[x] & 0xffffff) != 0xffffff)
                ++abweichung.Gefaerbt;
        }
    }
    abweichung.Mittel = double(summe) / (3.0 * soll.width() * soll.height());
    return abweichung;
}

} // namespace

class TTestDrucklogo : public QObject {
    Q_OBJECT
private slots:
    void wieVektor_data();
    void wieVektor();
};

void TTestDrucklogo::wieVektor_data() {
    QTest::addColumn<double>("pixelProZoll");
    QTest::addColumn<double>("mittelHoechstens");
    QTest::addColumn<int>("groessteHoechstens");
    // Screens scaled 100 to 200 per cent have a bitmap of their own, printed pixel for pixel:
    // the same pixels as the vector drawing (they were identical when measured).
    QTest::newRow("96 ppi") << 96.0 << 0.01 << 2;
    QTest::newRow("120 ppi") << 120.0 << 0.01 << 2;
    QTest::newRow("144 ppi") << 144.0 << 0.01 << 2;
    QTest::newRow("168 ppi") << 168.0 << 0.01 << 2;
    QTest::newRow("192 ppi") << 192.0 << 0.01 << 2;
    // Other scalings are scaled smoothly from the largest bitmap: a little softer at the edges
    // (a mean of 0.55 and 0.93 when measured).
    QTest::newRow("110 ppi, scaled") << 110.0 << 2.0 << 255;
    QTest::newRow("288 ppi, scaled up") << 288.0 << 2.0 << 255;
}

void TTestDrucklogo::wieVektor() {
    QFETCH(double, pixelProZoll);
    QFETCH(double, mittelHoechstens);
    QFETCH(int, groessteHoechstens);
    const QSize groesse = LogoGroesseAmBildschirm(pixelProZoll);
    const QRectF ziel(QPointF(0, 0), groesse);

    QSvgRenderer vektor(QString::fromUtf8(LogoDatei));
    QVERIFY(vektor.isValid());
    const QImage soll = AufWeiss(groesse, [&](QPainter& maler) { vektor.render(&maler, ziel); });
    const QImage ist = AufWeiss(groesse, [&](QPainter& maler) { LogoZeichnen(maler, ziel); });

    const TAbweichung abweichung = Vergleichen(soll, ist);
    const QByteArray text = QByteArray("mean ") + QByteArray::number(abweichung.Mittel) +
                            ", largest " + QByteArray::number(abweichung.Groesste);
    // The logo covers a good part of its box, so an empty drawing cannot pass as similar.
    QVERIFY(abweichung.Gefaerbt > groesse.width() * groesse.height() / 10);
    QVERIFY2(abweichung.Mittel <= mittelHoechstens, text.constData());
    QVERIFY2(abweichung.Groesste <= groessteHoechstens, text.constData());
}

QTEST_MAIN(TTestDrucklogo)
#include "tst_drucklogo.moc"
