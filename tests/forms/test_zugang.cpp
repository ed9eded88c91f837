// The main window as a screen reader, a keyboard user and a high-density screen meet it: the
// names that Qt's accessibility interfaces report, the table's header data, the keys F1,
// Ctrl+P and Escape, the links opened from the keyboard, the table's focus frame, the
// pictures drawn for the screen's device pixel ratio and the whole window on the screen.
// Runs at scale factors 1 and 2 on a 1920 x 1080 screen.

#include "ErgebnisTabelle.h"
#include "FensterTest.h"
#include "Hausschrift.h"
#include "Hersteller.h"
#include "Meldungen.h"
#include "Stoffliste.h"
#include "TessavoAktivkohleBeladungInfo.h"
#include "TessavoAktivkohleBeladungU1.h"
#include "UrlFaenger.h"

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Receives what the program hands to the desktop to open.
QString Beschreibung(QAccessibleInterface* zugang) {
    const QObject* objekt = zugang->object();
    return u"%1 (%2, Rolle %3)"_s
        .arg(zugang->text(QAccessible::Name),
             objekt ? QString::fromLatin1(objekt->metaObject()->className()) : u"?"_s)
        .arg(zugang->role());
}

// Every control below `zugang` that can take the focus, also those disabled at the moment.
// The table's cells are left out: the table tells what they are through its header data.
void FokussierbareSammeln(QAccessibleInterface* zugang, QList<QAccessibleInterface*>& gefunden) {
    if (zugang == nullptr || zugang->state().invisible)
        return;
    if (zugang->state().focusable)
        gefunden << zugang;
    if (zugang->role() == QAccessible::Table)
        return;
    for (int i = 0; i < zugang->childCount(); ++i)
        FokussierbareSammeln(zugang->child(i), gefunden);
}

QStringList OhneNamen(QWidget* fenster) {
    QList<QAccessibleInterface*> gefunden;
    FokussierbareSammeln(QAccessible::queryAccessibleInterface(fenster), gefunden);
    QStringList ohne;
    for (QAccessibleInterface* zugang : gefunden) {
        if (zugang->text(QAccessible::Name).trimmed().isEmpty())
            ohne << Beschreibung(zugang);
    }
    return ohne;
}

// Closes the print dialog as soon as it shows.
void DruckdialogAbbrechen(QObject* eltern, bool* gesehen) {
    auto* zeitgeber = new QTimer(eltern);
    zeitgeber->setInterval(10);
    QObject::connect(zeitgeber, &QTimer::timeout, eltern, [zeitgeber, gesehen] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        zeitgeber->stop();
        zeitgeber->deleteLater();
        *gesehen = true;
        dialog->reject();
    });
    zeitgeber->start();
}

} // namespace

class TTestZugang : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void jedesBedienelementHatEinenNamen();
    void namen_data();
    void namen();
    void tabellenkoepfe_data();
    void tabellenkoepfe();
    void tastenkuerzel();
    void linksMitDerTastatur();
    void tabelleZeigtDenFokus();
    void bilderFuerDieBildschirmdichte();
    void fensterGanzAufDemBildschirm();

private:
    TForm1& F() { return *m_Form; }
    TFormInformationen* Informationsfenster() { return F().FormInformationen; }
    QString Zelle(int spalte, int zeile) { return F().Zelle(spalte, zeile).c_str(); }

    TMeldungsProtokoll m_Meldungen;
    std::unique_ptr<TForm1> m_Form;
    QTemporaryDir m_Heim;
};

void TTestZugang::initTestCase() {
    HausschriftErsatzEinrichten();
    // A first start: no stored settings.
    QVERIFY(m_Heim.isValid());
    qputenv("XDG_CONFIG_HOME", m_Heim.path().toLocal8Bit());
    qInfo() << "Bildschirm" << QGuiApplication::primaryScreen()->geometry() << "Pixelverhältnis"
            << QGuiApplication::primaryScreen()->devicePixelRatio();
}

void TTestZugang::init() {
    QDir(m_Heim.path()).removeRecursively();
    QDir().mkpath(m_Heim.path());
    m_Meldungen.Eintraege.clear();
    // Each test is a fresh program start: no list loaded yet.
    AnzahlStoffe = 0;
    m_Form = std::make_unique<TForm1>(&m_Meldungen);
    m_Form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_Form.get()));
    QTRY_COMPARE(m_Form->Zeilenzahl(), 15);
}

