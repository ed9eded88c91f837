// The window "Durchbruchskurven": the chart's drawing steps as data (ticks, curves inside the
// box, marks, labels that do not overlap), and the window following the main window's passes
// with its table and planning sentence.

#include "DurchbruchBeispiel.h"
#include "FallDatei.h"
#include "FensterTest.h"
#include "KurvenBild.h"
#include "KurvenFenster.h"
#include "ListenTabelle.h"
#include "TessavoAktivkohleBeladungU1.h"
#include "U1MenuAuslegungsbericht.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// Lets `std::vector<double>` serve as a column type in Qt Test's data tables: `striche` and `tage`
// are declared with it and QFETCH reads them back by it. The macro specialises a Qt template, so
// it has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// The carbon shared by the chart, export and window tests. Only two fields of the `KohleF400()`
// input are replaced, so a change there or here shifts the curves in all of them.
TDurchbruchEingabe KohleImFilter() {
    TDurchbruchEingabe e = KohleF400();
    e.Filterdurchmesser = 2;
    e.Schuettdichte = 449.3;
    return e;
}

// Two substances with different inlets, 50 and 20, so that shares and concentrations give visibly
// different charts. The tests count on exactly two curves, with Benzol first. The last two
// numbers, 50 and 5000, are those the window test writes into its case as `Volumenstrom` and
// `AKInhalt`.
TDurchbruchErgebnis Beispiel() {
    const TDurchbruchStoff stoffe[] = {Katalogstoff("Benzol", 50),
                                       Katalogstoff("Trichlorethen", 20)};
    return Durchbruchskurven(KohleImFilter(), stoffe, 50, 5000);
}

// Stands in for font metrics: 7 wide per character and 14 high, so "Tage" takes 28 by 14. The
// layout checks thus do not depend on the fonts of the machine. A check must measure a text with
// the same function the drawing was given, or its rectangles mean nothing.
QSizeF Messen(const QString& text) {
    return QSizeF(7.0 * text.size(), 14.0);
}

} // namespace

// Qt Test runs the private slots as test functions and calls each `_data` slot first to fill the
// table its partner reads with QFETCH. The tests climb from the tick values through the drawing
// steps and the exported files to real windows. The window tests write a case to a temporary
// folder, open it in a main window and read back what the curves window and the design report make
// of that pass.
class TTestKurven : public QObject {
    Q_OBJECT
private slots:
    // Called once before the first test function, so the substance lists are set up before
    // `Beispiel()` asks for catalogue entries or a window opens a case.
    void initTestCase() { InitStofflisten(); }

    // The limit counts intervals, not ticks: 1.0 with a limit of 5 gives six values from 0 to 1.
    void teilstriche_data() {
        QTest::addColumn<double>("hoechstes");
        QTest::addColumn<int>("hoechstens");
        QTest::addColumn<std::vector<double>>("striche");
        // Here 418 / 6 is about 70, and the next round step is 100. Five steps reach 500, the
        // first tick not below 418; a step of 50 would need nine intervals.
        QTest::newRow("tage") << 418.0 << 6 << std::vector<double>{0, 100, 200, 300, 400, 500};
        QTest::newRow("anteil") << 1.0 << 5 << std::vector<double>{0, 0.2, 0.4, 0.6, 0.8, 1.0};
        QTest::newRow("bettvolumen")
            << 45000.0 << 6 << std::vector<double>{0, 10000, 20000, 30000, 40000, 50000};
        // A maximum that is itself a tick ends the axis: 20 / 4 is exactly 5, and no further tick
        // at 25 may follow.
        QTest::newRow("genau_auf_dem_strich") << 20.0 << 4 << std::vector<double>{0, 5, 10, 15, 20};
        // Zero and infinity give no usable step. Both fall back to an axis from 0 to 1, so that
        // its length is never zero or infinite when positions are scaled by it.
        QTest::newRow("nichts") << 0.0 << 5 << std::vector<double>{0, 1};
        QTest::newRow("unendlich") << qInf() << 5 << std::vector<double>{0, 1};
    }
    void teilstriche() {
        QFETCH(double, hoechstes);
        QFETCH(int, hoechstens);
        QFETCH(std::vector<double>, striche);
        const std::vector<double> ist = Teilstriche(hoechstes, hoechstens);
        // QCOMPARE leaves the function on failure, so the loop below can index both vectors with
        // one counter.
        QCOMPARE(ist.size(), striche.size());
        // The ticks may carry rounding errors, as 0.6 does when made from steps of 0.2.
        // `qFuzzyCompare` compares relatively and is useless against 0, hence the 1.0 added on
        // both sides.
        for (std::size_t i = 0; i < ist.size(); ++i)
            QVERIFY(qFuzzyCompare(1.0 + ist[i], 1.0 + striche[i]));
    }

