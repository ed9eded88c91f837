// The main window's help and the table's look as the user meets them: cells painted through
// the window's drawing routine, the hint switch, the information window and the two links.

#include "Berechnung.h"
#include "FensterTest.h"
#include "Hausschrift.h"
#include "Hersteller.h"
#include "Meldungen.h"
#include "Stoffliste.h"
#include "TessavoAktivkohleBeladungInfo.h"
#include "TessavoAktivkohleBeladungU1.h"
#include "TestSpur.h"
#include "UrlFaenger.h"

#include <QAction>
#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Receives what the program hands to the desktop to open.
// True when the window's outer frame sits in the middle of the primary screen's work area.
bool ImArbeitsbereichZentriert(const QWidget* fenster) {
    const QRect bereich = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect rahmen = fenster->frameGeometry();
    return qAbs(rahmen.center().x() - bereich.center().x()) <= 1 &&
           qAbs(rahmen.center().y() - bereich.center().y()) <= 1;
}

int Abstand(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

// The texts of every menu and entry of a menu bar, as the user reads them (without the "&" that
// marks the key). A menu that fills itself as it opens is told that it opens.
QStringList Menuetexte(const QList<QAction*>& eintraege) {
    QStringList texte;
    for (const QAction* eintrag : eintraege) {
        texte << eintrag->text().remove(u'&');
        if (QMenu* menue = eintrag->menu()) {
            Q_EMIT menue->aboutToShow();
            texte << Menuetexte(menue->actions());
        }
    }
    return texte;
}

int SichtbareInformationsfenster() {
    int anzahl = 0;
    for (const QWidget* fenster : QApplication::topLevelWidgets())
        anzahl += qobject_cast<const TFormInformationen*>(fenster) && fenster->isVisible();
    return anzahl;
}

} // namespace

class TTestHilfe : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void zellenZeichnen_data();
    void zellenZeichnen();
    void hinweiseZweimalUmschalten();
    void informationsfensterZweimalZeigen();
    void informationsfensterBeimErstenKlick();
    void informationsfensterVerstecken_data();
    void informationsfensterVerstecken();
    void informationsfensterTexte();
    void f1OeffnetHilfe_data();
    void f1OeffnetHilfe();
    void programmEndetMitDemHauptfenster();
    void linksOeffnen();

private:
    std::unique_ptr<TTestHeim> m_Heim;
    TMeldungsProtokoll m_Meldungen;
    std::unique_ptr<TForm1> m_Form;
    TFormInformationen* m_Info = nullptr;
};

void TTestHilfe::initTestCase() {
    HausschriftErsatzEinrichten();
}

void TTestHilfe::init() {
    // Each test starts without stored settings.
    m_Heim = std::make_unique<TTestHeim>();
    QVERIFY(m_Heim->IstGueltig());
    m_Meldungen.Eintraege.clear();
    // Each test is a fresh program start: no list loaded yet, so the passes of the start-up
    // find no concentrations to complain about.
    AnzahlStoffe = 0;
    m_Form = std::make_unique<TForm1>(&m_Meldungen);
    // As "Hilfe und Info" makes it: hidden, without parent, owned by the main window.
    m_Info = new TFormInformationen();
    m_Form->FormInformationen = m_Info;
    m_Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_Form.get()));
    // The first showing sets the table up for the air list.
    QTRY_COMPARE(m_Form->Zeilenzahl(), 15);
}

void TTestHilfe::cleanup() {
    m_Info = nullptr;
    m_Form.reset();
    m_Heim.reset();
    // Help, hints and links never raise a box.
    QCOMPARE(m_Meldungen.Eintraege, QStringList());
}

void TTestHilfe::zellenZeichnen_data() {
    QTest::addColumn<bool>("pak");
    QTest::addColumn<int>("spalte");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<bool>("ausgewaehlt");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("pinsel");
    QTest::addColumn<QColor>("schrift");

    const QColor schwarz(0, 0, 0), weiss(255, 255, 255), silber(192, 192, 192);
    const QColor marineblau(0, 0, 128), gruen(0, 128, 0);
    QTest::newRow("heading black on silver")
        << false << 2 << 0 << false << QString() << silber << schwarz;
    QTest::newRow("air Benzol navy on silver")
        << false << 0 << 2 << false << QString() << silber << marineblau;
    QTest::newRow("selected concentration white on navy")
        << false << 1 << 2 << true << QString() << marineblau << weiss;
    QTest::newRow("selected load not marked")
        << false << 2 << 2 << true << u"123"_s << weiss << schwarz;
    QTest::newRow("long text cut at the cell's edges")
        << false << 1 << 3 << false << u"8888888888888888888888888888888888888888"_s << weiss
        << schwarz;
    QTest::newRow("PAK Atrazin green after switching lists")
        << true << 0 << 6 << false << QString() << silber << gruen;
}

