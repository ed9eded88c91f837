#pragma once
// A data line of a batch table as one case.

#include "StapelFall.h"

#include <string>
#include <vector>

// The list a line names, or the German message why it names none.
struct TListenErgebnis {
    TListe Liste = TListe::Luft;
    std::string Fehler;
};

// What reading a line keeps for the next line of the same table: the list of the line before,
// while a line names the same medium and list and the list table stands as it was. Most tables
// name one list on every line, and finding it compares names without regard to case.
struct TZeilenMerker {
    std::string Medium;
    std::string Liste;
    std::size_t Listen = 0;
    unsigned Stand = 0;
    bool Gefuellt = false;
    TListenErgebnis Ergebnis;
};

// Reads one data line under `kopf` into `fall` (whose strings are reused), with `merker` of
// the lines of the same table before it.
void ZeileLesen(const TKopf& kopf, const std::vector<std::string>& felder, TStapelFall& fall,
                TZeilenMerker& merker);
