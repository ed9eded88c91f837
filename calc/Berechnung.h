#pragma once
// The result table and the calculation pass. The pass talks to the main window only through
// TBerechnungsFenster, so that it runs without Qt: the window implements it on its widgets,
// the tests on plain strings.

#include "Eingabemodus.h"
#include "Stoffliste.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TFeld { Volumenstrom, AKInhalt, Standzeit, Kosten };

// The shape of the result table, the one description every writer and reader of its cells
// uses. Rows and columns are counted from 0: two heading rows, one row per substance of the
// list (entry i of the working list in row i + 1), and the sums row last.
namespace Tabellenform {
inline constexpr int Spalten = 5;
inline constexpr int SpalteName = 0;
inline constexpr int SpalteKonzentration = 1;
inline constexpr int SpalteFracht = 2;
inline constexpr int SpalteBeladung = 3;
inline constexpr int SpalteVerbrauch = 4;
inline constexpr int Kopfzeilen = 2;
inline constexpr int ErsteStoffzeile = Kopfzeilen;
// Rows that are no substance: the headings and the sums.
inline constexpr int Rahmenzeilen = Kopfzeilen + 1;

// The row of the substance at `platz` in its list, counted from 0.
constexpr int Stoffzeile(int platz) {
    return ErsteStoffzeile + platz;
}
constexpr int Summenzeile(int zeilen) {
    return zeilen - 1;
}
constexpr bool IstKopfzeile(int zeile) {
    return zeile < Kopfzeilen;
}
} // namespace Tabellenform

// Only a substance whose rounded concentration lies above this is computed; the competitive
// model leaves the others out too.
inline constexpr double Berechnungsschwelle = 0.9;

// A figure of the result table before it becomes text, with the form the pass shows it in.
// The pass hands its figures over this way, so that a front end that shows only some of them
// (the batch program) formats only those.
struct TZellenZahl {
    enum class TForm { Signifikant2, Ganzzahlig };
    TForm Form = TForm::Signifikant2;
    double Wert = 0.0;
};
// The text of a figure, exactly as the pass shows it.
std::string ZellenText(const TZellenZahl& zahl, std::string_view dezimaltrenner);

class TBerechnungsFenster {
public:
    virtual ~TBerechnungsFenster() = default;

    virtual std::string Dezimaltrenner() const = 0;

    virtual std::string FeldText(TFeld feld) const = 0;
    // Setting the flow field to a new text runs its change handler at once, and with it a
    // complete nested pass, before this call returns.
    virtual void SetzeFeldText(TFeld feld, const std::string& text) = 0;
    // The caption in front of the service life (Label3).
    virtual void SetzeStandzeitBeschriftung(const std::string& text) = 0;

    virtual int Zeilenzahl() const = 0;
    virtual std::string Zelle(int spalte, int zeile) const = 0;
    // The number the cell's text reads as (TextZuDouble with the pass's separator) into
    // `wert`; false for a text that is none. A window that keeps its cells as plain strings
    // reads them where they are instead of copying them.
    virtual bool ZahlDerZelle(int spalte, int zeile, std::string_view dezimaltrenner,
                              double& wert) const;
    virtual void SetzeZelle(int spalte, int zeile, const std::string& text) = 0;
    // A figure for a cell; unless a window keeps it as a number, it is its text.
    virtual void SetzeZahl(int spalte, int zeile, const TZellenZahl& zahl) {
        SetzeZelle(spalte, zeile, ZellenText(zahl, Dezimaltrenner()));
    }
    // Empties the computed columns (load, loading, consumption) of every row below the
    // headings, as a pass begins. A window that holds its cells as plain data may empty them
    // at once instead of cell by cell.
    virtual void RechenspaltenLeeren() {
        const std::string leer;
        for (int zeile = Tabellenform::ErsteStoffzeile; zeile < Zeilenzahl(); ++zeile)
            for (int spalte = Tabellenform::SpalteFracht; spalte < Tabellenform::Spalten; ++spalte)
                SetzeZelle(spalte, zeile, leer);
    }

    // The stored price of the checked medium; nothing while the price field shows no number.
    virtual std::optional<double> Preis() const = 0;
    // What the pass says of a flow text that is no number.
    static constexpr const char* VolumenstromFehlertext =
        "Bitte eine Zahl (mit Dezimalkomma) für den Volumenstrom eingeben";
    // What the price field says of a text that is no number.
    static constexpr const char* PreisFehlertext =
        "Fehler beim Erkennen der Zahl des Aktivkohlepreises";