void TTestZugang::cleanup() {
    m_Form.reset();
    QVERIFY2(m_Meldungen.Eintraege.isEmpty(), qPrintable(m_Meldungen.Eintraege.join(u" | "_s)));
}

void TTestZugang::jedesBedienelementHatEinenNamen() {
    QCOMPARE(OhneNamen(m_Form.get()), QStringList());
    // The information window too, opened as the user opens it.
    F().BitBtnHilfe->click();
    QVERIFY(Informationsfenster() != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(Informationsfenster()));
    QCOMPARE(OhneNamen(Informationsfenster()), QStringList());
}

void TTestZugang::namen_data() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("name");
    // Fields are named by the caption beside them; groups, table and logo by what they hold.
    QTest::newRow("Volumenstrom") << u"EditVolumenstrom"_s << u"Volumenstrom [m³/h]"_s;
    QTest::newRow("Aktivkohle-Inhalt") << u"EditAKInhalt"_s << u"Aktivkohle-Inhalt [kg]"_s;
    QTest::newRow("Preis") << u"EditEinheitspreis"_s << u"Preis [Euro/kg]"_s;
    QTest::newRow("Standzeit") << u"EditStandzeit"_s << u"Standzeit bis zum Durchbruch [Tage]"_s;
    QTest::newRow("Kosten") << u"EditKosten"_s << u"Kosten für Aktivkohle [Euro/Jahr]"_s;
    QTest::newRow("Medium") << u"GroupBox1"_s << u"Medium"_s;
    QTest::newRow("Stoffliste") << u"GroupBox2"_s << u"Stoffliste"_s;
    QTest::newRow("Tabelle") << u"StringGrid1"_s << u"Konzentrationen und Ergebnisse"_s;
    QTest::newRow("Logo") << u"Image1"_s << u"Logo "_s + Hersteller::Firmenname;
    QTest::newRow("Webseite") << u"LabelWebseiten"_s << Hersteller::Webseite;
    QTest::newRow("E-Mail") << u"LabelEmail"_s << Hersteller::Email;
}

void TTestZugang::namen() {
    QFETCH(QString, element);
    QFETCH(QString, name);
    const QHash<QString, QWidget*> elemente = {
        {u"EditVolumenstrom"_s, F().EditVolumenstrom},
        {u"EditAKInhalt"_s, F().EditAKInhalt},
        {u"EditEinheitspreis"_s, F().EditEinheitspreis},
        {u"EditStandzeit"_s, F().EditStandzeit},
        {u"EditKosten"_s, F().EditKosten},
        {u"GroupBox1"_s, F().GroupBox1},
        {u"GroupBox2"_s, F().GroupBox2},
        {u"StringGrid1"_s, F().StringGrid1},
        {u"Image1"_s, F().Image1},
        {u"LabelWebseiten"_s, F().LabelWebseiten},
        {u"LabelEmail"_s, F().LabelEmail},
    };
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(elemente.value(element));
    QVERIFY(zugang != nullptr);
    QCOMPARE(zugang->text(QAccessible::Name), name);
}

void TTestZugang::tabellenkoepfe_data() {
    QTest::addColumn<bool>("wasser");
    QTest::addColumn<bool>("pak");
    QTest::addColumn<int>("spalte");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<QString>("spaltenname");
    QTest::newRow("Luft, Konzentration des ersten Stoffs")
        << false << false << 1 << 2 << u"Konzentration [mg/m³]"_s;
    QTest::newRow("Luft, AK-Verbrauch des letzten Stoffs")
        << false << false << 4 << 13 << u"AK-Verbrauch [kg/Tag]"_s;
    QTest::newRow("Wasser CKW, Konzentration")
        << true << false << 1 << 3 << u"Konzentration [µg/l]"_s;
    QTest::newRow("Wasser PAK, Beladung") << true << true << 3 << 4 << u"Beladung [Gew.-%]"_s;
    QTest::newRow("Luft, Summe der Fracht") << false << false << 2 << 14 << u"Fracht [kg/Tag]"_s;
}

