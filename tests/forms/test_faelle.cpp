// Cases as files in the main window: a case saved and opened again shows the same window and
// reports, a faulty file changes nothing, unsaved changes are asked about, and the "Datei"
// menu, its PDF and preview, recent files and dropped files work as a user expects.

#include "Bericht.h"
#include "DateiDialoge.h"
#include "Dateiarten.h"
#include "DurchbruchFenster.h"
#include "ErgebnisTabelle.h"
#include "Fall.h"
#include "FallDatei.h"
#include "FensterTest.h"
#include "FormatSignifikant.h"
#include "Hausschrift.h"
#include "Meldungen.h"
#include "Stoffliste.h"
#include "TessavoAktivkohleBeladungU1.h"
#include "ZuletztGeoeffnet.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Answers the file dialogs and the question from queues, and records what was asked.
struct TDialogAntworten : TDateiDialoge {
    // One queue serves both file dialogs. A test puts the paths in just before it triggers an
    // action, and each dialog takes one from the front, so the order in the list is the order of
    // the dialogs.
    QStringList Dateien;
    QList<TAntwort> Antworten;
    QStringList Fragen;
    QString ZumOeffnen(QWidget*, const QString&, const QString&) override {
        // An empty queue gives an empty name, which is also what Qt's own file dialogs return when
        // the user cancels.
        return Dateien.isEmpty() ? QString() : Dateien.takeFirst();
    }
    QString ZumSpeichern(QWidget*, const QString&, const QString&, const QString&) override {
        return Dateien.isEmpty() ? QString() : Dateien.takeFirst();
    }
    // The question is recorded before it is answered, so a test can check both its wording and,
    // with an empty list, that none was asked.
    TAntwort Ungespeichert(QWidget*, const QString& text) override {
        Fragen.append(text);
        // With no answer queued the reply is Abbrechen, so a question a test did not expect is
        // never taken as leave to save or discard.
        return Antworten.isEmpty() ? TAntwort::Abbrechen : Antworten.takeFirst();
    }
};

// Everything a user can see of the window's case, and both reports.
struct TAnsicht {
    // Ansicht() fills this in a fixed order: five field texts, Label3, the medium, the kept
    // values, then five cells for each grid row.
    QStringList Texte;
    QString Zwischenablage;
    // One entry for each drawing step of the page, as "x,y text", so a moved text counts as a
    // difference just as a changed one does.
    QStringList Seite;
    bool operator==(const TAnsicht&) const = default;
};

// QCOMPARE finds this overload through the namespace of TAnsicht and frees the result with
// delete[], hence qstrdup. Only Texte is printed: if a failure shows two equal texts, the
// difference lies in the clipboard text or the page.
char* toString(const TAnsicht& a) {
    return qstrdup(qPrintable(a.Texte.join(u" | "_s)));
}

// The case depends on nothing but the generator's state and the substance lists, so a fixed seed
// repeats the same cases. One draw more or less here changes every case after it.
TFall ZufallsFall(QRandomGenerator& zufall) {
    const TListe listen[] = {TListe::Luft, TListe::CKWBTX, TListe::PAK};
    TFall fall;
    fall.Liste = listen[zufall.bounded(3)];
    // Three kinds of number take turns at random: hundredths from 0 to 999.99, doubles below 500
    // with all their digits, and whole numbers from 1 to 2999. The second kind shows whether
    // digits get lost on the way through a file.
    const auto zahl = [&zufall] {
        switch (zufall.bounded(3)) {
        case 0:
            return static_cast<double>(zufall.bounded(100000)) / 100.0;
        case 1:
            return zufall.generateDouble() * 500.0;
        default:
            return static_cast<double>(zufall.bounded(1, 3000));
        }
    };
    fall.Volumenstrom = zahl();
    // A hundredth of the same three ranges, so the price is at most 29.99 and often has more than
    // two decimals.
    fall.Preis = zahl() / 100.0;
    fall.AKInhalt = zufall.bounded(1, 100000);
    // The names come from the list drawn above, so the list has to be set first. About half of its
    // substances get an entry; the others are left out of the case rather than entered with 0.
    for (const std::string& name : StoffNamen(fall.Liste))
        if (zufall.bounded(2) == 0)
            fall.Konzentrationen.push_back({name, zahl()});
    return fall;
}

} // namespace

