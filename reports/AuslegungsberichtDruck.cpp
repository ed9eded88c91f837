// The design report played on a device: the PDF/A writer, a printer, the preview.

#include "Auslegungsbericht.h"
#include "Hausschrift.h"
#include "SicheresSchreiben.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTimer>

#ifdef AKTIVKOHLE_MIT_SVG
#include <QSvgRenderer>
#endif

using namespace Qt::StringLiterals;

namespace {

#ifdef AKTIVKOHLE_MIT_SVG
bool IstSvg(const QString& datei) {
    return datei.endsWith(u".svg"_s, Qt::CaseInsensitive);
}
#endif

// The logo at `groesse` pixels on white: PDF/A-1 allows no transparency, so an image with an
// alpha channel is flattened before it goes into the document.
QImage LogoBild(const QString& datei, const QSize& groesse) {
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
#ifdef AKTIVKOHLE_MIT_SVG
    if (IstSvg(datei)) {
        QSvgRenderer svg(datei);
        svg.render(&maler, QRectF(QPointF(0, 0), groesse));
        return bild;
    }
#endif
    QImageReader leser(datei);
    leser.setAutoTransform(true);
    const QImage quelle = leser.read();
    if (!quelle.isNull())
        maler.drawImage(QRect(QPoint(0, 0), groesse), quelle);
    return bild;
}

QFont Schrift(const TBerichtSchritt& schritt) {
    QFont schrift(Hausschrift);
    schrift.setPixelSize(schritt.Punkte * Berichtsseite::Einheiten / 72);
    schrift.setBold(schritt.Fett);
    return schrift;
}

// Sets up `drucker` for the report: A4 portrait, the whole sheet as its coordinates.
void DruckerEinrichten(QPrinter& drucker) {
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setPageOrientation(QPageLayout::Portrait);
    drucker.setFullPage(true);
}

// Draws all pages on a device with `aufloesung` units per inch; false if it could not begin.
bool SeitenZeichnen(QPagedPaintDevice& geraet, int aufloesung,
                    const std::vector<TBerichtSeite>& inhalt) {
    QPainter maler;
    if (!maler.begin(&geraet))
        return false;
    const double faktor = static_cast<double>(aufloesung) / Berichtsseite::Einheiten;
    for (std::size_t i = 0; i < inhalt.size(); ++i) {
        if (i > 0)
            geraet.newPage();
        maler.save();
        maler.scale(faktor, faktor);
        BerichtsseiteZeichnen(maler, inhalt[i]);
        maler.restore();
    }
    return maler.end();
}

// Where object `nummer` begins, from the cross-reference table at `xref` as Qt writes it: one
// section "0 N", then N entries of 20 bytes. -1 where the table does not say or the object is
// not there.
qsizetype ObjektStelle(const QByteArray& pdf, qsizetype xref, int nummer) {
    if (xref < 0 || !pdf.mid(xref).startsWith("xref"))
        return -1;
    const qsizetype kopf = pdf.indexOf('\n', xref) + 1;
    const qsizetype kopfEnde = pdf.indexOf('\n', kopf);
    const QList<QByteArray> teile = pdf.mid(kopf, kopfEnde - kopf).trimmed().split(' ');
    if (kopf <= 0 || kopfEnde < 0 || teile.size() != 2)
        return -1;
    const int erste = teile[0].toInt();
    const int anzahl = teile[1].toInt();
    if (nummer < erste || nummer >= erste + anzahl)
        return -1;
    const qsizetype eintrag = kopfEnde + 1 + qsizetype{nummer - erste} * 20;
    if (eintrag + 18 > pdf.size() || pdf[eintrag + 17] != 'n')
        return -1;
    const qsizetype stelle = pdf.mid(eintrag, 10).toLongLong();
    const QByteArray objekt = QByteArray::number(nummer) + " 0 obj";
    return pdf.mid(stelle, objekt.size()) == objekt ? stelle : -1;
}

// Qt's writer sets the title and the creator but has no author. The author is added as an
// incremental update at the end of the file: a new document information dictionary with
// the author beside the old entries, and a new XMP stream naming the same author, so that both
// places agree as PDF/A asks. The update reads only the old trailer, the cross-reference table
// and the objects it changes.
QByteArray AutorNachtragen(const QByteArray& pdf, const QString& autor) {
    static const QRegularExpression startxref(u"startxref\\s+(\\d+)\\s+%%EOF\\s*$"_s);
    const QString text = QString::fromLatin1(pdf.right(4096));
    const auto treffer = startxref.match(text);
    const qsizetype trailerPos = pdf.lastIndexOf("trailer");
    if (!treffer.hasMatch() || trailerPos < 0)
        return pdf;
    const QByteArray trailer = pdf.mid(trailerPos, pdf.size() - trailerPos);
    static const QRegularExpression eintrag(u"/(Size|Root|Info)\\s+(\\d+)(?:\\s+0\\s+R)?"_s);
    int groesse = 0, wurzel = 0, info = 0;
    for (const auto& m : eintrag.globalMatch(QString::fromLatin1(trailer))) {
        const int n = m.captured(2).toInt();
        (m.captured(1) == u"Size"_s ? groesse : m.captured(1) == u"Root"_s ? wurzel : info) = n;
    }
    if (groesse == 0 || wurzel == 0 || info == 0)
        return pdf;
    // The old information dictionary and the catalog's metadata stream, as Qt wrote them,
    // found through the cross-reference table (a search for their headers could also hit the
    // bytes of a font).
    const qsizetype xref = treffer.captured(1).toLongLong();
    const qsizetype infoPos = ObjektStelle(pdf, xref, info);
    const qsizetype infoEnde = pdf.indexOf("endobj", infoPos);
    const qsizetype wurzelPos = ObjektStelle(pdf, xref, wurzel);
    const qsizetype wurzelEnde = pdf.indexOf("endobj", wurzelPos);
    if (infoPos < 0 || infoEnde < 0 || wurzelPos < 0 || wurzelEnde < 0)
        return pdf;
    const qsizetype infoInhalt = pdf.indexOf("obj", infoPos) + 3;
    const qsizetype wurzelInhalt = pdf.indexOf("obj", wurzelPos) + 3;
    QByteArray infoAlt = pdf.mid(infoInhalt, infoEnde - infoInhalt);
    QByteArray wurzelAlt = pdf.mid(wurzelInhalt, wurzelEnde - wurzelInhalt);
    static const QRegularExpression metaVerweis(u"/Metadata\\s+(\\d+)\\s+0\\s+R"_s);
    const auto meta = metaVerweis.match(QString::fromLatin1(wurzelAlt));
    if (!meta.hasMatch())
        return pdf;
    const qsizetype metaPos = ObjektStelle(pdf, xref, meta.captured(1).toInt());
    const qsizetype xmpAnfang = pdf.indexOf("<?xpacket begin", metaPos);
    const qsizetype xmpEnde = pdf.indexOf("<?xpacket end", xmpAnfang);
    const qsizetype xmpSchluss = pdf.indexOf("?>", xmpEnde);
    if (metaPos < 0 || xmpAnfang < 0 || xmpEnde < 0 || xmpSchluss < 0)
        return pdf;
    QByteArray xmp = pdf.mid(xmpAnfang, xmpSchluss + 2 - xmpAnfang);

    // The author as a PDF text string (UTF-16 with its byte order mark) and as XML text.
    QByteArray autorPdf = "<FEFF";
    for (const QChar zeichen : autor)
        autorPdf += QByteArray::number(zeichen.unicode(), 16).rightJustified(4, '0').toUpper();
    autorPdf += ">";
    const QByteArray autorXml = autor.toHtmlEscaped().toUtf8();
    const QByteArray dcCreator =
        "<dc:creator><rdf:Seq><rdf:li>" + autorXml + "</rdf:li></rdf:Seq></dc:creator>";
    const qsizetype dcPos = xmp.indexOf("<dc:creator>");
    if (dcPos >= 0) {
        const qsizetype dcEnde = xmp.indexOf("</dc:creator>", dcPos);
        xmp.replace(dcPos, dcEnde + 13 - dcPos, dcCreator);
    } else {
        const qsizetype titel = xmp.indexOf("<dc:title>");
        if (titel < 0)
            return pdf;
        xmp.insert(titel, dcCreator);
    }
    const qsizetype dictEnde = infoAlt.lastIndexOf(">>");
    if (dictEnde < 0)
        return pdf;
    static const QRegularExpression alterAutor(u"/Author\\s*(<[^>]*>|\\([^)]*\\))"_s);
    QString infoText = QString::fromLatin1(infoAlt.left(dictEnde));
    infoText.remove(alterAutor);
    const QByteArray infoNeu = infoText.toLatin1() + "\n/Author " + autorPdf + "\n>>";

    // The catalog points at the new metadata stream; everything else of it stays.
    const int metaNeu = groesse;
    const int infoNeuNr = groesse + 1;
    wurzelAlt.replace(metaVerweis.match(QString::fromLatin1(wurzelAlt)).captured(0).toLatin1(),
                      "/Metadata " + QByteArray::number(metaNeu) + " 0 R");

    QByteArray update = pdf;
    if (!update.endsWith('\n'))
        update += '\n';
    const qsizetype wurzelNeuPos = update.size();
    update += QByteArray::number(wurzel) + " 0 obj" + wurzelAlt + "endobj\n";
    const qsizetype metaNeuPos = update.size();
    update += QByteArray::number(metaNeu) + " 0 obj\n<<\n/Type /Metadata /Subtype /XML\n/Length " +
              QByteArray::number(xmp.size()) + "\n>>\nstream\n" + xmp + "\nendstream\nendobj\n";
    const qsizetype infoNeuPos = update.size();
    update += QByteArray::number(infoNeuNr) + " 0 obj\n" + infoNeu + "\nendobj\n";
    const qsizetype xrefPos = update.size();
    const auto zeile = [](qsizetype pos) {
        return QByteArray::number(pos).rightJustified(10, '0') + " 00000 n \n";
    };
    update += "xref\n" + QByteArray::number(wurzel) + " 1\n" + zeile(wurzelNeuPos);
    update += QByteArray::number(metaNeu) + " 2\n" + zeile(metaNeuPos) + zeile(infoNeuPos);
    static const QRegularExpression kennung(u"/ID\\s*\\[[^\\]]*\\]"_s);
    const auto id = kennung.match(QString::fromLatin1(trailer));
    update += "trailer\n<<\n/Size " + QByteArray::number(groesse + 2) + "\n/Root " +
              QByteArray::number(wurzel) + " 0 R\n/Info " + QByteArray::number(infoNeuNr) +
              " 0 R\n" + (id.hasMatch() ? id.captured(0).toLatin1() + "\n" : QByteArray()) +
              "/Prev " + treffer.captured(1).toLatin1() + "\n>>\nstartxref\n" +
              QByteArray::number(xrefPos) + "\n%%EOF\n";
    return update;
}

QString Titel(const TAuslegungsDaten& daten) {
    return daten.Fallname.isEmpty() ? u"Auslegungsbericht"_s
                                    : u"Auslegungsbericht – "_s + daten.Fallname;
}

} // namespace