    // Modal boxes: the information dialog ("Informationen", information icon) and the plain
    // message box (application title, no icon).
    virtual void Informationsdialog(const std::string& text) = 0;
    virtual void Meldung(const std::string& text) = 0;
};

double FreundlichBeladung(double K, double N, double c);

// Loads the list into the working list and writes the header cells, the names with "0" and
// "Summen". The caller has emptied the table and given it the list's row count before.
void TabelleEinrichten(TBerechnungsFenster& fenster, TListe liste);

// Row count of the table for a list: its substances plus the two heading rows and the sums row.
int TabellenZeilen(TListe liste);

// Service life (days) and yearly carbon cost (Euro/Jahr) from a pass's consumption sum,
// at the full precision of the arithmetic. Neither exists for a consumption of 0.0001
// kg/Tag or less.
std::optional<long double> StandzeitTage(std::int32_t akInhalt, double summeVerbrauch);
std::optional<long double> JahresKosten(double summeVerbrauch, double preis);

// Text pasted into the concentration column: one value per line (lines end in CR LF or LF;
// a line break at the very end starts no further line), of each line the text before its
// first TAB, as a column copied from a spreadsheet arrives. Empty text gives no values.
std::vector<std::string> ErsteZellenJeZeile(std::string_view text);

// The caption in front of the service life for a carbon mass, as the pass writes it.
std::string StandzeitBeschriftung(int akInhalt);
// One substance row of a pass: the working list's entry with what the pass computed of it.
struct TStoffErgebnis {
    std::string Stoff;
    double K = 0.0;
    double N = 0.0;
    double Molmasse = 0.0;      // g/mol, from the list; 0 where it has none
    double Konzentration = 0.0; // as rounded by the pass; 0 for a text that is no number
    // Only a substance whose rounded concentration exceeds Berechnungsschwelle is computed.
    bool Berechnet = false;
    double Fracht = 0.0;    // kg/Tag
    double Beladung = 0.0;  // Gew.-%
    double Verbrauch = 0.0; // kg/Tag
};

// The row of the working list's entry at `platz` (from 0) as a pass starts it: its name, its
// constants and the molar mass from the list it was loaded from; nothing computed yet.
TStoffErgebnis StoffErgebnisAnfang(std::size_t platz);

// What one pass computed, as numbers: every substance row in the list's order, the sums row
// and the two result fields. The rows are missing, and the sums are nothing, where the pass
// stopped before them (a carbon mass that is no number).
struct TDurchlaufWerte {
    std::vector<TStoffErgebnis> Stoffe;
    std::optional<double> SummeKonzentration;
    std::optional<double> SummeFracht;
    std::optional<double> SummeVerbrauch;
    std::optional<long double> Standzeit;
    std::optional<long double> Kosten;
    // In the exact input mode only: the faulty inputs (while there are any, nothing is
    // computed and the results show "-"), and notes that ask for no box.
    std::vector<TEingabefehler> Fehler;
    std::vector<std::string> Hinweise;
    bool Genau = false; // computed in the mode: every concentration above 0 counted
};

// The calculation pass: rereads flow, carbon mass, price and concentrations, recomputes
// every row and writes the table, the two result fields and the caption. Returns what it
// computed; the working list holds the same per-substance numbers afterwards. In the exact
// input mode (`modus.Genau`) the pass shows no box and writes no concentration cell: see
// GenauerDurchlauf.
TDurchlaufWerte BerechnungsDurchlauf(TBerechnungsFenster& fenster, const TEingabemodus& modus = {});
// The same into `werte`, whose storage is reused: a front end that runs one pass after another
// (the batch program) allocates nothing for them once `werte` has held a pass of the list.
void BerechnungsDurchlauf(TBerechnungsFenster& fenster, const TEingabemodus& modus,
                          TDurchlaufWerte& werte);

// The pass of the exact input mode: the concentrations count as typed (converted from the
// mode's unit into the list's), above 0; the concentration cells keep their texts and the
// heading above them names the unit typed in. Any faulty input (an empty or wrong flow, carbon
// mass or price, a cell that is no number and no lab notation) is returned in `Fehler`, and
// then the computed columns stay empty and the sums and results show "-".
TDurchlaufWerte GenauerDurchlauf(TBerechnungsFenster& fenster, const TEingabemodus& modus);