// Paints one cell through the window's routine into a picture with a margin of magenta
// around it: the margin stays untouched, the cell is filled with the brush, its text lies
// in the text colour (smoothed at its edges) at least 4 pixels from the left and top edges.
void TTestHilfe::zellenZeichnen() {
    QFETCH(bool, pak);
    QFETCH(int, spalte);
    QFETCH(int, zeile);
    QFETCH(bool, ausgewaehlt);
    QFETCH(QString, text);
    QFETCH(QColor, pinsel);
    QFETCH(QColor, schrift);

    if (pak) {
        QTest::mouseClick(m_Form->RadioButtonWasser, Qt::LeftButton);
        QTRY_VERIFY(m_Form->RadioButtonPAK->isEnabled());
        QTest::mouseClick(m_Form->RadioButtonPAK, Qt::LeftButton);
        QTRY_COMPARE(m_Form->Zeilenzahl(), 10);
    }
    if (!text.isEmpty())
        m_Form->SetzeZelle(spalte, zeile, text.toStdString());
    QVERIFY(!m_Form->Zelle(spalte, zeile).empty());

    const QColor magenta(255, 0, 255);
    const QRect zelle(10, 10, 90, 20);
    QImage bild(110, 40, QImage::Format_RGB32);
    bild.fill(magenta);
    {
        QPainter painter(&bild);
        m_Form->StringGrid1DrawCell(&painter, spalte, zeile, zelle, ausgewaehlt);
    }

    bool schriftGefunden = false;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QColor farbe = bild.pixelColor(x, y);
            if (!zelle.contains(x, y)) {
                QVERIFY2(farbe == magenta,
                         qPrintable(u"painted outside at %1, %2"_s.arg(x).arg(y)));
            } else if (x < zelle.left() + 4 || y < zelle.top() + 4) {
                QVERIFY2(farbe == pinsel,
                         qPrintable(u"margin not in the brush at %1, %2"_s.arg(x).arg(y)));
            } else {
                // Glyph edges are smoothed: a stroke pixel comes close to the text colour.
                schriftGefunden =
                    schriftGefunden || 3 * Abstand(farbe, schrift) <= Abstand(pinsel, schrift);
            }
        }
    }
    QVERIFY(schriftGefunden);
    QCOMPARE(bild.pixelColor(zelle.bottomRight()), pinsel);
}

void TTestHilfe::hinweiseZweimalUmschalten() {
    QAction* schalter = m_Form->Hilfezeilenabschalten1;
    const QList<QPushButton*> knoepfe = {m_Form->BitBtnBerechnen, m_Form->BitBtnKopieren,
                                         m_Form->BitBtnDrucken};
    const QStringList hinweise = {u"Tabelle berechnen"_s,
                                  u"in die Windows-Zwischenablage kopieren"_s,
                                  u"auf den Standarddrucker"_s};
    // Controls that never show a tooltip, whatever the switch says.
    const QList<std::pair<const char*, QWidget*>> ohneHinweis = {
        {"BitBtnHilfe", m_Form->BitBtnHilfe},           {"BitBtnBeenden", m_Form->BitBtnBeenden},
        {"LabelWebseiten", m_Form->LabelWebseiten},     {"LabelEmail", m_Form->LabelEmail},
        {"EditVolumenstrom", m_Form->EditVolumenstrom}, {"EditAKInhalt", m_Form->EditAKInhalt},
        {"RadioButtonLuft", m_Form->RadioButtonLuft}};
    const auto pruefen = [&](bool hinweiseAus) {
        QCOMPARE(schalter->isChecked(), hinweiseAus);
        for (int i = 0; i < knoepfe.size(); ++i) {
            const TFallSpur spur(knoepfe[i]->text());
            QCOMPARE(knoepfe[i]->toolTip(), hinweiseAus ? QString() : hinweise[i]);
        }
        for (const auto& [name, w] : ohneHinweis) {
            const TFallSpur spur(QString::fromLatin1(name));
            QCOMPARE(w->toolTip(), QString());
        }
    };

    QVERIFY(schalter->isCheckable());
    pruefen(true);
    if (QTest::currentTestFailed())
        return;
    schalter->trigger();
    pruefen(false);
    if (QTest::currentTestFailed())
        return;
    schalter->trigger();
    pruefen(true);
}