bool BriefkopfLogoSvg() {
#ifdef AKTIVKOHLE_MIT_SVG
    return true;
#else
    return false;
#endif
}

QSize BriefkopfLogoGroesse(const QString& datei) {
    if (!QFileInfo(datei).isFile())
        return {};
#ifdef AKTIVKOHLE_MIT_SVG
    if (IstSvg(datei)) {
        QSvgRenderer svg(datei);
        return svg.isValid() ? svg.defaultSize() : QSize();
    }
#endif
    QImageReader leser(datei);
    leser.setAutoTransform(true);
    QSize groesse = leser.size();
    if (leser.transformation() & QImageIOHandler::TransformationRotate90)
        groesse.transpose();
    return groesse.isValid() ? groesse : QSize();
}

void BerichtsseiteZeichnen(QPainter& maler, const TBerichtSeite& seite) {
    maler.setPen(QPen(Qt::black, 4));
    for (const TBerichtSchritt& schritt : seite) {
        switch (schritt.Art) {
        case TBerichtSchritt::TArt::Text: {
            const QFont schrift = Schrift(schritt);
            if (maler.font() != schrift)
                maler.setFont(schrift);
            // The step gives the top of the line; drawText places the baseline.
            maler.drawText(
                QPointF(schritt.Rahmen.left(), schritt.Rahmen.top() + maler.fontMetrics().ascent()),
                schritt.Text);
            break;
        }
        case TBerichtSchritt::TArt::Linie:
            maler.drawLine(schritt.Strecke);
            break;
        case TBerichtSchritt::TArt::Bild: {
            // 300 pixels per inch are enough for print and keep the file small.
            const QSize pixel = (QSizeF(schritt.Rahmen.size()) * 300.0 / Berichtsseite::Einheiten)
                                    .toSize()
                                    .expandedTo(QSize(1, 1));
            maler.drawImage(QRectF(schritt.Rahmen), LogoBild(schritt.Text, pixel));
            break;
        }
        case TBerichtSchritt::TArt::Diagramm: {
            if (!schritt.Diagramm)
                break;
            // From the chart's own units to the page's, with lines and marks as heavy as on
            // the screen and the labels in the font they were measured in.
            const double punkt = Berichtsseite::Diagrammpunkt;
            const QPointF ecke = schritt.Rahmen.topLeft();
            TKurvenZeichnung seite = *schritt.Diagramm;
            for (TKurvenSchritt& s : seite) {
                for (QPointF& p : s.Punkte)
                    p = ecke + p * punkt;
                s.Punkt = ecke + s.Punkt * punkt;
            }
            const QFont schrift = Schrift(schritt);
            if (maler.font() != schrift)
                maler.setFont(schrift);
            KurvenSpielen(maler, seite, punkt);
            maler.setPen(QPen(Qt::black, 4));
            break;
        }
        }
    }
}

