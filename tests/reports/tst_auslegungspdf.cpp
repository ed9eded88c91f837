// The design report as a PDF file, read back with poppler's tools: its text holds the case's
// inputs, results and project data as the window shows them, it is PDF/A-1b with every font
// embedded, and title and author are set alike in the document information and its metadata.

#include "AuslegungsBeispiele.h"
#include "Dateiarten.h"
#include "Druckdialog.h"
#include "Hausschrift.h"
#include "SicheresSchreiben.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace AuslegungsBeispiele;

namespace {

// Runs a command-line tool to its end and returns its standard output read as UTF-8. An empty
// string stands for every failure: the tool did not start, took longer than 30 seconds or ended
// with a non-zero exit code. A check that something is absent therefore needs another check that
// the output is there at all.
QString Ausgabe(const QString& programm, const QStringList& argumente) {
    QProcess prozess;
    prozess.start(programm, argumente);
    if (!prozess.waitForFinished(30000) || prozess.exitCode() != 0)
        return QString();
    return QString::fromUtf8(prozess.readAllStandardOutput());
}

// The text with every run of blanks and line breaks as one blank, ligatures taken apart.
QString Einfach(QString text) {
    // Form KC changes more than ligatures: "m³/h" becomes "m3/h", and the micro sign becomes the
    // Greek letter. An expected string has to pass through here as well, or it would no longer
    // match the text from the PDF.
    text = text.normalized(QString::NormalizationForm_KC);
    return text.simplified();
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Serves as input of the case and as source of the expected strings. The umlauts and ß test the
// encoding on the way into the PDF, and the engineer's name is looked for again as the document's
// author.
TProjektdaten Projekt() {
    TProjektdaten p;
    p.Projekt = u"Sanierung Werk Süd"_s;
    p.Anlage = u"Grundwasserreinigung Halle 3"_s;
    p.Probe = u"GWM 7/2"_s;
    p.Probenahme = QDate(2026, 11, 4);
    p.Labor = u"Umweltlabor Weiß"_s;
    p.Bearbeiter = u"Dipl.-Ing. Jörg Müller"_s;
    p.Kunde = u"Stadtwerke Großheim"_s;
    p.Bemerkung = u"Zulauf nach Enteisenung"_s;
    return p;
}

} // namespace

// QFETCH and the data columns carry these types in a QVariant, which needs them declared as
// metatypes. The macro has to stand at global scope, so it follows the unnamed namespace.
Q_DECLARE_METATYPE(TFall)
Q_DECLARE_METATYPE(std::vector<std::string>)

class TTestAuslegungsPdf : public QObject {
    Q_OBJECT
    QTemporaryDir m_Ordner;

    // Writes the report into the folder all tests share, so each caller needs a file name of its
    // own. On an error the message goes to the test log and the returned path is empty, which
    // callers check before they read the file.
    QString Schreiben(const TAuslegungsDaten& daten, const QString& name) {
        const QString datei = m_Ordner.filePath(name);
        const auto fehler = AuslegungsberichtAlsPdf(datei, daten);
        if (fehler)
            qWarning("%s", qPrintable(*fehler));
        return fehler ? QString() : datei;
    }

private slots:
    // A skip in initTestCase skips all the test functions, so none of them has to look for the
    // tools itself.
    void initTestCase() {
        HausschriftErsatzEinrichten();
        InitStofflisten();
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext, pdfinfo and pdffonts (poppler-utils) are not installed");
    }

