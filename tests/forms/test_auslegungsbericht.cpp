// The design report from the main window: its menu entries, the project data that travel with
// the case file, the letterhead kept in the settings, and the PDF written from the menu with
// the texts the window shows.

#include "BriefkopfDialog.h"
#include "DateiDialoge.h"
#include "FallDatei.h"
#include "FensterTest.h"
#include "ProjektDialog.h"
#include "TessavoAktivkohleBeladungU1.h"
#include "U1MenuAuslegungsbericht.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Runs the report, project and letterhead functions through the main window's own menu entries and
// checks the files and settings they leave behind. init() gives each test, and each data row, a
// new home and window; the window is wired to scripted file dialogs and to a message log that the
// tests read. Modal dialogs block the menu call that opens them, so their answers are queued on a
// timer beforehand. The PDF tests read the report back with pdftotext and look for the texts the
// window shows.
struct TAntworten : TDateiDialoge {
    // Handed out front first, to opening and saving alike; once used up, the answer is an empty
    // name.
    QStringList Dateien;
    QStringList Vorschlaege;
    QString ZumOeffnen(QWidget*, const QString&, const QString&) override {
        return Dateien.isEmpty() ? QString() : Dateien.takeFirst();
    }
    QString ZumSpeichern(QWidget*, const QString&, const QString& vorschlag,
                         const QString&) override {
        // Noted before the answer is taken, so the proposal is kept even when no file name is
        // queued.
        Vorschlaege.append(vorschlag);
        return Dateien.isEmpty() ? QString() : Dateien.takeFirst();
    }
    // Unsaved changes are dropped, so a step that asks about them goes on without stopping the
    // test.
    TAntwort Ungespeichert(QWidget*, const QString&) override { return TAntwort::Verwerfen; }
};

