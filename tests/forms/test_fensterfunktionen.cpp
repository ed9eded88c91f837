// The windows' pure functions, checked without a window: the table font size for a screen,
// the full stop of the error box and the caption of the message boxes.

#include "Meldungen.h"
#include "TessavoAktivkohleBeladungU1.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Runs three text and number functions against tables of inputs and expected results. Each slot
// ending in _data fills a table, and the slot it is named after runs once per row, fetching the
// columns by the names given there, so both must agree on names and types.
class TTestFensterfunktionen : public QObject {
    Q_OBJECT

private slots:
    // The step lies just above 100 pixels per inch: 100.0 still gives 9 points, 101.0 gives 8.
    void tabellenschriftNachBildschirm_data() {
        QTest::addColumn<double>("pixelProZoll");
        QTest::addColumn<int>("punkte");
        QTest::newRow("ordinary screen") << 96.0 << 9;
        QTest::newRow("exactly 100 still ordinary") << 100.0 << 9;
        QTest::newRow("101 is fine") << 101.0 << 8;
        QTest::newRow("125 % scaling (96 x 1.25)") << 120.0 << 8;
    }

    void tabellenschriftNachBildschirm() {
        QFETCH(double, pixelProZoll);
        QFETCH(int, punkte);
        QCOMPARE(TabellenSchriftgroesseFuer(pixelProZoll), punkte);
    }

    // The expected results follow the code of the last character: the quotation mark (0x27) and
    // the blank (0x20) lie below the full stop (0x2E) and stay, while the slash (0x2F) gets one.
    void schlusspunkt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gezeigt");
        QTest::newRow("letter gets a full stop") << u"Fehler"_s << u"Fehler."_s;
        QTest::newRow("full stop stays") << u"Fehler."_s << u"Fehler."_s;
        QTest::newRow("closing quotation mark stays") << u"für 'X'"_s << u"für 'X'"_s;
        QTest::newRow("trailing blank stays") << u"Fehler "_s << u"Fehler "_s;
        QTest::newRow("slash is above the full stop") << u"a/"_s << u"a/."_s;
        QTest::newRow("umlaut gets a full stop") << u"Größe"_s << u"Größe."_s;
        QTest::newRow("empty stays empty") << QString() << QString();
    }

    void schlusspunkt() {
        QFETCH(QString, text);
        QFETCH(QString, gezeigt);
        QCOMPARE(MitSchlusspunkt(text), gezeigt);
    }

    void anwendungstitel_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("titel");
        QTest::newRow("program file")
            << u"/usr/bin/TessavoAktivkohleBeladung"_s << u"Tessavoaktivkohlebeladung"_s;
        QTest::newRow("extension dropped")
            << u"C:/Programme/TessavoAktivkohleBeladung.exe"_s << u"Tessavoaktivkohlebeladung"_s;
        // Folder and last extension go, leaving AB.CD; all after the first character is then
        // lowered, giving Ab.cd.
        QTest::newRow("only the last extension dropped") << u"/x/AB.CD.exe"_s << u"Ab.cd"_s;
        QTest::newRow("first character kept as it is") << u"/x/tESSAVO"_s << u"tessavo"_s;
    }

    void anwendungstitel() {
        QFETCH(QString, datei);
        QFETCH(QString, titel);
        QCOMPARE(AnwendungstitelAus(datei), titel);
    }
};

QTEST_APPLESS_MAIN(TTestFensterfunktionen)
#include "test_fensterfunktionen.moc"
