#include "Bericht.h"

#include "Berichtstext.h"
#include "Hausschrift.h"
#include "Hersteller.h"
#include "Logo.h"
#include "SicheresSchreiben.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// The address and e-mail lines of the clipboard report; the printed page shows the address
// line too and measures the e-mail line (the logo stands after it, although the printed
// letterhead names another address).
QString EmailUndWebZeileText() {
    return QString::fromStdString(EmailUndWebZeile());
}

QString AdressZeileText() {
    return QString::fromStdString(AdressZeile());
}

constexpr int LinkerRand = 600;
constexpr int ObererRand = 500;
constexpr int Abstand = 50;     // between a text and the next column or value
constexpr int RegelAbstand = 5; // rules lie this far above the line they mark
constexpr int RegelBreite = 2;

} // namespace

QString ZwischenablageText(const TBerichtDaten& daten) {
    const std::string titel = daten.Fenstertitel.toStdString();
    const std::string volumenstromBeschriftung = daten.VolumenstromBeschriftung.toStdString();
    const std::string akInhaltBeschriftung = daten.AKInhaltBeschriftung.toStdString();
    const std::string volumenstrom = daten.Volumenstrom.toStdString();
    const std::string akInhalt = daten.AKInhalt.toStdString();
    const std::string einheitspreis = daten.Einheitspreis.toStdString();
    const std::string standzeit = daten.Standzeit.toStdString();
    const std::string kosten = daten.Kosten.toStdString();
    std::vector<std::vector<std::string>> zellen;
    for (const QStringList& reihe : daten.Zellen) {
        auto& zeile = zellen.emplace_back();
        for (const QString& zelle : reihe)
            zeile.push_back(zelle.toStdString());
    }
    TBerichtTexte texte;
    texte.Fenstertitel = titel;
    texte.LuftGewaehlt = daten.LuftGewaehlt;
    texte.VolumenstromBeschriftung = volumenstromBeschriftung;
    texte.AKInhaltBeschriftung = akInhaltBeschriftung;
    texte.Volumenstrom = volumenstrom;
    texte.AKInhalt = akInhalt;
    texte.Einheitspreis = einheitspreis;
    texte.Standzeit = standzeit;
    texte.Kosten = kosten;
    texte.Zellen = &zellen;
    std::string text;
    ZwischenablageTextAnhaengen(texte, text);
    return QString::fromStdString(text);
}

void BerichtKopieren(const TBerichtDaten& daten) {
    // Without a clipboard (no display connection) there is nothing to copy to.
    if (QClipboard* ablage = QGuiApplication::clipboard())
        ablage->setText(ZwischenablageText(daten), QClipboard::Clipboard);
}

int Zeilenhoehe(int dummyHoehe) {
    // dummyHoehe × 5 / 4 in whole numbers, so a half is seen exactly and goes to the even side.
    const int fuenffach = dummyHoehe * 5;
    int hoehe = fuenffach / 4;
    const int rest = fuenffach % 4;
    if (rest == 3 || (rest == 2 && hoehe % 2 != 0))
        ++hoehe;
    return hoehe;
}

QSize LogoGroesseAmBildschirm(double pixelProZoll) {
    const double faktor = pixelProZoll / 96.0;
    return QSize(static_cast<int>(LogoGroesse.width() * faktor),
                 static_cast<int>(LogoGroesse.height() * faktor));
}

