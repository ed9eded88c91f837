// The main window driven as a user drives it: keys and mouse clicks into the real widgets,
// then checks of what the window shows and which boxes it raised.

#include "Bericht.h"
#include "Einstellungen.h"
#include "ErgebnisTabelle.h"
#include "FensterTest.h"
#include "Hausschrift.h"
#include "Meldungen.h"
#include "Stoffliste.h"
#include "TessavoAktivkohleBeladungU1.h"
#include "TestSpur.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Shows a real modal window for a moment, as a box does: it takes the focus, which closes an
// open cell editor, and gives it back to the main window when it closes.
void KurzModal(QWidget* fenster) {
    // The dialog runs its own event loop in exec, so the timer has to be started before that call;
    // it is what closes the box again.
    QDialog box(fenster);
    QTimer pruefen;
    int runden = 0;
    QObject::connect(&pruefen, &QTimer::timeout, &box, [&] {
        // The box closes as soon as it is the active window. Each 10 ms tick on which it is not
        // counts as a round, so after about 200 ticks, some two seconds, it closes anyway and a
        // platform that never activates it cannot hang the test.
        if (QApplication::activeWindow() == &box || ++runden > 200)
            box.accept();
    });
    pruefen.start(10);
    box.exec();
}

// The recorder, whose information dialogs can take the focus for a moment as real ones do.
struct TBoxProtokoll : TMeldungsProtokoll {
    // Off by default, so a box is just recorded. A test that wants the focus change switches it on
    // after the start, and init switches it off again.
    bool FokusNehmen = false;
    void Informationsdialog(QWidget* fenster, const QString& text) override {
        TMeldungsProtokoll::Informationsdialog(fenster, text);
        // The entry is recorded before the focus moves, so it is in the list whatever the focus
        // change sets off in the window.
        if (FokusNehmen)
            KurzModal(fenster);
    }
};

// A number text with the locale's decimal separator in place of the comma.
QString Z(QString text) {
    // The expected texts are written with a comma. Under a locale with a point, Z of "2,50" gives
    // "2.50"; under one with a comma the text stays as it is. Every comma is replaced, so a text
    // must hold no comma that is not a decimal separator.
    return text.replace(u',', QLocale::system().decimalPoint());
}

// The separator that the locale does not use.
QString FremderTrenner() {
    // A locale with a comma gives a point; every other locale gives a comma.
    return QLocale::system().decimalPoint() == u","_s ? u"."_s : u","_s;
}

// The text of the box that leaving the flow field raises when the field holds no readable number.
// The prefix names the kind of box as the recorder writes it.
const QString StromDialog =
    u"Info: Bitte eine Zahl (mit Dezimalkomma) für den Volumenstrom eingeben"_s;

} // namespace

// Each test slot gets a fresh home for the settings and a fresh window, while this one test object
// lives through the whole run. A test calls Starten, drives the widgets, and then compares three
// things: what the widgets show, which boxes m_Boxen recorded and how many passes Durchlaeufe
// counted. A slot with a partner ending in _data runs once for each of its rows, with init and
// cleanup around every row.
class TTestHauptfenster : public QObject {
    Q_OBJECT

    std::unique_ptr<TTestHeim> m_Heim;
    // Declared before the window because the window is given a pointer to it: members are
    // destroyed in reverse order, so the recorder outlives the window.
    TBoxProtokoll m_Boxen;
    // Empty until Starten or the test itself creates the window; F must not be called before that.
    std::unique_ptr<TForm1> m_Fenster;
    // Raised by the Berechnet signal of the window. Durchlaeufe returns the count and sets it back
    // to 0, so a call whose result is ignored drops the passes of the preparation steps.
    int m_Durchlaeufe = 0;

    // Starts the program's window, with these stored settings or as on a first start.
    void Starten(const std::optional<TEinstellungswerte>& gespeichert = std::nullopt) {
        // The settings have to be on disk before the window is constructed, since it takes its
        // values and its place from them while it is being built. A failing QVERIFY in here
        // returns from this helper alone; the calling test goes on running.
        if (gespeichert) {
            QVERIFY(!EinstellungenSchreiben(*gespeichert));
        }
        m_Fenster = std::make_unique<TForm1>(&m_Boxen);
        m_Fenster->show();
        // Keys are sent to the widget with the focus, and there is none until the window is
        // active, so every key test depends on this wait.
        QVERIFY(QTest::qWaitForWindowActive(m_Fenster.get()));
        // Connected after construction and show, so the passes of the start-up itself are not
        // counted. The reset below drops what an earlier test left in the shared counter.
        connect(m_Fenster.get(), &TForm1::Berechnet, this, [this] { ++m_Durchlaeufe; });
        m_Durchlaeufe = 0;
    }

    TForm1& F() { return *m_Fenster; }

    // Column first, then row, as for ZelleKlicken. The model's index function takes row first, so
    // the same cell reads Zelle(1, 3) here and index(3, 1) there.
    QString Zelle(int spalte, int zeile) { return ::Zelle(F().StringGrid1, spalte, zeile); }

    // Passes since the last call.
    int Durchlaeufe() { return std::exchange(m_Durchlaeufe, 0); }

    // Asked anew on each call, since a single key can move the focus from the table into a cell
    // editor or on to another control.
    QWidget* Fokus() { return QApplication::focusWidget(); }

    void Taste(Qt::Key taste, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(Fokus(), taste, mod);
    }

    // Types key by key into whatever has the focus, as the keyboard does.
    void Tippen(const QString& text) {
        // The focus is looked up for every character: the first one typed on a table cell opens
        // the cell editor, and the following ones have to go to that editor and not to the table.
        for (QChar zeichen : text)
            QTest::keyClicks(Fokus(), QString(zeichen));
    }

    // Taking the focus counts as leaving the field that had it, which can run a pass of its own.
    // Select all and Delete then empty the field in one change, not character by character.
    void FeldLeeren(QLineEdit* feld) {
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(feld, Qt::Key_Delete);
    }

    // Pastes over the field's whole text; these fields take every text pasted here.
    void Einfuegen(QLineEdit* feld, const QString& text) {
        ::Einfuegen(feld, text);
        QCOMPARE(feld->text(), text);
    }

    void ZelleKlicken(int spalte, int zeile, Qt::MouseButton knopf = Qt::LeftButton) {
        ::ZelleKlicken(F().StringGrid1, spalte, zeile, knopf);
    }

    // Benzol 50 and Toluol 120 typed into the air table, flow 100, carbon mass 80, price 2,50.
    void Beispiel() {
        // The whole text arrives as one change, so the change handler never sees a half typed
        // number, as it does in stromTastenweise.
        Einfuegen(F().EditEinheitspreis, Z(u"2,50"_s));
        Einfuegen(F().EditVolumenstrom, u"100"_s);
        Einfuegen(F().EditAKInhalt, u"80"_s);
        // Row 2 is Benzol, the first row below the two heading rows. Down then finishes that cell
        // with a pass and moves to Toluol in row 3, and Return closes the last editor, so the
        // focus ends on the table.
        ZelleKlicken(1, 2);
        Tippen(u"50"_s);
        Taste(Qt::Key_Down);
        Tippen(u"120"_s);
        Taste(Qt::Key_Return);
        // Boxes and passes of the preparation are dropped, so a test that calls this starts
        // counting from zero afterwards. It also means a test cannot check a box raised before
        // this call.
        m_Boxen.Eintraege.clear();
        Durchlaeufe();
    }

    QStringList SpalteNull() {
        QStringList namen;
        for (int zeile = 0; zeile < F().StringGrid1->rowCount(); ++zeile)
            namen.append(Zelle(0, zeile));
        return namen;
    }

private slots:
    void initTestCase() { HausschriftErsatzEinrichten(); }

    void init() {
        // Each test starts without stored settings.
        m_Heim = std::make_unique<TTestHeim>();
        // Without a valid home the test stops here, before it could read or write settings
        // anywhere else.
        QVERIFY(m_Heim->IstGueltig());
        // The recorder is shared by all tests, so its entries and its focus switch have to be set
        // back; otherwise one test's boxes would show up in the next one's comparison.
        m_Boxen.Eintraege.clear();
        m_Boxen.FokusNehmen = false;
        // Each test is a fresh program start: no list loaded yet.
        AnzahlStoffe = 0;
    }

    void cleanup() {
        // The window goes first, while the home folder it worked with still exists.
        m_Fenster.reset();
        m_Heim.reset();
    }

