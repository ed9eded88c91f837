#pragma once
// The substance lists with their Freundlich constants, and the working list that the
// calculation pass reads and writes.
//
// Everything that makes a list a list (its name, medium, unit and heading texts, its entries
// with their constants, molar masses and colour blocks, the button that chooses it) is one row
// of the list table behind ListenBeschreibung. The three built-in lists are its first rows;
// further rows are added at run time by ListeAnfuegen. Code that needs a fact about a list
// looks it up there instead of naming a list.

#include "FoulingKlasse.h"

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

// The built-in catalogues as InitStofflisten fills them.
extern TStoffArray StoffListeLuft;
extern TStoffArray StoffListeCKWBTX;
extern TStoffArray StoffListePAK;
// The working list, counted from 1 like the catalogues. It holds at least 16 entries and grows
// when a longer list is loaded. Only the table set-up and the calculation pass use it.
extern std::vector<TStoffDaten> AktuelleStoffe;
extern int AnzahlStoffe;

// A list: its row in the list table. The built-in lists are the first rows and carry names
// here for the code of this library; a list added at run time is the row ListeAnfuegen gives.
enum class TListe : int { Luft, CKWBTX, PAK };

enum class TMedium { Luft, Wasser };
inline constexpr std::array<TMedium, 2> AlleMedien{TMedium::Luft, TMedium::Wasser};

// One substance of a list. `Block` numbers the groups of related substances from 0 in the
// order they are listed; the table shows each group's names in a colour of its own.
struct TKatalogEintrag {
    std::string Name;
    double K = 0.0;
    double N = 0.0;
    double Molmasse = 0.0; // g/mol, from the sum formula; the competitive model works in moles
    int Block = 0;
    // An entry the user keeps beside the built-in ones, and whether it names no source for its
    // constants; the window sets both apart in the name column.
    bool Eigen = false;
    bool OhneQuelle = false;
    // What the breakthrough curves take from an own entry: its molar volume (0: not known) and
    // the class of its fouling fit. Built-in entries have theirs in DurchbruchStoffe.h.
    double Molvolumen = 0.0;
    TFoulingKlasse Klasse = TFoulingKlasse::Keine;
};

// What the program knows about one list. All texts are UTF-8.
struct TListenBeschreibung {
    TListe Liste = TListe::Luft;
    TMedium Medium = TMedium::Luft;
    std::string Name;        // as the user chooses it: "Luft", "CKW + BTX", "PAK + sonst."
    std::string TitelZeile1; // first column of the table's two heading rows
    std::string TitelZeile2;
    std::string Einheit; // unit of the concentrations, in brackets, in the heading of column 1
    std::vector<TKatalogEintrag> Katalog;
    // The place of the button that chooses the list among the list buttons of the window,
    // counted from 0; none for a list that its medium's button alone chooses (the medium has
    // no other list).
    std::optional<int> Knopf;
    TStoffArray* Stoffe = nullptr; // a built-in catalogue as filled by InitStofflisten

    int Laenge() const { return static_cast<int>(Katalog.size()); }
};

const TListenBeschreibung& ListenBeschreibung(TListe liste);

// Every row of the list table, in order, as a range of TListe.
struct TAlleListen {
    struct TIterator {
        int Zeile = 0;
        TListe operator*() const { return static_cast<TListe>(Zeile); }
        TIterator& operator++() {
            ++Zeile;
            return *this;
        }
        bool operator==(const TIterator&) const = default;
    };
    std::size_t size() const;
    TIterator begin() const { return {0}; }
    TIterator end() const { return {static_cast<int>(size())}; }
    TListe operator[](std::size_t zeile) const { return static_cast<TListe>(zeile); }
    TListe at(std::size_t zeile) const {
        if (zeile >= size())
            throw std::out_of_range("Diese Liste gibt es nicht.");
        return static_cast<TListe>(zeile);
    }
};
inline constexpr TAlleListen AlleListen{};

// Adds a list as the table's next row and returns it. The name must be new and not empty, the
// list must hold at least one substance, and its button place, if any, must be free. Throws
// std::invalid_argument otherwise. References to earlier rows stay valid.
TListe ListeAnfuegen(TListenBeschreibung beschreibung);

// Gives a row that ListeAnfuegen added new contents (the user changed the list it stands for);
// its row, name and button place stay. Throws std::invalid_argument for a built-in row or a
// list without substances.
void ListeErneuern(TListe liste, TListenBeschreibung beschreibung);

// The list the user calls `name` (exactly as ListenBeschreibung gives it); nothing for any
// other text.
std::optional<TListe> ListeZumNamen(std::string_view name);

// The lists of a medium, in the table's order.
std::vector<TListe> ListenDesMediums(TMedium medium);

// The list chosen by the list button at `knopf`; nothing where no list has that place.
std::optional<TListe> ListeZumKnopf(int knopf);

// "Luft" or "Wasser", as the medium buttons name them.
const char* MediumName(TMedium medium);

void InitStofflisten();

// Copies the list's entries over the front of the working list and sets AnzahlStoffe.
// Entries behind the new count keep what a longer list left there.
void ListeLaden(TListe liste);

// The list ListeLaden loaded last; the air list before the first.
TListe GeladeneListe();

// Number of entries of a list: 12, 10, 7 for the built-in ones.
int ListenLaenge(TListe liste);