// A cell reads as its column (the two header rows) and its row (the substance, or "Summen"),
// through the header data of the table's model; Qt's own headers stay hidden.
void TTestZugang::tabellenkoepfe() {
    QFETCH(bool, wasser);
    QFETCH(bool, pak);
    QFETCH(int, spalte);
    QFETCH(int, zeile);
    QFETCH(QString, spaltenname);
    if (wasser)
        F().RadioButtonWasser->click();
    if (pak)
        F().RadioButtonPAK->click();

    auto* tabelle = QAccessible::queryAccessibleInterface(F().StringGrid1);
    QVERIFY(tabelle != nullptr && tabelle->tableInterface() != nullptr);
    QAccessibleInterface* zelle = tabelle->tableInterface()->cellAt(zeile, spalte);
    QVERIFY(zelle != nullptr && zelle->tableCellInterface() != nullptr);
    const QList<QAccessibleInterface*> spaltenkopf =
        zelle->tableCellInterface()->columnHeaderCells();
    const QList<QAccessibleInterface*> zeilenkopf = zelle->tableCellInterface()->rowHeaderCells();
    // Qt makes these header cells afresh on each call and keeps no record of them: registered,
    // so that its cache deletes them.
    const auto freigeben = qScopeGuard([&] {
        for (QAccessibleInterface* kopf : spaltenkopf + zeilenkopf)
            QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(kopf));
    });
    QCOMPARE(spaltenkopf.size(), 1);
    QCOMPARE(zeilenkopf.size(), 1);
    QCOMPARE(spaltenkopf.front()->text(QAccessible::Name), spaltenname);
    QCOMPARE(zeilenkopf.front()->text(QAccessible::Name), Zelle(0, zeile));
    QVERIFY(!Zelle(0, zeile).isEmpty());
    // The cell's own name is its text, as the user sees it.
    QCOMPARE(zelle->text(QAccessible::Name), Zelle(spalte, zeile));

    QVERIFY(F().StringGrid1->horizontalHeader()->isHidden());
    QVERIFY(F().StringGrid1->verticalHeader()->isHidden());
}

void TTestZugang::tastenkuerzel() {
    int durchlaeufe = 0;
    connect(m_Form.get(), &TForm1::Berechnet, this, [&] { ++durchlaeufe; });

    // F1 opens the information window, from wherever the focus is in the main window.
    F().EditAKInhalt->setFocus();
    QTest::keyClick(F().EditAKInhalt, Qt::Key_F1);
    QVERIFY(Informationsfenster() != nullptr);
    QTRY_VERIFY(Informationsfenster()->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(Informationsfenster()));
    // Escape closes it; the main window stays.
    QTRY_COMPARE(QApplication::activeWindow(), Informationsfenster());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!Informationsfenster()->isVisible());
    QVERIFY(F().isVisible());
    // Escape in the main window closes nothing.
    F().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), m_Form.get());
    F().EditVolumenstrom->setFocus();
    QTest::keyClick(F().EditVolumenstrom, Qt::Key_Escape);
    QVERIFY(F().isVisible());

    // Ctrl+P prints as the button does: a pass, then the print dialog.
    bool dialogGesehen = false;
    DruckdialogAbbrechen(this, &dialogGesehen);
    durchlaeufe = 0;
    QTest::keyClick(F().EditVolumenstrom, Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(dialogGesehen);
    QVERIFY(durchlaeufe >= 1);
}

void TTestZugang::linksMitDerTastatur() {
    TUrlFaenger faenger;

    // Tab reaches both links after the last field; Return and Space open them.
    F().EditEinheitspreis->setFocus();
    QTest::keyClick(F().EditEinheitspreis, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), F().LabelWebseiten);
    QTest::keyClick(F().LabelWebseiten, Qt::Key_Return);
    QTest::keyClick(F().LabelWebseiten, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), F().LabelEmail);
    QTest::keyClick(F().LabelEmail, Qt::Key_Space);
    const QList<QUrl> erwartet = {QUrl(Hersteller::Webseite),
                                  QUrl(u"mailto:"_s + Hersteller::Email)};
    QCOMPARE(faenger.Geoeffnet, erwartet);

    // A screen reader presses them as links.
    faenger.Geoeffnet.clear();
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(F().LabelWebseiten);
    QCOMPARE(link->role(), QAccessible::Link);
    QVERIFY(link->actionInterface() != nullptr);
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(faenger.Geoeffnet, QList<QUrl>{QUrl(Hersteller::Webseite)});
}