    void ersterStart() {
        // No settings are passed and init made a new home, so the window finds nothing stored and
        // shows its first-start values.
        Starten();
        QCOMPARE(F().EditEinheitspreis->text(), Z(u"2,00"_s));
        QCOMPARE(F().EditVolumenstrom->text(), u"200"_s);
        QCOMPARE(F().EditAKInhalt->text(), u"75"_s);
        QCOMPARE(F().EditStandzeit->text(), u"-"_s);
        QCOMPARE(F().EditKosten->text(), u"-"_s); // cost follows the service life
        QCOMPARE(F().Label3->text(),
                 u"Standzeit bis zum Durchbruch bei einem AK-Inhalt von 75 kg"_s);
        // The start place, moved left only as far as the whole window needs on a narrow screen.
        const QRect bereich = F().screen()->availableGeometry();
        // The right edge returned by QRect is the last pixel inside, hence the + 1. On an area
        // from 0 to 799 with a frame 664 wide the limit is 799 + 1 - 664 = 136, so the window
        // stands at 136 and not at 200; on a wide screen 200 is the smaller value and stays.
        QCOMPARE(F().pos(),
                 QPoint(qMin(200, bereich.right() + 1 - F().frameGeometry().width()), 200));
        // Two heading rows, twelve substances in rows 2 to 13 and the sums in row 14.
        QCOMPARE(F().StringGrid1->rowCount(), 15);
        // The heights expected for the three lists fit 21 pixels a row plus 2: 15 rows give 317,
        // 13 rows give 275 and 10 rows give 212.
        QCOMPARE(F().StringGrid1->height(), 317);
        QCOMPARE(F().StringGrid1->columnWidth(0), 126);
        QCOMPARE(Zelle(0, 2), u"Benzol"_s);
        QCOMPARE(Zelle(0, 14), u"Summen"_s);
        for (int zeile = 2; zeile < 14; ++zeile) {
            // Names the row in the failure output, which would otherwise not tell which turn of
            // the loop failed.
            const TFallSpur spur(u"concentration in row %1"_s.arg(zeile));
            QCOMPARE(Zelle(1, zeile), u"0"_s);
        }
        // The first concentration cell is current, alone selected and has the focus, so a user can
        // type at once without a click.
        QCOMPARE(F().StringGrid1->currentRow(), 2);
        QCOMPARE(F().StringGrid1->currentColumn(), 1);
        QCOMPARE(F().StringGrid1->selectedItems().size(), 1);
        QCOMPARE(Fokus(), F().StringGrid1);
        // The choice between the two water lists is locked as long as air is the medium.
        QVERIFY(!F().GroupBox2->isEnabled());
        QVERIFY(!F().RadioButtonPAK->isEnabled());
        // The medium and list buttons keep the names the user knows.
        QCOMPARE(F().RadioButtonLuft->text(), u"Luft"_s);
        QCOMPARE(F().RadioButtonWasser->text(), u"Wasser"_s);
        QCOMPARE(F().RadioButtonCKWBTX->text(), u"CKW + BTX"_s);
        QCOMPARE(F().RadioButtonPAK->text(), u"PAK + sonst."_s);
        QCOMPARE(TabellenSchriftgroesse, 9);
        QCOMPARE(F().centralWidget()->size(), QSize(664, 472));
        // Equal smallest and largest sizes mean that the user cannot resize the window; the pixel
        // values of the table rely on this fixed size.
        QCOMPARE(F().minimumSize(), F().maximumSize());
        QVERIFY(m_Boxen.Eintraege.isEmpty());
    }

    void startOhneFeldaenderung_data() {
        QTest::addColumn<double>("preis");
        QTest::addColumn<double>("strom");
        QTest::addColumn<int>("inhalt");
        QTest::addColumn<QString>("beschriftung");
        // The caption names the carbon mass in use, so it has to follow the stored mass even where
        // no field changes.
        const QString von = u"Standzeit bis zum Durchbruch bei einem AK-Inhalt von "_s;
        // A QLineEdit signals a change only when the text really differs. With these values no
        // field changes at start-up, so no change handler runs a pass, and the window still has to
        // show proper results. The other rows change exactly one field.
        QTest::newRow("all three fields keep their designed texts")
            << 2.5 << 100.0 << 80 << von + u"80 kg"_s;
        QTest::newRow("only the carbon mass changes") << 2.5 << 100.0 << 60 << von + u"60 kg"_s;
        QTest::newRow("only the price changes") << 3.0 << 100.0 << 80 << von + u"80 kg"_s;
    }

    // Whichever fields the stored values change at start-up, the window shows what a pass
    // over the new table of zeros gives, never the designed placeholders.
    void startOhneFeldaenderung() {
        QFETCH(double, preis);
        QFETCH(double, strom);
        QFETCH(int, inhalt);
        QFETCH(QString, beschriftung);
        // Fields not set here keep the defaults of the structure; that covers the water values and
        // the window position.
        TEinstellungswerte werte;
        werte.AktivkohlePreisLuft = preis;
        werte.VolumenstromLuft = strom;
        werte.AktivkohleInhaltLuft = inhalt;
        Starten(werte);
        QCOMPARE(F().EditStandzeit->text(), u"-"_s);
        QCOMPARE(F().EditKosten->text(), u"-"_s);
        QCOMPARE(F().Label3->text(), beschriftung);
        // Left and Top were not set, and the window opens at 100, 100, while a first start without
        // stored settings uses 200, 200.
        QCOMPARE(F().pos(), QPoint(100, 100));
        // The same as a pass over this table shows.
        F().BitBtnBerechnenClick();
        QCOMPARE(F().EditStandzeit->text(), u"-"_s);
        QCOMPARE(F().EditKosten->text(), u"-"_s);
        QCOMPARE(F().Label3->text(), beschriftung);
        QVERIFY(m_Boxen.Eintraege.isEmpty());
    }

    void gespeicherterLuftstrom_data() {
        QTest::addColumn<double>("gespeichert");
        QTest::addColumn<QString>("gezeigt");
        QTest::newRow("four digits are not rounded") << 1234.0 << u"1234"_s;
        QTest::newRow("125 stays 125") << 125.0 << u"125"_s;
        QTest::newRow("a decimal stays") << 12.5 << Z(u"12,5"_s);
        QTest::newRow("round hundreds") << 200.0 << u"200"_s;
        // The field may show exponent form, and the change handler has to be able to read that
        // form back, which the test checks through StromLuft.
        QTest::newRow("tiny flow in exponent form") << 0.000015 << Z(u"1,5E-5"_s);
    }

    // The flow field shows the stored flow as it was typed; the change handler reads back
    // the same value, so neither the results nor what the close writes drift.
    void gespeicherterLuftstrom() {
        QFETCH(double, gespeichert);
        QFETCH(QString, gezeigt);
        // Only the air flow differs from the defaults, so a deviation found below comes from this
        // one value.
        TEinstellungswerte werte;
        werte.VolumenstromLuft = gespeichert;
        Starten(werte);
        QCOMPARE(F().EditVolumenstrom->text(), gezeigt);
        // Compared as a number and not as text: the value has gone from the file into the field
        // and through the change handler, and has to come out unchanged.
        QCOMPARE(F().StromLuft(), gespeichert);
        // Closing writes the settings. Reading them back into a new structure shows whether the
        // round trip kept the value.
        F().close();
        TEinstellungswerte gelesen;
        // The callback runs for a value that cannot be read. QFAIL returns from the lambda alone,
        // but it marks the test as failed.
        EinstellungenLesen(gelesen, [](const QString& fehler) { QFAIL(qPrintable(fehler)); });
        QCOMPARE(gelesen.VolumenstromLuft, gespeichert);
    }

    void fehlerhafterGespeicherterWert() {
        TEinstellungswerte werte;
        // A value away from the default, so that the check further down can tell a mass that was
        // read from one that was merely filled in.
        werte.AktivkohleInhaltLuft = 60;
        // The program's own writer creates a complete file first; then one value is spoiled in it.
        // That leaves a single fault in the file.
        QVERIFY(!EinstellungenSchreiben(werte));
        QFile datei(EinstellungsDatei());
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QString inhalt = QString::fromUtf8(datei.readAll());
        datei.close();
        // Replaces everything from the key to the end of its line and leaves the other lines
        // alone.
        inhalt.replace(QRegularExpression(u"AktivkohlePreisLuft=[^\\n]*"_s),
                       u"AktivkohlePreisLuft=abc"_s);
        // Truncated on opening, so that no rest of the old contents stays behind a new text that
        // is shorter.
        QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(inhalt.toUtf8());
        datei.close();

        // Called without settings, because passing some would overwrite the spoiled file.
        Starten();
        // Reported once, without an added full stop after the closing quotation mark; the
        // rest of the start-up still runs.
        QCOMPARE(m_Boxen.Eintraege,
                 QStringList{u"Fehler: Ungültiger Datentyp für 'AktivkohlePreisLuft'"_s});
        // The unreadable price becomes 1,00, not the 2,00 of a first start, since a settings file
        // does exist here. The mass of 60 shows that the other values of the file were still read.
        QCOMPARE(F().EditEinheitspreis->text(), Z(u"1,00"_s));
        QCOMPARE(F().EditAKInhalt->text(), u"60"_s);
        QCOMPARE(F().StringGrid1->rowCount(), 15);
    }