// Compares the whole text, so callers pass the & of the shortcut letter and the … character as
// well; submenus are not searched.
QAction* Eintrag(QMenu* menue, const QString& text) {
    for (QAction* a : menue->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// Answers the dialog that the next step opens, once it is shown.
template <class TDialog> void ImDialog(std::function<void(TDialog*)> tun) {
    // A zero timer fires on the next turn of an event loop, which here is the one the modal dialog
    // runs inside trigger(). So ImDialog has to be called before the entry is triggered. The
    // function is copied into the lambda because ImDialog has returned by then.
    QTimer::singleShot(0, [tun] {
        auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        tun(dialog);
    });
}

// Looked up at each call, so it follows the XDG_CONFIG_HOME in force at that moment.
QString Einstellungsdatei() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + u"/Tessavo mbH/Aktivkohle.ini"_s;
}

QByteArray Inhalt(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TTestAuslegungsberichtFenster : public QObject {
    Q_OBJECT
    TMeldungsProtokoll m_Meldungen;
    // Stands before m_Fenster, which gets its address, so that it is destroyed after the window.
    TAntworten m_Antworten;
    std::unique_ptr<TTestHeim> m_Heim;
    std::unique_ptr<TForm1> m_Fenster;
    TForm1& F() { return *m_Fenster; }

private slots:
    void init() {
        m_Heim = std::make_unique<TTestHeim>();
        m_Meldungen.Eintraege.clear();
        m_Fenster = std::make_unique<TForm1>(&m_Meldungen);
        F().SetzeDateiDialoge(&m_Antworten);
        F().show();
        QVERIFY(QTest::qWaitForWindowExposed(&F()));
    }
    // In the reverse order of init(): the window goes while its home still exists.
    void cleanup() {
        m_Fenster.reset();
        m_Heim.reset();
    }

    void datumAusText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("datum");
        QTest::newRow("two digits each") << u"04.11.2026"_s << QDate(2026, 11, 4);
        QTest::newRow("one digit for day and month") << u"4.1.2026"_s << QDate(2026, 1, 4);
        // 2024 is a leap year, so the 29th exists; the same day in 2026 below does not.
        QTest::newRow("blanks around") << u" 29.02.2024 "_s << QDate(2024, 2, 29);
        QTest::newRow("two-digit year is refused") << u"04.11.26"_s << QDate();
        QTest::newRow("day that does not exist") << u"29.02.2026"_s << QDate();
        QTest::newRow("ISO form is not the German one") << u"2026-11-04"_s << QDate();
        QTest::newRow("empty") << QString() << QDate();
    }
    void datumAusText() {
        QFETCH(QString, text);
        QFETCH(QDate, datum);
        // Two invalid dates compare equal, so the refused rows need no branch of their own.
        QCOMPARE(DatumAusText(text), datum);
    }

    void projektReistMitDerFallDatei() {
        ImDialog<TProjektDialog>([](TProjektDialog* d) {
            d->EditProjekt->setText(u"Werk Süd"_s);
            d->EditProbenahme->setText(u"4.11.2026"_s);
            d->EditBearbeiter->setText(u"Jörg Müller"_s);
            d->EditBemerkung->setPlainText(u"Zeile 1\nZeile 2"_s);
            d->accept();
        });
        Eintrag(F().Datei1, u"Pro&jektangaben…"_s)->trigger();
        QVERIFY(F().Projekt());
        QCOMPARE(F().Projekt()->Probenahme, QDate(2026, 11, 4));

        const QString datei = m_Heim->Pfad() + u"/werk.aktivkohle"_s;
        m_Antworten.Dateien = {datei};
        QVERIFY(F().SpeichernUnter1Click());
        const auto gelesen = FallLesen(datei);
        QVERIFY(std::holds_alternative<TFall>(gelesen));
        QVERIFY(std::get<TFall>(gelesen).Projekt == F().Projekt());
        QVERIFY(Inhalt(datei).contains("\"version\": 2"));

        // Empties the project first, so what is there after reopening can only come from the file.
        F().Neu1Click();
        QVERIFY(!F().Projekt());
        QVERIFY(F().FallOeffnen(datei));
        QCOMPARE(F().Projekt()->Bemerkung, u"Zeile 1\nZeile 2"_s);
        QVERIFY(!F().FallGeaendert());
        // A changed project is a changed case.
        ImDialog<TProjektDialog>([](TProjektDialog* d) {
            d->EditKunde->setText(u"Stadtwerke"_s);
            d->accept();
        });
        Eintrag(F().Datei1, u"Pro&jektangaben…"_s)->trigger();
        QVERIFY(F().FallGeaendert());
    }

    // accept() is expected to leave the dialog open, so the checks run inside the lambda while it
    // is still shown. The final reject() ends the modal loop and lets trigger() return; the
    // project text typed along with the wrong date is not taken over either.
    void falschesDatumBleibtImDialog() {
        ImDialog<TProjektDialog>([](TProjektDialog* d) {
            d->EditProjekt->setText(u"X"_s);
            d->EditProbenahme->setText(u"04.11.26"_s);
            d->accept();
            QVERIFY(d->isVisible());
            QVERIFY(d->LabelFehler->isVisible());
            QVERIFY(d->LabelFehler->text().contains(u"TT.MM.JJJJ"_s));
            d->reject();
        });
        Eintrag(F().Datei1, u"Pro&jektangaben…"_s)->trigger();
        QVERIFY(!F().Projekt());
    }

    void briefkopfErstWennGesetzt() {
        // Opening and cancelling writes nothing; the settings file stays as the window left it.
        const QByteArray vorher = Inhalt(Einstellungsdatei());
        ImDialog<TBriefkopfDialog>([](TBriefkopfDialog* d) { d->reject(); });
        Eintrag(F().Optionen1, u"&Briefkopf…"_s)->trigger();
        ImDialog<TBriefkopfDialog>([](TBriefkopfDialog* d) { d->accept(); });
        Eintrag(F().Optionen1, u"&Briefkopf…"_s)->trigger();
        QCOMPARE(Inhalt(Einstellungsdatei()), vorher);
        QVERIFY(!Inhalt(Einstellungsdatei()).contains("Briefkopf"));

        // A logo that is no picture is refused in the dialog.
        const QString kaputt = m_Heim->Pfad() + u"/logo.png"_s;
        QFile f(kaputt);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("kein Bild") > 0);
        // Flushes the buffered text to disk before the dialog looks at the file.
        f.close();
        ImDialog<TBriefkopfDialog>([kaputt](TBriefkopfDialog* d) {
            d->EditFirma->setText(u"Büro Kohle"_s);
            d->EditZeilen[0]->setText(u"Am Filterweg 12"_s);
            d->EditZeilen[2]->setText(u"Musterstadt"_s);
            d->EditLogo->setText(kaputt);
            // The first accept() is refused because of the logo and keeps the dialog open; with
            // the logo cleared the second one closes and saves.
            d->accept();
            QVERIFY(d->LabelFehler->isVisible());
            d->EditLogo->clear();
            d->accept();
        });
        Eintrag(F().Optionen1, u"&Briefkopf…"_s)->trigger();
        const TBriefkopf gespeichert = GespeicherterBriefkopf();
        QCOMPARE(gespeichert.Firma, u"Büro Kohle"_s);
        // The empty second line keeps its place; the town does not move up.
        QCOMPARE(gespeichert.Zeilen,
                 (QStringList{u"Am Filterweg 12"_s, QString(), u"Musterstadt"_s}));
        QVERIFY(gespeichert.Logo.isEmpty());
    }

    void vorschauAufSeitenbreite() {
        // The preview is modal: it is looked at from a timer while it runs, then closed.
        int seiten = 0;
        bool breite = false;
        QTimer pruefen;
        // A repeating timer rather than ImDialog(): the zoom may not be set yet when the preview
        // first appears, so each tick looks again until it finds the page-width mode.
        connect(&pruefen, &QTimer::timeout, [&] {
            auto* vorschau = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            auto* bild = vorschau ? vorschau->findChild<QPrintPreviewWidget*>() : nullptr;
            if (!bild || bild->zoomMode() != QPrintPreviewWidget::FitToWidth)
                return;
            breite = true;
            seiten = bild->pageCount();
            vorschau->reject();
        });
        // Has to run before trigger(), which returns only when the preview is closed.
        pruefen.start(10);
        Eintrag(F().Datei1, u"Auslegungsbericht-Vorsc&hau…"_s)->trigger();
        QVERIFY(breite);
        QVERIFY(seiten >= 1);
    }

    void pdfZeigtWasDasFensterZeigt() {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        TFall fall;
        fall.Liste = TListe::Luft;
        fall.Volumenstrom = 1250;
        fall.AKInhalt = 400;
        fall.Preis = 3.1;
        fall.Konzentrationen = {{"Benzol", 12}, {"Toluol", 80}, {"Xylol", 35}};
        TProjektdaten projekt;
        projekt.Projekt = u"Abluft Lackiererei"_s;
        projekt.Labor = u"Labor Weiß"_s;
        fall.Projekt = projekt;
        F().FallAnwenden(fall);
        F().SetzeProjekt(projekt);

        const QString datei = m_Heim->Pfad() + u"/bericht.pdf"_s;
        m_Antworten.Dateien = {datei};
        m_Antworten.Vorschlaege.clear();
        m_Meldungen.Eintraege.clear();
        Eintrag(F().Datei1, u"&Auslegungsbericht als PDF…"_s)->trigger();
        QVERIFY2(m_Meldungen.Eintraege.isEmpty(), qPrintable(m_Meldungen.Eintraege.join(u'\n')));
        // Proposed from the project's name (no case file yet) and today's date.
        QCOMPARE(m_Antworten.Vorschlaege.size(), 1);
        QVERIFY2(m_Antworten.Vorschlaege.front().endsWith(
                     u"/Abluft Lackiererei "_s + QDate::currentDate().toString(u"yyyy-MM-dd"_s) +
                     u".pdf"_s),
                 qPrintable(m_Antworten.Vorschlaege.front()));

        QProcess text;
        // The - sends the extracted text to standard output instead of a file.
        text.start(u"pdftotext"_s, {datei, u"-"_s});
        QVERIFY(text.waitForFinished(30000));
        // Line breaks and runs of blanks become single blanks, so a text wrapped in the PDF is
        // still found.
        const QString inhalt = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        // Taken from the window's fields, not written out as figures: the test is about window and
        // report agreeing, not about the calculation.
        QStringList erwartet{F().EditStandzeit->text(),
                             F().EditKosten->text(),
                             F().EditVolumenstrom->text() + u" m³/h"_s,
                             F().EditEinheitspreis->text() + u" Euro/kg"_s,
                             u"Abluft Lackiererei"_s,
                             u"Labor Weiß"_s,
                             QDate::currentDate().toString(u"dd.MM.yyyy"_s)};
        // Three rows of five cells add 15 texts; Benzol stands in row 2.
        for (int zeile = 2; zeile <= 4; ++zeile) // Benzol, Toluol, Xylol
            for (int spalte = 0; spalte < 5; ++spalte)
                erwartet << Zelle(F().StringGrid1, spalte, zeile);
        for (const QString& e : erwartet)
            QVERIFY2(inhalt.contains(e), qPrintable(u"missing: "_s + e));
        // A substance without concentration has no row.
        QVERIFY(!inhalt.contains(Zelle(F().StringGrid1, 0, 6)));
        // Three substances: the breakthrough order as its window computes it.
        QVERIFY(inhalt.contains(u"Durchbruchsreihenfolge"_s));
    }

    // In the exact input mode the report names the mode and shows every concentration cell as
    // it stands in the window, a lab notation among the inputs too.
    void pdfImGenauenModus() {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        TFall fall;
        fall.Liste = TListe::Luft;
        fall.Volumenstrom = 1250;
        fall.AKInhalt = 400;
        fall.Preis = 3.1;
        // Toluol's number is 0 here; its entry is the text "< 7.5" in Genau, and that is what the
        // cell has to show.
        fall.Konzentrationen = {{"Benzol", 12.5}, {"Toluol", 0.0}, {"Xylol", 35}};
        fall.Genau = TFallGenau{TLaborwert::HalbeGrenze, "µg/m³", {{"Toluol", "< 7.5"}}};
        F().FallAnwenden(fall);
        QVERIFY(F().GenaueEingabe1->isChecked());
        const QString toluol = Zelle(F().StringGrid1, 1, 3);
        QVERIFY2(toluol.startsWith(u'<'), qPrintable(toluol));

        const QString datei = m_Heim->Pfad() + u"/genau.pdf"_s;
        m_Antworten.Dateien = {datei};
        m_Meldungen.Eintraege.clear();
        Eintrag(F().Datei1, u"&Auslegungsbericht als PDF…"_s)->trigger();
        QVERIFY2(m_Meldungen.Eintraege.isEmpty(), qPrintable(m_Meldungen.Eintraege.join(u'\n')));
        QProcess text;
        text.start(u"pdftotext"_s, {datei, u"-"_s});
        QVERIFY(text.waitForFinished(30000));
        // All blanks are removed, here and from the expected texts, since the extraction may put a
        // blank or line break inside a long phrase.
        const QString inhalt =
            QString::fromUtf8(text.readAllStandardOutput()).simplified().remove(u' ');
        const QStringList erwartet{u"Genaue Eingabe (Laborwerte)"_s,
                                   u"x/2 (halbe Grenze)"_s,
                                   u"in µg/m³, wie eingegeben (ohne Rundung)"_s,
                                   u"Toluol: "_s + toluol,
                                   Zelle(F().StringGrid1, 1, 2),
                                   Zelle(F().StringGrid1, 1, 4)};
        for (const QString& e : erwartet)
            QVERIFY2(inhalt.contains(QString(e).remove(u' ')), qPrintable(u"missing: "_s + e));
        // Written without blanks to match the stripped text; with them it could never be found and
        // the check would prove nothing.
        QVERIFY(!inhalt.contains(u"aufganzeZahlengerundet"_s));
    }
};

QTEST_MAIN(TTestAuslegungsberichtFenster)
#include "test_auslegungsbericht.moc"