// QTest runs all the slots on one object of this class, so members outlive a single test. init()
// therefore resets each of them and builds a new window, and cleanup() takes the window and its
// folder away again.
class TTestFaelle : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_Ordner;
    // The window is given the addresses of this and of m_Dialoge. Both are declared before
    // m_Fenster and so are destroyed after it; keep that order.
    TMeldungsProtokoll m_Boxen;
    TDialogAntworten m_Dialoge;
    std::unique_ptr<TForm1> m_Fenster;
    // Counts the window's Berechnet signals since the last call of Durchlaeufe().
    int m_Durchlaeufe = 0;

    // Valid only between init() and cleanup(), since m_Fenster is empty outside them.
    TForm1& F() { return *m_Fenster; }

    // Only builds the path. The file or its folder need not exist, which the tests use for names
    // that cannot be saved to.
    QString Pfad(const QString& name) { return m_Ordner->filePath(name); }

    // A failing QVERIFY returns from this helper only and the test goes on, though it is marked as
    // failed. The file is closed on return, so the window reads the whole content.
    void Schreiben(const QString& name, const QByteArray& inhalt) {
        QFile datei(Pfad(name));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
    }

    // A file that cannot be opened reads like an empty one, so a test that needs the file to be
    // there checks its content or state as well.
    QByteArray Lesen(const QString& pfad) {
        QFile datei(pfad);
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }

    // Takes column before row, while QTableWidget::item() takes row before column. A cell without
    // an item reads as an empty text.
    QString Zelle(int spalte, int zeile) {
        const QTableWidgetItem* zelle = F().StringGrid1->item(zeile, spalte);
        return zelle ? zelle->text() : QString();
    }

    // Tests take this once before and once after an action and compare the two. What is to count
    // as "the window is unchanged" has to be added here.
    TAnsicht Ansicht() {
        TAnsicht ansicht;
        for (QLineEdit* feld : {F().EditVolumenstrom, F().EditAKInhalt, F().EditEinheitspreis,
                                F().EditStandzeit, F().EditKosten})
            ansicht.Texte.append(feld->text());
        ansicht.Texte.append(F().Label3->text());
        // The medium and, for water, the list; the values the window keeps for the checked
        // medium (the price among them reaches the pass only from there).
        const bool luft = F().RadioButtonLuft->isChecked();
        // "?" stands for water with neither list checked, so that state cannot pass for one of the
        // real choices.
        ansicht.Texte.append(luft                                 ? u"Luft"_s
                             : F().RadioButtonPAK->isChecked()    ? u"PAK"_s
                             : F().RadioButtonCKWBTX->isChecked() ? u"CKW + BTX"_s
                                                                  : u"?"_s);
        // Seventeen significant digits tell any two doubles apart, so a value that changed only
        // behind the rounding of its field still shows up. Only the checked medium's values are
        // taken.
        ansicht.Texte.append(
            QString::number(luft ? F().StromLuft() : F().StromWasser(), 'g', 17) + u" "_s +
            QString::number(luft ? F().PreisLuft() : F().PreisWasser(), 'g', 17) + u" "_s +
            QString::number(luft ? F().InhaltLuft() : F().InhaltWasser()));
        // All rows are read, so a list of another length also changes the view.
        for (int zeile = 0; zeile < F().StringGrid1->rowCount(); ++zeile)
            for (int spalte = 0; spalte < 5; ++spalte)
                ansicht.Texte.append(Zelle(spalte, zeile));
        const TBerichtDaten daten = F().BerichtDaten();
        ansicht.Zwischenablage = ZwischenablageText(daten);
        // Each character counts as 7 wide and each text as 96 high, so ten characters measure 70
        // by 96 whatever fonts the machine has. The date is fixed too, which keeps two views equal
        // when midnight falls between them.
        const TSeite seite = SeiteBerechnen(
            daten, [](const QString& text) { return QSize(text.size() * 7, 96); }, u"16.12.26"_s);
        for (const TZeichenSchritt& schritt : seite)
            ansicht.Seite.append(
                u"%1,%2 %3"_s.arg(schritt.Punkt.x()).arg(schritt.Punkt.y()).arg(schritt.Text));
        return ansicht;
    }

    // Returns the count and sets it back to 0. Tests call it without using the result to drop the
    // passes of their preparation, and again after the action they measure.
    int Durchlaeufe() { return std::exchange(m_Durchlaeufe, 0); }

    void FallDateiAnlegen(const QString& name, const TFall& fall) {
        // No value means the file was written. A failure ends only this helper, but marks the test
        // as failed.
        QCOMPARE(FallSchreiben(Pfad(name), fall), std::nullopt);
    }

    // Types into a concentration cell and runs the pass as Enter does.
    void KonzentrationTippen(int zeile, const QString& text) {
        // The row is the grid's, counted from 0, not the substance's place in the case: what is
        // typed in row 3 is read back from a saved file as Konzentrationen[1]. The cell must
        // already have an item.
        F().StringGrid1->item(zeile, 1)->setText(text);
        F().BitBtnBerechnen->click();
    }

