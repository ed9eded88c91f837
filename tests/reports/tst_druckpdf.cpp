// The page printed to a PDF file through Qt's printer, read back with pdftotext: every text
// where the layout puts it.

#include "Bericht.h"
#include "BerichtBeispiele.h"
#include "Dateiarten.h"
#include "Druckdialog.h"
#include "Hausschrift.h"
#include "TestSpur.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(TBerichtDaten)

class TTestDruckPdf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void seite_data();
    void seite();
    void druckdialogBehaeltWahl();
    void druckInDateiNurAufGewoehnlicheDatei();

private:
    QTemporaryDir m_Ordner;
};

namespace {

struct TWort {
    QString Text;
    double xMin, yMin, xMax;
};

QString Ausgabe(const QString& programm, const QStringList& argumente) {
    QProcess prozess;
    prozess.start(programm, argumente);
    if (!prozess.waitForFinished(30000) || prozess.exitCode() != 0)
        return QString();
    return QString::fromUtf8(prozess.readAllStandardOutput());
}

QVector<TWort> Woerter(const QString& pdf) {
    const QString html = Ausgabe(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    static const QRegularExpression wort(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"[\\d.]+\">([^<]*)</word>"));
    QVector<TWort> woerter;
    for (const QRegularExpressionMatch& m : wort.globalMatch(html)) {
        QString text = m.captured(4);
        text.replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s).replace(u"&quot;"_s, u"\""_s);
        text.replace(u"&apos;"_s, u"'"_s).replace(u"&amp;"_s, u"&"_s);
        // Ligatures ("ff") come back as one character; both sides are compared decomposed.
        text = text.normalized(QString::NormalizationForm_KC);
        woerter.append(
            {text, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble()});
    }
    return woerter;
}

// The page rendered at 150 dpi: green pixels (only the logo has them) inside and outside
// `logo`, given in points.
QPair<int, int> GruenePunkte(const QString& pdf, const QRectF& logo) {
    const QString stamm = pdf + u"-bild"_s;
    Ausgabe(u"pdftoppm"_s, {u"-r"_s, u"150"_s, u"-singlefile"_s, u"-png"_s, pdf, stamm});
    const QImage bild(stamm + u".png"_s);
    const QRectF rahmen(logo.topLeft() * 150.0 / 72.0, logo.size() * 150.0 / 72.0);
    QPair<int, int> punkte{0, 0};
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor f = bild.pixelColor(x, y);
            if (f.green() > f.red() + 30 && f.green() > f.blue() + 10)
                ++(rahmen.adjusted(-1, -1, 1, 1).contains(x, y) ? punkte.first : punkte.second);
        }
    return punkte;
}

} // namespace

void TTestDruckPdf::initTestCase() {
    // The page is printed in the font the program prints it in.
    HausschriftErsatzEinrichten();
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed; the printed PDF cannot be read back");
    QVERIFY(m_Ordner.isValid());
}

void TTestDruckPdf::seite_data() {
    QTest::addColumn<TBerichtDaten>("daten");
    QTest::newRow("air, 15 rows") << BeispielDaten(true, 15);
    QTest::newRow("CKW + BTX, 13 rows") << BeispielDaten(false, 13);
    TBerichtDaten ohneStandzeit = BeispielDaten(false, 10);
    ohneStandzeit.AKInhalt = u"123456789012"_s;
    ohneStandzeit.Standzeit = u"-"_s;
    ohneStandzeit.Kosten = u"-"_s;
    QTest::newRow("PAK + sonst., no service life, long mass") << ohneStandzeit;
    TBerichtDaten feinerBildschirm = BeispielDaten(true, 15);
    feinerBildschirm.PixelProZoll = 120;
    QTest::newRow("screen of 120 pixels per inch, larger logo") << feinerBildschirm;
}

