// The look of every kind of table cell, per substance list: headings, the coloured blocks
// of names, the names between the blocks, inner cells with and without selection, and the
// sums row.

#include "ZellenAussehen.h"

#include <QtTest>

namespace {
const QColor Schwarz(0, 0, 0);
const QColor Weiss(255, 255, 255);
const QColor Silber(192, 192, 192);
const QColor Marineblau(0, 0, 128);
const QColor Kastanienbraun(128, 0, 0);
const QColor Gruen(0, 128, 0);

// Rows of the table as each list sets it up: two headings, the substances, the sums.
constexpr int ZeilenLuft = 15;
// Two heading rows, ten substances and the sums row make 13, so the substances fill rows 2 to 11
// and the sums stand in row 12. The row numbers written out in the cases below depend on these
// counts.
constexpr int ZeilenCKWBTX = 13;
constexpr int ZeilenPAK = 10;
} // namespace

// A data-driven pair: QtTest runs aussehen_data() first and then aussehen() once for each row it
// added, so a failure is reported under the tag of its row.
class TTestZellenAussehen : public QObject {
    Q_OBJECT
private slots:
    void aussehen_data();
    void aussehen();
};

// Columns are fetched by name in aussehen(), so a name or type changed here must change there as
// well.
void TTestZellenAussehen::aussehen_data() {
    QTest::addColumn<TListe>("liste");
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<int>("spalte");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<bool>("ausgewaehlt");
    QTest::addColumn<int>("groesse");
    QTest::addColumn<QColor>("pinsel");
    QTest::addColumn<QColor>("schrift");
    QTest::addColumn<bool>("fett");

    const auto L = TListe::Luft;
    const auto C = TListe::CKWBTX;
    const auto P = TListe::PAK;
    // Takes the table column `c` before the row `r`. The values must be streamed in the order of
    // the addColumn calls above, because QtTest matches them to the columns by position.
    const auto zeile = [](const char* tag, TListe liste, int zeilen, int c, int r, bool sel,
                          int groesse, QColor pinsel, QColor schrift, bool fett) {
        QTest::newRow(tag) << liste << zeilen << c << r << sel << groesse << pinsel << schrift
                           << fett;
    };

    // Headings.
    zeile("heading row 0, names column", L, ZeilenLuft, 0, 0, false, 9, Silber, Schwarz, false);
    zeile("heading row 1, last column", C, ZeilenCKWBTX, 4, 1, false, 9, Silber, Schwarz, false);
    // Row 1 in column 1 would lie in the markable concentration column if it were not a heading,
    // so the heading must win over the selection.
    zeile("selected heading stays silver", P, ZeilenPAK, 1, 1, true, 9, Silber, Schwarz, false);
    zeile("heading at 8 points", L, ZeilenLuft, 2, 0, false, 8, Silber, Schwarz, false);

    // Names of the air list.
    zeile("air Benzol navy", L, ZeilenLuft, 0, 2, false, 9, Silber, Marineblau, false);
    zeile("air Toluol navy", L, ZeilenLuft, 0, 3, false, 9, Silber, Marineblau, false);
    // Row 4 lies between two coloured blocks and takes the colour of the name above it, navy,
    // before maroon starts in row 5.
    zeile("air Xylol follows Toluol", L, ZeilenLuft, 0, 4, false, 9, Silber, Marineblau, false);
    zeile("air Vinylchlorid maroon", L, ZeilenLuft, 0, 5, false, 9, Silber, Kastanienbraun, false);
    // Row 13 of 15 is the last substance and sits directly above the sums row, which pins the
    // lower end of the maroon block.
    zeile("air MTBE maroon", L, ZeilenLuft, 0, 13, false, 9, Silber, Kastanienbraun, false);
    zeile("air sums name bold black", L, ZeilenLuft, 0, 14, false, 9, Silber, Schwarz, true);

    // Names of the "CKW + BTX" list.
    zeile("CKW Benzol navy", C, ZeilenCKWBTX, 0, 2, false, 9, Silber, Marineblau, false);
    zeile("CKW Xylol navy", C, ZeilenCKWBTX, 0, 4, false, 9, Silber, Marineblau, false);
    zeile("CKW Chlorbenzol follows Xylol", C, ZeilenCKWBTX, 0, 5, false, 9, Silber, Marineblau,
          false);
    zeile("CKW Dichlorethen maroon", C, ZeilenCKWBTX, 0, 6, false, 9, Silber, Kastanienbraun,
          false);
    zeile("CKW MTBE maroon", C, ZeilenCKWBTX, 0, 11, false, 9, Silber, Kastanienbraun, false);
    zeile("CKW sums name bold black", C, ZeilenCKWBTX, 0, 12, false, 9, Silber, Schwarz, true);

    // Names of the "PAK + sonst." list.
    zeile("PAK Naphthalin navy", P, ZeilenPAK, 0, 2, false, 9, Silber, Marineblau, false);
    zeile("PAK Phenanthren navy", P, ZeilenPAK, 0, 3, false, 9, Silber, Marineblau, false);
    zeile("PAK Acenaphthen follows Phenanthren", P, ZeilenPAK, 0, 4, false, 9, Silber, Marineblau,
          false);
    zeile("PAK Phenol maroon", P, ZeilenPAK, 0, 5, false, 9, Silber, Kastanienbraun, false);
    zeile("PAK Atrazin green", P, ZeilenPAK, 0, 6, false, 9, Silber, Gruen, false);
    // Rows 7 and 8 have no colour of their own: both carry on the green that starts with Atrazin
    // in row 6.
    zeile("PAK Bentazon follows Atrazin", P, ZeilenPAK, 0, 7, false, 9, Silber, Gruen, false);
    zeile("PAK Bromacil follows Bentazon", P, ZeilenPAK, 0, 8, false, 9, Silber, Gruen, false);
    zeile("PAK sums name bold black", P, ZeilenPAK, 0, 9, false, 9, Silber, Schwarz, true);
    zeile("PAK row 5 at 8 points", P, ZeilenPAK, 0, 5, false, 8, Silber, Kastanienbraun, false);

    // A selection leaves the names column alone; the same row in column 1 turns navy when
    // selected, as a case below expects.
    zeile("selected name keeps its look", L, ZeilenLuft, 0, 2, true, 9, Silber, Marineblau, false);

    // Inner cells.
    zeile("inner cell black on white", L, ZeilenLuft, 1, 2, false, 9, Weiss, Schwarz, false);
    zeile("selected concentration white on navy", L, ZeilenLuft, 1, 2, true, 9, Marineblau, Weiss,
          false);
    // With 10 rows the sums are in row 9, so row 8 is the last one where a selected concentration
    // is still marked.
    zeile("selected concentration in last substance row", P, ZeilenPAK, 1, 8, true, 9, Marineblau,
          Weiss, false);
    // Columns 2 to 4 hold results. Selecting a cell there must change nothing, so these three
    // cases expect the plain inner look.
    zeile("selected load not marked", C, ZeilenCKWBTX, 2, 5, true, 9, Weiss, Schwarz, false);
    zeile("selected loading not marked", L, ZeilenLuft, 3, 7, true, 9, Weiss, Schwarz, false);
    zeile("selected consumption not marked", P, ZeilenPAK, 4, 3, true, 9, Weiss, Schwarz, false);
    zeile("inner cell at 8 points", C, ZeilenCKWBTX, 4, 11, false, 8, Weiss, Schwarz, false);

    // The sums row.
    zeile("sums concentration bold on white", L, ZeilenLuft, 1, 14, false, 9, Weiss, Schwarz, true);
    // Column 1 is the one that shows a selection, yet in the sums row it stays white and bold: the
    // sums rule comes before the marking.
    zeile("selected sums concentration not marked", C, ZeilenCKWBTX, 1, 12, true, 9, Weiss, Schwarz,
          true);
    zeile("sums consumption bold on white", P, ZeilenPAK, 4, 9, true, 8, Weiss, Schwarz, true);
    // Row 13 is maroon MTBE when the air table has 15 rows. With 14 rows the same row is the last
    // one and must be bold black, so the row count decides before the list's name colours.
    zeile("last row is the sums row before any list", L, 14, 0, 13, false, 9, Silber, Schwarz,
          true);
}

void TTestZellenAussehen::aussehen() {
    QFETCH(TListe, liste);
    QFETCH(int, zeilen);
    QFETCH(int, spalte);
    QFETCH(int, zeile);
    QFETCH(bool, ausgewaehlt);
    QFETCH(int, groesse);
    QFETCH(QColor, pinsel);
    QFETCH(QColor, schrift);
    QFETCH(bool, fett);

    // The order is column, row, selection, row count, size. Several of these are plain integers,
    // so a swapped pair would still compile.
    const TZellenAussehen a =
        ZellenAussehenBestimmen(liste, spalte, zeile, ausgewaehlt, zeilen, groesse);
    QCOMPARE(a.Pinsel, pinsel);
    QCOMPARE(a.Schrift, schrift);
    QCOMPARE(a.Fett, fett);
    // The point size must come back unchanged, which is why some cases ask for 8 instead of 9.
    QCOMPARE(a.Punktgroesse, groesse);
}

// Only colours, flags and numbers are compared, so the test runs without an application object.
QTEST_APPLESS_MAIN(TTestZellenAussehen)
#include "test_zellenaussehen.moc"
