#pragma once
// The built-in substance catalogues with their Freundlich constants, and the working list
// that the calculation pass reads and writes. Filled once at start-up, never changed after.

#include <array>
#include <string>

struct TStoffDaten {
    std::string Name;
    double K = 0.0; // loading in Gew.-% at a concentration of 1 in the list's unit
    double N = 0.0; // Freundlich exponent
    double Konzentration = 0.0;
    double Beladung = 0.0;
    double Fracht = 0.0;
    double Verbrauch = 0.0;
};

// Entries are counted from 1, as in the tables they come from; entry 0 is never used.
using TStoffArray = std::array<TStoffDaten, 17>;

extern TStoffArray StoffListeLuft;
extern TStoffArray StoffListeCKWBTX;
extern TStoffArray StoffListePAK;
extern TStoffArray AktuelleStoffe;
extern int AnzahlStoffe;

enum class TListe { Luft, CKWBTX, PAK };

void InitStofflisten();

// Copies the catalogue's filled entries over the front of the working list and sets
// AnzahlStoffe. Entries behind the new count keep what a longer list left there.
void ListeLaden(TListe liste);

// Number of filled entries of each catalogue: 12, 10, 7.
int ListenLaenge(TListe liste);