void TTestHilfe::informationsfensterZweimalZeigen() {
    QVERIFY(!m_Info->isVisible());
    QTest::mouseClick(m_Form->BitBtnHilfe, Qt::LeftButton);
    QTRY_VERIFY(m_Info->isVisible());
    QVERIFY(ImArbeitsbereichZentriert(m_Info));
    // Not modal: the main window stays usable.
    QVERIFY(!m_Info->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // The hints hold the focus when the window first becomes active.
    QTRY_COMPARE(QApplication::focusWidget(), m_Info->Memo1);

    // A second click while it is open leaves one window where the user put it.
    const QPoint verschoben =
        QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(7, 9);
    m_Info->move(verschoben);
    QTest::mouseClick(m_Form->BitBtnHilfe, Qt::LeftButton);
    QCOMPARE(SichtbareInformationsfenster(), 1);
    QCOMPARE(m_Info->pos(), verschoben);

    // Hidden and shown again, it is centred anew.
    m_Info->Ende1->trigger();
    QTRY_VERIFY(!m_Info->isVisible());
    QTest::mouseClick(m_Form->BitBtnHilfe, Qt::LeftButton);
    QTRY_VERIFY(m_Info->isVisible());
    QCOMPARE(SichtbareInformationsfenster(), 1);
    QVERIFY(ImArbeitsbereichZentriert(m_Info));
}

// The program makes the information window at the first click: one window of its own, not
// tied to the main window (so the window manager does not keep it above that one), with the
// main window's icon.
void TTestHilfe::informationsfensterBeimErstenKlick() {
    TMeldungsProtokoll meldungen;
    TForm1 form(&meldungen);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.FormInformationen, nullptr);
    const int vorher = SichtbareInformationsfenster();

    QTest::mouseClick(form.BitBtnHilfe, Qt::LeftButton);
    QVERIFY(form.FormInformationen != nullptr);
    TFormInformationen* info = form.FormInformationen;
    QTRY_VERIFY(info->isVisible());
    QCOMPARE(info->parentWidget(), nullptr);
    QVERIFY(info->windowHandle() != nullptr);
    QCOMPARE(info->windowHandle()->transientParent(), nullptr);
    QCOMPARE(info->windowIcon().pixmap(16).toImage(), form.windowIcon().pixmap(16).toImage());

    info->Ende1->trigger();
    QTRY_VERIFY(!info->isVisible());
    QTest::mouseClick(form.BitBtnHilfe, Qt::LeftButton);
    QCOMPARE(form.FormInformationen, info); // the same window again, not a second one
    QTRY_COMPARE(SichtbareInformationsfenster(), vorher + 1);
}

void TTestHilfe::informationsfensterVerstecken_data() {
    QTest::addColumn<bool>("ende");
    QTest::newRow("menu entry Ende") << true;
    QTest::newRow("close box") << false;
}

// Hiding keeps the window with its contents and the place the hints were scrolled to; the
// main window stays.
void TTestHilfe::informationsfensterVerstecken() {
    QFETCH(bool, ende);
    m_Form->BitBtnHilfeClick();
    QTRY_VERIFY(m_Info->isVisible());
    QScrollBar* leiste = m_Info->Memo1->verticalScrollBar();
    QVERIFY(leiste->maximum() > 0);
    leiste->setValue(leiste->maximum());
    const QString hinweise = m_Info->Memo1->toPlainText();

    if (ende)
        m_Info->Ende1->trigger();
    else
        m_Info->close();
    QTRY_VERIFY(!m_Info->isVisible());
    QVERIFY(m_Form->isVisible());

    m_Form->BitBtnHilfeClick();
    QTRY_VERIFY(m_Info->isVisible());
    QCOMPARE(leiste->value(), leiste->maximum());
    QCOMPARE(m_Info->Memo1->toPlainText(), hinweise);
}