private slots:
    void initTestCase() {
        HausschriftErsatzEinrichten();
        // Runs once before all tests, since the random cases take their substance names from these
        // lists.
        InitStofflisten();
    }

    void init() {
        m_Ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(m_Ordner->isValid());
        // Both variables have to point into the temporary folder before the window is built, so
        // that settings and the list of recent files start empty and the user's own are left
        // alone.
        qputenv("HOME", m_Ordner->path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", Pfad(u".config"_s).toLocal8Bit());
        m_Boxen.Eintraege.clear();
        m_Dialoge = TDialogAntworten();
        // This count is not part of the window and would otherwise carry over from the test
        // before.
        AnzahlStoffe = 0;
        m_Fenster = std::make_unique<TForm1>(&m_Boxen);
        F().SetzeDateiDialoge(&m_Dialoge);
        F().show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Fenster.get()));
        // Connected only after the window is shown, so passes during its construction are not
        // counted. The counter is then zeroed, as it may still hold a number from the previous
        // test.
        connect(m_Fenster.get(), &TForm1::Berechnet, this, [this] { ++m_Durchlaeufe; });
        m_Durchlaeufe = 0;
    }

    void cleanup() {
        // The window goes first, because closing it writes settings into the folder that is
        // removed next.
        m_Fenster.reset();
        m_Ordner.reset();
    }

    void gespeichertUndGeoeffnetGleicht() {
        // Random cases of all three lists: opened, saved, the window changed by another case,
        // and the saved file opened again.
        QRandomGenerator zufall(2026);
        // The fixed seed makes these the same 24 rounds on every run, so a failure can be
        // repeated.
        for (int runde = 0; runde < 24; ++runde) {
            const TFall fall = ZufallsFall(zufall);
            FallDateiAnlegen(u"a.aktivkohle"_s, fall);
            QVERIFY(F().FallOeffnen(Pfad(u"a.aktivkohle"_s)));
            const TAnsicht vorher = Ansicht();
            QVERIFY(F().FallSpeichern(Pfad(u"b.aktivkohle"_s)));
            // Another case in between makes sure that the last opening has to bring every value
            // back itself and does not just find it still in the window.
            FallDateiAnlegen(u"c.aktivkohle"_s, ZufallsFall(zufall));
            QVERIFY(F().FallOeffnen(Pfad(u"c.aktivkohle"_s)));
            QVERIFY(F().FallOeffnen(Pfad(u"b.aktivkohle"_s)));
            // Compares what the user sees, not the bytes of a.aktivkohle and b.aktivkohle.
            QCOMPARE(Ansicht(), vorher);
            // The list has been growing since init(), so one box in any earlier round fails here
            // too.
            QCOMPARE(m_Boxen.Eintraege, QStringList());
        }
    }

    void getipptGespeichertUndGeoeffnet_data() {
        QTest::addColumn<bool>("wasser");
        QTest::addColumn<bool>("pak");
        QTest::addColumn<QString>("strom");
        QTest::addColumn<QString>("preis");
        QTest::addColumn<QString>("konzentration");

        QTest::newRow("air, the worked example")
            << false << false << u"100"_s << u"2,50"_s << u"50"_s;
        QTest::newRow("water CKW + BTX, decimals in flow and concentration")
            << true << false << u"12,5"_s << u"3,20"_s << u"12,7"_s;
        // 2.5 is exact in binary and lies halfway between 2 and 3, so a real tie reaches the
        // rounding.
        QTest::newRow("water PAK, half rounds to even")
            << true << true << u"0,75"_s << u"0,10"_s << u"2,5"_s;
    }

    void getipptGespeichertUndGeoeffnet() {
        QFETCH(bool, wasser);
        QFETCH(bool, pak);
        QFETCH(QString, strom);
        QFETCH(QString, preis);
        QFETCH(QString, konzentration);
        // The rows are written with a comma. Where the system uses a point, "12,5" is typed as
        // "12.5", so the test runs under either setting.
        const QString trenner = QLocale::system().decimalPoint();
        // Medium and list are chosen before anything is typed, because the window keeps flow,
        // price and content separately for air and water.
        if (wasser)
            F().RadioButtonWasser->click();
        if (pak)
            F().RadioButtonPAK->click();
        F().EditVolumenstrom->setText(QString(strom).replace(u',', trenner));
        F().EditEinheitspreis->setText(QString(preis).replace(u',', trenner));
        F().EditAKInhalt->setText(u"90"_s);
        // The click on the button in here also takes in the three fields set above, which so far
        // hold only text.
        KonzentrationTippen(3, QString(konzentration).replace(u',', trenner));
        const TAnsicht vorher = Ansicht();

        // Ctrl+S without a file asks for one.
        m_Dialoge.Dateien = {Pfad(u"fall"_s)};
        QTest::keySequence(&F(), QKeySequence::Save);
        // The dialog answered "fall"; the ending is added by the window.
        QCOMPARE(F().FallDatei(), Pfad(u"fall.aktivkohle"_s));
        // The breakthrough order goes with the case although its window was never opened.
        QVERIFY(!F().findChild<TFormDurchbruch*>());
        // The expected order is worked out from the window itself and then compared with what the
        // file holds.
        const auto durchbruch = KonkurrenzDesDurchlaufs(F());
        QVERIFY(durchbruch);
        // Missing keys give an empty array in Qt's JSON classes, so a file without this part fails
        // at the size check below instead of crashing.
        const QJsonArray konkurrenz = QJsonDocument::fromJson(Lesen(F().FallDatei()))
                                          .object()[u"ergebnisse"_s][u"konkurrenz"_s]
                                          .toArray();
        // Only one substance was given a concentration, so only one can compete.
        QCOMPARE(konkurrenz.size(), 1);
        QCOMPARE(konkurrenz[0][u"stoff"_s].toString(),
                 QString::fromStdString(durchbruch->Stoffe[0].Name));
        // QCOMPARE compares doubles with a small relative tolerance, so this does not demand the
        // last binary digit.
        QCOMPARE(konkurrenz[0][u"durchbruch_tage"_s].toDouble(), durchbruch->Stoffe[0].Tage);
        // The case has just been saved, so this must not ask; the empty Fragen at the end confirms
        // it.
        F().Neu1->trigger();
        QVERIFY(F().FallDatei().isEmpty());
        // Without this difference the comparison after reopening would prove nothing.
        QVERIFY(Ansicht() != vorher);
        m_Dialoge.Dateien = {Pfad(u"fall.aktivkohle"_s)};
        QTest::keySequence(&F(), QKeySequence::Open);
        QCOMPARE(Ansicht(), vorher);
        QCOMPARE(m_Boxen.Eintraege, QStringList());
        QCOMPARE(m_Dialoge.Fragen, QStringList());
    }

    void fehlerhafteDateiLaesstFensterUnveraendert_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("grund");

        TFall gut;
        gut.Liste = TListe::CKWBTX;
        // Most rows spoil one place of this valid text. If the written form changes and a search
        // text is no longer found, replace() leaves the file valid, it opens, and the row fails,
        // which is the sign to adapt the search text.
        const QByteArray json = FallAlsJson(gut);
        // The text begins with a letter that starts no JSON value, so the error is reported at the
        // first character.
        QTest::newRow("not a case file") << QByteArray("Benzol;50\n")
                                         << u"Sie ist keine Fall-Datei (kein gültiges JSON, "
                                            u"Fehler bei Zeichen 1)."_s;
        QTest::newRow("newer version")
            << QByteArray(json).replace("\"version\": 1", "\"version\": 7")
            << u"Sie stammt aus einer neueren Programmversion (Format-Version 7; dieses "
               u"Programm liest Version 2)."_s;
        QTest::newRow("wrong kind")
            << QByteArray(json).replace("\"preis_euro_kg\": 2.5", "\"preis_euro_kg\": \"2,5\"")
            << u"Der Eintrag „preis_euro_kg“ muss eine Zahl sein."_s;
        // 1e10 is a whole number but lies above 2147483647, so it is the range that is refused,
        // not the kind.
        QTest::newRow("out of range")
            << QByteArray(json).replace("\"aktivkohle_inhalt_kg\": 80",
                                        "\"aktivkohle_inhalt_kg\": 1e10")
            << u"Der Eintrag „aktivkohle_inhalt_kg“ muss eine ganze Zahl von -2147483648 bis "
               u"2147483647 sein."_s;
        // The entry is well formed and its name is the only thing wrong, so only the look-up in
        // the chosen list can refuse it.
        QTest::newRow("substance the list does not know")
            << QByteArray(json).replace("\"stoff\": \"MTBE\"", "\"stoff\": \"Naphthalin\"")
            << u"Die Liste „CKW + BTX“ kennt den Stoff „Naphthalin“ nicht."_s;
        // All entries before this one are valid. A window that took values over while still
        // reading would already have changed by the time the fault is found.
        QTest::newRow("last entry faulty after valid ones")
            << QByteArray(json).replace("\"stoff\": \"MTBE\", \"konzentration\": 0",
                                        "\"stoff\": \"MTBE\", \"konzentration\": -4")
            << u"Die Konzentration von MTBE muss zwischen 0 und 9.22e+18 liegen."_s;
    }

    void fehlerhafteDateiLaesstFensterUnveraendert() {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, grund);
        // A window holding an opened case with a change typed afterwards.
        TFall fall;
        // List and flow differ from those of the faulty files, so anything taken over from them
        // would show in the view.
        fall.Liste = TListe::PAK;
        fall.Volumenstrom = 12.5;
        fall.Konzentrationen = {{"Phenol", 40}};
        FallDateiAnlegen(u"gut.aktivkohle"_s, fall);
        QVERIFY(F().FallOeffnen(Pfad(u"gut.aktivkohle"_s)));
        KonzentrationTippen(2, u"9"_s);
        const TAnsicht vorher = Ansicht();
        // Drops the passes that opening and typing have caused, so the count below covers the
        // refused file alone.
        Durchlaeufe();

        Schreiben(u"schlecht.aktivkohle"_s, inhalt);
        QVERIFY(!F().FallOeffnen(Pfad(u"schlecht.aktivkohle"_s)));
        // Compares the whole list: exactly one box, with the path and the reason.
        QCOMPARE(m_Boxen.Eintraege,
                 QStringList{u"Fehler: Die Datei „%1“ kann nicht geöffnet werden: "_s.arg(
                                 Pfad(u"schlecht.aktivkohle"_s)) +
                             grund});
        QCOMPARE(Ansicht(), vorher);
        QCOMPARE(Durchlaeufe(), 0);
        // The window still belongs to the good file, and the typed change still counts as unsaved.
        QCOMPARE(F().FallDatei(), Pfad(u"gut.aktivkohle"_s));
        QVERIFY(F().FallGeaendert());
    }

    void ungespeicherteAenderungen_data() {
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<int>("antwort");

        // Three actions with three answers each give nine rows. The answer travels as an int and
        // is cast back in the test.
        for (const QString& aktion : {u"Schließen"_s, u"Neu"_s, u"Öffnen"_s})
            for (const auto& [name, antwort] :
                 {std::pair{"Speichern", TDateiDialoge::TAntwort::Speichern},
                  std::pair{"Verwerfen", TDateiDialoge::TAntwort::Verwerfen},
                  std::pair{"Abbrechen", TDateiDialoge::TAntwort::Abbrechen}})
                QTest::addRow("%s, %s", qPrintable(aktion), name)
                    << aktion << static_cast<int>(antwort);
    }

    void ungespeicherteAenderungen() {
        QFETCH(QString, aktion);
        QFETCH(int, antwort);
        const auto wahl = static_cast<TDateiDialoge::TAntwort>(antwort);
        TFall fall;
        fall.Konzentrationen = {{"Benzol", 50}};
        FallDateiAnlegen(u"fall.aktivkohle"_s, fall);
        TFall anderer;
        // The other case is for water, so the medium alone shows later whether it was opened.
        anderer.Liste = TListe::CKWBTX;
        anderer.Konzentrationen = {{"MTBE", 5}};
        FallDateiAnlegen(u"anderer.aktivkohle"_s, anderer);
        QVERIFY(F().FallOeffnen(Pfad(u"fall.aktivkohle"_s)));
        // The bytes before the change, against which the file is compared after the answer.
        const QByteArray gespeichert = Lesen(Pfad(u"fall.aktivkohle"_s));
        QVERIFY(!F().FallGeaendert());
        KonzentrationTippen(3, u"77"_s);
        QVERIFY(F().FallGeaendert());
        const TAnsicht geaendert = Ansicht();

        m_Dialoge.Antworten = {wahl};
        // Only "Öffnen" should use this path. The case already has a file, so saving must go there
        // without a dialog.
        m_Dialoge.Dateien = {Pfad(u"anderer.aktivkohle"_s)};
        if (aktion == u"Schließen"_s)
            F().close();
        else if (aktion == u"Neu"_s)
            QTest::keySequence(&F(), QKeySequence::New);
        else
            F().Oeffnen1->trigger();

        QCOMPARE(m_Dialoge.Fragen, QStringList{u"Der Fall „fall.aktivkohle“ wurde geändert.\n"
                                               u"Sollen die Änderungen gespeichert werden?"_s});
        // Read before the branches, since each answer makes a different demand on the file.
        const QByteArray danach = Lesen(Pfad(u"fall.aktivkohle"_s));
        if (wahl == TDateiDialoge::TAntwort::Abbrechen) {
            QVERIFY(F().isVisible());
            QCOMPARE(Ansicht(), geaendert);
            QCOMPARE(F().FallDatei(), Pfad(u"fall.aktivkohle"_s));
            QCOMPARE(danach, gespeichert);
            return;
        }
        // One line for both answers: after Verwerfen the bytes must be the same, after Speichern
        // they must differ.
        QCOMPARE(danach == gespeichert, wahl == TDateiDialoge::TAntwort::Verwerfen);
        // The 77 typed in grid row 3 is the second entry of the file. If the file could not be
        // read, std::get would throw, as the result then holds no TFall.
        if (wahl == TDateiDialoge::TAntwort::Speichern)
            QCOMPARE(std::get<TFall>(FallLesen(Pfad(u"fall.aktivkohle"_s))).Konzentrationen[1].Wert,
                     77.0);
        if (aktion == u"Schließen"_s) {
            QVERIFY(!F().isVisible());
        } else if (aktion == u"Neu"_s) {
            QVERIFY(F().FallDatei().isEmpty());
            // The cell that held 77 is back at 0.
            QCOMPARE(Zelle(1, 3), u"0"_s);
        } else {
            QCOMPARE(F().FallDatei(), Pfad(u"anderer.aktivkohle"_s));
            QVERIFY(F().RadioButtonWasser->isChecked());
        }
        QCOMPARE(m_Boxen.Eintraege, QStringList());
    }

    void ohneFallDateiFragtNichts() {
        // Typed values without a case file close as they always did; so does an opened case
        // left unchanged, and one whose change was typed back.
        KonzentrationTippen(2, u"50"_s);
        // Without a file there is nothing the values could differ from, so they do not count as
        // changed.
        QVERIFY(!F().FallGeaendert());
        F().close();
        QVERIFY(!F().isVisible());
        // Closing only hides the window; the object lives on and can be shown again.
        F().show();
        FallDateiAnlegen(u"fall.aktivkohle"_s, TFall{});
        QVERIFY(F().FallOeffnen(Pfad(u"fall.aktivkohle"_s)));
        KonzentrationTippen(2, u"50"_s);
        // Typing the old value again ends the change, so what counts is the difference from the
        // file, not that something was typed.
        KonzentrationTippen(2, u"0"_s);
        F().close();
        QVERIFY(!F().isVisible());
        // Covers both closings of this test.
        QCOMPARE(m_Dialoge.Fragen, QStringList());
    }

    void menueNebenOptionen() {
        // "Datei" comes first, directly left of "Optionen".
        const QList<QAction*> leiste = F().MainMenu1->actions();
        // Must stand before the two index accesses below, which would otherwise run past the end
        // of a shorter menu bar.
        QVERIFY(leiste.size() >= 2);
        QCOMPARE(leiste[0], F().Datei1->menuAction());
        QCOMPARE(leiste[1], F().Optionen1->menuAction());
        QStringList eintraege;
        // Each entry is its text, a space and its shortcut, so entries without a shortcut end in a
        // space in the expected list.
        for (QAction* eintrag : F().Datei1->actions())
            if (!eintrag->isSeparator())
                eintraege.append(eintrag->text() + u" "_s + eintrag->shortcut().toString());
        QCOMPARE(eintraege,
                 (QStringList{u"&Neu Ctrl+N"_s, u"Ö&ffnen… Ctrl+O"_s, u"&Zuletzt geöffnet "_s,
                              u"&Speichern Ctrl+S"_s, u"Speichern &unter… Ctrl+Shift+S"_s,
                              u"Als &PDF speichern… "_s, u"Druck&vorschau… "_s,
                              u"&Drucken… Ctrl+P"_s, u"Pro&jektangaben… "_s,
                              u"&Auslegungsbericht als PDF… "_s, u"Auslegungsbericht-Vorsc&hau… "_s,
                              u"Auslegungsbericht druc&ken… "_s, u"&Beenden Ctrl+Q"_s}));
        // The window keeps its size: the client area below one row of menus.
        QCOMPARE(F().centralWidget()->geometry(), QRect(0, F().MainMenu1->height(), 664, 472));
        // The menu's height depends on style and fonts, so it is asked for, while the client area
        // is a fixed 664 by 472.
        QCOMPARE(F().size(), QSize(664, 472 + F().MainMenu1->sizeHint().height()));
        // "Beenden" in the menu is the button.
        F().Beenden1->trigger();
        QVERIFY(!F().isVisible());
    }

    void pdfUndVorschau() {
        TFall fall;
        fall.Konzentrationen = {{"Benzol", 50}, {"Toluol", 120}};
        FallDateiAnlegen(u"fall.aktivkohle"_s, fall);
        QVERIFY(F().FallOeffnen(Pfad(u"fall.aktivkohle"_s)));
        KonzentrationTippen(2, u"60"_s);
        // Drops the passes so far; the 1 below then belongs to the PDF alone.
        Durchlaeufe();
        m_Dialoge.Dateien = {Pfad(u"bericht"_s)};
        F().AlsPdfSpeichern1->trigger();
        QCOMPARE(Durchlaeufe(), 1);
        // The dialog answered "bericht" and the window added the ending.
        const QByteArray pdf = Lesen(Pfad(u"bericht.pdf"_s));
        QVERIFY(pdf.startsWith("%PDF"));
        // Counts the page objects in the raw PDF. The character after the name is part of each
        // search text, because a bare "/Type /Page" would also match the "/Type /Pages" of the
        // page tree.
        QCOMPARE(
            pdf.count("/Type /Page\n") + pdf.count("/Type /Page>>") + pdf.count("/Type /Page "), 1);

        // The preview shows the one page; it is closed as a user would.
        int seiten = -1;
        // The preview is modal and trigger() returns only once it is closed, so the timer has to
        // be set beforehand; it fires inside the dialog's event loop. The count stays at -1 if no
        // preview came up and becomes -2 if it has no preview widget.
        QTimer::singleShot(0, this, [&] {
            auto* vorschau = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (vorschau == nullptr)
                return;
            auto* widget = vorschau->findChild<QPrintPreviewWidget*>();
            seiten = widget ? widget->pageCount() : -2;
            // Ends the dialog's loop; without it the test would hang.
            vorschau->reject();
        });
        F().Druckvorschau1->trigger();
        QCOMPARE(seiten, 1);
        // The count was reset when it was read after the PDF, so this is the preview's own pass.
        QCOMPARE(Durchlaeufe(), 1);

        // The folder "fehlt" is never created, so the save fails for want of a folder.
        m_Dialoge.Dateien = {Pfad(u"fehlt/bericht.pdf"_s)};
        F().AlsPdfSpeichern1->trigger();
        QCOMPARE(m_Boxen.Eintraege,
                 QStringList{
                     u"Fehler: Die Datei „%1“ kann nicht gespeichert werden: Den Ordner "
                     u"„%2“ gibt es nicht."_s.arg(Pfad(u"fehlt/bericht.pdf"_s), Pfad(u"fehlt"_s))});
    }

    void zuletztGeoeffnet() {
        for (int i = 1; i <= 9; ++i)
            FallDateiAnlegen(u"fall%1.aktivkohle"_s.arg(i), TFall{});
        for (int i = 1; i <= 9; ++i)
            QVERIFY(F().FallOeffnen(Pfad(u"fall%1.aktivkohle"_s.arg(i))));
        // The entries are filled in when the menu is about to show. Sending the signal does that
        // without opening a popup.
        emit F().ZuletztGeoeffnet1->aboutToShow();
        QStringList namen;
        for (QAction* eintrag : F().ZuletztGeoeffnet1->actions())
            namen.append(eintrag->text());
        // Nine files were opened and eight are listed, the latest first, so fall1 has dropped out.
        QCOMPARE(namen, (QStringList{u"&1 fall9.aktivkohle"_s, u"&2 fall8.aktivkohle"_s,
                                     u"&3 fall7.aktivkohle"_s, u"&4 fall6.aktivkohle"_s,
                                     u"&5 fall5.aktivkohle"_s, u"&6 fall4.aktivkohle"_s,
                                     u"&7 fall3.aktivkohle"_s, u"&8 fall2.aktivkohle"_s}));

        // Choosing one opens it; a file gone since is dropped with a note.
        F().ZuletztGeoeffnet1->actions()[3]->trigger();
        // Index 3 was fall6. Opening it moves it to the front, so the order is now 6, 9, 8, 7, 5,
        // 4, 3, 2.
        QCOMPARE(F().FallDatei(), Pfad(u"fall6.aktivkohle"_s));
        QVERIFY(QFile::remove(Pfad(u"fall8.aktivkohle"_s)));
        emit F().ZuletztGeoeffnet1->aboutToShow();
        // After that move fall8 stands at index 2.
        F().ZuletztGeoeffnet1->actions()[2]->trigger();
        QCOMPARE(m_Boxen.Eintraege,
                 QStringList{u"Meldung: Die Datei „%1“ gibt es nicht mehr; sie wurde aus der "
                             u"Liste der zuletzt geöffneten Dateien entfernt."_s.arg(
                                 Pfad(u"fall8.aktivkohle"_s))});
        emit F().ZuletztGeoeffnet1->aboutToShow();
        // Eight less the missing file; fall1 does not come back to fill the gap.
        QCOMPARE(F().ZuletztGeoeffnet1->actions().size(), 7);
        QCOMPARE(F().FallDatei(), Pfad(u"fall6.aktivkohle"_s));

        // Closing the window writes the settings file anew; the list is still there after it.
        QVERIFY(F().close());
        // Reads the stored list, not the menu of the window.
        const QStringList liste = ZuletztGeoeffnetLesen();
        QCOMPARE(liste.size(), 7);
        QCOMPARE(liste.front(), Pfad(u"fall6.aktivkohle"_s));
    }

    void abgelegteFallDatei() {
        TFall fall;
        fall.Liste = TListe::PAK;
        fall.Volumenstrom = 33;
        FallDateiAnlegen(u"fall.aktivkohle"_s, fall);
        QMimeData daten;
        daten.setUrls({QUrl::fromLocalFile(Pfad(u"fall.aktivkohle"_s))});
        // Dropped on the flow field, which would otherwise take the file's name as text.
        QWidget* ziel = F().EditVolumenstrom;
        const QPoint mitte = ziel->rect().center();
        // The drag is played by hand: events with a position inside the field are sent straight to
        // it, with no mouse or window system involved.
        QDragEnterEvent hinein(mitte, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &hinein);
        QVERIFY(hinein.isAccepted());
        QDropEvent ablegen(mitte, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &ablegen);
        // The file may be opened only after the drop event has returned, so this waits instead of
        // comparing at once.
        QTRY_COMPARE(F().FallDatei(), Pfad(u"fall.aktivkohle"_s));
        QCOMPARE(F().EditVolumenstrom->text(), u"33"_s);
        QVERIFY(F().RadioButtonPAK->isChecked());

        // Other files are left to the widgets.
        QMimeData andere;
        andere.setUrls({QUrl::fromLocalFile(Pfad(u"bild.png"_s))});
        QDragEnterEvent fremd(mitte, Qt::CopyAction, &andere, Qt::LeftButton, Qt::NoModifier);
        // Starts out as not accepted, so an accepted event below could only come from someone
        // taking the foreign file.
        fremd.ignore();
        QApplication::sendEvent(F().Label1, &fremd);
        QVERIFY(!fremd.isAccepted());
    }

    // A pipe under a case file's name, reached by each way the window opens a file: refused
    // with the reason before it is opened, the window as it was, and nothing waits for a writer.
    void oeffnetNurGewoehnlicheDateien_data() {
        QTest::addColumn<QString>("weg");
        for (const char* weg : {"Argument", "Öffnen", "Ablegen", "Zuletzt geöffnet"})
            QTest::newRow(weg) << QString::fromUtf8(weg);
    }

    void oeffnetNurGewoehnlicheDateien() {
        QFETCH(QString, weg);
        const QString pipe = Pfad(u"pipe.aktivkohle"_s);
        QVERIFY(PipeAnlegen(pipe));
        const TAnsicht vorher = Ansicht();
        // Set up before any of the ways is tried, so that it is already watching when the window
        // meets the pipe.
        const TPipenWaechter waechter(pipe);
        if (weg == u"Argument"_s) {
            QVERIFY(!F().FallOeffnen(pipe));
        } else if (weg == u"Öffnen"_s) {
            m_Dialoge.Dateien = {pipe};
            F().Oeffnen1->trigger();
        } else if (weg == u"Ablegen"_s) {
            QMimeData daten;
            daten.setUrls({QUrl::fromLocalFile(pipe)});
            QWidget* ziel = F().EditVolumenstrom;
            const QPoint mitte = ziel->rect().center();
            QDragEnterEvent hinein(mitte, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(ziel, &hinein);
            QDropEvent ablegen(mitte, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(ziel, &ablegen);
            // The box after a drop may come later than the event, so it is waited for here before
            // the common checks.
            QTRY_COMPARE(m_Boxen.Eintraege.size(), 1);
        } else {
            // The pipe is put on the list directly, since opening it is refused and would not
            // bring it there.
            ZuletztGeoeffnetVorne(pipe);
            emit F().ZuletztGeoeffnet1->aboutToShow();
            QCOMPARE(F().ZuletztGeoeffnet1->actions().size(), 1);
            F().ZuletztGeoeffnet1->actions().front()->trigger();
        }
        QVERIFY2(!waechter.Geholfen(), "the window waited for a writer on the pipe");
        QCOMPARE(m_Boxen.Eintraege,
                 QStringList{u"Fehler: Die Datei „%1“ kann nicht geöffnet werden: Unter diesem "
                             u"Namen steht keine gewöhnliche Datei (sondern etwa ein Gerät oder "
                             u"eine Pipe); sie wird nicht gelesen."_s.arg(pipe)});
        QCOMPARE(Ansicht(), vorher);
        QVERIFY(F().FallDatei().isEmpty());
        // The entry is still a pipe, so it was neither removed nor replaced by a file.
        QCOMPARE(EintragsArt(pipe), mode_t(S_IFIFO));
    }

    // Saving a case or its page where it cannot be done whole: the box names the file and the
    // reason, whatever stood there is as it was, byte for byte, and a case stays changed, so
    // that closing still asks.
    void speichernUnterWiderstand_data() {
        QTest::addColumn<QString>("was");
        QTest::addColumn<bool>("vollePlatte");
        QTest::addColumn<QString>("grund");
        const QString voll = u"Der Datenträger ist voll. Eine vorhandene Datei ist unverändert."_s;
        const QString geraet = u"Unter diesem Namen steht keine gewöhnliche Datei (sondern etwa "
                               u"ein Gerät oder eine Pipe); sie wird nicht überschrieben."_s;
        QTest::newRow("Speichern on a full disk") << u"Speichern"_s << true << voll;
        QTest::newRow("Speichern unter onto a link to a device node")
            << u"Speichern unter"_s << false << geraet;
        QTest::newRow("PDF on a full disk") << u"PDF"_s << true << voll;
        QTest::newRow("PDF onto a link to a device node") << u"PDF"_s << false << geraet;
    }

    void speichernUnterWiderstand() {
        QFETCH(QString, was);
        QFETCH(bool, vollePlatte);
        QFETCH(QString, grund);
        // Mounting and making device nodes both need root, so every row is skipped without it.
        if (geteuid() != 0)
            QSKIP(vollePlatte ? "mounting the small tmpfs needs root"
                              : "making a device node needs root");
        // Declared outside the condition so that it lives to the end of the test, not just through
        // the mounting.
        TKleinePlatte platte;
        if (vollePlatte && !platte.Einhaengen(Pfad(u"platte"_s), 64 * 1024))
            QSKIP("no tmpfs could be mounted here");
        // Creates the folder for the device rows. Where it is already there after mounting,
        // mkpath() succeeds as well.
        QVERIFY(QDir().mkpath(Pfad(u"platte"_s)));
        const bool pdf = was == u"PDF"_s;
        const QString ziel = Pfad(pdf ? u"platte/fall.pdf"_s : u"platte/fall.aktivkohle"_s);
        TFall fall;
        fall.Konzentrationen = {{"Benzol", 50}};
        FallDateiAnlegen(u"platte/fall.aktivkohle"_s, fall);
        QVERIFY(F().FallOeffnen(Pfad(u"platte/fall.aktivkohle"_s)));
        // Writes the PDF once while there is still room, so that an older file exists that the
        // failing save must leave alone.
        if (vollePlatte && pdf) {
            m_Dialoge.Dateien = {ziel};
            F().AlsPdfSpeichern1->trigger();
            QVERIFY(Lesen(ziel).startsWith("%PDF"));
        }
        QString name = ziel;
        if (vollePlatte) {
            // Filled only now, because the case and the PDF above still needed the space.
            QVERIFY(PlatteFuellen(Pfad(u"platte"_s)));
        } else {
            // A link the user picks in the dialog, to a device node of the test's own.
            name = Pfad(pdf ? u"verweis.pdf"_s : u"verweis.aktivkohle"_s);
            QVERIFY(GeraetAnlegen(Pfad(u"platte/null"_s)));
            QVERIFY(LinkAnlegen(Pfad(u"platte/null"_s), name));
        }
        // What must survive: the file itself on the full disk, or the node behind the link.
        const QString vorhanden = vollePlatte ? name : Pfad(u"platte/null"_s);
        struct stat vorher {};
        QCOMPARE(stat(QFile::encodeName(vorhanden).constData(), &vorher), 0);
        const QByteArray inhalt = Lesen(vorhanden);
        KonzentrationTippen(2, u"60"_s);
        // Leaves only the boxes of the save tested next.
        m_Boxen.Eintraege.clear();

        m_Dialoge.Dateien = {name};
        if (was == u"Speichern"_s)
            F().Speichern1->trigger();
        else if (was == u"Speichern unter"_s)
            F().SpeichernUnter1->trigger();
        else
            F().AlsPdfSpeichern1->trigger();

        QCOMPARE(m_Boxen.Eintraege,
                 QStringList{u"Fehler: Die Datei „%1“ kann nicht gespeichert werden: %2"_s.arg(
                     name, grund)});
        struct stat nachher {};
        QCOMPARE(stat(QFile::encodeName(vorhanden).constData(), &nachher), 0);
        // Mode and device number show that the node is still the same kind of thing, and the inode
        // that no new file was put in its place, which equal content alone would not reveal.
        QCOMPARE(nachher.st_mode, vorher.st_mode);
        QCOMPARE(nachher.st_rdev, vorher.st_rdev);
        QCOMPARE(nachher.st_ino, vorher.st_ino);
        QCOMPARE(Lesen(vorhanden), inhalt);
        // The link itself is still there too and was not replaced by a regular file.
        if (!vollePlatte)
            QCOMPARE(EintragsArt(name), mode_t(S_IFLNK));
        // After a failed "Speichern unter" the case must still belong to its old file, not to the
        // name that was picked.
        QCOMPARE(F().FallDatei(), Pfad(u"platte/fall.aktivkohle"_s));
        QVERIFY(F().FallGeaendert());
        m_Dialoge.Antworten = {TDateiDialoge::TAntwort::Abbrechen};
        QVERIFY(!F().close());
        QCOMPARE(m_Dialoge.Fragen.size(), 1);
        // Replaces the used-up answer, so that a question asked while the window is taken down is
        // answered with discarding.
        m_Dialoge.Antworten = {TDateiDialoge::TAntwort::Verwerfen};
    }

    void speichernScheitertLaesstZustand() {
        TFall fall;
        FallDateiAnlegen(u"fall.aktivkohle"_s, fall);
        QVERIFY(F().FallOeffnen(Pfad(u"fall.aktivkohle"_s)));
        KonzentrationTippen(2, u"5"_s);
        // The window must report the failure through its return value as well as with the box.
        QVERIFY(!F().FallSpeichern(Pfad(u"fehlt/neu.aktivkohle"_s)));
        QCOMPARE(m_Boxen.Eintraege,
                 QStringList{u"Fehler: Die Datei „%1“ kann nicht gespeichert werden: Den Ordner "
                             u"„%2“ gibt es nicht."_s.arg(Pfad(u"fehlt/neu.aktivkohle"_s),
                                                          Pfad(u"fehlt"_s))});
        // The new name must not be taken over before the file is really written, or a later Ctrl+S
        // would go to the wrong place.
        QCOMPARE(F().FallDatei(), Pfad(u"fall.aktivkohle"_s));
        QVERIFY(F().FallGeaendert());
    }
};

// Supplies main() with the application object the widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TTestFaelle)
#include "test_faelle.moc"
