// The window "Durchbruchsreihenfolge": its texts computed from results, and the window beside
// the main window, driven by keys typed into the main window.

#include "DurchbruchFenster.h"
#include "ErgebnisTabelle.h"
#include "FensterTest.h"
#include "Hausschrift.h"
#include "Meldungen.h"
#include "Molmassen.h"
#include "TessavoAktivkohleBeladungU1.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

TKonkurrenzEingabe Eingabe(TListe liste, const char* name, double c) {
    for (const auto& eintrag : ListenBeschreibung(liste).Katalog)
        if (QString::fromUtf8(eintrag.Name) == QString::fromUtf8(name))
            return {name, eintrag.K, eintrag.N, Molmasse(name).value_or(0.0), c};
    return {};
}

// The locale's decimal separator in place of the comma.
QString Z(QString text) {
    return text.replace(u',', QLocale::system().decimalPoint());
}

} // namespace

class TTestDurchbruch : public QObject {
    Q_OBJECT

    QTemporaryDir m_Konfiguration;
    TMeldungsProtokoll m_Boxen;
    std::unique_ptr<TForm1> m_Fenster;

    TForm1& F() { return *m_Fenster; }

    QAction* Menuepunkt() {
        for (QAction* menue : F().MainMenu1->actions())
            if (menue->text() == u"Ansicht"_s && menue->menu())
                for (QAction* punkt : menue->menu()->actions())
                    if (punkt->text() == u"Durchbruchsreihenfolge"_s)
                        return punkt;
        return nullptr;
    }

    TFormDurchbruch* Fenster() {
        const auto fenster = F().findChildren<TFormDurchbruch*>();
        return fenster.size() == 1 ? fenster.front() : nullptr;
    }

    // Types a concentration into the main table's row of a substance, as the keyboard does.
    void Konzentration(int zeile, const QString& text) {
        auto* tabelle = F().StringGrid1;
        const QRect ort = tabelle->visualRect(tabelle->model()->index(zeile, 1));
        QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, ort.center());
        for (const QChar zeichen : text)
            QTest::keyClicks(QApplication::focusWidget(), QString(zeichen));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    void Feld(QLineEdit* feld, const QString& text) {
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, text);
    }

    QStringList Zeile(int zeile) {
        QStringList texte;
        for (int spalte = 0; spalte < Fenster()->Tabelle->columnCount(); ++spalte)
            texte << Fenster()->Tabelle->item(zeile, spalte)->text();
        return texte;
    }

    // What the main window shows: caption, fields, every cell.
    QStringList Hauptfenster() {
        QStringList texte{F().windowTitle(), F().EditStandzeit->text(), F().EditKosten->text(),
                          F().Label3->text()};
        for (int zeile = 0; zeile < F().StringGrid1->rowCount(); ++zeile)
            for (int spalte = 0; spalte < F().StringGrid1->columnCount(); ++spalte) {
                const auto* zelle = F().StringGrid1->item(zeile, spalte);
                texte << (zelle ? zelle->text() : QString());
            }
        return texte;
    }

    void Luftbeispiel() {
        Feld(F().EditVolumenstrom, u"100"_s);
        Feld(F().EditAKInhalt, u"80"_s);
        Konzentration(2, u"50"_s);
        Konzentration(3, u"120"_s);
    }