void TTestHilfe::informationsfensterTexte() {
    QCOMPARE(m_Info->windowTitle(), u"Tessavo Aktivkohlebeladung 2018: Informationen und Hilfe"_s);
    QVERIFY(m_Info->isWindow());
    // Fixed size; the designed area lies below the menu bar with its one entry.
    QCOMPARE(m_Info->minimumSize(), m_Info->maximumSize());
    QCOMPARE(m_Info->centralWidget()->size(), QSize(544, 332));
    QCOMPARE(m_Info->MainMenu1->actions(), QList<QAction*>{m_Info->Ende1});
    QCOMPARE(m_Info->Ende1->text(), u"Ende"_s);

    const QStringList hinweise = {
        u"Hinweise zur Bedienung:"_s,
        u""_s,
        u"Wählen Sie, ob Sie Luft oder Wasser reinigen wollen. Bei der Wassereinigung haben"_s,
        u"Sie die Möglichkeit zwischen zwei Stofflisten auszuwählen (CKW+BTX bzw. PAK und"_s,
        u"sonstige)."_s,
        u""_s,
        u"Geben Sie den Volumenstrom, den Aktivkohle-Inhalt des Filters und den "_s,
        u"Aktivkohle-Preis ein."_s,
        u""_s,
        u"Geben Sie Ihre Analysendaten in die Spalte Konzentration ein. Die Tabelle wird neu"_s,
        u"berechnet, sobald Sie ein Eingabefeld verlassen. Sie können aber auch auf die"_s,
        u"Schaltfläche \"Berechnen\" klicken."_s,
        u""_s,
        u"Mit der Schaltfläche \"Kopieren\" kopieren Sie die Tabelle in die"_s,
        u"Windows-Zwischenablage. In anderen Windows-Anwendungen"_s,
        u"können Sie dann diese Daten in Ihre eigene Tabelle einfügen."_s,
        u""_s,
        u"Die Standzeit von Aktivkohlefiltern wird von vielen Faktoren beeinflusst."_s,
        u"Drei wichtige werden hier nicht berücksichtigt: Die Aktivkohlesorte, die"_s,
        u"Luftfeuchtigkeit und die gegenseitige Beeinflussung der zu adsorbierenden Stoffe."_s,
        u"Bei der Wasserreinigung können sich z.B. Huminsäuren ungünstig auswirken."_s,
        u"Dies bedeutet eine erhebliche Unsicherheit in der Vorhersage."_s,
        u""_s,
        u"Die interne Berechnung erfolgt mit Freundlich-Isothermen. Deren Parameter wurden"_s,
        u"zum Teil selbst gemessen, zum Teil der Literatur entnommen."_s,
    };
    // The hints come first and stay as they are; what the program offers beyond them follows
    // after an empty line.
    const QStringList zeilen = m_Info->Memo1->toPlainText().split(u'\n');
    QCOMPARE(zeilen.mid(0, hinweise.size()), hinweise);
    QVERIFY(zeilen.size() > hinweise.size() + 1);
    QCOMPARE(zeilen.at(hinweise.size()), QString());
    QVERIFY(m_Info->Memo1->isReadOnly());

    // Every name in quotes in what follows is a menu or an entry of the main window, so the
    // help cannot name one that the window calls otherwise. The competition between the
    // substances, which the hints above leave out, is named with its window.
    const QString weiter = zeilen.mid(hinweise.size()).join(u' ');
    const QStringList menues = Menuetexte(m_Form->MainMenu1->actions());
    QStringList genannt;
    for (const QRegularExpressionMatch& name :
         QRegularExpression(u"\"([^\"]+)\""_s).globalMatch(weiter))
        genannt << name.captured(1);
    QVERIFY(genannt.contains(u"Durchbruchsreihenfolge"_s));
    for (const QString& name : genannt) {
        const TFallSpur spur(name);
        QVERIFY(menues.contains(name));
    }

    // The address, with the e-mail address that the main window shows.
    const QStringList adresse = {
        u"  Tessavo "_s + Hersteller::NameNachMarke,
        u"  "_s + Hersteller::Strasse,
        u"  "_s + Hersteller::Ort,
        u"  Tel. "_s + Hersteller::Telefon,
        u"  Fax "_s + Hersteller::Fax + u" "_s,
        u"  E-Mail "_s + m_Form->LabelEmail->text(),
    };
    QCOMPARE(m_Info->Memo2->toPlainText().split(u'\n'), adresse);
    QVERIFY(m_Info->Memo2->isReadOnly());

    QCOMPARE(m_Info->Label1->text(),
             u"Die Tessavo liefert Anlagen zum Reinigen von Wasser, Luft und Boden,"_s);
    QCOMPARE(m_Info->Label4->text(),
             u"natürlich auch Aktivkohlefilter.  Fragen Sie einfach einmal bei uns an."_s);

    // The logo bitmap comes from the resources and carries the one tooltip of the window.
    QCOMPARE(m_Info->Image1->pixmap().size(), QSize(186, 89));
    QCOMPARE(m_Info->Image1->toolTip(), u"liefert und betreibt Sanierungsanlagen"_s);
    const QList<std::pair<const char*, QWidget*>> ohneHinweis = {{"Memo1", m_Info->Memo1},
                                                                 {"Memo2", m_Info->Memo2},
                                                                 {"Label1", m_Info->Label1},
                                                                 {"Label4", m_Info->Label4}};
    for (const auto& [name, w] : ohneHinweis) {
        const TFallSpur spur(QString::fromLatin1(name));
        QCOMPARE(w->toolTip(), QString());
    }
}