TSeite SeiteBerechnen(const TBerichtDaten& daten, const TTextMessen& messen, const QString& datum,
                      QSize logo) {
    const auto breite = [&](const QString& text) { return messen(text).width(); };
    const int zeile = Zeilenhoehe(messen(u"Dummy"_s).height());
    const auto y = [&](int n) { return ObererRand + n * zeile; };

    TSeite seite;
    const auto text = [&](int x, int n, const QString& inhalt, int punkte = DruckSchriftgroesse) {
        TZeichenSchritt schritt;
        schritt.Art = TZeichenSchritt::TArt::Text;
        schritt.Punkt = QPoint(x, y(n));
        schritt.Punktgroesse = punkte;
        schritt.Text = inhalt;
        seite.append(schritt);
    };

    text(LinkerRand, 0, Hersteller::Firmenname);
    text(LinkerRand, 1, AdressZeileText());
    text(LinkerRand, 2, u"Tel.: "_s + Hersteller::Telefon + u"    Fax: "_s + Hersteller::Fax);
    text(LinkerRand, 3, u"E-Mail: "_s + Hersteller::Email + u"  Web: "_s + Hersteller::Webseite);

    text(LinkerRand, 5,
         daten.LuftGewaehlt ? u"Reinigung von belasteter LUFT"_s
                            : u"Reinigung von belastetem WASSER"_s);
    // Both input values stand in one column after the flow caption.
    const int eingabeSpalte = LinkerRand + breite(daten.VolumenstromBeschriftung) + Abstand;
    text(LinkerRand, 6, daten.VolumenstromBeschriftung);
    text(eingabeSpalte, 6, daten.Volumenstrom);
    text(LinkerRand, 7, daten.AKInhaltBeschriftung);
    text(eingabeSpalte, 7, daten.AKInhalt);

    // Each column starts after the widest text expected in the one before it.
    std::array<int, 5> spalten{};
    spalten[0] = LinkerRand;
    const std::array<QString, 4> messtexte{u"cis 1,2 Dichlorethen"_s, u"Konzentration"_s,
                                           u"[kg/Tag]"_s, u"Beladung"_s};
    for (std::size_t c = 1; c < spalten.size(); ++c)
        spalten[c] = spalten[c - 1] + breite(messtexte[c - 1]) + Abstand;
    const int reihen = static_cast<int>(daten.Zellen.size());
    for (int r = 0; r < reihen; ++r) {
        const QStringList& reihe = daten.Zellen[r];
        const int spaltenzahl = std::min(static_cast<int>(reihe.size()), 5);
        for (int c = 0; c < spaltenzahl; ++c)
            text(spalten[static_cast<std::size_t>(c)], 9 + r, reihe[c]);
    }

    const int regelEnde = spalten[4] + breite(u"AK-Verbrauch"_s);
    for (int n : {9, 11, 8 + reihen, 9 + reihen}) {
        TZeichenSchritt regel;
        regel.Art = TZeichenSchritt::TArt::Linie;
        regel.Punkt = QPoint(LinkerRand, y(n) - RegelAbstand);
        regel.Ende = QPoint(regelEnde, y(n) - RegelAbstand);
        regel.Stiftbreite = RegelBreite;
        seite.append(regel);
    }

    // Both summary values stand in one column after the service-life text.
    const QString standzeitText =
        u"Standzeit bis zum Durchbruch bei einem AK-Inhalt von "_s + daten.AKInhalt + u" kg: "_s;
    const int ergebnisSpalte = LinkerRand + breite(standzeitText) + Abstand;
    text(LinkerRand, 10 + reihen, standzeitText);
    text(LinkerRand, 11 + reihen,
         u"Kosten für Aktivkohle bei einem Preis von "_s + daten.Einheitspreis + u" Euro/kg: "_s);
    text(ergebnisSpalte, 10 + reihen, daten.Standzeit + u" Tage"_s);
    text(ergebnisSpalte, 11 + reihen, daten.Kosten + u" Euro/Jahr"_s);

    TZeichenSchritt bild;
    bild.Art = TZeichenSchritt::TArt::Logo;
    bild.Punkt = QPoint(LinkerRand + breite(EmailUndWebZeileText()) + Abstand, ObererRand);
    bild.Groesse = logo;
    seite.append(bild);

    // The date keeps the line height of the 9 pt font.
    text(LinkerRand, 13 + reihen, u"berechnet am: "_s + datum, DatumSchriftgroesse);
    return seite;
}

QString DatumHeute() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

void SeiteZeichnen(QPainter& maler, const TSeite& seite) {
    QFont schrift(Hausschrift);
    for (const TZeichenSchritt& schritt : seite) {
        switch (schritt.Art) {
        case TZeichenSchritt::TArt::Text: {
            if (schrift.pointSize() != schritt.Punktgroesse || maler.font() != schrift) {
                schrift.setPointSize(schritt.Punktgroesse);
                maler.setFont(schrift);
            }
            // Every text on a white box of its own size, so a later text covers an earlier one.
            maler.setBackgroundMode(Qt::OpaqueMode);
            maler.setBackground(Qt::white);
            maler.setPen(QPen(Qt::black));
            // drawText places the baseline; the step gives the top of the line.
            const int oberlaenge = maler.fontMetrics().ascent();
            maler.drawText(QPoint(schritt.Punkt.x(), schritt.Punkt.y() + oberlaenge), schritt.Text);
            break;
        }
        case TZeichenSchritt::TArt::Linie:
            maler.setPen(QPen(Qt::black, schritt.Stiftbreite));
            maler.drawLine(schritt.Punkt, schritt.Ende);
            break;
        case TZeichenSchritt::TArt::Logo:
            LogoZeichnen(maler, QRectF(schritt.Punkt, schritt.Groesse));
            break;
        }
    }
}