    void zeichnung_data() {
        QTest::addColumn<bool>("bettvolumen");
        QTest::addColumn<bool>("konzentration");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("hochtitel");
        QTest::addColumn<QString>("hoechsterStrich");
        QTest::newRow("tage") << false << false << u"Tage"_s << u"C/C0"_s << u"1"_s;
        QTest::newRow("bettvolumen") << true << false << u"Bettvolumen"_s << u"C/C0"_s << u"1"_s;
        // Benzol enters at 50, Trichlorethen at 20 µg/l.
        QTest::newRow("konzentration") << false << true << u"Tage"_s << u"C [µg/l]"_s << u"50"_s;
    }
    // Walks the drawing steps once, checks each by its kind and collects counts, texts and end
    // points, then judges the chart as a whole. Nothing is painted, so a failure points at the
    // layout and not at the rendering.
    void zeichnung() {
        QFETCH(bool, bettvolumen);
        QFETCH(bool, konzentration);
        QFETCH(QString, titel);
        QFETCH(QString, hochtitel);
        QFETCH(QString, hoechsterStrich);
        const TDurchbruchErgebnis ergebnis = Beispiel();
        const QSizeF groesse(600, 360);
        // The third argument has to be in the unit of the upright axis: 0.1 as a share, 5.0 as a
        // concentration. For Benzol, entering at 50, both are the same level.
        const TKurvenZeichnung z = KurvenZeichnen(ergebnis, konzentration ? 5.0 : 0.1, groesse,
                                                  &Messen, u","_s, bettvolumen, konzentration);
        std::vector<double> oberstes; // the highest point of each curve on the screen
        int polylinien = 0, marken = 0, gestrichelt = 0;
        QStringList texte;
        QList<QRectF> achsentexte;
        for (const TKurvenSchritt& s : z) {
            const QRectF box(QPointF(0, 0), groesse);
            switch (s.Art) {
            case TKurvenSchritt::TArt::Polylinie:
                ++polylinien;
                QVERIFY(s.Punkte.size() >= 50);
                // The last point is the highest only because the loop below demands that the curve
                // rises from point to point.
                oberstes.push_back(s.Punkte.back().y());
                for (qsizetype i = 0; i < s.Punkte.size(); ++i) {
                    QVERIFY(box.contains(s.Punkte[i]));
                    if (i > 0) { // later and higher: right and up on the screen
                        QVERIFY(s.Punkte[i].x() > s.Punkte[i - 1].x());
                        QVERIFY(s.Punkte[i].y() < s.Punkte[i - 1].y());
                    }
                }
                break;
            case TKurvenSchritt::TArt::Marke:
                ++marken;
                QVERIFY(box.contains(s.Punkt));
                break;
            case TKurvenSchritt::TArt::Linie:
                gestrichelt += s.Gestrichelt ? 1 : 0;
                break;
            case TKurvenSchritt::TArt::Text:
                texte.append(s.Text);
                QVERIFY(box.contains(QRectF(s.Punkt, Messen(s.Text))));
                // A negative `Kurve` means the text belongs to no curve. Those are the ones tested
                // against each other for overlap further down; texts of a curve are left out of
                // that test.
                if (s.Kurve < 0)
                    achsentexte.append(QRectF(s.Punkt, Messen(s.Text)));
                break;
            }
        }
        QCOMPARE(polylinien, 2);
        QCOMPARE(marken, 6); // 5, 50 and 95 % of each curve
        QCOMPARE(gestrichelt, 1);
        QVERIFY(texte.contains(titel));
        QVERIFY(texte.contains(hochtitel));
        QVERIFY(texte.contains(hoechsterStrich));
        // In concentrations the curve of the smaller inlet ends lower (further down the screen).
        QCOMPARE(oberstes.size(), std::size_t{2});
        // One comparison covers both modes. As shares the two curves end at about the same height,
        // so the result must be false. As concentrations the second ends at 20 / 50 = 0.4 of the
        // first one's height, so it must be true. Screen y grows downwards, hence the larger value
        // for the lower curve.
        QCOMPARE(oberstes[1] > oberstes[0] + 50, konzentration);
        // Only asked of shares, where the ticks are fractions. An axis up to 50 has whole numbers
        // and need not show a comma.
        QVERIFY(konzentration || texte.contains(u"0,4"_s)); // the decimal comma
        QVERIFY(texte.contains(u"Benzol (im Gemisch)"_s));
        QVERIFY(texte.contains(u"Trichlorethen (allein)"_s));
        // The tick labels are readable: none lies on another.
        for (qsizetype i = 0; i < achsentexte.size(); ++i)
            for (qsizetype j = i + 1; j < achsentexte.size(); ++j)
                QVERIFY2(!achsentexte[i].intersects(achsentexte[j]),
                         qPrintable(u"%1 / %2"_s.arg(i).arg(j)));
    }