// Where the focus is when F1 is pressed.
using TFokusziel = QWidget* (*)(TForm1&);

void TTestHilfe::f1OeffnetHilfe_data() {
    QTest::addColumn<TFokusziel>("ziel");
    QTest::addColumn<bool>("editor"); // a concentration cell's editor open, with "7" typed
    const TFokusziel tabelle = [](TForm1& f) -> QWidget* { return f.StringGrid1; };
    QTest::newRow("table, as after the start") << tabelle << false;
    QTest::newRow("table with a cell's editor open") << tabelle << true;
    QTest::newRow("flow field") << TFokusziel([](TForm1& f) -> QWidget* {
        return f.EditVolumenstrom;
    }) << false;
    QTest::newRow("price field") << TFokusziel([](TForm1& f) -> QWidget* {
        return f.EditEinheitspreis;
    }) << false;
    QTest::newRow("button Berechnen")
        << TFokusziel([](TForm1& f) -> QWidget* { return f.BitBtnBerechnen; }) << false;
    QTest::newRow("web link") << TFokusziel([](TForm1& f) -> QWidget* { return f.LabelWebseiten; })
                              << false;
}

// F1 opens the information window from wherever the focus is in the main window, opens no
// link and leaves what was typed where it was.
void TTestHilfe::f1OeffnetHilfe() {
    QFETCH(TFokusziel, ziel);
    QFETCH(bool, editor);
    QVERIFY(QTest::qWaitForWindowActive(m_Form.get()));
    QWidget* element = ziel(*m_Form);
    element->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), element);
    const int zeile = Tabellenform::Stoffzeile(0);
    if (editor) {
        ZelleKlicken(m_Form->StringGrid1, Tabellenform::SpalteKonzentration, zeile);
        QTest::keyClicks(QApplication::focusWidget(), u"7"_s);
        QVERIFY(m_Form->StringGrid1->indexWidget(m_Form->StringGrid1->model()->index(
                    zeile, Tabellenform::SpalteKonzentration)) != nullptr);
    }
    QWidget* fokus = QApplication::focusWidget();
    QVERIFY(fokus != nullptr);
    QVERIFY(!m_Info->isVisible());

    TUrlFaenger faenger;
    QTest::keyClick(fokus, Qt::Key_F1);
    QTRY_VERIFY(m_Info->isVisible());
    QVERIFY(!m_Info->isModal());
    QCOMPARE(faenger.Geoeffnet, QList<QUrl>());
    if (editor)
        QCOMPARE(Zelle(m_Form->StringGrid1, Tabellenform::SpalteKonzentration, zeile), u"7"_s);
}

// The open information window does not stay on the screen when the main window closes.
// That it does not keep the program running either is checked on the real program under a
// window manager (stapel_test.sh): the application leaves its event loop only there.
void TTestHilfe::programmEndetMitDemHauptfenster() {
    m_Form->BitBtnHilfeClick();
    QTRY_VERIFY(m_Info->isVisible());
    QVERIFY(m_Form->close());
    QVERIFY(!m_Info->isVisible());
}

void TTestHilfe::linksOeffnen() {
    QCOMPARE(m_Form->LabelWebseiten->text(), Hersteller::Webseite);
    QCOMPARE(m_Form->LabelEmail->text(), Hersteller::Email);

    TUrlFaenger faenger;

    QTest::mouseClick(m_Form->LabelWebseiten, Qt::LeftButton);
    QTest::mouseClick(m_Form->LabelEmail, Qt::LeftButton);
    const QList<QUrl> erwartet = {QUrl(Hersteller::Webseite),
                                  QUrl(u"mailto:"_s + Hersteller::Email)};
    QCOMPARE(faenger.Geoeffnet, erwartet);

    // The web address looks like a link under the mouse.
    QCOMPARE(m_Form->LabelWebseiten->cursor().shape(), Qt::PointingHandCursor);
}

QTEST_MAIN(TTestHilfe)
#include "test_hilfe.moc"