TTextMessen DruckMass(QPaintDevice* geraet) {
    QFont schrift(Hausschrift);
    schrift.setPointSize(DruckSchriftgroesse);
    const QFontMetrics masse(schrift, geraet);
    return [masse](const QString& text) {
        return QSize(masse.horizontalAdvance(text), masse.height());
    };
}

bool SeiteDrucken(QPrinter& drucker, const TBerichtDaten& daten, const QString& datum) {
    // The document is begun before anything is measured or drawn, and ended after the date.
    QPainter maler;
    if (!maler.begin(&drucker))
        return false;
    SeiteZeichnen(maler, SeiteBerechnen(daten, DruckMass(&drucker), datum,
                                        LogoGroesseAmBildschirm(daten.PixelProZoll)));
    return maler.end();
}

namespace {

// The program's one printer. It lives for the whole run, so the next print dialog opens on the
// printer, file and settings the user chose in the last one. It goes with the application.
QPrinter& Drucker() {
    static QPrinter* drucker = nullptr;
    if (!drucker) {
        drucker = new QPrinter(QPrinter::HighResolution);
        qAddPostRoutine([] {
            delete drucker;
            drucker = nullptr;
        });
    }
    return *drucker;
}

} // namespace

namespace {

// Prints the page on `drucker`, set up for PDF, into the file `datei`. QPrinter writes its file
// as it goes and leaves a part of it behind when it fails; here it writes into a folder of its
// own, and the finished page then replaces the user's file through the checked write, which
// keeps the old one whole on any failure and never writes through to a device or a pipe. The
// printer keeps `datei` as its file. Nothing on success, else the reason in German.
std::optional<QString> PdfDrucken(QPrinter& drucker, const QString& datei,
                                  const TBerichtDaten& daten) {
    // A name that can never be written is refused before the page is drawn.
    if (const TDateiArt art = DateiArt(datei); art == TDateiArt::Ordner || art == TDateiArt::Andere)
        return SicherSchreiben(datei, {});
    QTemporaryDir entwurf;
    if (!entwurf.isValid())
        return u"Für die Seite lässt sich keine vorläufige Datei anlegen (%1)."_s.arg(
            entwurf.errorString());
    const QString seite = entwurf.filePath(u"seite.pdf"_s);
    drucker.setOutputFileName(seite);
    const bool gedruckt = SeiteDrucken(drucker, daten);
    drucker.setOutputFileName(datei);
    QFile fertig(seite);
    const QByteArray pdf = gedruckt && fertig.open(QIODevice::ReadOnly) ? fertig.readAll() : "";
    if (fertig.error() != QFileDevice::NoError || !pdf.startsWith("%PDF") ||
        !pdf.trimmed().endsWith("%%EOF"))
        return u"Die Seite ließ sich nicht vollständig als PDF anlegen; vielleicht ist der Ordner "
               u"für vorläufige Dateien voll."_s;
    return SicherSchreiben(datei, pdf);
}

} // namespace

std::optional<QString> BerichtDrucken(QWidget* eltern, const TBerichtDaten& daten) {
    QPrinter& drucker = Drucker();
    QPrintDialog dialog(&drucker, eltern);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // "Print to file" in the dialog: the file is written as the PDF export writes it.
    if (drucker.outputFormat() == QPrinter::PdfFormat && !drucker.outputFileName().isEmpty()) {
        const QString datei = drucker.outputFileName();
        if (const auto fehler = PdfDrucken(drucker, datei, daten))
            return u"Die Datei „%1“ kann nicht gespeichert werden: %2"_s.arg(
                QDir::toNativeSeparators(datei), *fehler);
        return std::nullopt;
    }
    SeiteDrucken(drucker, daten);
    return std::nullopt;
}

std::optional<QString> BerichtAlsPdf(const QString& datei, const TBerichtDaten& daten) {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setPageOrientation(QPageLayout::Portrait);
    return PdfDrucken(drucker, datei, daten);
}

void BerichtVorschau(QWidget* eltern, const TBerichtDaten& daten) {
    // The date is fixed once, so that every repaint of the preview and its printout show the
    // same page.
    const QString datum = DatumHeute();
    QPrintPreviewDialog vorschau(&Drucker(), eltern);
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau,
                     [&daten, &datum](QPrinter* drucker) { SeiteDrucken(*drucker, daten, datum); });
    vorschau.exec();
}
