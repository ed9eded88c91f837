// The real printing path: a private CUPS server with a cups-pdf queue, the page printed
// through QPrinter to that queue by name, and the PDF that cups-pdf writes checked.

#include "Bericht.h"
#include "BerichtBeispiele.h"
#include "Hausschrift.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <pwd.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

class TTestDruckCups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void druckenUeberWarteschlange();
    void druckdialog();

private:
    QTemporaryDir m_Ordner;
    QProcess m_Cupsd;
    QDateTime m_Beginn;
};

namespace {

const QString Warteschlange = u"AktivkohleTest"_s;
const QString Cupsd = u"/usr/sbin/cupsd"_s;
const QString Backend = u"/usr/lib/cups/backend/cups-pdf"_s;
const QString Ppd = u"/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"_s;

QString Ausgabe(const QString& programm, const QStringList& argumente, int* rueckgabe = nullptr) {
    QProcess prozess;
    prozess.setProcessChannelMode(QProcess::MergedChannels);
    prozess.start(programm, argumente);
    const bool fertig = prozess.waitForFinished(20000);
    if (rueckgabe)
        *rueckgabe =
            fertig && prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1;
    return QString::fromUtf8(prozess.readAll());
}

bool Schreiben(const QString& pfad, const QString& inhalt) {
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) &&
           datei.write(inhalt.toUtf8()) == inhalt.toUtf8().size();
}

// cups-pdf writes into the PDF folder of the printing user's home as the system knows it.
QString PdfOrdner() {
    const passwd* benutzer = getpwuid(getuid());
    return QString::fromLocal8Bit(benutzer ? benutzer->pw_dir : "/root") + u"/PDF"_s;
}

QStringList Auftraege(const QString& welche) {
    return Ausgabe(u"lpstat"_s, {u"-W"_s, welche, u"-o"_s, Warteschlange})
        .split(u'\n', Qt::SkipEmptyParts);
}

// Answers the print dialog as soon as it is open: chooses the test queue and confirms, or
// cancels.
void DruckdialogBeantworten(QObject* eltern, bool drucken) {
    auto* zeitgeber = new QTimer(eltern);
    zeitgeber->setInterval(10);
    QObject::connect(zeitgeber, &QTimer::timeout, eltern, [zeitgeber, drucken] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        zeitgeber->stop();
        zeitgeber->deleteLater();
        if (!drucken) {
            dialog->reject();
            return;
        }
        for (QComboBox* auswahl : dialog->findChildren<QComboBox*>()) {
            const int stelle = auswahl->findText(Warteschlange);
            if (stelle >= 0)
                auswahl->setCurrentIndex(stelle);
        }
        dialog->accept();
    });
    zeitgeber->start();
}

} // namespace

