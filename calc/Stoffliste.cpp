/*
 * Holds the table of substance lists and copies one list at a time into the working list. A TListe
 * value is the index of its row, so rows are appended or replaced in place but not removed or
 * reordered. InitStofflisten has to run before ListeLaden loads a built-in list, because those
 * entries are copied from the fixed arrays it fills. A list added at run time has no such array
 * and is read straight from its catalogue.
 */
#include "Stoffliste.h"

#include "ListenStand.h"
#include "Molmassen.h"

#include <deque>
#include <stdexcept>

TStoffArray StoffListeLuft;
TStoffArray StoffListeCKWBTX;
TStoffArray StoffListePAK;
// Starts with the 17 places of a TStoffArray, so entries 1 to 16 exist before anything is loaded.
std::vector<TStoffDaten> AktuelleStoffe(std::tuple_size_v<TStoffArray>);
int AnzahlStoffe = 0;

namespace {

// Blocks: 0 aromatics (and the PAK), 1 chlorinated hydrocarbons and MTBE (phenol in the
// PAK list), 2 the plant-protection agents.
const std::vector<TKatalogEintrag> KatalogLuft = {
    {"Benzol", 4.3045, 0.14613, 78.112, 0},
    {"Toluol", 5.9587, 0.15786, 92.138, 0},
    {"Xylol", 12.578, 0.08179, 106.165, 0},
    {"Vinylchlorid", 0.00654, 0.54609, 62.498, 1},
    {"Dichlormethan", 0.3376, 0.43735, 84.933, 1},
    {"cis 1,2 Dichlorethen", 0.5728, 0.4118, 96.943, 1},
    {"Trichlormethan", 0.59362, 0.42263, 119.378, 1},
    {"1,1,1 Trichlorethan", 3.17768, 0.23296, 133.404, 1},
    {"Tetrachlormethan", 1.7833, 0.35351, 153.823, 1},
    {"Trichlorethen", 4.584, 0.2443, 131.388, 1},
    {"Tetrachlorethen", 8.5076, 0.2231, 165.833, 1},
    {"MTBE", 0.82608, 0.47122, 88.148, 1},
};

const std::vector<TKatalogEintrag> KatalogCKWBTX = {
    {"Benzol", 0.08668, 0.4682, 78.112, 0},
    {"Toluol", 1.877, 0.234, 92.138, 0},
    {"Xylol", 1.04, 0.3128, 106.165, 0},
    {"Chlorbenzol", 0.0292, 0.8451, 112.557, 0},
    {"cis 1,2 Dichlorethen", 0.1682, 0.37863, 96.943, 1},
    {"Trichlormethan", 0.0089, 0.71, 119.378, 1},
    {"1,1,1 Trichlorethan", 0.021, 0.7, 133.404, 1},
    {"Trichlorethen", 0.16, 0.52, 131.388, 1},
    {"Tetrachlorethen", 0.36, 0.6, 165.833, 1},
    {"MTBE", 0.01162, 0.52272, 88.148, 1},
};

const std::vector<TKatalogEintrag> KatalogPAK = {
    {"Naphthalin", 0.765, 0.408, 128.171, 0},  {"Phenanthren", 1.125, 0.426, 178.229, 0},
    {"Acenaphthen", 1.464, 0.378, 154.208, 0}, {"Phenol", 0.39, 0.34, 94.111, 1},
    {"Atrazin", 3.5, 0.255, 215.683, 2},       {"Bentazon", 1.4, 0.27, 240.279, 2},
    {"Bromacil", 1.62, 0.32, 261.116, 2},
};

// The list table: the built-in lists first, in TListe order; a deque, so that a row added at
// run time moves none of the others.
std::deque<TListenBeschreibung>& Listen() {
    // Built on the first call, which copies the catalogues into the rows and so must come after
    // those constants are constructed. The order of the rows must match the enumerators of TListe,
    // because the enum value is used as the index.
    static std::deque<TListenBeschreibung> listen{
        {TListe::Luft, TMedium::Luft, "Luft", "Leichtflüchtige", "BTX und CKW", "[mg/m³]",
         KatalogLuft, std::nullopt, &StoffListeLuft},
        {TListe::CKWBTX, TMedium::Wasser, "CKW + BTX", "Leichtflüchtige", "BTX und CKW", "[µg/l]",
         KatalogCKWBTX, 0, &StoffListeCKWBTX},
        {TListe::PAK, TMedium::Wasser, "PAK + sonst.", "PAK und", "sonstige", "[µg/l]", KatalogPAK,
         1, &StoffListePAK},
    };
    return listen;
}

// Names the air list from the start, although nothing is loaded then and AnzahlStoffe is still 0.
TListe Geladen = TListe::Luft;

// Sets the four working figures back to zero as well, so that a place reused from an earlier list
// does not carry that list's numbers into the new one.
void Fuellen(TStoffDaten& ziel, const TKatalogEintrag& stoff) {
    ziel.Name = stoff.Name;
    ziel.K = stoff.K;
    ziel.N = stoff.N;
    ziel.Konzentration = 0.0;
    ziel.Beladung = 0.0;
    ziel.Fracht = 0.0;
    ziel.Verbrauch = 0.0;
}

} // namespace

// A value outside the table makes at() throw std::out_of_range. The reference stays valid when
// lists are added, but ListeErneuern changes the contents behind it.
const TListenBeschreibung& ListenBeschreibung(TListe liste) {
    return Listen().at(static_cast<std::size_t>(liste));
}

std::size_t TAlleListen::size() const {
    return Listen().size();
}