    void textWieImFenster() {
        TFall fall = FallMitAllen(TListe::CKWBTX, 4);
        fall.Projekt = Projekt();
        TBriefkopf kopf{u"Ingenieurbüro Kohle & Partner"_s,
                        {u"Am Filterweg 12"_s, u"12345 Musterstadt"_s},
                        LogoDatei(m_Ordner.path(), QSize(400, 150))};
        // One calculation supplies both sides of the comparison: g.Daten goes into the PDF,
        // g.Fenster gives the strings expected in it.
        const TGerechnet g = Rechnen(fall, kopf, u"Brunnen Süd"_s);
        const QString datei = Schreiben(g.Daten, u"bericht.pdf"_s);
        QVERIFY(!datei.isEmpty());
        const QString text = Einfach(Ausgabe(u"pdftotext"_s, {datei, u"-"_s}));
        QVERIFY(!text.isEmpty());

        // Every cell of the rows present, the sums and the fields, as the window shows them.
        QStringList erwartet;
        namespace T = Tabellenform;
        for (std::size_t i = 0; i < g.Fenster.Werte().Stoffe.size(); ++i) {
            const int zeile = T::Stoffzeile(static_cast<int>(i));
            const QString name = Q(g.Fenster.Zelle(T::SpalteName, zeile));
            // A substance that was not calculated must be missing from the report altogether, so
            // its name is checked here and its cells are not added to the expected ones.
            if (!g.Fenster.Werte().Stoffe[i].Berechnet) {
                QVERIFY2(!text.contains(name), qPrintable(u"absent substance shown: "_s + name));
                continue;
            }
            for (int c = 0; c < T::Spalten; ++c)
                erwartet << Q(g.Fenster.Zelle(c, zeile));
        }
        for (int c = 1; c < T::Spalten; ++c)
            erwartet << Q(g.Fenster.Summenzeile()[static_cast<std::size_t>(c)]);
        for (const TFeld feld :
             {TFeld::Volumenstrom, TFeld::AKInhalt, TFeld::Standzeit, TFeld::Kosten})
            erwartet << Q(g.Fenster.Feld(feld));
        // Typed out instead of being taken from the window, so that number format, units and
        // headings are checked against fixed text.
        erwartet << u"35,5 m³/h"_s << u"250 kg"_s << u"2,75 Euro/kg"_s << u"CKW + BTX"_s
                 << u"Wasser"_s << u"[µg/l]"_s;
        const TProjektdaten p = Projekt();
        erwartet << p.Projekt << p.Anlage << p.Probe << u"04.11.2026"_s << p.Labor << p.Bearbeiter
                 << p.Kunde << p.Bemerkung;
        // The total after "Seite 1 von" is left open, as this test does not fix the number of
        // pages.
        erwartet << kopf.Firma << kopf.Zeilen << u"Brunnen Süd"_s << u"07.03.2026"_s
                 << u"Seite 1 von"_s << u"Berechnungsgrundlagen"_s << u"Unterschrift"_s;
        // pdftotext drops the narrow blanks of "- - - - -": compared without blanks.
        const QString ohneLeer = QString(text).remove(u' ');
        // Both sides lose their blanks after normalising: "35,5 m³/h" is searched for as
        // "35,5m3/h".
        for (const QString& e : erwartet)
            QVERIFY2(ohneLeer.contains(Einfach(e).remove(u' ')), qPrintable(u"missing: "_s + e));

        // PDF/A-1b, title and author in the information and in the metadata alike.
        const QString info = Ausgabe(u"pdfinfo"_s, {datei});
        // The closing line break in the pattern makes sure nothing follows the title.
        QVERIFY2(
            info.contains(QRegularExpression(u"Title:\\s+Auslegungsbericht – Brunnen Süd\\n"_s)),
            qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(u"Author:\\s+Dipl.-Ing. Jörg Müller\\n"_s)),
                 qPrintable(info));
        const QString meta = Ausgabe(u"pdfinfo"_s, {u"-meta"_s, datei});
        // RDF allows a property to be written as an element or as an attribute, so both spellings
        // of part 1 count.
        QVERIFY2(meta.contains(u"pdfaid:part>1<"_s) || meta.contains(u"pdfaid:part=\"1\""_s),
                 qPrintable(meta));
        QVERIFY2(meta.contains(u"<rdf:li>Dipl.-Ing. Jörg Müller</rdf:li>"_s), qPrintable(meta));
        QVERIFY2(meta.contains(u"Brunnen Süd"_s), qPrintable(meta));

