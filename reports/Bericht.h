#pragma once
// The two reports of a calculation: the tab-separated text for the clipboard and the printed
// page. Both are built from the texts the main window shows after a calculation pass.

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

class QPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

struct TBerichtDaten {
    QString Fenstertitel;             // caption of the main window
    bool LuftGewaehlt = true;         // RadioButtonLuft checked
    QString VolumenstromBeschriftung; // caption of Label1
    QString AKInhaltBeschriftung;     // caption of Label2
    QString Volumenstrom;             // EditVolumenstrom
    QString AKInhalt;                 // EditAKInhalt
    QString Einheitspreis;            // EditEinheitspreis
    QString Standzeit;                // EditStandzeit
    QString Kosten;                   // EditKosten
    QVector<QStringList> Zellen;      // the table, row by row, every row with all its columns
    // Of the screen the window shows on: the printed logo is as many device units wide as it
    // is pixels wide there.
    double PixelProZoll = 96.0;
};

// The clipboard report: 13 + R lines, each ending in CR LF.
QString ZwischenablageText(const TBerichtDaten& daten);

// Puts the report on the system clipboard as plain text. Nothing happens if the clipboard
// cannot take it.
void BerichtKopieren(const TBerichtDaten& daten);

// Shows the print dialog over `eltern` and prints the page on the chosen printer; cancelling
// prints nothing. A print into a file chosen in the dialog is written as BerichtAlsPdf writes:
// when that fails, the message naming the file and the reason, else nothing.
std::optional<QString> BerichtDrucken(QWidget* eltern, const TBerichtDaten& daten);

// Writes the printed page, unchanged, to a PDF file (A4, the printer's resolution). The page
// is finished before it replaces a file of that name, through the checked write: nothing on
// success, else the reason in German ("Der Datenträger ist voll. …"), the old file unchanged.
std::optional<QString> BerichtAlsPdf(const QString& datei, const TBerichtDaten& daten);

// Shows the printed page in a print preview over `eltern`, from which it can be printed on
// the program's printer; the page is drawn by the same steps as printing.
void BerichtVorschau(QWidget* eltern, const TBerichtDaten& daten);

// The printed page as a list of drawing steps in printer device units, computed from the
// texts and a measure of the printer font, then played on any painter.
struct TZeichenSchritt {
    enum class TArt { Text, Linie, Logo };
    TArt Art = TArt::Text;
    QPoint Punkt;         // text: top-left corner of its line; rule: start; logo: top-left
    QPoint Ende;          // rule: end
    QSize Groesse;        // logo: drawn size
    int Punktgroesse = 9; // text: font size in points
    int Stiftbreite = 0;  // rule: pen width
    QString Text;         // text
};
using TSeite = QVector<TZeichenSchritt>;

// Width and height of a text in the 9 pt printer font, in device units.
using TTextMessen = std::function<QSize(const QString& text)>;

// The page is printed in the house font (Hausschrift.h); the date line uses 8 pt, everything
// else 9 pt.
inline constexpr int DruckSchriftgroesse = 9;
inline constexpr int DatumSchriftgroesse = 8;
// The logo is drawn unscaled: as many device units as it measures in screen pixels, which
// is 521 x 234 at 96 pixels per inch.
inline constexpr QSize LogoGroesse{521, 234};
inline constexpr const char* LogoDatei = ":/logo.svg";

// The logo's size in pixels of a screen with `pixelProZoll` pixels per inch, whole pixels cut
// off.
QSize LogoGroesseAmBildschirm(double pixelProZoll);

// Line height from the height of "Dummy": times 1.25, halves rounded to the even neighbour.
int Zeilenhoehe(int dummyHoehe);

// The whole page in drawing order. `datum` is the date as the date line shows it, `logo` the
// size the logo is drawn at.
TSeite SeiteBerechnen(const TBerichtDaten& daten, const TTextMessen& messen, const QString& datum,
                      QSize logo = LogoGroesse);

// Measures texts in the 9 pt print font on `geraet`, at its resolution.
TTextMessen DruckMass(QPaintDevice* geraet);

// Today's date in the user's short date format.
QString DatumHeute();

// Plays the steps on `maler`, which must be active. Texts are placed by the top-left corner of
// their line on an opaque white box.
void SeiteZeichnen(QPainter& maler, const TSeite& seite);

// Prints the page on `drucker` as it is set up, without a dialog. False if the printer could
// not begin the document.
bool SeiteDrucken(QPrinter& drucker, const TBerichtDaten& daten,
                  const QString& datum = DatumHeute());
