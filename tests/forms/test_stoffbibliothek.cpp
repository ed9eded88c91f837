// The window "Stoffbibliothek": filtering, each field checked as typed with its reason beside
// it, built-in entries read-only and copied, K in literature units, deletion undone, lists
// composed by picking, CSV out and in again in both dialects.

#include "FensterTest.h"
#include "StoffbibliothekFenster.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cmath>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Gives one "name/medium" string per shown entry, in the order of Gezeigt(). The medium has to be
// in it because the same name can stand in both media, as Benzol does; comparing two such lists
// checks the order as well.
QStringList Namen(const TStoffbibliothekFenster& fenster) {
    QStringList namen;
    for (const TStoff* stoff : fenster.Gezeigt())
        namen << stoff->Name + u'/' + MediumText(stoff->Medium);
    return namen;
}

// Chooses the table's row of the entry, as a click does.
bool Waehlen(TStoffbibliothekFenster& fenster, const QString& name, TStoffMedium medium) {
    // The index in Gezeigt() serves as the table row, so both must keep the same order, with no
    // extra row in the table before the entries.
    for (std::size_t i = 0; i < fenster.Gezeigt().size(); ++i)
        if (fenster.Gezeigt()[i]->Name == name && fenster.Gezeigt()[i]->Medium == medium) {
            // Returns right after the selection, so Gezeigt() is not read again once the window
            // has reacted to the new row.
            fenster.TabelleStoffe->setCurrentCell(static_cast<int>(i), 0);
            return true;
        }
    // Also reached when the filter hides the entry, so callers wrap the call in QVERIFY instead of
    // going on with the row chosen before.
    return false;
}

// Replaces a field's text by typing, as a user does.
void Tippen(QLineEdit* feld, const QString& text) {
    // Key events are used because QLineEdit emits textEdited for typing but not for setText(); a
    // check hanging on that signal would otherwise never run.
    feld->setFocus();
    feld->selectAll();
    // Backspace removes the whole selection. With an empty `text` no further key follows, so the
    // field is simply left empty.
    QTest::keyClick(feld, Qt::Key_Backspace);
    QTest::keyClicks(feld, text);
}

// Writes a number as the system's locale expects it: "0.35" becomes "0,35" where the decimal
// separator is a comma. Every point is replaced, so the text must be a plain number without
// grouping.
QString MitTrenner(QString text) {
    return text.replace(u'.', QLocale::system().decimalPoint());
}

} // namespace

// Each test builds its own window on the library file in m_Ordner, works it through its controls,
// and then checks the library in memory, the file, or both. The folder lasts for the whole run,
// the library file for one test.
class TTestStoffbibliothek : public QObject {
    Q_OBJECT

    QTemporaryDir m_Ordner;
    // Windows opened one after another in the same test share this path, so a later one finds what
    // an earlier one saved.
    QString Pfad() const { return m_Ordner.filePath(u"stoffbibliothek.json"_s); }

    // A new own water entry typed into the form and saved.
    void EigenenAnlegen(TStoffbibliothekFenster& fenster, const QString& name) {
        // "Neu" comes first so that the typing goes into a fresh form and not into the entry
        // chosen before. Nothing is checked here: callers look the entry up and print LabelStatus
        // if it is not there.
        fenster.KnopfNeu->click();
        // In this choice 0 is air and 1 water; in ComboFilterMedium water is 2, because 0 there
        // stands for both media.
        fenster.ComboMedium->setCurrentIndex(1);
        Tippen(fenster.Felder[TStoffFeld::Name], name);
        Tippen(fenster.Felder[TStoffFeld::K], MitTrenner(u"0.8"_s));
        Tippen(fenster.Felder[TStoffFeld::N], MitTrenner(u"0.35"_s));
        Tippen(fenster.Felder[TStoffFeld::Quelle], u"Labor 2026"_s);
        fenster.KnopfSpeichern->click();
    }

private slots:
    // Qt Test runs this before every data row too, so each starts without own entries. A missing
    // file only makes remove() return false, which does not matter here.
    void init() { QFile::remove(Pfad()); }

