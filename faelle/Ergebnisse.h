#pragma once
// The results of a calculation pass as numbers, for the block that a case file carries for
// people and scripts (never read back: opening a case computes afresh).
//
// To add figures: give TErgebnisse a member, fill it in ErgebnisseDesDurchlaufs (or after it),
// and write it in ErgebnisBlock; or insert a key of your own into the object ErgebnisBlock
// returns before it is written.

#include "Fall.h"
#include "Konkurrenz.h"

#include <QJsonObject>
#include <optional>
#include <string>
#include <vector>

struct TErgebnisse {
    std::string Einheit; // of the concentrations: "mg/m³" or "µg/l"
    std::vector<TStoffErgebnis> Stoffe;
    double SummeKonzentration = 0.0;
    double SummeFracht = 0.0;
    double SummeVerbrauch = 0.0;
    std::optional<double> Standzeit; // days; none for a consumption of 0.0001 kg/Tag or less
    std::optional<double> Kosten;    // Euro/Jahr, likewise
    // The breakthrough order of the window "Durchbruchsreihenfolge"; none where it shows none.
    std::optional<TKonkurrenzErgebnis> Konkurrenz;
};

// The keys and values of one substance of the competitive model, in their order, for every
// writer of results as JSON (the case file's block, the batch program): one place names them.
class TKonkurrenzSchreiber {
public:
    virtual void Text(const char* schluessel, const std::string& wert) = 0;
    virtual void Zahl(const char* schluessel, double wert) = 0;
    virtual void Wahrheitswert(const char* schluessel, bool wert) = 0;

protected:
    ~TKonkurrenzSchreiber() = default;
};
void KonkurrenzStoffSchreiben(const TKonkurrenzStoff& stoff, TKonkurrenzSchreiber& schreiber);

// The results of a pass that ran over the inputs of `fall`, as the pass returned them.
TErgebnisse ErgebnisseDesDurchlaufs(const TFall& fall, const TDurchlaufWerte& durchlauf);

// A result of the pass as the double that JSON carries; nothing stays nothing.
std::optional<double> LangAlsDouble(const std::optional<long double>& wert);

// The block written under "ergebnisse".
QJsonObject ErgebnisBlock(const TErgebnisse& ergebnisse);