        // Every font embedded.
        const QStringList fonts = Ausgabe(u"pdffonts"_s, {datei}).split(u'\n', Qt::SkipEmptyParts);
        // pdffonts prints two heading lines first, so more than two lines means at least one font
        // is listed.
        QVERIFY(fonts.size() > 2);
        for (const QString& zeile : fonts.mid(2)) {
            const QStringList spalten = zeile.split(u' ', Qt::SkipEmptyParts);
            // Counted from the right, because a font type such as "CID TrueType" contains a blank
            // and shifts the columns from the left. The line ends with emb, sub, uni and the two
            // numbers of the object ID: in "… yes yes yes 12 0" the fifth from the end is emb.
            QVERIFY2(spalten.size() >= 7 && spalten[spalten.size() - 5] == u"yes"_s,
                     qPrintable(zeile));
        }
    }

    // The sources of an own list's entries and the cells as typed in the exact mode reach the
    // written text.
    void quellenUndGetippt_data() {
        QTest::addColumn<TFall>("fall");
        QTest::addColumn<std::vector<std::string>>("getippt");
        QTest::addColumn<QStringList>("erwartet");
        const QStringList quellen{u"Eigene Messreihe"_s, u"Quellen der eigenen Einträge"_s,
                                  u"Eigenstoff Alpha: Müller et al. 2019, Tab. 3"_s,
                                  u"Eigenstoff Beta: ohne Quelle"_s};
        QTest::newRow("own list") << FallMitEigenerListe() << std::vector<std::string>{} << quellen;
        TFall genau = FallMitEigenerListe();
        // Same case as the row before, now in the exact mode; the row below therefore expects all
        // the sources and the typed cells on top. "0,0500" must keep its final zeros, "< 0,5" its
        // sign and "n.n." its letters.
        genau.Genau = TFallGenau{TLaborwert::Grenze, "mg/l", {}};
        QTest::newRow("own list in the exact mode")
            << genau << std::vector<std::string>{"0,0500", "< 0,5", "n.n."}
            << quellen + QStringList{u"Genaue Eingabe (Laborwerte)"_s,
                                     u"x (Grenze)"_s,
                                     u"in mg/l, wie eingegeben (ohne Rundung)"_s,
                                     u"[mg/l]"_s,
                                     u"0,0500"_s,
                                     u"Benzol: < 0,5"_s,
                                     u"Eigenstoff Beta: n.n."_s};
    }
    void quellenUndGetippt() {
        QFETCH(TFall, fall);
        QFETCH(std::vector<std::string>, getippt);
        QFETCH(QStringList, erwartet);
        const TGerechnet g = Rechnen(fall, {}, u"Brunnen Süd"_s, getippt);
        // The row's tag becomes the file name, so the two rows write "own list.pdf" and "own list
        // in the exact mode.pdf" side by side.
        const QString datei =
            Schreiben(g.Daten, QString::fromLatin1(QTest::currentDataTag()) + u".pdf"_s);
        QVERIFY(!datei.isEmpty());
        const QString text = Einfach(Ausgabe(u"pdftotext"_s, {datei, u"-"_s})).remove(u' ');
        QVERIFY(!text.isEmpty());
        for (const QString& e : erwartet)
            QVERIFY2(text.contains(Einfach(e).remove(u' ')), qPrintable(u"missing: "_s + e));
    }

    // Water with filter and carbon: the curves' section with its table and planning sentence
    // in the written text, the chart's labels drawn as text too; PDF/A and fonts as always.
    void durchbruchskurven() {
        TFall fall = FallMitAllen(TListe::CKWBTX, 4);
        fall.Durchbruch = FilterUndKohle();
        const TGerechnet g = Rechnen(fall);
        // The expected strings below are read through Kurven; a failed QVERIFY leaves the function
        // before that happens.
        QVERIFY(g.Daten.Kurven && g.Daten.Kurven->Ergebnis);
        const QString datei = Schreiben(g.Daten, u"kurven.pdf"_s);
        QVERIFY(!datei.isEmpty());
        const QString text = Einfach(Ausgabe(u"pdftotext"_s, {datei, u"-"_s})).remove(u' ');
        QStringList erwartet{u"Durchbruchskurven (Stofftransport)"_s, g.Daten.Kurven->Satz,
                             u"Zielwert [Tage]"_s, u"C/C0"_s};
        for (const QStringList& zeile : g.Daten.Kurven->Zeilen)
            erwartet << zeile;
        for (const QString& e : erwartet)
            QVERIFY2(text.contains(Einfach(e).remove(u' ')), qPrintable(u"missing: "_s + e));
        QVERIFY(Ausgabe(u"pdfinfo"_s, {u"-meta"_s, datei}).contains(u"pdfaid:part"_s));
    }

