#pragma once
// The built-in substance catalogues with their Freundlich constants, and the working list
// that the calculation pass reads and writes. Filled once at start-up, never changed after.
//
// Everything that differs between the three lists (catalogue, the name the user chooses it
// by, the medium, the table's title lines and unit, the blocks of its names) is written once,
// in the table behind ListenBeschreibung. Code that needs a fact about a list looks it up
// there instead of switching over TListe.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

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

// The substance lists. Air has one list; water has two, chosen by the list buttons.
enum class TListe { Luft, CKWBTX, PAK };
inline constexpr std::array<TListe, 3> AlleListen{TListe::Luft, TListe::CKWBTX, TListe::PAK};

enum class TMedium { Luft, Wasser };

// One substance of a catalogue. `Block` numbers the groups of related substances from 0 in
// the order they are listed; the table shows each group's names in a colour of its own.
struct TKatalogEintrag {
    const char* Name;
    double K;
    double N;
    int Block;
};

// What the program knows about one list. All texts are UTF-8.
struct TListenBeschreibung {
    TListe Liste;
    TMedium Medium;
    const char* Name;        // as the user chooses it: "Luft", "CKW + BTX", "PAK + sonst."
    const char* TitelZeile1; // first column of the table's two heading rows
    const char* TitelZeile2;
    const char* Einheit; // unit of the concentrations, in the heading of column 1
    std::span<const TKatalogEintrag> Katalog;
    TStoffArray* Stoffe; // the catalogue as filled by InitStofflisten

    int Laenge() const { return static_cast<int>(Katalog.size()); }
};

const TListenBeschreibung& ListenBeschreibung(TListe liste);

// The list the user calls `name` (exactly as ListenBeschreibung gives it); nothing for any
// other text.
std::optional<TListe> ListeZumNamen(std::string_view name);

// "Luft" or "Wasser", as the medium buttons name them.
const char* MediumName(TMedium medium);

void InitStofflisten();

// Copies the catalogue's filled entries over the front of the working list and sets
// AnzahlStoffe. Entries behind the new count keep what a longer list left there.
void ListeLaden(TListe liste);

// Number of filled entries of each catalogue: 12, 10, 7.
int ListenLaenge(TListe liste);