QByteArray AuslegungsberichtPdf(const TAuslegungsDaten& daten) {
    const std::vector<TBerichtSeite> seiten = AuslegungsberichtSetzen(daten, BerichtsMass());
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&puffer);
        pdf.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        pdf.setResolution(Berichtsseite::Einheiten);
        pdf.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        pdf.setTitle(Titel(daten));
        pdf.setCreator(u"Tessavo Aktivkohlebeladung"_s);
        if (!SeitenZeichnen(pdf, Berichtsseite::Einheiten, seiten))
            return {};
    }
    const QByteArray dokument = puffer.data();
    return daten.Autor.isEmpty() ? dokument : AutorNachtragen(dokument, daten.Autor);
}

std::optional<QString> AuslegungsberichtAlsPdf(const QString& datei,
                                               const TAuslegungsDaten& daten) {
    if (const TDateiArt art = DateiArt(datei); art == TDateiArt::Ordner || art == TDateiArt::Andere)
        return SicherSchreiben(datei, {});
    const QByteArray pdf = AuslegungsberichtPdf(daten);
    if (!pdf.startsWith("%PDF"))
        return u"Der Bericht ließ sich nicht als PDF anlegen."_s;
    return SicherSchreiben(datei, pdf);
}

std::optional<QString> AuslegungsberichtDrucken(QWidget* eltern, const TAuslegungsDaten& daten) {
    QPrinter drucker(QPrinter::HighResolution);
    DruckerEinrichten(drucker);
    QPrintDialog dialog(&drucker, eltern);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // "Print to file" in the dialog: the file is the PDF/A report, through the checked write,
    // never written by the printer straight over whatever stands there.
    if (drucker.outputFormat() == QPrinter::PdfFormat && !drucker.outputFileName().isEmpty()) {
        const QString datei = drucker.outputFileName();
        if (const auto fehler = AuslegungsberichtAlsPdf(datei, daten))
            return u"Die Datei „%1“ kann nicht gespeichert werden: %2"_s.arg(
                QDir::toNativeSeparators(datei), *fehler);
        return std::nullopt;
    }
    DruckerEinrichten(drucker);
    if (!SeitenZeichnen(drucker, drucker.resolution(),
                        AuslegungsberichtSetzen(daten, BerichtsMass())))
        return u"Der Drucker hat den Auslegungsbericht nicht angenommen."_s;
    return std::nullopt;
}