    void fensterplatz_data() {
        QTest::addColumn<QPoint>("gespeichert");
        QTest::addColumn<QPoint>("erwartet");
        // The expected places assume a screen 800 pixels wide and a window 664 wide.
        QTest::newRow("on the screen stays") << QPoint(100, 40) << QPoint(100, 40);
        // 150 + 664 = 814 reaches 14 pixels past the edge, so the window moves left to 800 - 664 =
        // 136. The height stays.
        QTest::newRow("partly off the right edge: moved left onto the screen")
            << QPoint(150, 40) << QPoint(800 - 664, 40);
        QTest::newRow("far right of every screen gives 100, 100")
            << QPoint(5000, 40) << QPoint(100, 100);
        QTest::newRow("below every screen gives 100, 100") << QPoint(40, 5000) << QPoint(100, 100);
        QTest::newRow("far left, negative, gives 100, 100")
            << QPoint(-2000, 40) << QPoint(100, 100);
        // 164 pixels of the window are still visible, as -500 + 664 = 164, so it is pulled to 0.
        // At -2000 the right end lies at -1336, nothing is visible, and the window falls back to
        // 100, 100.
        QTest::newRow("title bar partly on the screen: moved right onto it")
            << QPoint(-500, 40) << QPoint(0, 40);
        // Positions near the ends of the 32-bit range, where a rectangle's right edge wraps.
        constexpr int kleinste = std::numeric_limits<std::int32_t>::min();
        constexpr int groesste = std::numeric_limits<std::int32_t>::max();
        // 2147483000 + 664 = 2147483664, which is 17 more than the largest 32-bit number
        // 2147483647. A sum done in 32 bits would turn negative and could make the window look as
        // if it reached the screen.
        QTest::newRow("left edge 2147483000 gives 100, 100")
            << QPoint(2147483000, 40) << QPoint(100, 100);
        QTest::newRow("largest left and top give 100, 100")
            << QPoint(groesste, groesste) << QPoint(100, 100);
        // The same for the height: the top lies 20 below the largest number, so adding the
        // window's height of several hundred pixels goes past the range.
        QTest::newRow("top near the largest gives 100, 100")
            << QPoint(40, groesste - 20) << QPoint(100, 100);
        QTest::newRow("smallest left and top give 100, 100")
            << QPoint(kleinste, kleinste) << QPoint(100, 100);
        QTest::newRow("smallest left gives 100, 100") << QPoint(kleinste, 40) << QPoint(100, 100);
    }

    void fensterplatz() {
        QFETCH(QPoint, gespeichert);
        QFETCH(QPoint, erwartet);
        TEinstellungswerte werte;
        werte.Left = gespeichert.x();
        werte.Top = gespeichert.y();
        // Starten is not used here, because the place is already fixed in the constructor. The
        // window is not shown, so the window system has no say in the position.
        QVERIFY(!EinstellungenSchreiben(werte));
        m_Fenster = std::make_unique<TForm1>(&m_Boxen);
        QCOMPARE(F().pos(), erwartet);
    }

    void wasserUndListen() {
        TEinstellungswerte werte;
        // The two media get different prices, and the water values also differ from what Beispiel
        // enters for air. That way each of the three fields changes when the medium does.
        werte.AktivkohlePreisLuft = 2.5;
        werte.AktivkohlePreisWasser = 3;
        werte.VolumenstromWasser = 125;
        werte.AktivkohleInhaltWasser = 90;
        Starten(werte);
        Beispiel();
        // Makes sure that there is a result to lose; otherwise the check for "-" after the switch
        // would prove nothing.
        QVERIFY(F().EditStandzeit->text() != u"-");

        // Collects the names of the fields in the order in which their texts change. The names are
        // set after the connections, which is early enough because each is read when the signal
        // arrives.
        QStringList reihenfolge;
        for (QLineEdit* feld : {F().EditEinheitspreis, F().EditVolumenstrom, F().EditAKInhalt})
            connect(feld, &QLineEdit::textChanged, this,
                    [&reihenfolge, feld] { reihenfolge.append(feld->objectName()); });
        F().EditEinheitspreis->setObjectName(u"Preis"_s);
        F().EditVolumenstrom->setObjectName(u"Strom"_s);
        F().EditAKInhalt->setObjectName(u"Inhalt"_s);

        QTest::mouseClick(F().RadioButtonWasser, Qt::LeftButton);
        // Price, flow, mass is the order in which the window refills its fields, and each change
        // runs a pass with the fields as they stand at that moment.
        QCOMPARE(reihenfolge, (QStringList{u"Preis"_s, u"Strom"_s, u"Inhalt"_s}));
        QCOMPARE(Durchlaeufe(), 3); // one per changed field
        QCOMPARE(F().EditEinheitspreis->text(), Z(u"3,00"_s));
        QCOMPARE(F().EditVolumenstrom->text(), u"125"_s); // never rounded behind the user's back
        QCOMPARE(F().StromWasser(), 125.0);
        QCOMPARE(F().EditAKInhalt->text(), u"90"_s);
        // Results of passes over the previous table are not shown beside the new one.
        QCOMPARE(F().EditStandzeit->text(), u"-"_s);
        QCOMPARE(F().EditKosten->text(), u"-"_s);
        QVERIFY(F().GroupBox2->isEnabled());
        QCOMPARE(F().StringGrid1->rowCount(), 13);
        QCOMPARE(F().StringGrid1->height(), 275);
        QCOMPARE(Zelle(1, 1), u"[µg/l]"_s);
        QCOMPARE(Zelle(0, 12), u"Summen"_s);
        QCOMPARE(Zelle(1, 2), u"0"_s);
        QCOMPARE(F().StringGrid1->currentRow(), 2);
        QCOMPARE(Fokus(), F().StringGrid1);

        reihenfolge.clear();
        QTest::mouseClick(F().RadioButtonPAK, Qt::LeftButton);
        // Both water lists share one set of values, so the fields already hold the right texts and
        // signal no change. Passes come from changed fields, so changing the list alone runs none.
        QVERIFY(reihenfolge.isEmpty()); // the same water values again
        QCOMPARE(Durchlaeufe(), 0);
        QCOMPARE(F().StringGrid1->rowCount(), 10);
        QCOMPARE(F().StringGrid1->height(), 212);
        QCOMPARE(Zelle(0, 0), u"PAK und"_s);
        QCOMPARE(Zelle(0, 9), u"Summen"_s);
        QCOMPARE(F().StringGrid1->currentRow(), 2);
        QCOMPARE(F().StringGrid1->currentColumn(), 1);

        // A price typed as "3,5" comes back as "3,50" when the list changes.
        Einfuegen(F().EditEinheitspreis, Z(u"3,5"_s));
        reihenfolge.clear();
        QTest::mouseClick(F().RadioButtonCKWBTX, Qt::LeftButton);
        // The stored number 3.5 is written with two decimals, so the text differs from the pasted
        // one and the price field signals a change. Flow and mass are written back as they were
        // and stay silent.
        QCOMPARE(reihenfolge, QStringList{u"Preis"_s});
        QCOMPARE(F().EditEinheitspreis->text(), Z(u"3,50"_s));
        QCOMPARE(F().StringGrid1->rowCount(), 13);

        QTest::mouseClick(F().RadioButtonLuft, Qt::LeftButton);
        QCOMPARE(F().StringGrid1->rowCount(), 15);
        QVERIFY(!F().GroupBox2->isEnabled());
        // Air has kept its own price of 2,50 through all changes made under water.
        QCOMPARE(F().EditEinheitspreis->text(), Z(u"2,50"_s));
        QVERIFY(m_Boxen.Eintraege.isEmpty());
    }

    void listeInGebrauch_data() {
        QTest::addColumn<QStringList>("klicks");
        QTest::addColumn<TListe>("liste");
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<QString>("einheit");
        // No click at all: the list follows from the buttons as they stand after the start.
        QTest::newRow("start shows air") << QStringList{} << TListe::Luft << 15 << u"[mg/m³]"_s;
        QTest::newRow("water starts with CKW + BTX")
            << QStringList{u"Wasser"_s} << TListe::CKWBTX << 13 << u"[µg/l]"_s;
        QTest::newRow("PAK list") << QStringList{u"Wasser"_s, u"PAK"_s} << TListe::PAK << 10
                                  << u"[µg/l]"_s;
        // The PAK button stays checked while its group is locked, so the list in use cannot be
        // read from the list buttons alone; the medium decides first.
        QTest::newRow("air ignores the checked water list")
            << QStringList{u"Wasser"_s, u"PAK"_s, u"Luft"_s} << TListe::Luft << 15 << u"[mg/m³]"_s;
        QTest::newRow("water again brings back its last list")
            << QStringList{u"Wasser"_s, u"PAK"_s, u"Luft"_s, u"Wasser"_s} << TListe::PAK << 10
            << u"[µg/l]"_s;
    }

