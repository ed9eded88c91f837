// Where the main window opens, for stored places and screen arrangements: the whole window on
// a screen, a lost title bar falling back to the start place, values far out of range; where
// a window that accompanies it opens beside it; and where the window of the breakthrough
// curves opens the first time (beside the main window or left where the system puts it).

#include "Fensterplatz.h"

#include <QTest>
#include <climits>

using namespace Qt::StringLiterals;

// Checks three placement functions that take positions, sizes and screen areas as plain values, so
// arrangements that the test machine does not have can be tried. Each _data slot lists the cases
// as rows, and its partner fetches a row, calls one function and compares the resulting corner.
// The expected corners are written as sums such as 1920 - 672, built on the outer size and start
// place below, so changing either constant means reworking the rows. These declarations let the
// two types serve as table columns and must precede their first use there.
Q_DECLARE_METATYPE(QList<TBildschirmFlaeche>)
Q_DECLARE_METATYPE(std::optional<QPoint>)

namespace {

// The main window's outer size: 664 x 472 pixels of client area, the menu bar and a title bar.
const QSize Fenster(672, 520);
const QPoint Start(100, 100);

// Without a second argument the work area is a null rectangle and is replaced by the whole screen,
// which stands for a screen without a taskbar.
TBildschirmFlaeche Bildschirm(const QRect& ganz, const QRect& arbeitsbereich = {}) {
    return {ganz, arbeitsbereich.isNull() ? ganz : arbeitsbereich};
}

} // namespace

class TTestFensterplatz : public QObject {
    Q_OBJECT
private slots:
    void platz_data();
    void platz();
    void begleitfenster_data();
    void begleitfenster();
    void nebenfenster_data();
    void nebenfenster();
};

void TTestFensterplatz::platz_data() {
    QTest::addColumn<QPoint>("gespeichert");
    QTest::addColumn<QList<TBildschirmFlaeche>>("bildschirme");
    QTest::addColumn<QPoint>("erwartet");

    const QList<TBildschirmFlaeche> fullHd = {Bildschirm({0, 0, 1920, 1080}, {0, 0, 1920, 1040})};
    // 1920 x 1080 pixels at a scale of 200 %.
    const QList<TBildschirmFlaeche> doppelt = {Bildschirm({0, 0, 960, 540})};
    // The second screen begins at x = 1920, where the first ends, and is 56 pixels lower in
    // height, so a wrong choice of screen shows in the result.
    const QList<TBildschirmFlaeche> nebeneinander = {Bildschirm({0, 0, 1920, 1080}),
                                                     Bildschirm({1920, 0, 1280, 1024})};

    QTest::newRow("ganz sichtbar bleibt") << QPoint(300, 200) << fullHd << QPoint(300, 200);
    QTest::newRow("Start bei 200 %: nach oben, bis Beenden sichtbar ist")
        << Start << doppelt << QPoint(100, 540 - 520);
    QTest::newRow("unten rechts hinaus: nach links und oben")
        << QPoint(1800, 900) << fullHd << QPoint(1920 - 672, 1040 - 520);
    QTest::newRow("über die Taskleiste: nach oben")
        << QPoint(300, 700) << fullHd << QPoint(300, 1040 - 520);
    // At x = -400, 272 of the 672 pixels of the title bar are still on the screen, enough to keep
    // the stored place and just shift it.
    QTest::newRow("links hinaus, Titelleiste greifbar: nach rechts")
        << QPoint(-400, 200) << fullHd << QPoint(0, 200);
    QTest::newRow("über dem Arbeitsbereich: nach unten")
        << QPoint(300, -5) << QList{Bildschirm({0, 0, 1920, 1080}, {0, 32, 1920, 1048})}
        << QPoint(300, 32);
    QTest::newRow("Bildschirm entfernt: Startplatz") << QPoint(2500, 300) << fullHd << Start;
    // Only 5 pixel rows remain between y = 1075 and the screen's lower edge at 1080, too few to
    // count as a reachable title bar.
    QTest::newRow("Titelleiste fast ganz unter dem Rand: Startplatz")
        << QPoint(300, 1075) << fullHd << Start;
    QTest::newRow("zweiter Bildschirm: dort eingepasst")
        << QPoint(3000, 700) << nebeneinander << QPoint(3200 - 672, 1024 - 520);
    // From x = 1800, 120 pixels of the title bar lie on the first screen and 552 on the second, so
    // the window moves to x = 1920.
    QTest::newRow("über zwei Bildschirmen: auf den mit mehr Titelleiste")
        << QPoint(1800, 100) << nebeneinander << QPoint(1920, 100);
    QTest::newRow("größer als der Bildschirm: linke obere Ecke sichtbar")
        << QPoint(50, 50) << QList{Bildschirm({0, 0, 640, 480})} << QPoint(0, 0);
    // The start place is itself fitted in: x = 100 is left of the screen and becomes 2000, while y
    // = 100 fits and stays.
    QTest::newRow("Startplatz außerhalb: auf den ersten Bildschirm")
        << QPoint(-5000, -5000) << QList{Bildschirm({2000, 0, 1920, 1080})} << QPoint(2000, 100);
    // Adding the width of 672 to this x passes INT_MAX by 25, so the right edge does not fit in an
    // int.
    QTest::newRow("links am Rand des Zahlbereichs")
        << QPoint(INT_MAX - 647, 100) << fullHd << Start;
    QTest::newRow("oben am Rand des Zahlbereichs") << QPoint(100, INT_MAX) << fullHd << Start;
    QTest::newRow("ganz negativ") << QPoint(INT_MIN, INT_MIN) << fullHd << Start;
    QTest::newRow("kein Bildschirm: Startplatz")
        << QPoint(300, 200) << QList<TBildschirmFlaeche>{} << Start;
}