    // Too small a box draws nothing rather than a chart upside down.
    void zuKlein() {
        QVERIFY(KurvenZeichnen(Beispiel(), std::nullopt, QSizeF(40, 30), &Messen, u","_s, false)
                    .empty());
    }

    // The equilibrium fronts for air: one step per substance, from 0 up to 1 at its day, in
    // proportion to the last tick of the day axis; none for a front without a finite day.
    void fronten_data() {
        QTest::addColumn<std::vector<double>>("tage");
        QTest::addColumn<double>("letzterStrich");
        // The axis is rounded up past the later front: 123.5 ends at 150, so the first step has to
        // stand at 80 / 150 = 0.533 of its length.
        QTest::newRow("zwei Stoffe") << std::vector<double>{80.0, 123.5} << 150.0;
        QTest::newRow("ein Stoff") << std::vector<double>{9.0} << 10.0;
        // Two fronts on one day must still give two steps, though they lie on the same x.
        QTest::newRow("gleicher Tag") << std::vector<double>{400.0, 400.0} << 500.0;
        // With no finite day there is nothing to scale by, so the axis shows the 0 to 1 fallback
        // that `teilstriche` expects, and no step.
        QTest::newRow("keiner endlich") << std::vector<double>{qInf()} << 1.0;
        QTest::newRow("keine Front") << std::vector<double>{} << 1.0;
    }
    void fronten() {
        QFETCH(std::vector<double>, tage);
        QFETCH(double, letzterStrich);
        TKonkurrenzErgebnis reihenfolge;
        for (std::size_t i = 0; i < tage.size(); ++i)
            reihenfolge.Stoffe.push_back(
                {.Name = "Stoff " + std::to_string(i + 1), .Konzentration = 50, .Tage = tage[i]});
        const QSizeF groesse(600, 360);
        const TKurvenZeichnung z = FrontenZeichnen(reihenfolge, groesse, &Messen, u","_s);
        QStringList texte;
        std::vector<QPolygonF> stufen;
        for (const TKurvenSchritt& s : z) {
            if (s.Art == TKurvenSchritt::TArt::Polylinie) {
                // Steps are numbered from 0 without gaps, in the order they are drawn.
                QCOMPARE(s.Kurve, static_cast<int>(stufen.size()));
                stufen.push_back(s.Punkte);
            }
            if (s.Art == TKurvenSchritt::TArt::Text) {
                texte.append(s.Text);
                QVERIFY(QRectF(QPointF(0, 0), groesse).contains(QRectF(s.Punkt, Messen(s.Text))));
            }
            QVERIFY(s.Art != TKurvenSchritt::TArt::Marke);
        }
        QVERIFY(texte.contains(u"Tage"_s));
        QVERIFY(texte.contains(u"C/C0"_s));
        QVERIFY(texte.contains(QString::number(letzterStrich)));
        const std::size_t endlich = static_cast<std::size_t>(
            std::count_if(tage.begin(), tage.end(), [](double t) { return std::isfinite(t); }));
        QCOMPARE(stufen.size(), endlich);
        // Pairs step i with `tage[i]`, which holds because a row's days are either all finite or
        // all infinite. A row mixing them would need another pairing.
        for (std::size_t i = 0; i < stufen.size(); ++i) {
            const QPolygonF& p = stufen[i];
            QCOMPARE(p.size(), 4);
            // Flat at 0 from day 0, up at the front, flat at 1 to the axis' end.
            QCOMPARE(p[0].y(), p[1].y());
            QCOMPARE(p[1].x(), p[2].x());
            QCOMPARE(p[2].y(), p[3].y());
            // Keeps the step from passing as a flat line: the rise must be over 100 of the box's
            // 360.
            QVERIFY(p[2].y() < p[1].y() - 100);
            // Measured between the step's own ends, day 0 and the end of the axis, so the margins
            // of the chart do not matter. A front at day 9 on an axis to 10 gives 0.9.
            const double anteil = (p[1].x() - p[0].x()) / (p[3].x() - p[0].x());
            QVERIFY2(qAbs(anteil - tage[i] / letzterStrich) < 1e-9,
                     qPrintable(u"%1 statt %2"_s.arg(anteil).arg(tage[i] / letzterStrich)));
            QVERIFY(texte.contains(u"Stoff %1 (Gleichgewicht)"_s.arg(i + 1)));
        }
    }