    void vieleSeitenUndOhneAutor() {
        const TGerechnet g = Rechnen(FallMitAllen(Sechzigerliste()));
        const QString datei = Schreiben(g.Daten, u"sechzig.pdf"_s);
        QVERIFY(!datei.isEmpty());
        const QString info = Ausgabe(u"pdfinfo"_s, {datei});
        const auto seiten = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(info);
        // The match also proves that pdfinfo gave output, on which the check for a missing author
        // at the end relies.
        QVERIFY(seiten.hasMatch());
        const int n = seiten.captured(1).toInt();
        QVERIFY(n >= 3);
        // Blanks stay in this time: "Stoff 1 " with its final blank cannot be satisfied by "Stoff
        // 10" to "Stoff 19".
        const QString text = Einfach(Ausgabe(u"pdftotext"_s, {datei, u"-"_s}));
        for (int i = 1; i <= n; ++i)
            QVERIFY(text.contains(u"Seite %1 von %2"_s.arg(i).arg(n)));
        // Every substance, the last ones on a later page under the repeated heading.
        QVERIFY(text.contains(u"Stoff 1 "_s) && text.contains(u"Stoff 60 "_s));
        QVERIFY(text.count(u"Stoffe der Messreihe"_s) >= 2);
        // No letterhead and no engineer: nobody is named as author.
        QVERIFY2(!info.contains(u"Author:"_s), qPrintable(info));
    }

    // "Print to file" in the print dialog gives the same PDF/A report through the checked
    // write: never through a link onto a device.
    void druckInDatei() {
        const TGerechnet g = Rechnen(FallMitAllen(TListe::Luft, 3), {u"Büro"_s, {}, {}});
        const QString pdf = m_Ordner.filePath(u"gedruckt.pdf"_s);
        // Has to be set up before the print call, which does not return until its dialog has been
        // answered.
        DruckdialogBeantworten(this, pdf);
        QCOMPARE(AuslegungsberichtDrucken(nullptr, g.Daten), std::nullopt);
        QVERIFY(Ausgabe(u"pdfinfo"_s, {u"-meta"_s, pdf}).contains(u"pdfaid:part=\"1\""_s));
        QVERIFY(Ausgabe(u"pdftotext"_s, {pdf, u"-"_s}).contains(u"Auslegungsbericht"_s));

        // The checks above have already run for every user; the skip only leaves out the part with
        // the device.
        if (geteuid() != 0)
            QSKIP("making a device node needs root");
        const QString knoten = m_Ordner.filePath(u"null"_s);
        const QString link = m_Ordner.filePath(u"verweis.pdf"_s);
        QVERIFY(LinkAufGeraetAnlegen(knoten, link));
        DruckdialogBeantworten(this, link);
        const auto fehler = AuslegungsberichtDrucken(nullptr, g.Daten);
        QVERIFY(fehler.has_value());
        QVERIFY2(fehler->contains(u"kann nicht gespeichert werden"_s), qPrintable(*fehler));
        // After the refused print the path must still be what it was, not an ordinary file put in
        // the link's place.
        QCOMPARE(DateiArt(link), TDateiArt::Andere);
    }

    // A folder that bears the report's file name must give an error and still be a folder
    // afterwards.
    void nurAufGewoehnlicheDatei() {
        const TGerechnet g = Rechnen(FallMitAllen(TListe::Luft, 2));
        const QString ordner = m_Ordner.filePath(u"ordner.pdf"_s);
        QVERIFY(QDir().mkdir(ordner));
        QVERIFY(AuslegungsberichtAlsPdf(ordner, g.Daten).has_value());
        QVERIFY(QFileInfo(ordner).isDir());
    }
};

QTEST_MAIN(TTestAuslegungsPdf)
#include "tst_auslegungspdf.moc"