void TTestDruckPdf::seite() {
    QFETCH(TBerichtDaten, daten);
    const QString pdf = m_Ordner.filePath(QString::fromUtf8(QTest::currentDataTag()) + u".pdf"_s);
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pdf);
    QVERIFY(SeiteDrucken(drucker, daten));

    QVERIFY(Ausgabe(u"pdfinfo"_s, {pdf}).contains(QRegularExpression(u"Pages:\\s+1\\n"_s)));
    const QVector<TWort> woerter = Woerter(pdf);
    QVERIFY(!woerter.isEmpty());

    // Device units to PDF points from the page's top-left corner.
    const double punkt = 72.0 / drucker.resolution();
    const QPointF rand = drucker.pageRect(QPrinter::Point).topLeft();
    const TSeite seite = SeiteBerechnen(daten, DruckMass(&drucker), DatumHeute(),
                                        LogoGroesseAmBildschirm(daten.PixelProZoll));
    const int zeile = Zeilenhoehe(DruckMass(&drucker)(u"Dummy"_s).height());

    double vorigesY = -1;
    for (const TZeichenSchritt& schritt : seite) {
        if (schritt.Art == TZeichenSchritt::TArt::Logo) {
            const QRectF logo(rand + QPointF(schritt.Punkt) * punkt,
                              QSizeF(schritt.Groesse) * punkt);
            const QPair<int, int> gruen = GruenePunkte(pdf, logo);
            QVERIFY2(gruen.first > 50, "the logo is drawn in its box");
            QCOMPARE(gruen.second, 0);
            continue;
        }
        if (schritt.Art != TZeichenSchritt::TArt::Text)
            continue;
        const QStringList teile =
            schritt.Text.normalized(QString::NormalizationForm_KC).split(u' ', Qt::SkipEmptyParts);
        if (teile.isEmpty())
            continue;
        const TFallSpur spur(u"text \"%1\""_s.arg(schritt.Text));
        const double x = rand.x() + schritt.Punkt.x() * punkt;
        const double y = rand.y() + schritt.Punkt.y() * punkt;
        // Lines are drawn top to bottom, except the summary values beside their texts.
        QVERIFY(y >= vorigesY - zeile * punkt * 1.5);
        vorigesY = y;

        // The words on this line from the text's left edge on must be exactly its words.
        QVector<TWort> aufZeile;
        for (const TWort& w : woerter)
            if (std::abs(w.yMin - y) < 2.0 && w.xMin > x - 1.5)
                aufZeile.append(w);
        std::sort(aufZeile.begin(), aufZeile.end(),
                  [](const TWort& a, const TWort& b) { return a.xMin < b.xMin; });
        QStringList gefunden;
        for (int i = 0; i < teile.size() && i < aufZeile.size(); ++i)
            gefunden << aufZeile[i].Text;
        QCOMPARE(gefunden, teile);
        QVERIFY2(std::abs(aufZeile[0].xMin - x) < 1.5,
                 qPrintable(
                     u"%1 at %2 pt, expected %3"_s.arg(schritt.Text).arg(aufZeile[0].xMin).arg(x)));
    }
}

// The program has one printer for the whole run: the next print dialog opens on the printer
// and file chosen in the last one, so a second print goes where the first went.
void TTestDruckPdf::druckdialogBehaeltWahl() {
    // A print that ends up elsewhere must not write into the user's home.
    const QByteArray heim = qgetenv("HOME");
    qputenv("HOME", m_Ordner.path().toLocal8Bit());
    const auto zurueck = qScopeGuard([&] { qputenv("HOME", heim); });
    const QString pdf = m_Ordner.filePath(u"gewaehlt.pdf"_s);

    DruckdialogBeantworten(this, pdf);
    BerichtDrucken(nullptr, BeispielDaten(true, 15));
    QVERIFY2(QFileInfo::exists(pdf), "the first print goes to the chosen file");
    QVERIFY(QFile::remove(pdf));

    DruckdialogBeantworten(this, QString());
    BerichtDrucken(nullptr, BeispielDaten(false, 10));
    QVERIFY2(QFileInfo::exists(pdf), "the second print goes to the same file");
    QVERIFY(Ausgabe(u"pdftotext"_s, {pdf, u"-"_s}).contains(u"WASSER"_s));
}

// "Print to file" in the dialog onto a link to a device node: refused with the file and the
// reason, and the node, the test's own, is as it was.
void TTestDruckPdf::druckInDateiNurAufGewoehnlicheDatei() {
    if (geteuid() != 0)
        QSKIP("making a device node needs root");
    const QString knoten = m_Ordner.filePath(u"null"_s);
    const QString link = m_Ordner.filePath(u"verweis.pdf"_s);
    QVERIFY(LinkAufGeraetAnlegen(knoten, link));
    struct stat vorher {};
    QCOMPARE(stat(QFile::encodeName(knoten).constData(), &vorher), 0);

    DruckdialogBeantworten(this, link);
    QCOMPARE(BerichtDrucken(nullptr, BeispielDaten(true, 15)),
             u"Die Datei „%1“ kann nicht gespeichert werden: Unter diesem Namen steht keine "
             u"gewöhnliche Datei (sondern etwa ein Gerät oder eine Pipe); sie wird nicht "
             u"überschrieben."_s.arg(link));
    struct stat nachher {};
    QCOMPARE(stat(QFile::encodeName(knoten).constData(), &nachher), 0);
    QCOMPARE(nachher.st_mode, vorher.st_mode);
    QCOMPARE(nachher.st_rdev, vorher.st_rdev);
    QCOMPARE(nachher.st_ino, vorher.st_ino);
    QCOMPARE(EintragsArt(link), mode_t(S_IFLNK));
}

QTEST_MAIN(TTestDruckPdf)
#include "tst_druckpdf.moc"
