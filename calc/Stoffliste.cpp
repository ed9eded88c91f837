#include "Stoffliste.h"

#include <span>

TStoffArray StoffListeLuft;
TStoffArray StoffListeCKWBTX;
TStoffArray StoffListePAK;
TStoffArray AktuelleStoffe;
int AnzahlStoffe = 0;

namespace {

// Blocks: 0 aromatics (and the PAK), 1 chlorinated hydrocarbons and MTBE (phenol in the
// PAK list), 2 the plant-protection agents.
constexpr TKatalogEintrag KatalogLuft[] = {
    {"Benzol", 4.3045, 0.14613, 0},
    {"Toluol", 5.9587, 0.15786, 0},
    {"Xylol", 12.578, 0.08179, 0},
    {"Vinylchlorid", 0.00654, 0.54609, 1},
    {"Dichlormethan", 0.3376, 0.43735, 1},
    {"cis 1,2 Dichlorethen", 0.5728, 0.4118, 1},
    {"Trichlormethan", 0.59362, 0.42263, 1},
    {"1,1,1 Trichlorethan", 3.17768, 0.23296, 1},
    {"Tetrachlormethan", 1.7833, 0.35351, 1},
    {"Trichlorethen", 4.584, 0.2443, 1},
    {"Tetrachlorethen", 8.5076, 0.2231, 1},
    {"MTBE", 0.82608, 0.47122, 1},
};

constexpr TKatalogEintrag KatalogCKWBTX[] = {
    {"Benzol", 0.08668, 0.4682, 0},
    {"Toluol", 1.877, 0.234, 0},
    {"Xylol", 1.04, 0.3128, 0},
    {"Chlorbenzol", 0.0292, 0.8451, 0},
    {"cis 1,2 Dichlorethen", 0.1682, 0.37863, 1},
    {"Trichlormethan", 0.0089, 0.71, 1},
    {"1,1,1 Trichlorethan", 0.021, 0.7, 1},
    {"Trichlorethen", 0.16, 0.52, 1},
    {"Tetrachlorethen", 0.36, 0.6, 1},
    {"MTBE", 0.01162, 0.52272, 1},
};

constexpr TKatalogEintrag KatalogPAK[] = {
    {"Naphthalin", 0.765, 0.408, 0},  {"Phenanthren", 1.125, 0.426, 0},
    {"Acenaphthen", 1.464, 0.378, 0}, {"Phenol", 0.39, 0.34, 1},
    {"Atrazin", 3.5, 0.255, 2},       {"Bentazon", 1.4, 0.27, 2},
    {"Bromacil", 1.62, 0.32, 2},
};

// Indexed by TListe.
constexpr std::array<TListenBeschreibung, 3> Listen{{
    {TListe::Luft, TMedium::Luft, "Luft", "Leichtflüchtige", "BTX und CKW", "[mg/m³]", KatalogLuft,
     &StoffListeLuft},
    {TListe::CKWBTX, TMedium::Wasser, "CKW + BTX", "Leichtflüchtige", "BTX und CKW", "[µg/l]",
     KatalogCKWBTX, &StoffListeCKWBTX},
    {TListe::PAK, TMedium::Wasser, "PAK + sonst.", "PAK und", "sonstige", "[µg/l]", KatalogPAK,
     &StoffListePAK},
}};

constexpr bool TabelleGeordnet() {
    for (std::size_t i = 0; i < Listen.size(); ++i) {
        if (Listen[i].Liste != AlleListen[i] || static_cast<std::size_t>(Listen[i].Liste) != i)
            return false;
        // Entry 0 of a working list is unused, so a catalogue fills at most 16 entries.
        if (Listen[i].Katalog.size() + 1 > std::tuple_size_v<TStoffArray>)
            return false;
    }
    return true;
}
static_assert(TabelleGeordnet(), "the list table must hold every list once, in TListe order");

void Fuellen(TStoffArray& liste, std::span<const TKatalogEintrag> katalog) {
    int eintrag = 1;
    for (const auto& stoff : katalog) {
        auto& ziel = liste[eintrag++];
        ziel.Name = stoff.Name;
        ziel.K = stoff.K;
        ziel.N = stoff.N;
        ziel.Konzentration = 0.0;
        ziel.Beladung = 0.0;
        ziel.Fracht = 0.0;
        ziel.Verbrauch = 0.0;
    }
}

} // namespace

const TListenBeschreibung& ListenBeschreibung(TListe liste) {
    return Listen.at(static_cast<std::size_t>(liste));
}

std::optional<TListe> ListeZumNamen(std::string_view name) {
    for (const auto& liste : Listen)
        if (name == liste.Name)
            return liste.Liste;
    return std::nullopt;
}

const char* MediumName(TMedium medium) {
    return medium == TMedium::Luft ? "Luft" : "Wasser";
}

void InitStofflisten() {
    for (const auto& liste : Listen)
        Fuellen(*liste.Stoffe, liste.Katalog);
}

int ListenLaenge(TListe liste) {
    return ListenBeschreibung(liste).Laenge();
}

void ListeLaden(TListe liste) {
    const auto& beschreibung = ListenBeschreibung(liste);
    AnzahlStoffe = beschreibung.Laenge();
    for (int i = 1; i <= AnzahlStoffe; ++i)
        AktuelleStoffe[i] = (*beschreibung.Stoffe)[i];
}