    // What the window says of the model's limits, whatever case it shows.
    void grenzen_data() {
        QTest::addColumn<QString>("teil");
        QTest::newRow("ein Stoff, Freundlich") << u"ein Stoff, gleichbleibender Zulauf"_s;
        QTest::newRow("Gemische") << u"Gemische nur über die verminderte Konstante"_s;
        QTest::newRow("konstantes Muster") << u"(St ≥ St_min)"_s;
        QTest::newRow("Bett zu kurz") << u"darunter nur grobe Anhaltswerte"_s;
        QTest::newRow("Tabellenbereich") << u"1/n von 0,05 bis 0,90 und Biot-Zahlen ab 0,5"_s;
        QTest::newRow("Filmkorrelation") << u"Re < 20000, 0,7 < Sc < 10000"_s;
        QTest::newRow("SPDFR") << u"am gewählten SPDFR"_s;
        QTest::newRow("Fouling ein Jahr") << u"über ein Jahr hinaus nicht belegt"_s;
        QTest::newRow("Fouling optimistisch") << u"5-%-Durchbruch 15 bis 21 % früher"_s;
        QTest::newRow("Pestizide") << u"Pestizide pauschal mit 5 %"_s;
    }
    // No case is opened, so the text has to be there from construction on.
    void grenzen() {
        QFETCH(QString, teil);
        // Declared before the main window, which holds a pointer to it: locals are destroyed in
        // reverse order, so the log outlives the window. The other window tests keep the same
        // order.
        TMeldungsProtokoll boxen;
        TForm1 fenster(&boxen);
        TFormKurven kurven(&fenster);
        QVERIFY2(kurven.Grenzen->text().contains(teil), qPrintable(kurven.Grenzen->text()));
    }