void TTestFensterplatz::platz() {
    QFETCH(QPoint, gespeichert);
    QFETCH(QList<TBildschirmFlaeche>, bildschirme);
    QFETCH(QPoint, erwartet);
    QCOMPARE(Fensterplatz(gespeichert, Fenster, Start, bildschirme), erwartet);
}

// The rows follow the order of preference: right, left, below, above, and then a corner of the
// work area. The coordinate along the shared edge may be shifted to fit.
void TTestFensterplatz::begleitfenster_data() {
    QTest::addColumn<QPoint>("haupt");
    QTest::addColumn<QRect>("arbeitsbereich");
    QTest::addColumn<QSize>("aussen");
    QTest::addColumn<QPoint>("erwartet");

    const QRect fullHd(0, 0, 1920, 1040);
    const QRect gross(0, 0, 1280, 1024);
    const QSize begleiter(700, 450);
    QTest::newRow("rechts daneben") << Start << fullHd << begleiter << QPoint(772, 100);
    QTest::newRow("rechts kein Platz: links daneben")
        << QPoint(1100, 100) << fullHd << begleiter << QPoint(400, 100);
    QTest::newRow("nah an der Taskleiste: daneben nach oben eingepasst")
        << QPoint(100, 700) << fullHd << begleiter << QPoint(772, 1040 - 450);
    QTest::newRow("weder rechts noch links: darunter")
        << QPoint(300, 0) << gross << begleiter << QPoint(300, 520);
    QTest::newRow("darunter zu wenig Platz: darüber")
        << QPoint(300, 500) << gross << begleiter << QPoint(300, 50);
    QTest::newRow("darunter, am rechten Rand eingepasst")
        << QPoint(600, 0) << gross << begleiter << QPoint(1280 - 700, 520);
    // The results cover x 108 to 600 and y 180 to 570. The lower right corner hides 276 x 252
    // pixels of them, the upper right 276 x 270, and both left corners hide the full width of 492.
    QTest::newRow("1024 x 768: die Ecke, die am wenigsten der Ergebnisse verdeckt")
        << Start << QRect(0, 0, 1024, 768) << begleiter << QPoint(1024 - 700, 768 - 450);
    QTest::newRow("Leiste links: die linke untere Ecke neben ihr")
        << QPoint(600, 0) << QRect(48, 0, 1232, 1024) << QSize(700, 600) << QPoint(48, 424);
    QTest::newRow("größer als der Arbeitsbereich: linke obere Ecke darin")
        << Start << QRect(0, 0, 640, 480) << QSize(700, 500) << QPoint(0, 0);
}

