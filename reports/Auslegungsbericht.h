#pragma once
// The design report ("Auslegungsbericht"): several A4 pages an engineer can sign and send with
// an offer. Like the printed page it is computed as data first: the case's texts become
// drawing steps laid out on pages by a measuring function, and only then are they played on a
// PDF writer or a printer. Layout is tested on the steps, with a fake measure, without a printer.

#include "KurvenBild.h"
#include "Projektdaten.h"

#include <QDate>
#include <QLine>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QPainter;
class QWidget;
class TBerechnungsFenster;
struct TDurchlaufWerte;
struct TFall;

// The user's own letterhead. Empty: the report has a plain head without any letterhead.
struct TBriefkopf {
    QString Firma;
    QStringList Zeilen; // address lines, at most BriefkopfZeilen
    QString Logo;       // PNG, JPEG or SVG file; empty: none
    bool operator==(const TBriefkopf&) const = default;
    bool Leer() const { return Firma.isEmpty() && Zeilen.isEmpty() && Logo.isEmpty(); }
};
inline constexpr int BriefkopfZeilen = 5;

// The breakthrough order as its window shows it, as texts.
struct TDurchbruchTexte {
    QString Kopfzeile;
    QStringList Spaltenkoepfe;
    std::vector<QStringList> Zeilen;
    QStringList Warnungen;
    QString Hinweis;
};

// The breakthrough curves with mass transfer of a water case with filter data: the curves for
// the chart, a small table and the planning sentence.
struct TKurvenTexte {
    std::optional<TDurchbruchErgebnis> Ergebnis; // none: the model gave no curves (see Satz)
    std::optional<double> ZielAnteil;            // the objective as C/C0, where given
    QString Trenner;                             // of the chart's labels
    QStringList Spaltenkoepfe;
    std::vector<QStringList> Zeilen;
    QString Satz;
};

// Everything the report shows, as finished texts.
struct TAuslegungsDaten {
    TBriefkopf Briefkopf;
    QSize LogoGroesse; // the logo's own size; empty: no logo is drawn
    QString Datum;     // "18.12.2026"
    QString Fallname;  // empty: none
    QString Autor;     // of the document: the engineer, else the company; may be empty
    std::vector<std::pair<QString, QString>> Projekt;  // only the fields given
    std::vector<std::pair<QString, QString>> Eingaben; // label, value with unit
    QStringList Spaltenkoepfe;                         // of the substance table
    std::vector<QStringList> Stoffzeilen;              // substances present only
    QStringList Summen;
    QStringList Ergebnis; // service life and yearly cost, one sentence each
    std::optional<TDurchbruchTexte> Durchbruch;
    std::optional<TKurvenTexte> Kurven; // only for a water case with filter data
    QStringList Grundlagen;             // paragraphs of "Berechnungsgrundlagen"
};

// The report's texts for a case after its pass: the inputs from `fall`, every figure as the
// window `fenster` shows it, the substances the pass computed (`werte`) and nothing of the
// others. `durchbruch` is shown when the pass computed more than one substance. In the exact
// mode `stoffEinheiten` gives, in the list's order, the unit a substance's cell was typed in
// where it may differ from the case's (the batch program's columns); empty: the case's.
TAuslegungsDaten AuslegungsDaten(const TFall& fall, const TBerechnungsFenster& fenster,
                                 const TDurchlaufWerte& werte,
                                 const std::optional<TDurchbruchTexte>& durchbruch,
                                 const TBriefkopf& briefkopf, const QString& fallname,
                                 const QDate& datum,
                                 const std::vector<std::string>& stoffEinheiten = {});

// One drawing step, in units of 1/1200 inch from the top-left corner of the page.
struct TBerichtSchritt {
    enum class TArt { Text, Linie, Bild, Diagramm };
    TArt Art = TArt::Text;
    QRect Rahmen;   // text: its line's box; picture, chart: where it is drawn
    QLine Strecke;  // rule
    int Punkte = 9; // text: font size in points
    bool Fett = false;
    QString Text;      // text; picture: its file
    int Tabelle = -1;  // the table a text belongs to, counted from 0 in the report; -1: none
    bool Kopf = false; // part of its table's heading
    // Chart: its steps in units of Diagrammpunkt, from the top-left corner of its box.
    std::shared_ptr<const TKurvenZeichnung> Diagramm;
};
using TBerichtSeite = std::vector<TBerichtSchritt>;

// Width and height of one line of text at a font size, bold or not, in the units of the steps.
using TBerichtMessen = std::function<QSize(const QString& text, int punkte, bool fett)>;

namespace Berichtsseite {
inline constexpr int Einheiten = 1200; // per inch
inline constexpr QSize A4{9921, 14031};
// Everything is drawn inside this area (margins of 24 mm left, 15 mm elsewhere).
inline constexpr QRect Druckbereich{1134, 709, 9921 - 1134 - 709, 14031 - 2 * 709};
// The logo fits into a box of this size at the top right, never stretched.
inline constexpr QSize LogoFeld{2400, 1000};
// The chart is laid out in units of this many steps' units (1/96 inch), so that its lines and
// marks have the weight they have on the screen; its labels are in this font size.
inline constexpr double Diagrammpunkt = 12.5;
inline constexpr int Diagrammschrift = 7;
} // namespace Berichtsseite

// The pages in drawing order, numbered "Seite n von N" at their foot.
std::vector<TBerichtSeite> AuslegungsberichtSetzen(const TAuslegungsDaten& daten,
                                                   const TBerichtMessen& messen);

// Measures with the report's font as it is drawn.
TBerichtMessen BerichtsMass();

// Plays one page on an active painter whose coordinates are the steps' units.
void BerichtsseiteZeichnen(QPainter& maler, const TBerichtSeite& seite);

// The logo's own size (for SVG its default size); empty for a file that cannot be read.
QSize BriefkopfLogoGroesse(const QString& datei);
// Whether this build reads SVG logos (builds without Qt Svg read bitmaps only).
bool BriefkopfLogoSvg();

// The report as a PDF/A-1b document with its fonts embedded, title and author set.
QByteArray AuslegungsberichtPdf(const TAuslegungsDaten& daten);

// Writes the report to `datei` through the checked write. Nothing on success, else the reason.
std::optional<QString> AuslegungsberichtAlsPdf(const QString& datei, const TAuslegungsDaten& daten);

// Print dialog and printing; a print into a file is the PDF of AuslegungsberichtAlsPdf. The
// message when it fails, else nothing (also when the user cancels).
std::optional<QString> AuslegungsberichtDrucken(QWidget* eltern, const TAuslegungsDaten& daten);
// A preview fitted to the page width, from which the report can be printed too.
void AuslegungsberichtVorschau(QWidget* eltern, const TAuslegungsDaten& daten);

// `name` as a file name on any system: no separators, reserved or control characters, no
// leading dots; at most 120 characters. May come back empty.
QString SichererDateiname(const QString& name);

// The file name proposed for a case's report: name and date, made safe for any file system.
QString AuslegungsberichtDateiname(const QString& fallname, const QDate& datum);