namespace {
// Goes up by one when ListeErneuern has replaced a row. Appending a list leaves it alone, since
// that changes no existing row.
unsigned Stand = 0;
} // namespace

unsigned ListenStand() {
    return Stand;
}

// The checks come before the table is touched, so a refused list leaves it as it was.
TListe ListeAnfuegen(TListenBeschreibung beschreibung) {
    if (beschreibung.Name.empty() || ListeZumNamen(beschreibung.Name))
        throw std::invalid_argument("list name empty or taken: " + beschreibung.Name);
    if (beschreibung.Katalog.empty())
        throw std::invalid_argument("list without substances: " + beschreibung.Name);
    // Places 0 and 1 belong to the built-in water lists, so 2 is the lowest an added list can
    // take. A list without a button skips this check.
    if (beschreibung.Knopf && (*beschreibung.Knopf < 0 || ListeZumKnopf(*beschreibung.Knopf)))
        throw std::invalid_argument("list button taken: " + beschreibung.Name);
    // The size before the append is the index of the new row: 3 for the first list added to the
    // three built-in ones.
    beschreibung.Liste = static_cast<TListe>(Listen().size());
    // Only the built-in lists have catalogues of the fixed size.
    beschreibung.Stoffe = nullptr;
    Listen().push_back(std::move(beschreibung));
    return Listen().back().Liste;
}

// Replaces the row in place, so references to the row itself stay valid, while references into its
// old catalogue do not. The working list is not touched: if this list is loaded, ListeLaden must
// run again before the new entries show there.
void ListeErneuern(TListe liste, TListenBeschreibung beschreibung) {
    TListenBeschreibung& zeile = Listen().at(static_cast<std::size_t>(liste));
    // A row with a fixed array is a built-in one; ListeAnfuegen sets this pointer to null.
    if (zeile.Stoffe != nullptr)
        throw std::invalid_argument("built-in list cannot change: " + zeile.Name);
    if (beschreibung.Katalog.empty())
        throw std::invalid_argument("list without substances: " + zeile.Name);
    // Whatever the caller put into these fields is overwritten, so the row keeps its identity and
    // the name and button stay unique.
    beschreibung.Liste = zeile.Liste;
    beschreibung.Name = zeile.Name;
    beschreibung.Knopf = zeile.Knopf;
    beschreibung.Stoffe = nullptr;
    zeile = std::move(beschreibung);
    // Counted only after the replacement, so a refused change does not look like a new state.
    ++Stand;
}

std::optional<TListe> ListeZumNamen(std::string_view name) {
    for (const auto& liste : Listen())
        if (name == liste.Name)
            return liste.Liste;
    return std::nullopt;
}

std::vector<TListe> ListenDesMediums(TMedium medium) {
    std::vector<TListe> listen;
    for (const auto& liste : Listen())
        if (liste.Medium == medium)
            listen.push_back(liste.Liste);
    return listen;
}

// An empty Knopf equals no number, so a list without a button is never found here.
std::optional<TListe> ListeZumKnopf(int knopf) {
    for (const auto& liste : Listen())
        if (liste.Knopf == knopf)
            return liste.Liste;
    return std::nullopt;
}

const char* MediumName(TMedium medium) {
    return medium == TMedium::Luft ? "Luft" : "Wasser";
}

// Calling it again sets the catalogue entries' concentrations and results back to zero. The 12
// substances of the air list go to entries 1 to 12, and 13 to 16 stay as they are.
void InitStofflisten() {
    for (const auto& liste : Listen()) {
        if (liste.Stoffe == nullptr)
            continue;
        // Entry 0 is unused; the rest of a built-in catalogue stays empty.
        for (std::size_t i = 0; i < liste.Katalog.size() && i + 1 < liste.Stoffe->size(); ++i)
            Fuellen((*liste.Stoffe)[i + 1], liste.Katalog[i]);
    }
}

int ListenLaenge(TListe liste) {
    return ListenBeschreibung(liste).Laenge();
}

void ListeLaden(TListe liste) {
    // Looked up first, so that an unknown list throws before Geladen and AnzahlStoffe change.
    const auto& beschreibung = ListenBeschreibung(liste);
    Geladen = liste;
    AnzahlStoffe = beschreibung.Laenge();
    // One place more than there are substances, because entry 0 is unused: 20 substances need 21
    // places. The vector only grows, and growing can move its entries, so do not keep pointers to
    // them across a load.
    if (AktuelleStoffe.size() < static_cast<std::size_t>(AnzahlStoffe) + 1)
        AktuelleStoffe.resize(static_cast<std::size_t>(AnzahlStoffe) + 1);
    for (int i = 1; i <= AnzahlStoffe; ++i) {
        // A built-in entry is copied whole, including the concentration and results its array
        // holds; an added list's entry starts with these at zero.
        const auto eintrag = static_cast<std::size_t>(i);
        // A built-in list comes from its catalogue as InitStofflisten filled it.
        if (beschreibung.Stoffe != nullptr && eintrag < beschreibung.Stoffe->size())
            AktuelleStoffe[eintrag] = (*beschreibung.Stoffe)[eintrag];
        else
            Fuellen(AktuelleStoffe[eintrag], beschreibung.Katalog[eintrag - 1]);
    }
}

TListe GeladeneListe() {
    return Geladen;
}

// Searches the rows in table order, so a built-in entry wins over one of the same name in a list
// added later.
std::optional<double> Molmasse(std::string_view name) {
    for (const auto& liste : Listen())
        for (const auto& eintrag : liste.Katalog)
            if (eintrag.Name == name)
                return eintrag.Molmasse;
    return std::nullopt;
}