void TTestFensterplatz::begleitfenster() {
    QFETCH(QPoint, haupt);
    QFETCH(QRect, arbeitsbereich);
    QFETCH(QSize, aussen);
    QFETCH(QPoint, erwartet);
    // The main window's results: its table and the two result fields below it.
    const QRect ergebnisse(haupt + QPoint(8, 80), QSize(492, 390));
    QCOMPARE(BegleitfensterPlatz(QRect(haupt, Fenster), ergebnisse, aussen, arbeitsbereich),
             erwartet);
}

// Unlike the accompanying window, this one has no place below, above or in a corner: if neither
// side fits, the expected value is an empty optional.
void TTestFensterplatz::nebenfenster_data() {
    QTest::addColumn<QRect>("haupt");
    QTest::addColumn<QRect>("arbeitsbereich");
    QTest::addColumn<std::optional<QPoint>>("erwartet");

    // The window of the curves: 760 x 700 of client area and the frame's 8 x 48.
    const QRect fullHd(0, 0, 1920, 1040);
    QTest::newRow("rechts Platz: rechts, auf Höhe des Hauptfensters")
        << QRect(Start, Fenster) << fullHd << std::optional(QPoint(772, 100));
    QTest::newRow("rechts genau passend") << QRect(QPoint(1920 - 768 - 672, 100), Fenster) << fullHd
                                          << std::optional(QPoint(1920 - 768, 100));
    // One pixel further right than the row before: 481 + 672 + 768 = 1921 exceeds 1920, and the
    // left side offers 481 of the 768 pixels needed.
    QTest::newRow("rechts ein Pixel zu wenig, links zu wenig: keiner")
        << QRect(QPoint(1920 - 768 - 671, 100), Fenster) << fullHd << std::optional<QPoint>();
    QTest::newRow("rechts kein Platz, links genau passend")
        << QRect(QPoint(768, 100), Fenster) << fullHd << std::optional(QPoint(0, 100));
    QTest::newRow("tief unten: nach oben eingepasst")
        << QRect(QPoint(100, 600), Fenster) << fullHd << std::optional(QPoint(772, 1040 - 748));
    QTest::newRow("Leiste links: links nur ab ihr")
        << QRect(QPoint(900, 0), Fenster) << QRect(48, 0, 1600, 1040)
        << std::optional(QPoint(900 - 768, 0));
    // The left place would start at 800 - 768 = 32, inside the 48 pixels of the bar; in the row
    // before, 132 was clear of it.
    QTest::newRow("Leiste links verdeckt den linken Platz: keiner")
        << QRect(QPoint(800, 0), Fenster) << QRect(48, 0, 1600, 1040) << std::optional<QPoint>();
    QTest::newRow("1024 x 768: weder rechts noch links, wie bisher")
        << QRect(Start, Fenster) << QRect(0, 0, 1024, 768) << std::optional<QPoint>();
    // The width would fit on the right, but a height of 748 cannot be shifted into 700.
    QTest::newRow("zu hoch für den Bildschirm: keiner")
        << QRect(Start, Fenster) << QRect(0, 0, 1920, 700) << std::optional<QPoint>();
    QTest::newRow("zweiter Bildschirm rechts: in seinem Arbeitsbereich")
        << QRect(QPoint(1920 + 50, 40), Fenster) << QRect(1920, 0, 1920, 1040)
        << std::optional(QPoint(1920 + 50 + 672, 40));
}

void TTestFensterplatz::nebenfenster() {
    QFETCH(QRect, haupt);
    QFETCH(QRect, arbeitsbereich);
    QFETCH(std::optional<QPoint>, erwartet);
    QCOMPARE(NebenfensterPlatz(haupt, QSize(768, 748), arbeitsbereich), erwartet);
}

QTEST_APPLESS_MAIN(TTestFensterplatz)
#include "test_fensterplatz.moc"