    void exportieren_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fronten");      // the equilibrium fronts of air instead of curves
        QTest::addColumn<QByteArray>("anfang"); // empty: refused
        // The expected start fixes the format: UTF-8 byte order mark, semicolons between fields,
        // CRLF at the line end.
        QTest::newRow("csv") << u"kurven.csv"_s << false
                             << "\xEF\xBB\xBFStoff;Kurve;C/C0;Tage;Bettvolumen\r\n"_ba;
        // The capitals are deliberate: the file type follows from the extension whatever its case.
        QTest::newRow("png") << u"kurven.PNG"_s << false << "\x89PNG"_ba;
        QTest::newRow("pdf") << u"kurven.pdf"_s << false << "%PDF"_ba;
        QTest::newRow("unbekannt") << u"kurven.xls"_s << false << QByteArray();
        // Holds the complete file, not just its start; `exportieren` compares this row for
        // equality.
        QTest::newRow("fronten csv")
            << u"fronten.csv"_s << true
            << "\xEF\xBB\xBFStoff;Kurve;Durchbruch [Tage];Zulauf [mg/m\xC2\xB3]\r\n"
               "Benzol;Gleichgewichtsfront;2,5;200\r\n"
               "Toluol;Gleichgewichtsfront;3,125;800\r\n"_ba;
        QTest::newRow("fronten png") << u"fronten.png"_s << true << "\x89PNG"_ba;
        QTest::newRow("fronten pdf") << u"fronten.pdf"_s << true << "%PDF"_ba;
        QTest::newRow("fronten unbekannt") << u"fronten.txt"_s << true << QByteArray();
    }
    void exportieren() {
        QFETCH(QString, name);
        QFETCH(bool, fronten);
        QFETCH(QByteArray, anfang);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(name);
        TKonkurrenzErgebnis reihenfolge;
        reihenfolge.Stoffe = {{.Name = "Benzol", .Konzentration = 200, .Tage = 2.5},
                              {.Name = "Toluol", .Konzentration = 800, .Tage = 3.125}};
        const auto fehler = fronten ? FrontenExportieren(datei, reihenfolge, u","_s)
                                    : KurvenExportieren(datei, Beispiel(), 0.1, false, u","_s);
        // The exporters return a value only on failure, and a refusal is expected exactly where
        // the row has no start bytes.
        QCOMPARE(fehler.has_value(), anfang.isEmpty());
        QFile gelesen(datei);
        if (anfang.isEmpty()) {
            // A refused export must not leave an empty file behind.
            QVERIFY(!gelesen.exists());
            return;
        }
        QVERIFY(gelesen.open(QIODevice::ReadOnly));
        const QByteArray inhalt = gelesen.readAll();
        QVERIFY2(inhalt.startsWith(anfang), inhalt.left(60).constData());
        if (name == u"kurven.csv"_s) {
            // Every point of both curves, decimal comma, the name first.
            QCOMPARE(inhalt.count('\n'), 1 + 2 * 99);
            QVERIFY(inhalt.contains("\r\nBenzol;im Gemisch;0,01;"));
        }
        if (name == u"fronten.csv"_s)
            QCOMPARE(inhalt, anfang);
        if (name.endsWith(u"PNG"_s, Qt::CaseInsensitive)) {
            const QImage bild = QImage::fromData(inhalt);
            // The picture has a fixed size of its own, independent of any window.
            QCOMPARE(bild.size(), QSize(1200, 720));
        }
    }

    // Follows one main window through three passes: water, water with more Benzol, then air. After
    // the menu entry has been triggered, nothing here refreshes the curves window, so each new
    // content shows that it follows the passes by itself.
    void fensterFolgtDemHauptfenster() {
        QTemporaryDir ordner;
        TMeldungsProtokoll boxen;
        TForm1 fenster(&boxen);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        TFall wasser;
        wasser.Liste = TListe::CKWBTX;
        wasser.Volumenstrom = 50;
        wasser.AKInhalt = 5000;
        wasser.Konzentrationen = {{"Benzol", 50}, {"Trichlorethen", 20}};
        wasser.Durchbruch = KohleImFilter();
        const QString datei = ordner.filePath(u"wasser.aktivkohle"_s);
        // `FallSchreiben` returns an error or nothing; comparing with nullopt makes a failed write
        // stop the test here and not at the opening.
        QCOMPARE(FallSchreiben(datei, wasser), std::nullopt);
        QVERIFY(fenster.FallOeffnen(datei));

        // The action is looked up by the texts the user sees, so renaming the menu or the entry
        // makes this search come back empty.
        QAction* aktion = nullptr;
        for (QAction* menue : fenster.MainMenu1->actions())
            if (menue->menu() && menue->text() == u"Ansicht"_s)
                for (QAction* a : menue->menu()->actions())
                    if (a->text() == u"Durchbruchskurven"_s)
                        aktion = a;
        QVERIFY(aktion);
        aktion->trigger();
        // Found as a child of the main window, so the menu action has to create it with that
        // parent.
        auto* kurven = fenster.findChild<TFormKurven*>();
        QVERIFY(kurven && kurven->isVisible());
        QCOMPARE(kurven->Tabelle->rowCount(), 2);
        QCOMPARE(kurven->Tabelle->item(0, 0)->text(), u"Benzol"_s);
        QCOMPARE(kurven->Tabelle->item(0, 1)->text(), u"im Gemisch"_s);
        QVERIFY2(kurven->Satz->text().startsWith(u"Zielwert für Benzol nach "_s),
                 qPrintable(kurven->Satz->text()));
        QVERIFY(kurven->Satz->text().contains(u"Standzeit im Hauptfenster"_s));
        QVERIFY(kurven->Grenzen->text().startsWith(u"Modell des konstanten Musters"_s));
        // Kept for two later checks: the report has to show the same text, and the pass with more
        // Benzol a different one.
        const QString t5 = kurven->Tabelle->item(0, 3)->text();
        QCOMPARE(kurven->Exportknoepfe.size(), 3);
        for (const QPushButton* knopf : kurven->Exportknoepfe)
            QVERIFY(knopf->isEnabled());
        // The design report of the same case shows the same planning figure and 5 % time.
        {
            const auto bericht = AuslegungsDatenDesFensters(fenster);
            QVERIFY(std::holds_alternative<TAuslegungsDaten>(bericht));
            const auto& k = std::get<TAuslegungsDaten>(bericht).Kurven;
            QVERIFY(k && k->Ergebnis);
            // Only the first sentence is compared, cut at the first full stop followed by a blank.
            // What follows it in the window, such as the reference to the main window, is not
            // demanded of the report.
            const QString erster = kurven->Satz->text().section(u". "_s, 0, 0);
            QVERIFY2(k->Satz.startsWith(erster), qPrintable(k->Satz));
            QCOMPARE(k->Zeilen.front().value(0), u"Benzol (im Gemisch)"_s);
            QCOMPARE(k->Zeilen.front().value(1), t5);
        }
        // For a look under a real X server: the window stays up this long (not set in the suite).
        QTest::qWait(qEnvironmentVariableIntValue("KURVEN_ANSICHT_MS"));

        // A pass with more benzene moves the front forward.
        fenster.StringGrid1->item(Tabellenform::Stoffzeile(0), Tabellenform::SpalteKonzentration)
            ->setText(u"500"_s);
        fenster.BitBtnBerechnen->click();
        QVERIFY(kurven->Tabelle->item(0, 3)->text() != t5);

        // Air: the equilibrium model applies; its fronts are drawn and listed with their days.
        TFall luft;
        luft.Konzentrationen = {{"Benzol", 50}, {"Toluol", 20}};
        QCOMPARE(FallSchreiben(ordner.filePath(u"luft.aktivkohle"_s), luft), std::nullopt);
        QVERIFY(fenster.FallOeffnen(ordner.filePath(u"luft.aktivkohle"_s)));
        QVERIFY(kurven->Satz->text().startsWith(u"Für Luft gilt das Gleichgewichtsmodell"_s));
        const auto reihenfolge = KonkurrenzDesDurchlaufs(fenster);
        QVERIFY(reihenfolge && reihenfolge->Stoffe.size() == 2);
        // The picture holds either fronts or curves. Had the result of the water pass remained,
        // the chart would still show the old case.
        QVERIFY(kurven->Bild->Fronten && !kurven->Bild->Ergebnis);
        QCOMPARE(kurven->Tabelle->rowCount(), 2);
        // The expected text is built with the window's own separator, so the check holds under any
        // locale.
        const QString trenner = QString::fromStdString(fenster.Dezimaltrenner());
        for (int zeile = 0; zeile < 2; ++zeile) {
            const TKonkurrenzStoff& stoff = reihenfolge->Stoffe[static_cast<std::size_t>(zeile)];
            QCOMPARE(kurven->Tabelle->item(zeile, 0)->text(), QString::fromStdString(stoff.Name));
            QCOMPARE(kurven->Tabelle->item(zeile, 2)->text(), KurvenZahl(stoff.Tage, trenner));
        }
        // A front is known by its day alone, so there is no other axis to choose, while the export
        // still works.
        QVERIFY(!kurven->Achse->isEnabled());
        for (const QPushButton* knopf : kurven->Exportknoepfe)
            QVERIFY(knopf->isEnabled());
        QTest::qWait(qEnvironmentVariableIntValue("KURVEN_ANSICHT_MS"));
        const auto luftBericht = AuslegungsDatenDesFensters(fenster);
        QVERIFY(std::holds_alternative<TAuslegungsDaten>(luftBericht));
        QVERIFY(!std::get<TAuslegungsDaten>(luftBericht).Kurven);
        // No message box may have come up in any of the passes above.
        QCOMPARE(boxen.Eintraege, QStringList());
    }

    // A case on an own list: the window and the design report take the own entry with its
    // molar volume, and name the one without.
    void eigeneStoffeOhneMolvolumen() {
        // Both own entries get the same constants and the same class and differ only in the molar
        // volume, so its absence alone explains why one is left out.
        TEigeneListe eigene;
        eigene.Liste = {u"Kurven eigen"_s, TStoffMedium::Wasser, {u"Benzol"_s}, {}};
        for (const auto& [name, molvolumen] : {std::pair{u"Eigen mit"_s, std::optional(119.0)},
                                               {u"Eigen ohne"_s, std::optional<double>()}}) {
            TStoff stoff;
            stoff.Name = name;
            stoff.Medium = TStoffMedium::Wasser;
            stoff.K = 5.9587; // Toluol's constants
            stoff.N = 0.15786;
            stoff.Molmasse = 92.138;
            stoff.Molvolumen = molvolumen;
            stoff.Foulingklasse = u"aromatics"_s;
            eigene.Stoffe.push_back(stoff);
            eigene.Liste.Stoffe.append(name);
        }
        // The own list has to be entered in the table first, since the value returned for it is
        // what the case stores as its list.
        const auto zeile = ListeInTabelle(AlsBibliothek(eigene), eigene.Liste.Name);
        QVERIFY(std::holds_alternative<TListe>(zeile));
        TFall fall;
        fall.Liste = std::get<TListe>(zeile);
        fall.EigeneListe = eigene;
        fall.Volumenstrom = 50;
        fall.AKInhalt = 5000;
        fall.Konzentrationen = {{"Benzol", 50}, {"Eigen mit", 30}, {"Eigen ohne", 30}};
        fall.Durchbruch = KohleImFilter();
        fall.Durchbruch->Fouling = TFoulingWasser::Karlsruhe;
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(u"eigen.aktivkohle"_s);
        QCOMPARE(FallSchreiben(datei, fall), std::nullopt);

        TMeldungsProtokoll boxen;
        TForm1 fenster(&boxen);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QVERIFY(fenster.FallOeffnen(datei));
        // Built directly and only after the case was opened, so the window has to pick up a pass
        // that is already done and not wait for the next one.
        TFormKurven kurven(&fenster);
        kurven.show();
        // Three concentrations go in and two rows come out: Benzol and the own entry with a molar
        // volume.
        QCOMPARE(kurven.Tabelle->rowCount(), 2);
        QStringList namen;
        for (int z = 0; z < 2; ++z) {
            namen.append(kurven.Tabelle->item(z, 0)->text());
            // Fouled by its class, not refused for want of one.
            QVERIFY(kurven.Tabelle->item(z, 2)->text() != u"abgelehnt"_s);
        }
        // Sorted because the order of the rows is not what is tested here.
        namen.sort();
        QCOMPARE(namen, QStringList({u"Benzol"_s, u"Eigen mit"_s}));
        const QString hinweis = u"Ohne Molvolumen nicht in den Kurven: Eigen ohne."_s;
        QVERIFY2(kurven.Satz->text().endsWith(hinweis), qPrintable(kurven.Satz->text()));
        const auto bericht = AuslegungsDatenDesFensters(fenster);
        QVERIFY(std::holds_alternative<TAuslegungsDaten>(bericht));
        const auto& k = std::get<TAuslegungsDaten>(bericht).Kurven;
        QVERIFY(k && k->Zeilen.size() == 2);
        QVERIFY2(k->Satz.endsWith(hinweis), qPrintable(k->Satz));
    }

    // Two main windows, each with a case of its own: a pass in one leaves the other's curves
    // window with its own case's fronts, however often it is brought up to date.
    void zweiFensterZweiFaelle() {
        QTemporaryDir ordner;
        TFall zwei;
        zwei.Konzentrationen = {{"Benzol", 50}, {"Toluol", 20}};
        TFall einer;
        einer.Konzentrationen = {{"Benzol", 500}};
        QCOMPARE(FallSchreiben(ordner.filePath(u"zwei.aktivkohle"_s), zwei), std::nullopt);
        QCOMPARE(FallSchreiben(ordner.filePath(u"einer.aktivkohle"_s), einer), std::nullopt);

        TMeldungsProtokoll boxen;
        TForm1 a(&boxen);
        TForm1 b(&boxen);
        // Both windows stay open throughout, so whatever they might share is shared while the test
        // runs.
        for (TForm1* fenster : {&a, &b}) {
            fenster->show();
            QVERIFY(QTest::qWaitForWindowExposed(fenster));
        }
        QVERIFY(a.FallOeffnen(ordner.filePath(u"zwei.aktivkohle"_s)));
        TFormKurven kurven(&a);
        kurven.show();
        QCOMPARE(kurven.Tabelle->rowCount(), 2);
        const QString tage = kurven.Tabelle->item(0, 2)->text();
        const QString satz = kurven.Satz->text();

        QVERIFY(b.FallOeffnen(ordner.filePath(u"einer.aktivkohle"_s)));
        // Shows that the two cases really give different figures. Without this, the unchanged
        // texts below would prove nothing.
        QVERIFY(b.EditStandzeit->text() != a.EditStandzeit->text());
        // Brought up to date by hand after the pass in `b`: this is the moment at which the last
        // pass of any window could be taken for that of `a`.
        kurven.Aktualisieren();
        QCOMPARE(kurven.Tabelle->rowCount(), 2);
        QCOMPARE(kurven.Tabelle->item(0, 2)->text(), tage);
        QCOMPARE(kurven.Satz->text(), satz);
        // The pass is asked for by window, so each must still answer with its own number of
        // substances.
        QCOMPARE(KonkurrenzDesDurchlaufs(a)->Stoffe.size(), std::size_t{2});
        QCOMPARE(KonkurrenzDesDurchlaufs(b)->Stoffe.size(), std::size_t{1});
    }
};

// Supplies a `main` with a QApplication, which the widgets need. The moc output is included after
// it because a class with Q_OBJECT defined in a .cpp file has its meta-object code compiled in the
// same unit.
QTEST_MAIN(TTestKurven)
#include "test_kurven.moc"
