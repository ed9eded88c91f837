// The clipboard report: its exact text for each list and its way onto the clipboard.

#include "Bericht.h"
#include "BerichtBeispiele.h"
#include "Hersteller.h"
#include "TestSpur.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks the clipboard report first as a string and then on the system clipboard. The data slots
// vary medium, row count and raw input. For each of them text() compares ZwischenablageText with a
// report that Erwartet builds from the same data, while zeilenEnden() looks only at line ends and
// TABs. The last slot sends a report through BerichtKopieren and compares the clipboard with
// ZwischenablageText, so it relies on text() for the wording. The macro lets TBerichtDaten be used
// as a test data column.
Q_DECLARE_METATYPE(TBerichtDaten)

class TTestZwischenablage : public QObject {
    Q_OBJECT
private slots:
    void text_data();
    void text();
    void zeilenEnden_data();
    void zeilenEnden();
    void kopierenErsetztZwischenablage();
};

namespace {

// The report written out line by line from its rules, independent of how the program joins it.
QString Erwartet(const TBerichtDaten& d, const QString& mediumZeile) {
    QString t;
    t += d.Fenstertitel + u"\r\n"_s;
    t += Hersteller::Firmenname + u"\r\n"_s;
    t += Hersteller::Strasse + u"  "_s + Hersteller::Ort + u"\r\n"_s;
    t += u"Tel. "_s + Hersteller::Telefon + u"    Fax. "_s + Hersteller::Fax + u"\r\n"_s;
    t += u"E-Mail: "_s + Hersteller::EmailBericht + u"  Web: "_s + Hersteller::Webseite + u"\r\n"_s;
    t += u"\r\n"_s;
    t += mediumZeile + u"\r\n"_s;
    t += d.VolumenstromBeschriftung + u"\t"_s + d.Volumenstrom + u"\r\n"_s;
    t += d.AKInhaltBeschriftung + u"\t"_s + d.AKInhalt + u"\r\n"_s;
    // A TAB follows each cell, the fifth too, so a row carries five TABs before its CR LF. Each
    // row must have at least five cells.
    for (const QStringList& r : d.Zellen)
        t += r[0] + u"\t"_s + r[1] + u"\t"_s + r[2] + u"\t"_s + r[3] + u"\t"_s + r[4] + u"\t\r\n"_s;
    t += u"Voraussichtliche Standzeit bis zum Durchbruch\r\n"_s;
    t += u"bei einem Aktivkohle-Inhalt von "_s + d.AKInhalt + u" kg: \t"_s + d.Standzeit +
         u" Tage\r\n"_s;
    t += u"\r\n"_s;
    t += u"Kosten für Aktivkohle bei einem Preis von "_s + d.Einheitspreis + u" Euro/kg:\t"_s +
         d.Kosten + u" Euro/Jahr\r\n"_s;
    return t;
}

const QString Luft = u"Reinigung von belasteter LUFT"_s;
const QString Wasser = u"Reinigung von belastetetem WASSER"_s;

} // namespace

void TTestZwischenablage::text_data() {
    QTest::addColumn<TBerichtDaten>("daten");
    QTest::addColumn<QString>("mediumZeile");
    // The line count is 13 fixed lines plus the table rows: 15 rows give 28, 13 give 26 and 10
    // give 23.
    QTest::addColumn<int>("zeilen");

    QTest::newRow("air list: 15 table rows, 28 lines") << BeispielDaten(true, 15) << Luft << 28;
    QTest::newRow("CKW + BTX: water wording, 26 lines") << BeispielDaten(false, 13) << Wasser << 26;
    QTest::newRow("PAK + sonst.: water wording, 23 lines")
        << BeispielDaten(false, 10) << Wasser << 23;

    TBerichtDaten ohneStandzeit = BeispielDaten(false, 10);
    // The mass is not a number here, yet it must appear as typed both in the input line and in the
    // service life sentence. The units stay behind the dashes, so the results read "- Tage" and "-
    // Euro/Jahr".
    ohneStandzeit.AKInhalt = u"12x"_s;
    ohneStandzeit.Standzeit = u"-"_s;
    ohneStandzeit.Kosten = u"-"_s;
    QTest::newRow("no service life: dash and the faulty mass as typed")
        << ohneStandzeit << Wasser << 23;

    TBerichtDaten roheTexte = BeispielDaten(true, 15);
    roheTexte.Volumenstrom = u" 1.000,50 "_s;
    roheTexte.Einheitspreis = QString();
    roheTexte.Zellen[5][1] = u"  007 "_s;
    QTest::newRow("inputs copied unchanged, blanks and empty price kept")
        << roheTexte << Luft << 28;

    TBerichtDaten langerTitel = BeispielDaten(true, 15);
    // 18 characters repeated 40 times make a caption of 720, and the line count must still be 28.
    langerTitel.Fenstertitel = u"Sehr langer Titel "_s.repeated(40);
    QTest::newRow("long caption stays one line") << langerTitel << Luft << 28;
}

