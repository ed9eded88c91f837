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

struct TStoffErgebnis {
    std::string Stoff;
    double Konzentration = 0.0; // as rounded by the pass
    // Only a substance whose rounded concentration exceeds 0.9 is computed.
    bool Berechnet = false;
    double Fracht = 0.0;    // kg/Tag
    double Beladung = 0.0;  // Gew.-%
    double Verbrauch = 0.0; // kg/Tag
};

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

// Reads the working list that the last pass filled; that pass must have run over the
// inputs of `fall` (its carbon mass and price give service life and cost).
TErgebnisse ErgebnisseDesDurchlaufs(const TFall& fall);

// The block written under "ergebnisse".
QJsonObject ErgebnisBlock(const TErgebnisse& ergebnisse);