    void filtern_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("medium");
        QTest::addColumn<QStringList>("erwartet");
        // The lower-case text must find "Benzol" and also the end of "Chlorbenzol": case is
        // ignored and the match may lie anywhere in the name.
        QTest::newRow("part of a name, both media")
            << u"benzol"_s << 0
            << QStringList{u"Benzol/Luft"_s, u"Benzol/Wasser"_s, u"Chlorbenzol/Wasser"_s};
        QTest::newRow("beginning of a CAS number")
            << u"71-43"_s << 0 << QStringList{u"Benzol/Luft"_s, u"Benzol/Wasser"_s};
        QTest::newRow("medium only")
            << u"benzol"_s << 2 << QStringList{u"Benzol/Wasser"_s, u"Chlorbenzol/Wasser"_s};
        // Ethylacetat is not built in, which is why other tests can create an own entry under this
        // name.
        QTest::newRow("nothing found") << u"Ethylacetat"_s << 0 << QStringList{};
    }
    void filtern() {
        QFETCH(QString, text);
        QFETCH(int, medium);
        QFETCH(QStringList, erwartet);
        TStoffbibliothekFenster fenster(nullptr, Pfad());
        fenster.ComboFilterMedium->setCurrentIndex(medium);
        Tippen(fenster.EditFilter, text);
        QCOMPARE(Namen(fenster), erwartet);
        // One row per entry, with no heading or sum row among them; Waehlen relies on this.
        QCOMPARE(fenster.TabelleStoffe->rowCount(), erwartet.size());
    }

    void feldPruefung_data() {
        QTest::addColumn<int>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fehler");
        // The column is declared as int, so the enum is cast here and cast back in the test.
        const auto feld = [](TStoffFeld f) { return static_cast<int>(f); };
        // The check digit is the sum of the other digits, weighted 1, 2, 3 and so on from the
        // right, modulo 10: 8·1 + 7·2 + 1·3 + 4·4 + 1·5 = 46, which gives 6. The next row ends in
        // 7 and must fail.
        QTest::newRow("CAS with its check digit")
            << feld(TStoffFeld::Cas) << u"141-78-6"_s << false;
        QTest::newRow("CAS with a wrong check digit")
            << feld(TStoffFeld::Cas) << u"141-78-7"_s << true;
        QTest::newRow("CAS with a letter") << feld(TStoffFeld::Cas) << u"14a-78-6"_s << true;
        QTest::newRow("formula with parentheses")
            << feld(TStoffFeld::Formel) << u"CF3(CF2)6COOH"_s << false;
        QTest::newRow("formula with an open parenthesis")
            << feld(TStoffFeld::Formel) << u"C6H3(Cl3"_s << true;
        QTest::newRow("formula with an unknown element")
            << feld(TStoffFeld::Formel) << u"C6Xx"_s << true;
        QTest::newRow("K negative") << feld(TStoffFeld::K) << u"-1"_s << true;
        QTest::newRow("K not a number") << feld(TStoffFeld::K) << u"abc"_s << true;
        QTest::newRow("K with the locale's separator")
            << feld(TStoffFeld::K) << MitTrenner(u"1.25"_s) << false;
        QTest::newRow("N zero") << feld(TStoffFeld::N) << u"0"_s << true;
        QTest::newRow("molar mass") << feld(TStoffFeld::Molmasse) << u"88"_s << false;
    }
    void feldPruefung() {
        QFETCH(int, feld);
        QFETCH(QString, text);
        QFETCH(bool, fehler);
        TStoffbibliothekFenster fenster(nullptr, Pfad());
        fenster.show();
        const auto f = static_cast<TStoffFeld>(feld);
        Tippen(fenster.Felder[f], text);
        // An empty reason means the text is accepted, so one comparison covers both the rows that
        // must fail and those that must pass.
        QCOMPARE(!fenster.Gruende[f]->text().isEmpty(), fehler);
        // The reason stands beside the field; no box interrupts the typing.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // Mended, the reason goes.
        if (fehler && !FeldBeschreibung(f).Pflicht) {
            // Emptying counts as mending only where the field may stay empty; fields marked
            // Pflicht are therefore left out.
            Tippen(fenster.Felder[f], {});
            QVERIFY(fenster.Gruende[f]->text().isEmpty());
        }
    }

    void eingebautNurLesenUndKopieren() {
        TStoffbibliothekFenster fenster(nullptr, Pfad());
        QVERIFY(Waehlen(fenster, u"Toluol"_s, TStoffMedium::Wasser));
        QVERIFY(fenster.Felder[TStoffFeld::K]->isReadOnly());
        QVERIFY(!fenster.KnopfSpeichern->isEnabled());
        QVERIFY(!fenster.KnopfLoeschen->isEnabled());
        QVERIFY(fenster.KnopfKopieren->isEnabled());

        // The class the curves use for the built-in entry shows, and cannot be changed.
        QCOMPARE(fenster.ComboFoulingklasse->currentText(), u"aromatics"_s);
        QVERIFY(!fenster.ComboFoulingklasse->isEnabled());

        fenster.KnopfKopieren->click();
        QVERIFY(!fenster.Felder[TStoffFeld::K]->isReadOnly());
        QCOMPARE(fenster.Felder[TStoffFeld::Name]->text(), u"Toluol (eigen)"_s);
        Tippen(fenster.Felder[TStoffFeld::Quelle], u"Eigene Messung"_s);
        // The copy keeps the class; the user chooses another with the keyboard.
        QVERIFY(fenster.ComboFoulingklasse->isEnabled());
        fenster.ComboFoulingklasse->setFocus();
        // One step down from "aromatics" must reach "nitro", so this depends on the order of the
        // classes in the choice.
        QTest::keyClick(fenster.ComboFoulingklasse, Qt::Key_Down);
        QCOMPARE(fenster.ComboFoulingklasse->currentText(), u"nitro"_s);
        fenster.KnopfSpeichern->click();
        // Looked up by medium and name together; the added "(eigen)" keeps the copy apart from the
        // built-in entry, which must still be there.
        const TStoff* kopie = fenster.Bibliothek().Stoff(TStoffMedium::Wasser, u"Toluol (eigen)"_s);
        QVERIFY(kopie);
        QVERIFY(!kopie->Eingebaut);
        const TStoff* original = fenster.Bibliothek().Stoff(TStoffMedium::Wasser, u"Toluol"_s);
        QCOMPARE(kopie->K, original->K);
        QCOMPARE(kopie->N, original->N);
        QCOMPARE(kopie->Molvolumen, original->Molvolumen);
        // Written to the file at once.
        TBibliotheksDatei datei(Pfad());
        // The result is kept in a variable because `gelesen` points into its library and would
        // dangle if the result were a temporary.
        const auto geladen = datei.Laden();
        const TStoff* gelesen = geladen.Bibliothek.Stoff(TStoffMedium::Wasser, u"Toluol (eigen)"_s);
        QVERIFY(gelesen);
        QCOMPARE(gelesen->Foulingklasse, u"nitro"_s);
        // The empty choice takes the class away again.
        QVERIFY(Waehlen(fenster, u"Toluol (eigen)"_s, TStoffMedium::Wasser));
        QCOMPARE(fenster.ComboFoulingklasse->currentText(), u"nitro"_s);
        fenster.ComboFoulingklasse->setCurrentIndex(0);
        fenster.KnopfSpeichern->click();
        QVERIFY(fenster.Bibliothek()
                    .Stoff(TStoffMedium::Wasser, u"Toluol (eigen)"_s)
                    ->Foulingklasse.isEmpty());
    }

    // Expected values follow from loading in percent by weight and water concentration in µg/l. 1
    // % is 10 mg/g, and 1 mg/l is 1000 µg/l, which enters with the power N: 100 / (10 · 1000^0.5)
    // is about 0.316.
    void kInLiteratureinheit_data() {
        QTest::addColumn<int>("medium");
        QTest::addColumn<int>("einheit"); // place in the unit choice, 1 the first literature unit
        QTest::addColumn<double>("erwartet");
        // K = 100, N = 0.5.
        QTest::newRow("water, (mg/g)·(l/mg)^N") << 1 << 1 << 100.0 / (10.0 * std::sqrt(1000.0));
        // The concentration is already in µg, so N plays no part; only the loading changes, with 1
        // % being 10000 µg/g: 100 / 10000 = 0.01.
        QTest::newRow("water, (µg/g)·(l/µg)^N") << 1 << 2 << 100.0 / 10000.0;
        // The mg/m³ stay as they are, leaving only the factor 10 for the loading: 100 / 10 = 10.
        QTest::newRow("air, (mg/g)·(m³/mg)^N") << 0 << 1 << 10.0;
        QTest::newRow("program's form") << 1 << 0 << 100.0;
    }
    void kInLiteratureinheit() {
        QFETCH(int, medium);
        QFETCH(int, einheit);
        QFETCH(double, erwartet);
        TStoffbibliothekFenster fenster(nullptr, Pfad());
        // The medium is set before the unit because the same place in the unit choice means
        // another unit for air than for water.
        fenster.ComboMedium->setCurrentIndex(medium);
        Tippen(fenster.Felder[TStoffFeld::Name], u"Umgerechnet"_s);
        fenster.ComboKEinheit->setCurrentIndex(einheit);
        Tippen(fenster.Felder[TStoffFeld::N], MitTrenner(u"0.5"_s));
        Tippen(fenster.Felder[TStoffFeld::K], u"100"_s);
        QCOMPARE(fenster.LabelUmrechnung->text().isEmpty(), einheit == 0);
        fenster.KnopfSpeichern->click();
        const TStoff* stoff = fenster.Bibliothek().Stoff(
            medium == 0 ? TStoffMedium::Luft : TStoffMedium::Wasser, u"Umgerechnet"_s);
        QVERIFY2(stoff, qPrintable(fenster.LabelStatus->text()));
        // A relative tolerance, since the conversion with a power may differ from the expected
        // value in the last bits.
        QVERIFY(std::abs(stoff->K - erwartet) <= 1e-12 * erwartet);
    }

    void loeschenRueckgaengig() {
        TStoffbibliothekFenster fenster(nullptr, Pfad());
        fenster.show();
        // Shortcuts act only in the active window; without this wait the key sequences below could
        // go nowhere.
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        EigenenAnlegen(fenster, u"Ethylacetat"_s);
        QVERIFY2(fenster.Bibliothek().Stoff(TStoffMedium::Wasser, u"Ethylacetat"_s),
                 qPrintable(fenster.LabelStatus->text()));
        QVERIFY(Waehlen(fenster, u"Ethylacetat"_s, TStoffMedium::Wasser));
        fenster.KnopfLoeschen->click();
        QVERIFY(!fenster.Bibliothek().Stoff(TStoffMedium::Wasser, u"Ethylacetat"_s));
        QVERIFY(!TBibliotheksDatei(Pfad()).Laden().Bibliothek.Stoff(TStoffMedium::Wasser,
                                                                    u"Ethylacetat"_s));
        // The result is checked only after the help has been shown and hidden, and the entry is
        // looked up afresh there, since a pointer from before the deletion would no longer be
        // valid.
        QTest::keySequence(&fenster, QKeySequence::Undo);
        // F1 shows how the window is used, and hides it again.
        QVERIFY(!fenster.LabelHilfe->isVisible());
        QTest::keySequence(&fenster, QKeySequence::HelpContents);
        QVERIFY(fenster.LabelHilfe->isVisible());
        QTest::keySequence(&fenster, QKeySequence::HelpContents);
        QVERIFY(!fenster.LabelHilfe->isVisible());
        const TStoff* zurueck = fenster.Bibliothek().Stoff(TStoffMedium::Wasser, u"Ethylacetat"_s);
        QVERIFY(zurueck);
        // The source shows that the entry came back with its contents and not just its name.
        QCOMPARE(zurueck->Quelle, u"Labor 2026"_s);
        QVERIFY(TBibliotheksDatei(Pfad()).Laden().Bibliothek.Stoff(TStoffMedium::Wasser,
                                                                   u"Ethylacetat"_s));
    }

    void listeZusammenstellen() {
        TStoffbibliothekFenster fenster(nullptr, Pfad());
        EigenenAnlegen(fenster, u"Ethylacetat"_s);
        fenster.ComboListenMedium->setCurrentIndex(1);
        Tippen(fenster.EditListenName, u"Gaswerk"_s);
        // Built-in and own entries are mixed, and picked in an order that differs from the one
        // finally wanted.
        for (const QString& name : {u"Naphthalin"_s, u"Ethylacetat"_s, u"Benzol"_s}) {
            QVERIFY(Waehlen(fenster, name, TStoffMedium::Wasser));
            fenster.KnopfAufnehmen->click();
        }
        // An air entry does not go into a water list.
        QVERIFY(Waehlen(fenster, u"Vinylchlorid"_s, TStoffMedium::Luft));
        fenster.KnopfAufnehmen->click();
        QCOMPARE(fenster.ListeStoffe->count(), 3);
        QVERIFY(fenster.LabelStatus->text().contains(u"Vinylchlorid"_s));
        // Benzol first.
        fenster.ListeStoffe->setCurrentRow(2);
        // The selection must travel with the entry: Naphthalin, Ethylacetat, Benzol becomes
        // Naphthalin, Benzol, Ethylacetat and then Benzol, Naphthalin, Ethylacetat. If it stayed
        // on row 2, the second click would undo the first.
        fenster.KnopfHoch->click();
        fenster.KnopfHoch->click();
        fenster.KnopfListeSpeichern->click();
        const TStoffListe* liste = fenster.Bibliothek().Liste(u"Gaswerk"_s);
        QVERIFY2(liste, qPrintable(fenster.LabelStatus->text()));
        QCOMPARE(liste->Stoffe, (QStringList{u"Benzol"_s, u"Naphthalin"_s, u"Ethylacetat"_s}));
        // A listed entry cannot be deleted.
        QVERIFY(Waehlen(fenster, u"Ethylacetat"_s, TStoffMedium::Wasser));
        // click() does nothing on a disabled button, so the check holds whether the window
        // disables it or refuses the deletion.
        fenster.KnopfLoeschen->click();
        QVERIFY(fenster.Bibliothek().Stoff(TStoffMedium::Wasser, u"Ethylacetat"_s));
    }

    void csvHinUndZurueck_data() {
        QTest::addColumn<bool>("deutsch");
        QTest::newRow("semicolon, decimal comma") << true;
        QTest::newRow("comma, decimal point") << false;
    }
    void csvHinUndZurueck() {
        QFETCH(bool, deutsch);
        const QString csv = m_Ordner.filePath(u"stoffe.csv"_s);
        // Holds copies of the entries, because the window they come from is gone before the
        // comparison.
        std::vector<TStoff> eigene;
        {
            TStoffbibliothekFenster fenster(nullptr, Pfad());
            EigenenAnlegen(fenster, u"Ethylacetat"_s);
            // Holds what CSV must quote, a semicolon and quotation marks, and begins with "=",
            // which spreadsheets take for a formula. It must come back unchanged in both dialects.
            EigenenAnlegen(fenster, u"=Formel;mit \"Zeichen\""_s);
            eigene = fenster.Bibliothek().EigeneStoffe();
            QCOMPARE(eigene.size(), std::size_t{2});
            // Both own names contain an "e" and are water entries, so they stay in the filtered
            // table, together with built-in ones.
            Tippen(fenster.EditFilter, u"e"_s);
            fenster.ComboFilterMedium->setCurrentIndex(2);
            QVERIFY(fenster.CsvSchreiben(csv, deutsch ? TCsvDialekt::Deutsch()
                                                      : TCsvDialekt::International()));
        }
        // Without this the second window would load the own entries from the library file, and the
        // comparison would succeed even if the CSV brought nothing in.
        QFile::remove(Pfad());
        TStoffbibliothekFenster fenster(nullptr, Pfad());
        QVERIFY(fenster.Bibliothek().EigeneStoffe().empty());
        // Built-in entries in the table come back as faults (their names are taken); the own
        // ones come back whole.
        fenster.CsvEinlesen(csv);
        QCOMPARE(fenster.Bibliothek().EigeneStoffe(), eigene);
    }

    // What is no regular file is refused with its reason before anything is read: a pipe
    // without a writer would hang the window. The test makes its own pipe and folder.
    void csvNurAusGewoehnlichenDateien_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("grund");
        const QString rohr = m_Ordner.filePath(u"rohr.csv"_s);
        // mkfifo fails if the name exists, which is no problem as this function runs once per run.
        // init() removes just the library file, so pipe and folder are still there for each row.
        QVERIFY(::mkfifo(QFile::encodeName(rohr).constData(), 0600) == 0);
        const QString ordner = m_Ordner.filePath(u"ordner.csv"_s);
        QVERIFY(QDir().mkdir(ordner));
        QTest::newRow("pipe") << rohr << u"sie wird nicht gelesen"_s;
        QTest::newRow("folder") << ordner << u"Ordner"_s;
    }
    void csvNurAusGewoehnlichenDateien() {
        QFETCH(QString, name);
        QFETCH(QString, grund);
        TStoffbibliothekFenster fenster(nullptr, Pfad());
        QVERIFY(!fenster.CsvEinlesen(name));
        QVERIFY2(fenster.LabelStatus->text().contains(grund),
                 qPrintable(fenster.LabelStatus->text()));
        // A refused file must leave the library as it was, with no own entry added.
        QVERIFY(fenster.Bibliothek().EigeneStoffe().empty());
    }
};

QTEST_MAIN(TTestStoffbibliothek)
#include "test_stoffbibliothek.moc"
