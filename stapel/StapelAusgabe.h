#pragma once
// The three forms the batch writes its results in: CSV, JSON and the clipboard report.

#include "Csv.h"
#include "StapelFall.h"

#include <memory>
#include <string>
#include <vector>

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

// For each case the clipboard report of the window, one after another.
std::unique_ptr<TStapelAusgabe> BerichtAusgabe(TAusgabePuffer& puffer);

// The messages of a case as one text, joined by " | ".
std::string MeldungenText(const TStapelFall& fall, const TStapelFenster* fenster);