void TTestDruckCups::initTestCase() {
    // The page is printed in the font the program prints it in.
    HausschriftErsatzEinrichten();
    if (geteuid() != 0)
        QSKIP("No CUPS server started: starting cupsd and its cups-pdf back end needs root");
    for (const QString& datei : {Cupsd, Backend, Ppd})
        if (!QFileInfo::exists(datei))
            QSKIP(qPrintable(u"No CUPS server started: %1 is missing (packages cups and "
                             "printer-driver-cups-pdf)"_s.arg(datei)));
    QVERIFY(m_Ordner.isValid());
    m_Beginn = QDateTime::currentDateTime().addSecs(-1);

    // A server of our own, on a private socket with its own spool and state, so the test
    // neither needs nor disturbs a system scheduler. The filters run as user lp and must
    // reach the folders.
    const QString wurzel = m_Ordner.path();
    QFile::setPermissions(wurzel, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::ExeOther);
    for (const char* unter : {"spool", "cache", "state", "log", "tmp"})
        QVERIFY(QDir(wurzel).mkdir(QString::fromLatin1(unter)));
    int rueckgabe = 0;
    Ausgabe(u"chown"_s, {u"root:lp"_s, wurzel + u"/tmp"_s}, &rueckgabe);
    QCOMPARE(rueckgabe, 0);
    Ausgabe(u"chmod"_s, {u"1770"_s, wurzel + u"/tmp"_s}, &rueckgabe);
    QCOMPARE(rueckgabe, 0);

    const QString sockel = wurzel + u"/cups.sock"_s;
    QVERIFY(Schreiben(
        wurzel + u"/cupsd.conf"_s,
        u"Listen %1\nLogLevel debug\nWebInterface No\nBrowsing No\n"
        "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
        "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"_s.arg(sockel)));
    QVERIFY(Schreiben(wurzel + u"/cups-files.conf"_s,
                      u"ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                      "StateDir %1/state\nTempDir %1/tmp\nErrorLog %1/log/error_log\n"
                      "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                      "SystemGroup root\n"_s.arg(wurzel)));

    m_Cupsd.setProcessChannelMode(QProcess::MergedChannels);
    m_Cupsd.start(Cupsd, {u"-f"_s, u"-c"_s, wurzel + u"/cupsd.conf"_s, u"-s"_s,
                          wurzel + u"/cups-files.conf"_s});
    if (!m_Cupsd.waitForStarted(10000))
        QSKIP(qPrintable(u"No CUPS server started: %1"_s.arg(m_Cupsd.errorString())));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(sockel) || m_Cupsd.state() == QProcess::NotRunning,
                             10000);
    if (m_Cupsd.state() == QProcess::NotRunning)
        QSKIP(qPrintable(u"No CUPS server started: cupsd ended at once: %1"_s.arg(
            QString::fromLocal8Bit(m_Cupsd.readAll()))));

    // The command-line tools and Qt's print support reach the server through this variable;
    // libcups reads it on first use, which is still to come in this process.
    qputenv("CUPS_SERVER", sockel.toLocal8Bit());
    const QString meldung = Ausgabe(
        u"lpadmin"_s, {u"-p"_s, Warteschlange, u"-v"_s, u"cups-pdf:/"_s, u"-E"_s, u"-P"_s, Ppd},
        &rueckgabe);
    QVERIFY2(rueckgabe == 0, qPrintable(meldung));
}

void TTestDruckCups::cleanupTestCase() {
    // Remove the files our jobs left in the user's PDF folder, and only those.
    if (m_Cupsd.state() == QProcess::Running) {
        static const QRegularExpression nummer(u"^\\S+-(\\d+)\\s"_s);
        for (const QString& zeile : Auftraege(u"completed"_s)) {
            const QRegularExpressionMatch m = nummer.match(zeile);
            if (!m.hasMatch())
                continue;
            for (const QFileInfo& datei :
                 QDir(PdfOrdner())
                     .entryInfoList({u"*job_%1.pdf"_s.arg(m.captured(1))}, QDir::Files))
                if (datei.lastModified() >= m_Beginn)
                    QFile::remove(datei.filePath());
        }
    }
    if (m_Cupsd.state() != QProcess::NotRunning) {
        m_Cupsd.terminate();
        if (!m_Cupsd.waitForFinished(10000))
            m_Cupsd.kill();
        m_Cupsd.waitForFinished(5000);
    }
}

void TTestDruckCups::druckenUeberWarteschlange() {
    QVERIFY(!QPrinterInfo::printerInfo(Warteschlange).isNull());
    const QDateTime beginn = QDateTime::currentDateTime().addSecs(-1);

    QPrinter drucker(QPrinter::HighResolution);
    drucker.setPrinterName(Warteschlange);
    QCOMPARE(drucker.printerName(), Warteschlange);
    QCOMPARE(drucker.outputFormat(), QPrinter::NativeFormat);
    QVERIFY(SeiteDrucken(drucker, BeispielDaten(true, 15)));

    // The job is done when the server lists it among the completed ones; only then is the
    // back end's file whole.
    QString erledigt;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(erledigt =
              Ausgabe(u"lpstat"_s, {u"-W"_s, u"completed"_s, u"-o"_s, Warteschlange}).trimmed())
             .isEmpty(),
        40000);
    const QRegularExpressionMatch auftrag =
        QRegularExpression(u"^%1-(\\d+)\\s"_s.arg(Warteschlange)).match(erledigt);
    QVERIFY2(auftrag.hasMatch(), qPrintable(erledigt));

    const QFileInfoList dateien =
        QDir(PdfOrdner())
            .entryInfoList({u"*job_%1.pdf"_s.arg(auftrag.captured(1))}, QDir::Files, QDir::Time);
    QVERIFY2(!dateien.isEmpty() && dateien.first().lastModified() >= beginn,
             qPrintable(u"no new PDF from the queue in %1; server log:\n%2"_s.arg(
                 PdfOrdner(),
                 Ausgabe(u"tail"_s, {u"-n"_s, u"30"_s, m_Ordner.filePath(u"log/error_log"_s)}))));
    const QString pdfDatei = dateien.first().filePath();

    // The file went through Ghostscript, so its words cannot be read back: check its pages,
    // its size and that the page shows text and the logo's green.
    const QString info = Ausgabe(u"pdfinfo"_s, {pdfDatei});
    QVERIFY2(info.contains(QRegularExpression(u"Pages:\\s+1\\n"_s)), qPrintable(info));
    const QSizeF seite = drucker.pageLayout().fullRect(QPageLayout::Point).size();
    const QRegularExpressionMatch groesse =
        QRegularExpression(u"Page size:\\s+([\\d.]+) x ([\\d.]+) pts"_s).match(info);
    QVERIFY2(groesse.hasMatch(), qPrintable(info));
    QCOMPARE(qRound(groesse.captured(1).toDouble()), qRound(seite.width()));
    QCOMPARE(qRound(groesse.captured(2).toDouble()), qRound(seite.height()));

    const QString bildStamm = m_Ordner.filePath(u"seite"_s);
    Ausgabe(u"pdftoppm"_s, {u"-r"_s, u"100"_s, u"-singlefile"_s, u"-png"_s, pdfDatei, bildStamm});
    const QImage bild(bildStamm + u".png"_s);
    QVERIFY(!bild.isNull());
    int dunkel = 0, gruen = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor f = bild.pixelColor(x, y);
            if (f.lightness() < 80)
                ++dunkel;
            if (f.green() > f.red() + 30 && f.green() > f.blue() + 10)
                ++gruen;
        }
    QVERIFY2(dunkel > 1000, "the page carries text");
    QVERIFY2(gruen > 10, "the page carries the logo");
}

// The user's path: cancelling the dialog prints nothing, confirming it prints one page on the
// chosen queue.
void TTestDruckCups::druckdialog() {
    const qsizetype vorher = Auftraege(u"completed"_s).size();

    DruckdialogBeantworten(this, false);
    BerichtDrucken(nullptr, BeispielDaten(false, 13));
    DruckdialogBeantworten(this, true);
    BerichtDrucken(nullptr, BeispielDaten(false, 13));

    // Both prints have reached the server when the dialog calls return; wait until it has
    // finished every job, then count.
    QTRY_VERIFY_WITH_TIMEOUT(Auftraege(u"not-completed"_s).isEmpty() &&
                                 Auftraege(u"completed"_s).size() > vorher,
                             40000);
    QCOMPARE(Auftraege(u"completed"_s).size(), vorher + 1);
}

QTEST_MAIN(TTestDruckCups)
#include "tst_druckcups.moc"