    // The list in use follows the buttons, and the table, the cell look and the report all
    // go by it.
    void listeInGebrauch() {
        QFETCH(QStringList, klicks);
        QFETCH(TListe, liste);
        QFETCH(int, zeilen);
        QFETCH(QString, einheit);
        Starten();
        for (const QString& klick : klicks) {
            // The labels in the data are short names of this test, not the texts on the buttons.
            QRadioButton* knopf = klick == u"Wasser" ? F().RadioButtonWasser
                                  : klick == u"PAK"  ? F().RadioButtonPAK
                                  : klick == u"Luft" ? F().RadioButtonLuft
                                                     : F().RadioButtonCKWBTX;
            QTest::mouseClick(knopf, Qt::LeftButton);
        }
        QCOMPARE(F().ListeInGebrauch(), liste);
        QCOMPARE(F().StringGrid1->rowCount(), zeilen);
        QCOMPARE(Zelle(1, 1), einheit);
        // The report has no list of its own: it goes by whether air is in use, which has to agree
        // with the list that the table shows.
        QCOMPARE(F().BerichtDaten().LuftGewaehlt, liste == TListe::Luft);
    }

    void medienGetrennt() {
        Starten();
        QTest::mouseClick(F().RadioButtonWasser, Qt::LeftButton);
        // Pasted while water is chosen, so the three values have to land in the water set, while
        // the air set keeps its start values 200, 75 and 2.0.
        Einfuegen(F().EditVolumenstrom, u"25"_s);
        Einfuegen(F().EditAKInhalt, u"33"_s);
        Einfuegen(F().EditEinheitspreis, Z(u"4,5"_s));
        QCOMPARE(F().StromWasser(), 25.0);
        QCOMPARE(F().InhaltWasser(), 33);
        QCOMPARE(F().PreisWasser(), 4.5);
        QCOMPARE(F().StromLuft(), 200.0);
        QCOMPARE(F().InhaltLuft(), 75);
        QCOMPARE(F().PreisLuft(), 2.0);

        QTest::mouseClick(F().RadioButtonLuft, Qt::LeftButton);
        QCOMPARE(F().EditVolumenstrom->text(), u"200"_s);
        // The opposite direction: a change under air must leave the water flow of 25 alone, and
        // each medium shows its own value again when it is chosen.
        Einfuegen(F().EditVolumenstrom, u"300"_s);
        QCOMPARE(F().StromWasser(), 25.0);
        QTest::mouseClick(F().RadioButtonWasser, Qt::LeftButton);
        QCOMPARE(F().EditVolumenstrom->text(), u"25"_s);
        QCOMPARE(F().EditEinheitspreis->text(), Z(u"4,50"_s));
        QCOMPARE(F().StromLuft(), 300.0);

        // The close stores both media.
        F().close();
        TEinstellungswerte gelesen;
        EinstellungenLesen(gelesen, [](const QString& fehler) { QFAIL(qPrintable(fehler)); });
        QCOMPARE(gelesen.VolumenstromWasser, 25.0);
        QCOMPARE(gelesen.VolumenstromLuft, 300.0);
        QCOMPARE(gelesen.AktivkohleInhaltWasser, 33);
        // The position is stored as pos gives it, frame included, which is also the measure that
        // the start uses to place the window.
        QCOMPARE(gelesen.Left, F().pos().x());
        QCOMPARE(gelesen.Top, F().pos().y());
    }

    void stromTastenweise() {
        Starten();
        Beispiel();
        FeldLeeren(F().EditVolumenstrom);
        QCOMPARE(Durchlaeufe(), 0); // an empty field runs nothing
        // An emptied field keeps the last valid flow. So deleting the text before typing a new
        // number raises no box and does not disturb the results.
        QCOMPARE(F().StromLuft(), 100.0);
        const QString trenner = QLocale::system().decimalPoint();
        const QStringList tasten = {u"1"_s, u"2"_s, trenner, u"5"_s};
        // One entry for each key. After the third key the field holds "12" with a trailing
        // separator, which still reads as 12, so typing a decimal runs through without a message.
        const QList<double> stroeme = {1, 12, 12, 12.5};
        // The load of Benzol at concentration 50, as flow * 24 * 50 / 1e6 shown with two
        // significant digits: 1 gives 0,0012, 12 gives 0,0144 and so 0,014, and 12.5 gives 0,015.
        const QStringList frachten = {Z(u"0,0012"_s), Z(u"0,014"_s), Z(u"0,014"_s), Z(u"0,015"_s)};
        for (int i = 0; i < tasten.size(); ++i) {
            const TFallSpur spur(u"after typing key %1, \"%2\""_s.arg(i + 1).arg(tasten[i]));
            Tippen(tasten[i]);
            // One pass per key, also for the separator, which changes the text but not the number.
            QCOMPARE(Durchlaeufe(), 1);
            QCOMPARE(F().StromLuft(), stroeme[i]);
            QCOMPARE(Zelle(2, 2), frachten[i]);
        }
        QVERIFY(m_Boxen.Eintraege.isEmpty());
    }

    void falscheEingaben_data() {
        QTest::addColumn<QString>("feldname");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("flow with letters")
            << u"EditVolumenstrom"_s << u"abc"_s
            << u"Meldung: Fehler beim Erkennen der Zahl des Volumenstroms"_s;
        // The separator that is foreign to the locale has to be refused. Were it skipped as a
        // grouping mark, the 12.5 that the user meant would silently become 125.
        QTest::newRow("flow with the other separator")
            << u"EditVolumenstrom"_s << u"12"_s + FremderTrenner() + u"5"_s
            << u"Meldung: Fehler beim Erkennen der Zahl des Volumenstroms"_s;
        QTest::newRow("carbon mass with decimals")
            << u"EditAKInhalt"_s << Z(u"12,5"_s)
            << u"Meldung: Bitte eine ganze Zahle für den Aktivkohleinhalt eingeben"_s;
        // One more than the largest 32-bit integer 2147483647. It has to be reported as unreadable
        // and must not wrap into a negative mass.
        QTest::newRow("carbon mass beyond 32 bits")
            << u"EditAKInhalt"_s << u"2147483648"_s
            << u"Meldung: Bitte eine ganze Zahle für den Aktivkohleinhalt eingeben"_s;
        QTest::newRow("price with the other separator")
            << u"EditEinheitspreis"_s << u"2"_s + FremderTrenner() + u"5"_s
            << u"Meldung: Fehler beim Erkennen der Zahl des Aktivkohlepreises"_s;
        // Blanks are not the same as an empty field: they are reported, whereas an emptied flow
        // field passes in silence.
        QTest::newRow("price with blanks only")
            << u"EditEinheitspreis"_s << u"  "_s
            << u"Meldung: Fehler beim Erkennen der Zahl des Aktivkohlepreises"_s;
    }

    void falscheEingaben() {
        QFETCH(QString, feldname);
        QFETCH(QString, text);
        QFETCH(QString, meldung);
        Starten();
        Beispiel();
        // The values before the faulty entry. The faulty text stays in the field, but the numbers
        // behind it and the loads in the table have to remain as they were.
        const double strom = F().StromLuft(), preis = F().PreisLuft();
        const int inhalt = F().InhaltLuft();
        const QString frachtVorher = Zelle(2, 2);
        QLineEdit* feld = feldname == u"EditVolumenstrom" ? F().EditVolumenstrom
                          : feldname == u"EditAKInhalt"   ? F().EditAKInhalt
                                                          : F().EditEinheitspreis;
        Einfuegen(feld, text);
        // Exactly one box for one faulty change, of the plain message kind; the information
        // dialogs belong to leaving a field and to the pass.
        QCOMPARE(m_Boxen.Eintraege, QStringList{meldung});
        QCOMPARE(Durchlaeufe(), 0);
        QCOMPARE(F().StromLuft(), strom);
        QCOMPARE(F().InhaltLuft(), inhalt);
        QCOMPARE(F().PreisLuft(), preis);
        QCOMPARE(Zelle(2, 2), frachtVorher);
    }

    void falscherPreisZeigtKeineKosten() {
        Starten();
        Beispiel();
        QCOMPARE(F().EditKosten->text(), u"3500"_s);
        Einfuegen(F().EditEinheitspreis, u"2"_s + FremderTrenner() + u"5"_s);
        // The paste alone runs no pass, so the old cost is replaced only once the button is
        // clicked. The service life of 21 does not depend on the price and is still shown.
        QTest::mouseClick(F().BitBtnBerechnen, Qt::LeftButton);
        QCOMPARE(F().EditKosten->text(), u"-"_s);
        QCOMPARE(F().EditStandzeit->text(), u"21"_s);
        FeldLeeren(F().EditEinheitspreis);
        // An empty price gives no cost either, and not one worked out with the last valid price.
        QTest::mouseClick(F().BitBtnBerechnen, Qt::LeftButton);
        QCOMPARE(F().EditKosten->text(), u"-"_s);
        F().EditEinheitspreis->setFocus();
        // Each key runs a pass with the number typed so far; the last one sees 2.5 again and so
        // gives the same cost as at the beginning.
        Tippen(Z(u"2,5"_s));
        QCOMPARE(F().EditKosten->text(), u"3500"_s);
    }