private slots:
    // The program's font and its stand-in, as at the program's start.
    void initTestCase() { HausschriftErsatzEinrichten(); }

    void init() {
        qputenv("HOME", m_Konfiguration.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (m_Konfiguration.path() + u"/.config"_s).toLocal8Bit());
        AnzahlStoffe = 0;
        m_Fenster = std::make_unique<TForm1>(&m_Boxen);
        m_Fenster->show();
        QVERIFY(QTest::qWaitForWindowActive(m_Fenster.get()));
    }
    void cleanup() { m_Fenster.reset(); }

    void anzeige_data() {
        QTest::addColumn<QString>("trenner");
        QTest::addColumn<QString>("kopf");
        QTest::addColumn<QStringList>("benzol");
        QTest::addColumn<QString>("warnung");
        QTest::newRow("decimal comma")
            << u","_s
            << u"Zuerst bricht Benzol durch, nach 23 Tagen. Standzeit im Hauptfenster, jeder "
               u"Stoff für sich gerechnet: 21 Tage."_s
            << QStringList{u"Benzol"_s, u"50"_s, u"7,6"_s, u"1,5"_s, u"8,8"_s, u"23"_s, u"2,6"_s}
            << u"Achtung: Benzol verlässt den Filter nach 23 Tagen mit dem 2,6-fachen seiner "
               u"Zulaufkonzentration, bis Toluol nach 31 Tagen durchbricht."_s;
        QTest::newRow("decimal point")
            << u"."_s
            << u"Zuerst bricht Benzol durch, nach 23 Tagen. Standzeit im Hauptfenster, jeder "
               u"Stoff für sich gerechnet: 21 Tage."_s
            << QStringList{u"Benzol"_s, u"50"_s, u"7.6"_s, u"1.5"_s, u"8.8"_s, u"23"_s, u"2.6"_s}
            << u"Achtung: Benzol verlässt den Filter nach 23 Tagen mit dem 2.6-fachen seiner "
               u"Zulaufkonzentration, bis Toluol nach 31 Tagen durchbricht."_s;
    }
    void anzeige() {
        QFETCH(QString, trenner);
        const std::vector stoffe{Eingabe(TListe::Luft, "Benzol", 50),
                                 Eingabe(TListe::Luft, "Toluol", 120)};
        const auto anzeige =
            DurchbruchAnzeige(Konkurrenz(stoffe, 100, 80), TListe::Luft, u"21"_s, trenner);
        QTEST(anzeige.Kopfzeile, "kopf");
        QCOMPARE(anzeige.Zeilen.size(), 2u);
        QTEST(anzeige.Zeilen[0], "benzol");
        QCOMPARE(anzeige.Zeilen[1], (QStringList{u"Toluol"_s, u"120"_s, u"13"_s, u"11"_s, u"11"_s,
                                                 u"31"_s, u"1"_s + trenner + u"0"_s}));
        QTEST(anzeige.Warnungen.value(0), "warnung");
        QCOMPARE(anzeige.Warnungen.size(), 1);
        QCOMPARE(anzeige.Spaltenkoepfe.value(1), u"Zulauf [mg/m³]"_s);
    }

    void anzeigeOhneErgebnis() {
        const auto anzeige = DurchbruchAnzeige(std::nullopt, TListe::PAK, u"-"_s, u","_s);
        QVERIFY(anzeige.Kopfzeile.startsWith(u"Keine Durchbruchsreihenfolge"_s));
        QVERIFY(anzeige.Zeilen.empty());
        QVERIFY(anzeige.Warnungen.isEmpty());
        QCOMPARE(anzeige.Spaltenkoepfe.value(1), u"Zulauf [µg/l]"_s);
    }

    // Opened from the menu beside the main window, not modal, one window, following each
    // pass; the main window shows exactly what it showed without it.
    void fensterFolgtDemHauptfenster() {
        Luftbeispiel();
        const QStringList ohne = Hauptfenster();
        QAction* punkt = Menuepunkt();
        QVERIFY(punkt);
        QVERIFY(!punkt->shortcut().isEmpty());
        QVERIFY(!Fenster());
        punkt->trigger();
        QVERIFY(Fenster());
        QVERIFY(Fenster()->isVisible());
        QCOMPARE(Fenster()->windowModality(), Qt::NonModal);
        QVERIFY(F().isEnabled());
        QCOMPARE(Fenster()->Tabelle->rowCount(), 2);
        QCOMPARE(Zeile(0), (QStringList{u"Benzol"_s, u"50"_s, Z(u"7,6"_s), Z(u"1,5"_s), Z(u"8,8"_s),
                                        u"23"_s, Z(u"2,6"_s)}));
        QVERIFY(Fenster()->LabelKopf->text().contains(u"Zuerst bricht Benzol durch"_s));
        QVERIFY(Fenster()->LabelWarnungen->isVisibleTo(Fenster()));
        QCOMPARE(Fenster()->LabelHinweis->text(), DurchbruchHinweis);

        // Typing in the main window updates it; the main window's texts are unchanged.
        Konzentration(4, u"30"_s); // Xylol
        QCOMPARE(Fenster()->Tabelle->rowCount(), 3);
        Konzentration(4, u"0"_s);
        QCOMPARE(Hauptfenster(), ohne);
        QCOMPARE(Fenster()->Tabelle->rowCount(), 2);
        Feld(F().EditAKInhalt, u"160"_s);
        QCOMPARE(Zeile(0).value(5), u"45"_s);

        // A second choice brings the same window forward; closing only hides it.
        punkt->trigger();
        QCOMPARE(F().findChildren<TFormDurchbruch*>().size(), 1);
        Fenster()->close();
        QVERIFY(!Fenster()->isVisible());
        Feld(F().EditAKInhalt, u"80"_s);
        punkt->trigger();
        QCOMPARE(Zeile(0).value(5), u"23"_s);
        QVERIFY(m_Boxen.Eintraege.isEmpty());
    }

    void ungueltigeEingabenZeigenKeinErgebnis() {
        Menuepunkt()->trigger();
        QCOMPARE(Fenster()->Tabelle->rowCount(), 0);
        QVERIFY(Fenster()->LabelKopf->text().startsWith(u"Keine Durchbruchsreihenfolge"_s));
        Luftbeispiel();
        QCOMPARE(Fenster()->Tabelle->rowCount(), 2);
        // A faulty carbon mass leaves the last figures until the next pass, which shows none
        // in either window.
        Feld(F().EditAKInhalt, u"8x"_s);
        QCOMPARE(Fenster()->Tabelle->rowCount(), 2);
        QTest::mouseClick(F().BitBtnBerechnen, Qt::LeftButton);
        QCOMPARE(F().EditStandzeit->text(), u"-"_s);
        QCOMPARE(Fenster()->Tabelle->rowCount(), 0);
        QCOMPARE(Fenster()->LabelHinweis->text(), DurchbruchHinweis);
    }

    // Headings broken at blanks into at most three lines, as narrow as that allows; a word
    // longer than the rest keeps its line. Each character is 10 pixels wide.
    void kopfUmbrechen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("umbrochen");
        QTest::newRow("one word") << u"Stoff"_s << u"Stoff"_s;
        QTest::newRow("two words on two lines") << u"Zulauf [mg/m³]"_s << u"Zulauf\n[mg/m³]"_s;
        QTest::newRow("three lines as narrow as the longest word allows")
            << u"Beladung im Gemisch am Zulauf [Gew.-%]"_s
            << u"Beladung im\nGemisch am\nZulauf [Gew.-%]"_s;
        QTest::newRow("a unit in brackets stays whole")
            << u"Ablauf vor dem Durchbruch [× Zulauf]"_s
            << u"Ablauf vor dem\nDurchbruch\n[× Zulauf]"_s;
        QTest::newRow("blanks doubled or at the ends, three lines where they are narrower")
            << u" Durchbruch  nach [Tage] "_s << u"Durchbruch\nnach\n[Tage]"_s;

        QTest::newRow("nothing") << QString() << QString();
    }
    void kopfUmbrechen() {
        QFETCH(QString, text);
        QTEST(KopfUmbrechen(text, 3, [](const QString& zeile) { return 10 * zeile.size(); }),
              "umbrochen");
    }

    // Every heading and every figure readable in full, in a window that fits a screen 1024
    // pixels wide.
    void koepfeUndZahlenPassen() {
        Luftbeispiel();
        Konzentration(6, u"123456"_s); // Dichlormethan, far more than any filter sees
        Menuepunkt()->trigger();
        QTableWidget* tabelle = Fenster()->Tabelle;
        QCOMPARE(tabelle->rowCount(), 3);
        const QFontMetrics kopf(tabelle->horizontalHeader()->font());
        const QFontMetrics zelle(tabelle->font());
        int summe = 0;
        for (int spalte = 0; spalte < tabelle->columnCount(); ++spalte) {
            const int breite = tabelle->columnWidth(spalte);
            summe += breite;
            const QStringList zeilen = tabelle->horizontalHeaderItem(spalte)->text().split(u'\n');
            QVERIFY(zeilen.size() <= 3);
            for (const QString& zeile : zeilen)
                QVERIFY2(kopf.horizontalAdvance(zeile) + 8 <= breite, qPrintable(zeile));
            for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
                const QString text = tabelle->item(zeile, spalte)->text();
                QVERIFY2(zelle.horizontalAdvance(text) + 6 <= breite, qPrintable(text));
            }
        }
        QVERIFY(summe <= tabelle->viewport()->width());
        // All rows shown: the table never scrolls.
        QVERIFY(tabelle->horizontalHeader()->height() >= 3 * kopf.height());
        QVERIFY(tabelle->verticalScrollBar()->maximum() == 0);
        QVERIFY(Fenster()->frameGeometry().width() <= 1024);
    }

    // Every substance of the list, each with its warning, typed while the window is open
    // beside a main window low on the screen: the window grows with its texts, cuts none of
    // them and stays on the screen.
    void alleTexteGanz() {
        F().move(100, 500);
        Luftbeispiel();
        Menuepunkt()->trigger();
        QVERIFY(QTest::qWaitForWindowActive(Fenster()));
        F().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&F()));
        for (int zeile = 4; zeile < 14; ++zeile)
            Konzentration(zeile, QString::number(10 * zeile * zeile));
        QCOMPARE(Fenster()->Tabelle->rowCount(), 12);
        QVERIFY(Fenster()->LabelWarnungen->text().count(u'\n') >= 8);
        for (QLabel* text :
             {Fenster()->LabelKopf, Fenster()->LabelWarnungen, Fenster()->LabelHinweis}) {
            QVERIFY2(text->height() >= text->heightForWidth(text->width()),
                     qPrintable(text->text()));
            QVERIFY(Fenster()->rect().contains(
                QRect(text->mapTo(Fenster(), QPoint(0, 0)), text->size())));
        }
        QVERIFY(F().screen()->availableGeometry().contains(Fenster()->frameGeometry()));
    }

    // Opened beside the main window where the screen has room, else on its other side; always
    // wholly on the screen (1920 x 1080 here).
    void nebenDemHauptfenster_data() {
        QTest::addColumn<QPoint>("haupt");
        QTest::addColumn<bool>("rechts");
        QTest::newRow("room on the right") << QPoint(100, 100) << true;
        QTest::newRow("main window at the right edge") << QPoint(1250, 100) << false;
        QTest::newRow("main window low on the screen") << QPoint(1250, 800) << false;
    }
    void nebenDemHauptfenster() {
        QFETCH(QPoint, haupt);
        QFETCH(bool, rechts);
        F().move(haupt);
        Luftbeispiel();
        Menuepunkt()->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(Fenster()));
        const QRect neben = Fenster()->frameGeometry();
        const QRect hauptfenster = F().frameGeometry();
        QCOMPARE(neben.left(),
                 rechts ? hauptfenster.right() + 1 : hauptfenster.left() - neben.width());
        QVERIFY(!neben.intersects(hauptfenster));
        QVERIFY(F().screen()->availableGeometry().contains(neben));
        // Where the user puts it, it stays.
        Fenster()->close();
        Fenster()->move(10, 10);
        Menuepunkt()->trigger();
        QCOMPARE(Fenster()->pos(), QPoint(10, 10));
    }

    // Escape ends the window as "Ende" does; the main window stays, and the menu opens it again.
    void escapeSchliesst() {
        Menuepunkt()->trigger();
        Fenster()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), Fenster());
        QWidget* fokus = Fenster()->focusWidget();
        QTest::keyClick(fokus ? fokus : Fenster(), Qt::Key_Escape);
        QTRY_VERIFY(!Fenster()->isVisible());
        QVERIFY(F().isVisible());
        Menuepunkt()->trigger();
        QTRY_VERIFY(Fenster()->isVisible());
    }

    void zugaenglich() {
        Luftbeispiel();
        Menuepunkt()->trigger();
        QTableWidget* tabelle = Fenster()->Tabelle;
        QCOMPARE(tabelle->accessibleName(), u"Durchbruchsreihenfolge"_s);
        QStringList koepfe;
        for (int spalte = 0; spalte < tabelle->columnCount(); ++spalte)
            koepfe
                << tabelle->horizontalHeaderItem(spalte)->data(Qt::AccessibleTextRole).toString();
        QCOMPARE(koepfe,
                 (QStringList{u"Stoff"_s, u"Zulauf [mg/m³]"_s, u"Beladung allein [Gew.-%]"_s,
                              u"Beladung im Gemisch am Zulauf [Gew.-%]"_s,
                              u"Beladung in seiner Zone [Gew.-%]"_s, u"Durchbruch nach [Tage]"_s,
                              u"Ablauf vor dem Durchbruch [× Zulauf]"_s}));
    }
};

QTEST_MAIN(TTestDurchbruch)
#include "test_durchbruch.moc"