void TTestZwischenablage::text() {
    QFETCH(TBerichtDaten, daten);
    QFETCH(QString, mediumZeile);
    QFETCH(int, zeilen);

    const QString text = ZwischenablageText(daten);
    QCOMPARE(text, Erwartet(daten, mediumZeile));
    QCOMPARE(text.count(u"\r\n"_s), zeilen);
    // Index 6 follows the caption, four letterhead lines and the blank line.
    QCOMPARE(text.split(u"\r\n"_s).at(6), mediumZeile);
}

void TTestZwischenablage::zeilenEnden_data() {
    QTest::addColumn<int>("reihen");
    QTest::newRow("air") << 15;
    QTest::newRow("CKW + BTX") << 13;
    QTest::newRow("PAK + sonst.") << 10;
}

// Every line ends in CR LF, the last one too, and every table line has one TAB per cell.
void TTestZwischenablage::zeilenEnden() {
    QFETCH(int, reihen);
    const QString text = ZwischenablageText(BeispielDaten(true, reihen));

    QVERIFY(text.endsWith(u"\r\n"_s));
    // Equal counts of LF, CR and CR LF pairs rule out a lone LF or CR anywhere in the text.
    QCOMPARE(text.count(u'\n'), text.count(u"\r\n"_s));
    QCOMPARE(text.count(u'\r'), text.count(u"\r\n"_s));
    QStringList zeilen = text.split(u"\r\n"_s);
    // Splitting after the final CR LF leaves one empty piece, which must go before the lines are
    // counted.
    QCOMPARE(zeilen.takeLast(), QString());
    QCOMPARE(zeilen.size(), 13 + reihen);
    for (int r = 0; r < reihen; ++r) {
        const TFallSpur spur(u"table row %1"_s.arg(r));
        // Nine lines precede the table: the seven up to the medium line and two inputs.
        const QString& zeile = zeilen[9 + r];
        QCOMPARE(zeile.count(u'\t'), 5);
        QVERIFY(zeile.endsWith(u'\t'));
    }
    QCOMPARE(zeilen[10 + reihen].count(u'\t'), 1);
    QVERIFY(zeilen[10 + reihen].contains(u" kg: \t"_s));
    QVERIFY(zeilen[12 + reihen].contains(u" Euro/kg:\t"_s));
}

// Through the real clipboard: plain text only, the previous contents replaced, and a second
// copy gives the same text.
void TTestZwischenablage::kopierenErsetztZwischenablage() {
    QClipboard* ablage = QGuiApplication::clipboard();
    // Known old contents make a copy that changes nothing fail the comparison below.
    ablage->setText(u"vorher"_s);
    const TBerichtDaten daten = BeispielDaten(false, 13);

    BerichtKopieren(daten);
    const QString erste = ablage->text();
    QCOMPARE(erste, ZwischenablageText(daten));
    QCOMPARE(ablage->mimeData()->formats(), QStringList{u"text/plain"_s});

    BerichtKopieren(daten);
    QCOMPARE(ablage->text(), erste);
}

QTEST_MAIN(TTestZwischenablage)
#include "tst_zwischenablage.moc"