    void nullUndNegativAngenommen_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << u"0"_s;
        QTest::newRow("negative") << u"-3"_s;
    }

    void nullUndNegativAngenommen() {
        QFETCH(QString, text);
        Starten();
        for (QLineEdit* feld : {F().EditVolumenstrom, F().EditAKInhalt, F().EditEinheitspreis}) {
            const TFallSpur spur(feld == F().EditVolumenstrom ? u"flow field"_s
                                 : feld == F().EditAKInhalt   ? u"carbon mass field"_s
                                                              : u"price field"_s);
            // The focus is moved as a step of its own, so that a pass run by leaving the previous
            // field can be dropped. What is counted afterwards comes from the paste alone.
            feld->setFocus();
            Durchlaeufe(); // leaving the previous field
            Einfuegen(feld, text);
            QCOMPARE(Durchlaeufe(), 1);
        }
        QCOMPARE(F().StromLuft(), text.toDouble());
        QCOMPARE(F().InhaltLuft(), text.toInt());
        QCOMPARE(F().PreisLuft(), text.toDouble());
        QVERIFY(m_Boxen.Eintraege.isEmpty());
    }

    void tastenInDerTabelle_data() {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("modifikatoren");
        QTest::addColumn<bool>("editorOffen");
        QTest::addColumn<int>("durchlaeufe");
        // The columns hold plain integers, so keys and modifiers are converted here and turned
        // back into Qt types in the test.
        const int ohne = Qt::NoModifier, shift = Qt::ShiftModifier, strg = Qt::ControlModifier;
        // Up, Down and both Enter keys run one pass, with or without modifiers and with the editor
        // open or closed. The keys marked as no trigger run none.
        QTest::newRow("Down") << int(Qt::Key_Down) << ohne << false << 1;
        QTest::newRow("Up") << int(Qt::Key_Up) << ohne << false << 1;
        QTest::newRow("Enter") << int(Qt::Key_Return) << ohne << false << 1;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << ohne << false << 1;
        QTest::newRow("Shift+Up") << int(Qt::Key_Up) << shift << false << 1;
        QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << strg << false << 1;
        QTest::newRow("Down while editing") << int(Qt::Key_Down) << ohne << true << 1;
        QTest::newRow("Up while editing") << int(Qt::Key_Up) << ohne << true << 1;
        QTest::newRow("Enter while editing") << int(Qt::Key_Return) << ohne << true << 1;
        QTest::newRow("Left is no trigger") << int(Qt::Key_Left) << ohne << false << 0;
        QTest::newRow("Right is no trigger") << int(Qt::Key_Right) << ohne << false << 0;
        QTest::newRow("Tab is no trigger") << int(Qt::Key_Tab) << ohne << false << 0;
        QTest::newRow("Page Up is no trigger") << int(Qt::Key_PageUp) << ohne << false << 0;
        QTest::newRow("Page Down is no trigger") << int(Qt::Key_PageDown) << ohne << false << 0;
        QTest::newRow("Home is no trigger") << int(Qt::Key_Home) << ohne << false << 0;
        QTest::newRow("End is no trigger") << int(Qt::Key_End) << ohne << false << 0;
        QTest::newRow("Left while editing is no trigger") << int(Qt::Key_Left) << ohne << true << 0;
        QTest::newRow("Tab while editing leaves the table")
            << int(Qt::Key_Tab) << ohne << true << 0;
        QTest::newRow("Shift+Tab while editing leaves the table")
            << int(Qt::Key_Tab) << shift << true << 0;
    }

    void tastenInDerTabelle() {
        QFETCH(int, taste);
        QFETCH(int, modifikatoren);
        QFETCH(bool, editorOffen);
        QFETCH(int, durchlaeufe);
        const int shift = Qt::ShiftModifier;
        Starten();
        ZelleKlicken(1, 3); // Toluol
        // The mouse press on the cell has already run a pass, which must not count for the key.
        Durchlaeufe();
        if (editorOffen) {
            Tippen(u"7"_s);
            // The first key typed on a cell opens the editor and moves the focus into it. So the
            // key under test goes to the editor in these rows and to the table in the others.
            QVERIFY(Fokus() != F().StringGrid1); // the cell editor
            QCOMPARE(Zelle(1, 3), u"7"_s);       // each keystroke reaches the cell
            QCOMPARE(Durchlaeufe(), 0);
        }
        Taste(Qt::Key(taste), Qt::KeyboardModifiers(modifikatoren));
        QCOMPARE(Durchlaeufe(), durchlaeufe);
        if (editorOffen && durchlaeufe == 1) {
            QCOMPARE(Zelle(1, 3), u"7"_s);
            // The sum of the concentrations. The other rows are 0, so 7 in row 14 proves that the
            // pass read the text while it was still being edited and not the 0 from before.
            QCOMPARE(Zelle(1, 14), u"7"_s); // the pass saw the typed text
        }
        // Tab goes on to the next control, not to the next cell; typed text stays.
        if (taste == Qt::Key_Tab) {
            // Backwards from the table comes the chosen medium button, forwards the cost field.
            QCOMPARE(Fokus(), modifikatoren == shift ? static_cast<QWidget*>(F().RadioButtonLuft)
                                                     : static_cast<QWidget*>(F().EditKosten));
            QCOMPARE(F().StringGrid1->currentRow(), 3);
            QCOMPARE(F().StringGrid1->currentColumn(), 1);
            // In an item view of Qt, Tab in an open editor normally opens the next cell for
            // editing. No editor in row 3, column 2 shows that this does not happen here.
            QCOMPARE(F().StringGrid1->indexWidget(F().StringGrid1->model()->index(3, 2)), nullptr);
            if (editorOffen)
                QCOMPARE(Zelle(1, 3), u"7"_s);
        }
        // The key was not consumed: Up and Down still move the current cell.
        if (taste == Qt::Key_Down)
            QCOMPARE(F().StringGrid1->currentRow(), 4);
        // The start is row 3, so Up has to give 2, with Shift as well.
        if (taste == Qt::Key_Up)
            QCOMPARE(F().StringGrid1->currentRow(), 2);
    }

    void tastenMitBoxImEditor_data() {
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QString>("zellentext");
        QTest::addColumn<QStringList>("boxen");
        const QStringList toluol = {u"Info: Fehler in Konzentration von Toluol"_s};
        QTest::newRow("Down after a box moves down")
            << int(Qt::Key_Down) << u"abc"_s << 4 << u"0"_s << toluol;
        // Each key has a row with a box and one without. Both expect the same current row: one
        // step from row 3 and not two, even though the box has closed the editor in between.
        QTest::newRow("Down without a box moves down")
            << int(Qt::Key_Down) << u"7"_s << 4 << u"7"_s << QStringList{};
        QTest::newRow("Up after a box moves up")
            << int(Qt::Key_Up) << u"abc"_s << 2 << u"0"_s << toluol;
        QTest::newRow("Up without a box moves up")
            << int(Qt::Key_Up) << u"7"_s << 2 << u"7"_s << QStringList{};
        QTest::newRow("Enter after a box stays, editor closed")
            << int(Qt::Key_Return) << u"abc"_s << 3 << u"0"_s << toluol;
        QTest::newRow("Enter without a box stays, editor closed")
            << int(Qt::Key_Return) << u"7"_s << 3 << u"7"_s << QStringList{};
    }

    // The pass of Up, Down and Enter may show a box, which takes the focus and so closes the
    // cell editor; the key then still does what it does without a box.
    void tastenMitBoxImEditor() {
        QFETCH(int, taste);
        QFETCH(QString, text);
        QFETCH(int, zeile);
        QFETCH(QString, zellentext);
        QFETCH(QStringList, boxen);
        Starten();
        // From here on each information dialog really takes the focus. The plain recorder would
        // leave the editor open and the case would not arise.
        m_Boxen.FokusNehmen = true;
        ZelleKlicken(1, 3); // Toluol
        Tippen(text);
        QVERIFY(Fokus() != F().StringGrid1); // the cell editor
        Taste(Qt::Key(taste));
        QCOMPARE(m_Boxen.Eintraege, boxen);
        QCOMPARE(F().StringGrid1->currentRow(), zeile);
        QCOMPARE(F().StringGrid1->currentColumn(), 1);
        // A faulty concentration is set to 0 by the pass. Closing the editor must not write the
        // faulty text "abc" back over it.
        QCOMPARE(Zelle(1, 3), zellentext);
        // The closed editor is removed later by the event loop, so the check is repeated for a
        // while instead of being made once.
        QTRY_COMPARE(F().StringGrid1->indexWidget(F().StringGrid1->model()->index(3, 1)), nullptr);
        // The window gives the focus back to the table, not to its first control. (Offscreen
        // the main window need not become active again after the box, so its focus child is
        // what the user would get.)
        QTRY_COMPARE(F().focusWidget(), F().StringGrid1);
    }

    void einfuegen_data() {
        QTest::addColumn<QPoint>("zelle");    // column, row made current first
        QTest::addColumn<QString>("getippt"); // typed into the cell editor first
        QTest::addColumn<QString>("zwischenablage");
        QTest::addColumn<QStringList>("spalte"); // concentrations of rows 2 to 13 afterwards
        QTest::addColumn<int>("durchlaeufe");
        QTest::addColumn<QStringList>("boxen");
        const QString n = u"0"_s;
        const QStringList nullen(12, n);
        // Builds the expected column of twelve texts, zeros except for the given values. Row 2 of
        // the table is entry 0, so mit(12, {1, 2}) sets the entries 10 and 11, which are the last
        // two substances.
        const auto mit = [&](int zeile, const QStringList& werte) {
            QStringList spalte = nullen;
            for (int i = 0; i < werte.size(); ++i)
                spalte[zeile - 2 + i] = werte[i];
            return spalte;
        };
        QTest::newRow("one value into the selected cell")
            << QPoint(1, 3) << QString() << u"50"_s << mit(3, {u"50"_s}) << 1 << QStringList{};
        QTest::newRow("spreadsheet column fills downwards")
            << QPoint(1, 2) << QString() << u"5\r\n7\r\n9\r\n"_s << mit(2, {u"5"_s, u"7"_s, u"9"_s})
            << 1 << QStringList{};
        QTest::newRow("first cell of each line, LF only")
            << QPoint(1, 4) << QString() << u"5\tmg\n7\tmg"_s << mit(4, {u"5"_s, u"7"_s}) << 1
            << QStringList{};
        // Four lines are pasted at row 12, but only rows 12 and 13 are left. The rest is dropped
        // and the sums row is not written.
        QTest::newRow("stops at the end of the list")
            << QPoint(1, 12) << QString() << u"1\n2\n3\n4\n"_s << mit(12, {u"1"_s, u"2"_s}) << 1
            << QStringList{};
        // Pasting itself accepts any text. The pass that follows finds the fault, reports it and
        // sets the cell to 0.
        QTest::newRow("faulty text reported by the pass")
            << QPoint(1, 2) << QString() << u"abc"_s << nullen << 1
            << QStringList{u"Info: Fehler in Konzentration von Benzol"_s};
        QTest::newRow("decimals rounded by the pass")
            << QPoint(1, 2) << QString() << Z(u"12,6"_s) << mit(2, {u"13"_s}) << 1 << QStringList{};
        // Column 2 is computed, so a paste there changes nothing and runs no pass.
        QTest::newRow("a load cell takes nothing")
            << QPoint(2, 3) << QString() << u"50"_s << nullen << 0 << QStringList{};
        QTest::newRow("empty clipboard does nothing")
            << QPoint(1, 3) << QString() << QString() << nullen << 0 << QStringList{};
        // The open editor holds "1", but a text of several lines replaces the cell and does not go
        // in behind that character: the result is 5 and not 15.
        QTest::newRow("several lines into an open editor fill downwards")
            << QPoint(1, 3) << u"1"_s << u"5\r\n7\r\n"_s << mit(3, {u"5"_s, u"7"_s}) << 1
            << QStringList{};
        // With a single line the editor pastes as any text field does, behind the "1" already
        // typed, so the cell reads 15. No pass runs until a key or a click triggers one.
        QTest::newRow("one line into an open editor is the editor's")
            << QPoint(1, 3) << u"1"_s << u"5"_s << mit(3, {u"15"_s}) << 0 << QStringList{};
    }

    void einfuegen() {
        QFETCH(QPoint, zelle);
        QFETCH(QString, getippt);
        QFETCH(QString, zwischenablage);
        QFETCH(QStringList, spalte);
        QFETCH(int, durchlaeufe);
        QFETCH(QStringList, boxen);
        Starten();
        ZelleKlicken(zelle.x(), zelle.y());
        if (!getippt.isEmpty())
            Tippen(getippt);
        // Drops the pass that the click on the cell has run, so the count below belongs to the
        // paste.
        Durchlaeufe();
        QApplication::clipboard()->setText(zwischenablage);
        // Goes to whatever has the focus, which is the table, or the open editor if text was typed
        // before.
        Taste(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Durchlaeufe(), durchlaeufe);
        QCOMPARE(m_Boxen.Eintraege, boxen);
        QStringList gesehen;
        for (int zeile = 2; zeile < 14; ++zeile)
            gesehen.append(Zelle(1, zeile));
        QCOMPARE(gesehen, spalte);
        // 200 * 24 * 5 / 1e6 = 0.024. This ties the pass to the pasted value: a pass made before
        // the cells were filled would leave the load empty.
        if (gesehen[0] == u"5") // the pass computed the pasted value: Benzol at flow 200
            QCOMPARE(Zelle(2, 2), Z(u"0,024"_s));
        // After a paste that ran a pass no editor may be left open on the current cell, not even
        // in the row that began with one.
        if (durchlaeufe > 0) {
            QTRY_COMPARE(F().StringGrid1->indexWidget(F().StringGrid1->currentIndex()), nullptr);
        }
    }

    void kopierenUndLoeschen() {
        Starten();
        Beispiel(); // Benzol 50, Toluol 120
        ZelleKlicken(1, 2);
        // Extends the selection from Benzol's concentration to Toluol's load, a block of two by
        // two cells. The shared click helper takes no modifier, so the click is sent directly;
        // index takes the row first.
        QTest::mouseClick(
            F().StringGrid1->viewport(), Qt::LeftButton, Qt::ShiftModifier,
            F().StringGrid1->visualRect(F().StringGrid1->model()->index(3, 2)).center());
        // Tabs stand between the cells and a line end follows every row, the last one included.
        // The loads are 100 * 24 * 50 / 1e6 = 0.12 and 100 * 24 * 120 / 1e6 = 0.288, shown as
        // 0,29.
        Taste(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 u"50\t"_s + Z(u"0,12"_s) + u"\r\n120\t"_s + Z(u"0,29"_s) + u"\r\n"_s);

        Durchlaeufe();
        Taste(Qt::Key_Delete); // the loads in the selection are no input and stay for the pass
        QCOMPARE(Durchlaeufe(), 1);
        QCOMPARE(Zelle(1, 2), u"0"_s);
        QCOMPARE(Zelle(1, 3), u"0"_s);
        // The load of a substance with concentration 0 is shown as an empty cell, not as 0, so
        // this also proves that the pass ran after the deletion.
        QCOMPARE(Zelle(2, 2), QString());
        QCOMPARE(F().EditStandzeit->text(), u"-"_s);

        ZelleKlicken(3, 5); // a loading cell alone: nothing to delete, no pass
        Durchlaeufe();
        Taste(Qt::Key_Delete);
        QCOMPARE(Durchlaeufe(), 0);
        QVERIFY(m_Boxen.Eintraege.isEmpty());
    }

    void enterOeffnetUndSchliesstDenEditor() {
        Starten();
        // The current cell is Benzol's concentration from the start, so Enter opens its editor
        // without a click.
        Taste(Qt::Key_Return);
        QTRY_VERIFY(F().StringGrid1->indexWidget(F().StringGrid1->currentIndex()) != nullptr);
        // The typed text replaces the 0 in the cell and is not added to it.
        Tippen(Z(u"12,6"_s));
        QCOMPARE(Zelle(1, 2), Z(u"12,6"_s));
        Durchlaeufe();
        Taste(Qt::Key_Return);
        QCOMPARE(Durchlaeufe(), 1);
        // The pass's rounding shows in the cell and in the still open editor.
        QCOMPARE(Zelle(1, 2), u"13"_s);
        // The editor is gone once the event loop has removed it. The cell is compared again after
        // that, because closing could have written the unrounded text back over the 13.
        QTRY_VERIFY(F().StringGrid1->indexWidget(F().StringGrid1->model()->index(2, 1)) == nullptr);
        QCOMPARE(Zelle(1, 2), u"13"_s);
    }

    void passSchreibtInOffenenEditor() {
        Starten();
        ZelleKlicken(1, 2);
        Tippen(Z(u"2,5"_s));
        // Kept as a pointer, so that the text of this very editor can be read after the pass.
        auto* editor = qobject_cast<QLineEdit*>(
            F().StringGrid1->indexWidget(F().StringGrid1->model()->index(2, 1)));
        QVERIFY(editor);
        // The handler is called directly. A real click on the button would take the focus away and
        // close the editor before the pass could write into it.
        F().BitBtnBerechnenClick();
        // 2,5 is rounded to 2 and not to 3, while 12,6 becomes 13 in the other tests.
        QCOMPARE(editor->text(), u"2"_s);
    }

    void falscheKonzentrationBeimEditieren() {
        Starten();
        ZelleKlicken(1, 2);
        Tippen(u"abc"_s);
        // Enter runs the pass while the editor is still open, so the fault is found in the text
        // just typed.
        Taste(Qt::Key_Return);
        QCOMPARE(m_Boxen.Eintraege, QStringList{u"Info: Fehler in Konzentration von Benzol"_s});
        QCOMPARE(Zelle(1, 2), u"0"_s);
    }

    void mausInDerTabelle_data() {
        QTest::addColumn<int>("knopf");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QPoint>("aktuell");
        QTest::addColumn<bool>("doppelklick");
        QTest::newRow("left press on an inner cell makes it current")
            << int(Qt::LeftButton) << 2 << 5 << QPoint(2, 5) << false;
        // The point -1, -1 marks a row in which the current cell is not checked.
        QTest::newRow("right press runs the pass")
            << int(Qt::RightButton) << 1 << 4 << QPoint(-1, -1) << false;
        // Names and headings cannot become current. The press still runs a pass, and the current
        // cell stays at column 1, row 2, where the start has put it.
        QTest::newRow("press on a name cell")
            << int(Qt::LeftButton) << 0 << 6 << QPoint(1, 2) << false;
        QTest::newRow("press on a heading")
            << int(Qt::LeftButton) << 3 << 0 << QPoint(1, 2) << false;
        QTest::newRow("right press keeps the current cell")
            << int(Qt::RightButton) << 2 << 5 << QPoint(1, 2) << false;
        QTest::newRow("middle press keeps the current cell")
            << int(Qt::MiddleButton) << 1 << 7 << QPoint(1, 2) << false;
        QTest::newRow("double click on a heading: one pass per press")
            << int(Qt::LeftButton) << 3 << 0 << QPoint(1, 2) << true;
        QTest::newRow("double click on a name cell: one pass per press")
            << int(Qt::LeftButton) << 0 << 6 << QPoint(1, 2) << true;
        QTest::newRow("double click on an inner cell: one pass per press")
            << int(Qt::LeftButton) << 2 << 5 << QPoint(2, 5) << true;
        QTest::newRow("right double click: one pass per press, current cell kept")
            << int(Qt::RightButton) << 2 << 5 << QPoint(1, 2) << true;
    }

    void mausInDerTabelle() {
        QFETCH(int, knopf);
        QFETCH(int, spalte);
        QFETCH(int, zeile);
        QFETCH(QPoint, aktuell);
        QFETCH(bool, doppelklick);
        Starten();
        if (doppelklick) {
            auto* tabelle = F().StringGrid1;
            const QRect ort = tabelle->visualRect(tabelle->model()->index(zeile, spalte));
            // As the window system delivers it: press, release, then the second press as a
            // double click, and its release.
            const auto taste = Qt::MouseButton(knopf);
            // Sent in single steps because the counting goes by presses: the first press and the
            // double click each run a pass, and the releases run none.
            QTest::mouseClick(tabelle->viewport(), taste, {}, ort.center());
            QTest::mouseDClick(tabelle->viewport(), taste, {}, ort.center());
            QTest::mouseRelease(tabelle->viewport(), taste, {}, ort.center());
        } else {
            ZelleKlicken(spalte, zeile, Qt::MouseButton(knopf));
        }
        // The start's own passes are not counted, so the numbers need no clearing before the
        // click.
        QCOMPARE(Durchlaeufe(), doppelklick ? 2 : 1);
        if (aktuell.x() >= 0) {
            QCOMPARE(F().StringGrid1->currentColumn(), aktuell.x());
            QCOMPARE(F().StringGrid1->currentRow(), aktuell.y());
        }
    }

    void tabelleVerschiebtSichNie_data() {
        QTest::addColumn<QString>("weg");
        QTest::newRow("click into the last column") << u"klick"_s;
        QTest::newRow("Right to the last column") << u"rechts"_s;
        QTest::newRow("End key") << u"ende"_s;
        QTest::newRow("last column, then another list") << u"liste"_s;
        QTest::newRow("Down past the last row") << u"runter"_s;
    }

    // The columns are 2 pixels wider than the room in the frame: a current cell in the last
    // column must not shift the table, nor may anything else.
    void tabelleVerschiebtSichNie() {
        QFETCH(QString, weg);
        Starten();
        auto* tabelle = F().StringGrid1;
        if (weg == u"klick") {
            ZelleKlicken(4, 5);
        } else if (weg == u"rechts") {
            // From column 1 three steps to the right reach column 4, the last one.
            for (int i = 0; i < 3; ++i)
                Taste(Qt::Key_Right);
        } else if (weg == u"ende") {
            Taste(Qt::Key_End);
        } else if (weg == u"liste") {
            // First brings the last column into play, then rebuilds the table for water, so that a
            // shift left over from the old table would show in the new one.
            ZelleKlicken(4, 5);
            QTest::mouseClick(F().RadioButtonWasser, Qt::LeftButton);
        } else {
            // More steps than there are rows, so the last ones press against the lower end.
            for (int i = 0; i < 20; ++i)
                Taste(Qt::Key_Down);
        }
        // Excluded are the two ways that do not end in the last column: changing the list sets the
        // current cell back to column 1, and Down never leaves that column.
        if (weg != u"liste" && weg != u"runter")
            QCOMPARE(tabelle->currentColumn(), 4);
        // Both scroll positions and the place of the top left cell are checked, so a shift would
        // show up whichever way it was made.
        QCOMPARE(tabelle->horizontalScrollBar()->value(), 0);
        QCOMPARE(tabelle->verticalScrollBar()->value(), 0);
        QCOMPARE(tabelle->visualRect(tabelle->model()->index(0, 0)).topLeft(), QPoint(0, 0));
    }

    void auswahlMitPfeiltasten_data() {
        QTest::addColumn<bool>("wasserListe"); // start on the list buttons instead of the media
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("gewaehlt");
        QTest::addColumn<int>("zeilen");
        // There are only two media buttons and the arrows go round, so Up and Down both lead from
        // Luft to Wasser.
        QTest::newRow("Down on Luft chooses Wasser")
            << false << int(Qt::Key_Down) << u"Wasser"_s << 13;
        QTest::newRow("Up on Luft chooses Wasser") << false << int(Qt::Key_Up) << u"Wasser"_s << 13;
        QTest::newRow("Right on CKW + BTX chooses PAK")
            << true << int(Qt::Key_Right) << u"PAK"_s << 10;
    }

    // Choosing by keyboard ends like a click: the first concentration cell is selected and
    // the table has the focus, so typing goes into the cell.
    void auswahlMitPfeiltasten() {
        QFETCH(bool, wasserListe);
        QFETCH(int, taste);
        QFETCH(QString, gewaehlt);
        QFETCH(int, zeilen);
        Starten();
        QRadioButton* start = F().RadioButtonLuft;
        if (wasserListe) {
            // The list buttons can take the focus only after water has been chosen. The click
            // leaves CKW + BTX checked, which is the button the key starts from.
            QTest::mouseClick(F().RadioButtonWasser, Qt::LeftButton);
            start = F().RadioButtonCKWBTX;
        }
        start->setFocus();
        Taste(Qt::Key(taste));
        QRadioButton* knopf = gewaehlt == u"Wasser" ? F().RadioButtonWasser : F().RadioButtonPAK;
        QVERIFY(knopf->isChecked());
        QCOMPARE(F().StringGrid1->rowCount(), zeilen);
        QCOMPARE(Fokus(), F().StringGrid1);
        QCOMPARE(F().StringGrid1->currentRow(), 2);
        QCOMPARE(F().StringGrid1->currentColumn(), 1);
        // Typed without moving the focus first: the key has to arrive in the cell, as it would
        // after a click on the button.
        Tippen(u"5"_s);
        QCOMPARE(Zelle(1, 2), u"5"_s);
    }

    void mausBehaeltGetipptenText() {
        Starten();
        ZelleKlicken(1, 2);
        Tippen(u"50"_s);
        // The click on another cell has to take over the text of the open editor before its pass
        // runs; otherwise the load of Benzol would still be empty.
        ZelleKlicken(1, 5);
        QCOMPARE(Zelle(1, 2), u"50"_s);
        QCOMPARE(Zelle(2, 2), Z(u"0,24"_s)); // flow 200: 200 * 24 * 50 / 1e6
    }

    void falscherStromDannTab() {
        Starten();
        Einfuegen(F().EditVolumenstrom, u"x"_s);
        QCOMPARE(m_Boxen.Eintraege,
                 QStringList{u"Meldung: Fehler beim Erkennen der Zahl des Volumenstroms"_s});
        Durchlaeufe();
        // Leaving the field raises the dialog and puts 100 into it, not the 200 from before. That
        // new text triggers the change handler, whose pass runs inside the exit handler; the exit
        // handler then goes on to its own pass.
        Taste(Qt::Key_Tab);
        QCOMPARE(Fokus(), F().EditAKInhalt);
        // The first entry is the plain message from the paste; from the second on they belong to
        // leaving the field.
        QCOMPARE(m_Boxen.Eintraege.mid(1), QStringList{StromDialog});
        QCOMPARE(F().EditVolumenstrom->text(), u"100"_s);
        QCOMPARE(F().StromLuft(), 100.0);
        QCOMPARE(Durchlaeufe(), 2); // the nested pass and the rest of the outer one
    }

    void leererStromUndFalscheMasse() {
        Starten();
        Einfuegen(F().EditAKInhalt, u"abc"_s);
        FeldLeeren(F().EditVolumenstrom);
        // The faulty mass and the move to the flow field have already raised boxes of their own,
        // which are not meant here.
        m_Boxen.Eintraege.clear();
        QTest::mouseClick(F().BitBtnBerechnen, Qt::LeftButton);
        const QString masse = u"Info: Bitte eine ganze Zahl im Feld Aktivkohleinhalt eingeben"_s;
        // Leaving the flow field and the button each run a pass: the first one nests.
        QCOMPARE(m_Boxen.Eintraege, (QStringList{StromDialog, masse, masse, masse}));
    }

    void verlassenUndKnoepfe() {
        Starten();
        // The focus is set and the count cleared before every section, so each number belongs to
        // the one action that follows.
        F().EditVolumenstrom->setFocus();
        Durchlaeufe();
        QTest::mouseClick(F().BitBtnBerechnen, Qt::LeftButton);
        QCOMPARE(Durchlaeufe(), 2); // leaving the field, then the button

        F().EditAKInhalt->setFocus();
        Durchlaeufe();
        ZelleKlicken(1, 3);
        QCOMPARE(Durchlaeufe(), 2); // leaving the field, then the press

        F().EditEinheitspreis->setFocus();
        Durchlaeufe();
        Taste(Qt::Key_Tab);
        QCOMPARE(Fokus(), F().LabelWebseiten);
        QCOMPARE(Durchlaeufe(), 0); // the price field has no exit handler

        F().EditKosten->setFocus();
        Durchlaeufe(); // leaving the flow field
        Tippen(u"99"_s);
        QCOMPARE(Durchlaeufe(), 0);
        // The cursor stands behind the "-", so the digits are added to it. Nothing reads this
        // field, hence no pass and no box.
        QCOMPARE(F().EditKosten->text(), u"-99"_s);
        QVERIFY(m_Boxen.Eintraege.isEmpty());
    }

    void standzeitKlick() {
        Starten();
        QTest::mouseClick(F().EditStandzeit, Qt::LeftButton);
        // Clicked twice to show that the box comes with each click and not just when the field
        // first gets the focus.
        QTest::mouseClick(F().EditStandzeit, Qt::LeftButton);
        QCOMPARE(m_Boxen.Eintraege, (QStringList{u"Info: Bitte hier nichts eingeben"_s,
                                                 u"Info: Bitte hier nichts eingeben"_s}));
        QCOMPARE(F().EditStandzeit->text(), u"-"_s);
    }

    void tabReihenfolge() {
        Starten();
        F().EditVolumenstrom->setFocus();
        QList<QWidget*> gesehen;
        // The round has 13 stops. The 14th Tab has to lead back to the mass field, which shows
        // that the circle is closed.
        for (int i = 0; i < 14; ++i) {
            Taste(Qt::Key_Tab);
            gesehen.append(Fokus());
        }
        // The two links come last, so they can be opened from the keyboard.
        const QList<QWidget*> erwartet = {
            F().EditAKInhalt,     F().BitBtnBerechnen,   F().BitBtnKopieren,  F().BitBtnDrucken,
            F().BitBtnHilfe,      F().BitBtnBeenden,     F().RadioButtonLuft, F().StringGrid1,
            F().EditKosten,       F().EditEinheitspreis, F().LabelWebseiten,  F().LabelEmail,
            F().EditVolumenstrom, F().EditAKInhalt};
        QCOMPARE(gesehen, erwartet);

        // With water chosen the list buttons are unlocked and form a second stop. Of each group
        // only the checked button is reached by Tab; the others are left to the arrow keys.
        QTest::mouseClick(F().RadioButtonWasser, Qt::LeftButton);
        F().BitBtnBeenden->setFocus();
        gesehen.clear();
        for (int i = 0; i < 3; ++i) {
            Taste(Qt::Key_Tab);
            gesehen.append(Fokus());
        }
        QCOMPARE(gesehen,
                 (QList<QWidget*>{F().RadioButtonWasser, F().RadioButtonCKWBTX, F().StringGrid1}));
    }

    void schliessenSchreibfehler() {
        Starten();
        // A configuration folder below an ordinary file cannot be created.
        QFile sperre(m_Heim->Pfad() + u"/sperre"_s);
        QVERIFY(sperre.open(QIODevice::WriteOnly));
        sperre.close();
        // Set after the start, so that the window could still read its settings normally and only
        // the writing on close meets the blocked path.
        qputenv("XDG_CONFIG_HOME", sperre.fileName().toLocal8Bit() + "/config");
        QTest::mouseClick(F().BitBtnBeenden, Qt::LeftButton);
        QCOMPARE(m_Boxen.Eintraege.size(), 1);
        // Only the beginning is compared, because the rest of the text depends on the path. The
        // window has to close despite the error, so the user is not held back by it.
        QVERIFY(m_Boxen.Eintraege[0].startsWith(u"Fehler: Fehler beim Setzen der Daten für '"_s));
        QVERIFY(!F().isVisible());
    }

    void fehlerImHandler_data() {
        QTest::addColumn<bool>("fremderTyp");
        QTest::addColumn<QString>("gezeigt");
        QTest::newRow("std::exception shows its message") << false << u"Fehler: kaputt."_s;
        QTest::newRow("anything else thrown is an unknown error")
            << true << u"Fehler: Unbekannter Fehler."_s;
    }

    // A failure inside a handler ends up in the error box, whatever was thrown, and never
    // leaves the slot.
    void fehlerImHandler() {
        QFETCH(bool, fremderTyp);
        QFETCH(QString, gezeigt);
        // Throws where the window wants to show a plain message. The error box is still the
        // recorder's own, so what the window makes of the exception can be read from Eintraege.
        struct TWerfendeMeldungen : TMeldungsProtokoll {
            bool FremderTyp = false;
            void Meldung(QWidget*, const QString&) override {
                if (FremderTyp)
                    throw 42;
                throw std::runtime_error("kaputt");
            }
        } boxen;
        boxen.FremderTyp = fremderTyp;
        // A window of its own instead of the fixture's, because it needs the throwing recorder.
        // That recorder is declared first and so outlives the window. Showing the window is not
        // needed: setting a text triggers the change handler anyway.
        TForm1 fenster(&boxen);
        // The flow field's change handler reports an unreadable number with a plain message.
        fenster.EditVolumenstrom->setText(u"x"_s);
        // The message "kaputt" gets a full stop added, whereas the start-up error that ends in a
        // quotation mark gets none.
        QCOMPARE(boxen.Eintraege, QStringList{gezeigt});
    }

    // Where "Segoe UI" is missing, the window shows its texts in the stand-in chosen at start.
    void hausschriftErsatz() {
        const QStringList familien = QFontDatabase::families();
        if (familien.contains(Hausschrift))
            QSKIP("\"Segoe UI\" is installed here: nothing stands in for it");
        if (!familien.contains(u"Liberation Sans"_s))
            QSKIP("Liberation Sans (package fonts-liberation2) is not installed");
        Starten();
        // An input field and a label, so that two kinds of widget are covered.
        const std::pair<const char*, const QWidget*> elemente[] = {
            {"EditVolumenstrom", F().EditVolumenstrom}, {"Label1", F().Label1}};
        for (const auto& [name, element] : elemente) {
            const TFallSpur spur(QString::fromLatin1(name));
            // QFontInfo gives the family actually used for drawing, while the font itself would
            // only repeat the family that was asked for.
            QCOMPARE(QFontInfo(element->font()).family(), u"Liberation Sans"_s);
        }
    }

    void berichtDaten() {
        Starten();
        Beispiel();
        // Differs from the 80 of the example, so that the report has to carry the current text of
        // the field. The change also runs a pass, and the service life is compared with what the
        // window shows after it.
        Einfuegen(F().EditAKInhalt, u"90"_s);
        const TBerichtDaten daten = F().BerichtDaten();
        QCOMPARE(daten.LuftGewaehlt, true);
        QCOMPARE(daten.PixelProZoll, 96.0); // the offscreen screen; sets the printed logo's size
        QCOMPARE(daten.AKInhalt, u"90"_s);
        QCOMPARE(daten.Standzeit, F().EditStandzeit->text());
        // The report takes over the whole table, the two heading rows and the sums included.
        QCOMPARE(daten.Zellen.size(), 15);
        // 50 + 120 = 170, and the load is 100 * 24 * 170 / 1e6 = 0.408, shown as 0,41. The fourth
        // column has no sum and carries the dashes instead.
        QCOMPARE(daten.Zellen[14],
                 (QStringList{u"Summen"_s, u"170"_s, Z(u"0,41"_s), u"- - - - -"_s, Z(u"3,8"_s)}));
        QCOMPARE(daten.VolumenstromBeschriftung, u"Volumenstrom [m³/h]"_s);
    }
};

// Creates the application object and runs the private slots as tests. The moc file has to be
// included below, because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TTestHauptfenster)
#include "test_hauptfenster.moc"