void AuslegungsberichtVorschau(QWidget* eltern, const TAuslegungsDaten& daten) {
    QPrinter drucker(QPrinter::HighResolution);
    DruckerEinrichten(drucker);
    const std::vector<TBerichtSeite> seiten = AuslegungsberichtSetzen(daten, BerichtsMass());
    QPrintPreviewDialog vorschau(&drucker, eltern);
    vorschau.setWindowTitle(Titel(daten));
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau,
                     [&seiten](QPrinter* p) {
                         DruckerEinrichten(*p);
                         SeitenZeichnen(*p, p->resolution(), seiten);
                     });
    // The preview opens fitted to the page width once it is shown.
    if (auto* bild = vorschau.findChild<QPrintPreviewWidget*>())
        QTimer::singleShot(0, bild, &QPrintPreviewWidget::fitToWidth);
    vorschau.resize(900, 1000);
    vorschau.exec();
}

QString SichererDateiname(const QString& name) {
    // Characters no file system takes, control characters, and leading dots and blanks.
    static const QRegularExpression unsicher(u"[\\\\/:*?\"<>|\\x00-\\x1f]"_s);
    QString sicher = name;
    sicher.replace(unsicher, u"_"_s);
    sicher = sicher.trimmed();
    while (sicher.startsWith(u'.'))
        sicher = sicher.mid(1).trimmed();
    while (sicher.endsWith(u'.'))
        sicher.chop(1);
    sicher = sicher.left(120).trimmed();
    // Windows keeps these names for devices, with any ending.
    static const QRegularExpression geraet(u"^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    if (geraet.match(sicher).hasMatch())
        sicher.prepend(u'_');
    return sicher;
}

QString AuslegungsberichtDateiname(const QString& fallname, const QDate& datum) {
    QString name = SichererDateiname(fallname);
    if (name.isEmpty())
        name = u"Auslegungsbericht"_s;
    return name + u' ' + datum.toString(u"yyyy-MM-dd"_s) + u".pdf"_s;
}
