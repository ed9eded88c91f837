#pragma once
// The records of the batch: what a column of the input holds, the header, and one case as read.

#include "DurchbruchGemisch.h"
#include "StapelFenster.h"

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
