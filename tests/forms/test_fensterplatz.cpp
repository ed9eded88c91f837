// Where the main window opens, for stored places and screen arrangements: the whole window on
// a screen, a lost title bar falling back to the start place, values far out of range.

#include "Fensterplatz.h"

#include <QTest>
#include <climits>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(QList<TBildschirmFlaeche>)

namespace {

// The main window's outer size: 664 x 472 pixels of client area, the menu bar and a title bar.
const QSize Fenster(672, 520);
const QPoint Start(100, 100);

TBildschirmFlaeche Bildschirm(const QRect& ganz, const QRect& arbeitsbereich = {}) {
    return {ganz, arbeitsbereich.isNull() ? ganz : arbeitsbereich};
}

} // namespace

class TestFensterplatz : public QObject {
    Q_OBJECT
private slots:
    void platz_data();
    void platz();
};

void TestFensterplatz::platz_data() {
    QTest::addColumn<QPoint>("gespeichert");
    QTest::addColumn<QList<TBildschirmFlaeche>>("bildschirme");
    QTest::addColumn<QPoint>("erwartet");

    const QList<TBildschirmFlaeche> fullHd = {Bildschirm({0, 0, 1920, 1080}, {0, 0, 1920, 1040})};
    // 1920 x 1080 pixels at a scale of 200 %.
    const QList<TBildschirmFlaeche> doppelt = {Bildschirm({0, 0, 960, 540})};
    const QList<TBildschirmFlaeche> nebeneinander = {Bildschirm({0, 0, 1920, 1080}),
                                                     Bildschirm({1920, 0, 1280, 1024})};

    QTest::newRow("ganz sichtbar bleibt") << QPoint(300, 200) << fullHd << QPoint(300, 200);
    QTest::newRow("Start bei 200 %: nach oben, bis Beenden sichtbar ist")
        << Start << doppelt << QPoint(100, 540 - 520);
    QTest::newRow("unten rechts hinaus: nach links und oben")
        << QPoint(1800, 900) << fullHd << QPoint(1920 - 672, 1040 - 520);
    QTest::newRow("über die Taskleiste: nach oben")
        << QPoint(300, 700) << fullHd << QPoint(300, 1040 - 520);
    QTest::newRow("links hinaus, Titelleiste greifbar: nach rechts")
        << QPoint(-400, 200) << fullHd << QPoint(0, 200);
    QTest::newRow("über dem Arbeitsbereich: nach unten")
        << QPoint(300, -5) << QList{Bildschirm({0, 0, 1920, 1080}, {0, 32, 1920, 1048})}
        << QPoint(300, 32);
    QTest::newRow("Bildschirm entfernt: Startplatz") << QPoint(2500, 300) << fullHd << Start;
    QTest::newRow("Titelleiste fast ganz unter dem Rand: Startplatz")
        << QPoint(300, 1075) << fullHd << Start;
    QTest::newRow("zweiter Bildschirm: dort eingepasst")
        << QPoint(3000, 700) << nebeneinander << QPoint(3200 - 672, 1024 - 520);
    QTest::newRow("über zwei Bildschirmen: auf den mit mehr Titelleiste")
        << QPoint(1800, 100) << nebeneinander << QPoint(1920, 100);
    QTest::newRow("größer als der Bildschirm: linke obere Ecke sichtbar")
        << QPoint(50, 50) << QList{Bildschirm({0, 0, 640, 480})} << QPoint(0, 0);
    QTest::newRow("Startplatz außerhalb: auf den ersten Bildschirm")
        << QPoint(-5000, -5000) << QList{Bildschirm({2000, 0, 1920, 1080})} << QPoint(2000, 100);
    QTest::newRow("links am Rand des Zahlbereichs")
        << QPoint(INT_MAX - 647, 100) << fullHd << Start;
    QTest::newRow("oben am Rand des Zahlbereichs") << QPoint(100, INT_MAX) << fullHd << Start;
    QTest::newRow("ganz negativ") << QPoint(INT_MIN, INT_MIN) << fullHd << Start;
    QTest::newRow("kein Bildschirm: Startplatz")
        << QPoint(300, 200) << QList<TBildschirmFlaeche>{} << Start;
}

void TestFensterplatz::platz() {
    QFETCH(QPoint, gespeichert);
    QFETCH(QList<TBildschirmFlaeche>, bildschirme);
    QFETCH(QPoint, erwartet);
    QCOMPARE(Fensterplatz(gespeichert, Fenster, Start, bildschirme), erwartet);
}

QTEST_APPLESS_MAIN(TestFensterplatz)
#include "test_fensterplatz.moc"
