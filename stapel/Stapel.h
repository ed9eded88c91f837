#pragma once
// The batch: a CSV header tells what each column holds, each following line is one case, and
// each case is computed by the pass in a TStapelFenster and written in one of three forms.

#include "Csv.h"
#include "DurchbruchGemisch.h"
#include "StapelFenster.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// What a column of the input holds.
struct TEingabeSpalte {
    enum class TArt { Name, Medium, Liste, Volumenstrom, AKInhalt, Preis, Stoff, Kurve };
    TArt Art = TArt::Stoff;
    // For a figure of the filter and the carbon: its place in DurchbruchFelder().
    int Feld = -1;
    std::string Kopf; // as the header names it
    // The unit a substance column names after its name ("Benzol [mg/l]"), in the exact input
    // mode only; empty for none.
    std::string Einheit;
    // For a substance: its place in each list of the list table (indexed by TListe), or -1
    // where it is missing.
    std::vector<int> Platz;
};

struct TKopf {
    std::vector<TEingabeSpalte> Spalten;
    bool HatName = false;
    // The places in Spalten of the substance columns and of all others, each in their order:
    // a line is read without looking at every column's kind twice.
    std::vector<std::size_t> Stoffspalten;
    std::vector<std::size_t> Eingabespalten;
};

// Reads the header line. On a fault the German message naming it.
struct TKopfErgebnis {
    TKopf Kopf;
    std::string Fehler;
};
// With `genau` (the exact input mode) a substance column may name its unit in brackets.
TKopfErgebnis KopfLesen(const std::vector<std::string>& felder, bool genau = false);

// One case of the input, as read, before it is computed.
struct TStapelFall {
    std::string Quelle; // file name, empty for standard input
    long Zeile = 0;     // input line; 0 for a case file
    std::string Name;
    std::string Medium;
    std::string Liste;
    bool Berechenbar = false; // medium and list known, the line well-formed
    TFallEingabe Eingabe;
    std::vector<std::string> Meldungen; // found in reading, before those of the pass
    // The filter and the carbon for the breakthrough curves: from a case file, or the texts of
    // the CSV columns of the same names (in the order of DurchbruchFelder(); empty without
    // such columns), and the curves computed from them.
    std::optional<TDurchbruchEingabe> Durchbruch;
    std::vector<std::string> KurvenTexte;
    std::optional<TDurchbruchErgebnis> Kurven;
    std::string KurvenGrund; // why there are no curves, in German
};

// Reads one data line under `kopf` into `fall` (whose strings are reused).
void ZeileLesen(const TKopf& kopf, const std::vector<std::string>& felder, TStapelFall& fall);

// The forms the results are written in. `fenster` is the window after the case's pass, or
// nothing when the case could not be computed.
class TStapelAusgabe {
public:
    virtual ~TStapelAusgabe() = default;
    virtual void Fall(const TStapelFall& fall, const TStapelFenster* fenster) = 0;
    virtual void Ende() {}
};

// One output column of the CSV form: its header, how its text is made (appended to `ziel`,
// which may hold text before it), and whether that text repeats text of the input (and so is
// kept from being taken for a formula).
struct TCsvSpalte {
    const char* Kopf;
    void (*Text)(const TStapelFall& fall, const TStapelFenster* fenster, std::string& ziel);
    bool Eingabetext = false;
};
// The columns in their order: the inputs (the name only if asked for), the results, the
// figures of the breakthrough order (if asked for), the messages.
std::vector<TCsvSpalte> CsvSpalten(bool mitName, bool mitKonkurrenz = false,
                                   bool mitKurven = false);

// With `mitKonkurrenz` the cases come from windows that computed the breakthrough order, and
// its figures are written beside the results.
std::unique_ptr<TStapelAusgabe> CsvAusgabe(TAusgabePuffer& puffer, const TCsvDialekt& dialekt,
                                           bool mitName, bool mitKonkurrenz = false,
                                           bool mitKurven = false);
std::unique_ptr<TStapelAusgabe> JsonAusgabe(TAusgabePuffer& puffer, bool mitKonkurrenz = false,
                                            bool mitKurven = false);

// JSON pieces: a text (made well-formed UTF-8) and a number at full precision, null for none.
void JsonText(std::string& ziel, std::string_view text);
void JsonZahl(std::string& ziel, std::optional<double> wert);
// For each case the clipboard report of the window, one after another.
std::unique_ptr<TStapelAusgabe> BerichtAusgabe(TAusgabePuffer& puffer);

// Replaces each ill-formed UTF-8 sequence of `text` (a stray byte, an overlong form, an encoded
// surrogate, a code point beyond U+10FFFF) by U+FFFD, one for each maximal ill-formed part.
// True if anything was replaced.
bool Utf8Ersetzen(std::string& text);

// Makes the case's texts well-formed UTF-8 for the JSON form and says in its messages which of
// its inputs held bytes that were replaced.
void TexteAlsUtf8(TStapelFall& fall);

// The messages of a case as one text, joined by " | ".
std::string MeldungenText(const TStapelFall& fall, const TStapelFenster* fenster);