// With the focus the current cell shows a focus frame; without it the cell looks as the
// window describes it. The colours inside the cell are the same either way.
void TTestZugang::tabelleZeigtDenFokus() {
    auto* tabelle = F().StringGrid1;
    tabelle->setFocus();
    tabelle->setCurrentCell(3, 1);
    QTRY_VERIFY(tabelle->hasFocus());
    const QRect zelle = tabelle->visualRect(tabelle->model()->index(3, 1));
    const auto bild = [&] {
        QApplication::processEvents();
        return tabelle->viewport()->grab(zelle).toImage();
    };
    const QImage mitFokus = bild();
    F().EditVolumenstrom->setFocus();
    QTRY_VERIFY(!tabelle->hasFocus());
    const QImage ohneFokus = bild();

    QVERIFY(mitFokus.size() == ohneFokus.size());
    const QPoint mitte(mitFokus.width() / 2, mitFokus.height() / 2);
    QCOMPARE(mitFokus.pixelColor(mitte), ohneFokus.pixelColor(mitte));
    // The frame: pixels along the cell's inner edge that differ.
    int verschieden = 0;
    for (int x = 0; x < mitFokus.width(); ++x)
        verschieden += mitFokus.pixel(x, 1) != ohneFokus.pixel(x, 1);
    QVERIFY2(verschieden > mitFokus.width() / 4, qPrintable(QString::number(verschieden)));
}

// Every picture has at least as many pixels as it covers on the screen: nothing is scaled up.
void TTestZugang::bilderFuerDieBildschirmdichte() {
    const qreal verhaeltnis = F().devicePixelRatio();
    for (QPushButton* knopf : {F().BitBtnBerechnen, F().BitBtnKopieren, F().BitBtnDrucken,
                               F().BitBtnHilfe, F().BitBtnBeenden}) {
        const QSize bedarf = knopf->iconSize() * verhaeltnis;
        QVERIFY2(knopf->icon().availableSizes().contains(bedarf), qPrintable(knopf->text()));
        QCOMPARE(knopf->icon().pixmap(knopf->iconSize(), verhaeltnis).size(), bedarf);
    }
    // The window icon in the sizes window lists and task bars ask for.
    const QList<QSize> symbolgroessen = F().windowIcon().availableSizes();
    for (const int groesse : {16, 24, 32, 48, 64, 96, 128})
        QVERIFY2(symbolgroessen.contains(QSize(groesse, groesse)),
                 qPrintable(QString::number(groesse)));

    F().BitBtnHilfe->click();
    QVERIFY(QTest::qWaitForWindowExposed(Informationsfenster()));
    for (const QLabel* logo : {F().Image1, Informationsfenster()->Image1}) {
        const QPixmap bild = logo->pixmap();
        QVERIFY(!bild.isNull());
        QVERIFY2(bild.width() >= logo->width() * verhaeltnis &&
                     bild.height() >= logo->height() * verhaeltnis,
                 qPrintable(u"%1 x %2 für %3 x %4"_s.arg(bild.width())
                                .arg(bild.height())
                                .arg(logo->width() * verhaeltnis)
                                .arg(logo->height() * verhaeltnis)));
    }
}

// On a first start the whole window, "Beenden" included, lies in the screen's work area.
void TTestZugang::fensterGanzAufDemBildschirm() {
    const QRect bereich = F().screen()->availableGeometry();
    QVERIFY2(bereich.contains(F().frameGeometry()),
             qPrintable(u"%1 %2 %3 %4"_s.arg(F().frameGeometry().x())
                            .arg(F().frameGeometry().y())
                            .arg(F().frameGeometry().right())
                            .arg(F().frameGeometry().bottom())));
    const QRect beenden(F().BitBtnBeenden->mapToGlobal(QPoint(0, 0)), F().BitBtnBeenden->size());
    QVERIFY(bereich.contains(beenden));
    // Where the whole window fits at the start place, it opens there.
    if (bereich.height() >= 600)
        QCOMPARE(F().pos(), QPoint(200, 200));
}

QTEST_MAIN(TTestZugang)
#include "test_zugang.moc"
