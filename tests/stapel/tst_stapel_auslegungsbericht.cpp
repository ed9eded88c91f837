// The batch program's design reports: one PDF per case in the folder given, named after the
// case and made safe, with the letterhead from a JSON file; the texts as the window computes
// them; a folder, letterhead or command line that cannot be used ends the run before any file.

#include "BibliotheksDatei.h"
#include "FallDatei.h"
#include "Hausschrift.h"
#include "Programm.h"
#include "StapelAuslegungsbericht.h"
#include "StapelFenster.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>

using namespace Qt::StringLiterals;

namespace {

// What one run leaves behind. Both streams are held as QString, converted from UTF-8, so that the
// umlauts and signs in the u"" literals compare directly.
struct TLauf {
    int Status = 0;
    QString Ausgabe;
    QString Fehler;
};

// Calls the batch's entry function inside the test process, with string streams in place of
// standard input, output and error, so the setup done in initTestCase() applies to the run.
// Without `eingabe` the program reads an empty input, which suits the runs that name a case file
// as an argument.
TLauf Starten(const QStringList& argumente, const std::string& eingabe = {}) {
    std::vector<std::string> args;
    for (const QString& a : argumente)
        args.push_back(a.toStdString());
    std::istringstream ein(eingabe);
    std::ostringstream aus, fehler;
    const int status = StapelProgramm(args, ein, aus, fehler);
    return {status, QString::fromStdString(aus.str()), QString::fromStdString(fehler.str())};
}

// The text of a PDF as pdftotext writes it to its standard output (the "-"). simplified() turns
// line breaks and runs of blanks into one space, so a phrase that wraps in the report is still
// found. If the tool fails to start, the result is empty: a check that something is absent means
// something only after a check that other text is present.
QString Text(const QString& pdf) {
    QProcess p;
    p.start(u"pdftotext"_s, {pdf, u"-"_s});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// The document properties of a PDF. Unlike Text() it keeps the blanks as printed, since the
// callers look for "Author:" together with the padding pdfinfo puts before the value.
QString Info(const QString& pdf) {
    QProcess p;
    p.start(u"pdfinfo"_s, {pdf});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// True only if the file opened and took every byte. The file is closed when `f` goes out of scope,
// so the content is on disk before the caller starts a run that reads it.
bool Schreiben(const QString& datei, const QByteArray& inhalt) {
    QFile f(datei);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

} // namespace

// All tests share one temporary folder, which is removed together with the object. Files of an
// earlier test or data row are therefore still there later, and each test has to use names or
// subfolders of its own.
class TTestStapelAuslegungsbericht : public QObject {
    Q_OBJECT
    QTemporaryDir m_Ordner;
    // Only joins the path and creates nothing, so the output folders named with it do not exist
    // until a run makes them.
    QString P(const QString& name) { return m_Ordner.filePath(name); }

private slots:
    // Runs once before all tests. A skip here skips the whole class, since nearly every test reads
    // its result back through the poppler tools; only pdftotext is looked up, as pdfinfo comes in
    // the same package.
    void initTestCase() {
        HausschriftErsatzEinrichten();
        InitStofflisten();
        AuslegungsberichteAnmelden();
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
    }

    // Four cases, one for each way to a file name: a plain name, one with path and wildcard
    // characters, a repeated name and an empty one.
    void einPdfJeFall() {
        const std::string csv = "Name;Medium;Liste;Volumenstrom;AK-Inhalt;Preis;Benzol;Toluol\n"
                                "Halle 1;Luft;;1200;400;3,10;12;80\n"
                                "../Halle:2*;Luft;;100;80;2,5;5;0\n"
                                "Halle 1;Luft;;100;80;2,5;0;7\n"
                                ";Luft;;100;80;2,5;5;3\n";
        // The logo is stored beside kopf.json, which names it by its bare file name.
        QImage logo(300, 100, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        QVERIFY(logo.save(P(u"logo.png"_s)));
        QVERIFY(Schreiben(P(u"kopf.json"_s), R"({"firma": "Büro Kohle", "zeilen": ["Am Weg 1"],
                                                 "logo": "logo.png"})"));
        // Neither "berichte" nor "neu" exists yet, so the run has to create both levels.
        const QString ordner = P(u"berichte/neu"_s);
        const TLauf lauf = Starten({u"--format"_s, u"auslegungsbericht"_s, u"--ausgabe"_s, ordner,
                                    u"--briefkopf"_s, P(u"kopf.json"_s)},
                                   csv);
        QCOMPARE(lauf.Status, 0);
        QStringList dateien = QDir(ordner).entryList(QDir::Files);
        // Sorting by character code fixes the order whatever the folder listing gives: the blank
        // in "Halle 1 (2)" comes before the dot in "Halle 1.pdf", and the underscore after the
        // capital letters.
        dateien.sort();
        // The first "Halle 1" keeps its name and the second gets " (2)". In "../Halle:2*" the
        // leading "../" ends as one underscore and ":" and "*" become one each, so the file stays
        // inside the folder. The case without a name is called after its place in the table, the
        // fourth.
        QCOMPARE(dateien, (QStringList{u"Fall 4.pdf"_s, u"Halle 1 (2).pdf"_s, u"Halle 1.pdf"_s,
                                       u"_Halle_2_.pdf"_s}));
        // The names of the files written, one a line, in the order of the cases.
        QCOMPARE(lauf.Ausgabe.split(u'\n', Qt::SkipEmptyParts).size(), 4);
        QVERIFY(lauf.Ausgabe.startsWith(QDir::toNativeSeparators(ordner + u"/Halle 1.pdf"_s)));

        // The first case's figures as the window computes them.
        TStapelFenster fenster(",", true);
        // The cells go in by position and not by name: 12 and 80 have to land on the substances
        // that the table heads Benzol and Toluol, or the figures compared below would belong to
        // another case.
        fenster.Rechnen({TListe::Luft, "1200", "400", "3,10", {"12", "80"}, {}, std::nullopt});
        const QString text = Text(ordner + u"/Halle 1.pdf"_s);
        for (const std::string& e : {fenster.Feld(TFeld::Standzeit), fenster.Feld(TFeld::Kosten),
                                     fenster.Zelle(2, 2), fenster.Zelle(3, 3), fenster.Zelle(4, 3),
                                     std::string("Büro Kohle"), std::string("Am Weg 1")})
            QVERIFY2(text.contains(QString::fromStdString(e)), e.c_str());
        QVERIFY(text.contains(u"Durchbruchsreihenfolge"_s));
        // The table has no column for a person in charge, and the author is the firm from the
        // letterhead. falldateiMitProjekt() covers the case file that names a person.
        QVERIFY(Info(ordner + u"/Halle 1.pdf"_s).contains(u"Author:          Büro Kohle"_s));
    }

    // A case's name becomes its report's file name: a name with a character that turns the
    // writing direction or shows nothing gets no report, and the reason says which character.
    void namenMitUnsichtbaremZeichen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("grund");
        // The place in the reason counts from 1: "Brunnen" has seven characters, so the one after
        // it is at 8. In the rows below, "Brunnen 1" gives 10 and "Brun" gives 5.
        QTest::newRow("right-to-left override")
            << u"Brunnen\u202Efdp.exe"_s
            << u"Der Name des Falls enthält ein Zeichen, das die Schreibrichtung ändert (U+202E "
               u"an Stelle 8)"_s;
        QTest::newRow("zero-width space")
            << u"Brunnen 1\u200B"_s
            << u"Der Name des Falls enthält ein unsichtbares Zeichen (U+200B an Stelle 10)"_s;
        QTest::newRow("word joiner")
            << u"Brun\u2060nen"_s
            << u"Der Name des Falls enthält ein unsichtbares Zeichen (U+2060 an Stelle 5)"_s;
        // An empty reason marks the row that must get its report.
        QTest::newRow("visible name") << u"Brunnen 1"_s << QString();
    }
    void namenMitUnsichtbaremZeichen() {
        QFETCH(QString, name);
        QFETCH(QString, grund);
        // A folder for each row, so that a report written for one name cannot be counted for
        // another.
        const QString ordner = P(u"namen/"_s + QTest::currentDataTag());
        const TLauf lauf = Starten({u"--format"_s, u"auslegungsbericht"_s, u"--ausgabe"_s, ordner},
                                   ("Name;Medium;Liste;Volumenstrom;AK-Inhalt;Preis;Benzol\n" +
                                    name + u";Luft;;100;80;2,5;5\n"_s)
                                       .toStdString());
        const QStringList dateien = QDir(ordner).entryList(QDir::Files);
        if (grund.isEmpty()) {
            QCOMPARE(dateien, QStringList{name + u".pdf"_s});
            return;
        }
        // The list is also empty if the folder was never created, so the check holds whether or
        // not the run makes the folder before it refuses the name.
        QVERIFY2(dateien.isEmpty(), qPrintable(dateien.join(u", "_s)));
        QVERIFY2(lauf.Fehler.contains(u"kein Auslegungsbericht: "_s + grund),
                 qPrintable(lauf.Fehler));
    }

    // A case file instead of a table: its project data reach the report and its document
    // properties, and what the file leaves out (further substances, filter data) leaves out the
    // matching section.
    void falldateiMitProjekt() {
        TFall fall;
        fall.Liste = TListe::PAK;
        fall.Volumenstrom = 8;
        fall.AKInhalt = 150;
        fall.Konzentrationen = {{"Naphthalin", 40}};
        TProjektdaten p;
        p.Projekt = u"Brunnen Süd"_s;
        p.Bearbeiter = u"Jörg Müller"_s;
        p.Probenahme = QDate(2026, 4, 1);
        fall.Projekt = p;
        // FallSchreiben() gives back something that tests true on failure, hence the negation.
        QVERIFY(!FallSchreiben(P(u"brunnen.aktivkohle"_s), fall));
        const TLauf lauf = Starten(
            {u"-f"_s, u"auslegungsbericht"_s, u"-o"_s, P(u"fd"_s), P(u"brunnen.aktivkohle"_s)});
        QCOMPARE(lauf.Status, 0);
        // The report is named after the case file, without its extension.
        const QString pdf = P(u"fd/brunnen.pdf"_s);
        const QString text = Text(pdf);
        QVERIFY(text.contains(u"Brunnen Süd"_s));
        QVERIFY(text.contains(u"01.04.2026"_s));
        QVERIFY(Info(pdf).contains(u"Author:          Jörg Müller"_s));
        // One substance: no breakthrough order; no filter data: no curves.
        QVERIFY(!text.contains(u"Durchbruchsreihenfolge"_s));
        QVERIFY(!text.contains(u"Durchbruchskurven"_s));

        // The same case with its filter and carbon: the curves with their planning sentence.
        TDurchbruchEingabe filter;
        filter.Filterdurchmesser = 2.0;
        filter.Schuettdichte = 450;
        filter.Korndurchmesser = 1.0;
        filter.ScheinbareDichte = 800;
        filter.Kornporositaet = 0.64;
        filter.Zielwert = 1.0;
        // Only the filter is added to the same case. It goes into a second case file, so its
        // report stands as filter.pdf beside brunnen.pdf in the same folder.
        fall.Durchbruch = filter;
        QVERIFY(!FallSchreiben(P(u"filter.aktivkohle"_s), fall));
        QCOMPARE(Starten({u"-f"_s, u"auslegungsbericht"_s, u"-o"_s, P(u"fd"_s),
                          P(u"filter.aktivkohle"_s)})
                     .Status,
                 0);
        const QString mitFilter = Text(P(u"fd/filter.pdf"_s));
        QVERIFY2(mitFilter.contains(u"Durchbruchskurven (Stofftransport)"_s),
                 qPrintable(mitFilter));
        // Either planning sentence will do, so the test does not depend on which of the two the
        // calculation leads to.
        QVERIFY(mitFilter.contains(u"Zielwert für Naphthalin nach"_s) ||
                mitFilter.contains(u"5 % Durchbruch von Naphthalin"_s));
    }

    // A list of the library names the sources of its own entries; in the exact mode the cells
    // stand as the table gives them, with the unit of their columns.
    void eigeneListeUndGenau_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("spalten"); // empty: the entries' names, with [mg/l] in the mode
        QTest::addColumn<QString>("werte");
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<QStringList>("nicht");
        const QStringList quellen{u"Eigene Messreihe"_s, u"Eigenstoff Alpha: Labor Nord 2024"_s,
                                  u"Eigenstoff Beta: ohne Quelle"_s};
        // The values stand in the order Alpha, Benzol, Beta. "Benzol:" must be missing because
        // only the library's own entries get a source line; the exact mode prints "Benzol: < 0,5",
        // so only this row can forbid it.
        QTest::newRow("plain input") << QStringList{} << QString() << u"12;30;40"_s << quellen
                                     << QStringList{u"Genaue Eingabe"_s, u"Benzol:"_s};
        // The final zero of "0,0120" shows that the cell's text is kept and not a number formatted
        // anew.
        QTest::newRow("exact mode")
            << QStringList{u"--genau"_s, u"--laborwert"_s, u"halb"_s} << QString()
            << u"0,0120;< 0,5;n.n."_s
            << quellen + QStringList{u"Genaue Eingabe (Laborwerte)"_s,
                                     u"x/2 (halbe Grenze)"_s,
                                     u"in mg/l, wie eingegeben (ohne Rundung)"_s,
                                     u"0,0120"_s,
                                     u"Benzol: < 0,5"_s,
                                     u"Eigenstoff Beta: n.n."_s}
            << QStringList{u"auf ganze Zahlen gerundet"_s};
        // Columns in differing units: the case is in the list's unit, the others say theirs.
        QTest::newRow("exact mode, a unit per column")
            << QStringList{u"--genau"_s}
            << u"Eigenstoff Alpha [mg/l];Benzol;Eigenstoff Beta [ng/l]"_s << u"0,0120;< 0,5;n.n."_s
            << QStringList{u"in µg/l, wo nicht anders angegeben, wie eingegeben (ohne Rundung)"_s,
                           u"0,0120 mg/l"_s, u"Benzol: < 0,5"_s, u"Eigenstoff Beta: n.n."_s}
            << QStringList{u"0,5 µg/l"_s, u"n.n. ng/l"_s};
    }
    void eigeneListeUndGenau() {
        QFETCH(QStringList, argumente);
        QFETCH(QString, spalten);
        QFETCH(QString, werte);
        QFETCH(QStringList, erwartet);
        QFETCH(QStringList, nicht);
        TStoffbibliothek bibliothek;
        TStoff alpha;
        alpha.Name = u"Eigenstoff Alpha"_s;
        alpha.K = 1.1;
        alpha.N = 0.42;
        alpha.Molmasse = 120.0;
        alpha.Quelle = u"Labor Nord 2024"_s;
        // A copy, so that beta differs from alpha only in its name and its missing source, which
        // the report has to show as "ohne Quelle".
        TStoff beta = alpha;
        beta.Name = u"Eigenstoff Beta"_s;
        beta.Quelle.clear();
        // The setters return a message, empty when the entry was accepted. Both substances are
        // entered before the list that refers to them by name.
        QVERIFY(bibliothek.StoffSetzen(alpha).isEmpty());
        QVERIFY(bibliothek.StoffSetzen(beta).isEmpty());
        QVERIFY(bibliothek
                    .ListeSetzen({u"Eigene Messreihe"_s,
                                  TStoffMedium::Wasser,
                                  {u"Eigenstoff Alpha"_s, u"Benzol"_s, u"Eigenstoff Beta"_s},
                                  {}})
                    .isEmpty());
        QVERIFY(Schreiben(P(u"stoffe.json"_s), BibliothekAlsJson(bibliothek)));
        const bool genau = argumente.contains(u"--genau"_s);
        // Rows without headings of their own get the three names, in the exact mode with the unit
        // that the expected "in mg/l" text relies on.
        if (spalten.isEmpty())
            spalten = genau ? u"Eigenstoff Alpha [mg/l];Benzol [mg/l];Eigenstoff Beta [mg/l]"_s
                            : u"Eigenstoff Alpha;Benzol;Eigenstoff Beta"_s;
        const QString csv = u"Name;Medium;Liste;Volumenstrom;AK-Inhalt;Preis;"_s + spalten +
                            u"\nMessreihe;Wasser;Eigene Messreihe;10;200;2,5;"_s + werte + u'\n';
        const QString ordner = P(QString::fromLatin1(QTest::currentDataTag()));
        const TLauf lauf = Starten(QStringList{u"-f"_s, u"auslegungsbericht"_s, u"-o"_s, ordner,
                                               u"--stoffe"_s, P(u"stoffe.json"_s)} +
                                       argumente,
                                   csv.toStdString());
        QVERIFY2(lauf.Status == 0, qPrintable(lauf.Fehler));
        // Blanks are taken out here and in the phrases below, so a gap or line break that the
        // PDF's layout puts inside a phrase does not matter. The checks therefore say nothing
        // about spacing.
        const QString text = Text(ordner + u"/Messreihe.pdf"_s).remove(u' ');
        for (const QString& e : erwartet)
            QVERIFY2(text.contains(QString(e).remove(u' ')), qPrintable(u"missing: "_s + e));
        // Runs after the expected phrases, of which every row has some, so an unreadable PDF fails
        // there and cannot pass here as "not shown".
        for (const QString& e : nicht)
            QVERIFY2(!text.contains(QString(e).remove(u' ')), qPrintable(u"shown: "_s + e));
    }

    void unbrauchbarerAufruf_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("no folder") << QStringList{u"--format"_s, u"auslegungsbericht"_s}
                                   << u"braucht mit --ausgabe einen Ordner"_s;
        QTest::newRow("folder for another format")
            << QStringList{u"--format"_s, u"csv"_s, u"--ausgabe"_s, u"x"_s}
            << u"gelten nur für --format auslegungsbericht"_s;
        // The words in capitals here and in the rows below stand for paths, which the test
        // function fills in.
        QTest::newRow("folder is a file")
            << QStringList{u"-f"_s, u"auslegungsbericht"_s, u"-o"_s, u"DATEI"_s}
            << u"ist kein Ordner"_s;
        QTest::newRow("letterhead no JSON")
            << QStringList{u"-f"_s,   u"auslegungsbericht"_s, u"-o"_s, u"ORDNER"_s, u"-b"_s,
                           u"DATEI"_s}
            << u"Er ist kein JSON-Objekt."_s;
        QTest::newRow("letterhead missing")
            << QStringList{u"-f"_s,   u"auslegungsbericht"_s, u"-o"_s, u"ORDNER"_s, u"-b"_s,
                           u"FEHLT"_s}
            << u"lässt sich nicht lesen"_s;
    }
    void unbrauchbarerAufruf() {
        QFETCH(QStringList, argumente);
        QFETCH(QString, meldung);
        QVERIFY(Schreiben(P(u"datei.txt"_s), "kein JSON"));
        // The replacement is case-sensitive and works on parts of a string, so a new row must not
        // use these capitals in any other argument.
        argumente.replaceInStrings(u"DATEI"_s, P(u"datei.txt"_s));
        argumente.replaceInStrings(u"FEHLT"_s, P(u"fehlt.json"_s));
        argumente.replaceInStrings(u"ORDNER"_s, P(u"leer"_s));
        // Every row gets the same small table, so the rows differ only in their command line.
        const TLauf lauf = Starten(argumente, "Medium;Volumenstrom\nLuft;100\n");
        QCOMPARE(lauf.Status, 1);
        QVERIFY2(lauf.Fehler.contains(meldung), qPrintable(lauf.Fehler));
        // The run may have created the folder before it stopped, but nothing may be in it. The
        // rows share this folder, so a file left by one row would also fail those after it.
        QVERIFY(!QFileInfo::exists(P(u"leer"_s)) || QDir(P(u"leer"_s)).isEmpty());
    }
};

// Supplies main() and the application object that must exist before the tests run. As the Q_OBJECT
// class is defined in this .cpp, its generated .moc has to be included after it.
QTEST_MAIN(TTestStapelAuslegungsbericht)
#include "tst_stapel_auslegungsbericht.moc"
