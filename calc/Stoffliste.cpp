#include "Stoffliste.h"

#include <span>

TStoffArray StoffListeLuft;
TStoffArray StoffListeCKWBTX;
TStoffArray StoffListePAK;
TStoffArray AktuelleStoffe;
int AnzahlStoffe = 0;

namespace {

struct TKatalogEintrag {
    const char* Name;
    double K;
    double N;
};

constexpr TKatalogEintrag KatalogLuft[] = {
    {"Benzol", 4.3045, 0.14613},
    {"Toluol", 5.9587, 0.15786},
    {"Xylol", 12.578, 0.08179},
    {"Vinylchlorid", 0.00654, 0.54609},
    {"Dichlormethan", 0.3376, 0.43735},
    {"cis 1,2 Dichlorethen", 0.5728, 0.4118},
    {"Trichlormethan", 0.59362, 0.42263},
    {"1,1,1 Trichlorethan", 3.17768, 0.23296},
    {"Tetrachlormethan", 1.7833, 0.35351},
    {"Trichlorethen", 4.584, 0.2443},
    {"Tetrachlorethen", 8.5076, 0.2231},
    {"MTBE", 0.82608, 0.47122},
};

constexpr TKatalogEintrag KatalogCKWBTX[] = {
    {"Benzol", 0.08668, 0.4682},
    {"Toluol", 1.877, 0.234},
    {"Xylol", 1.04, 0.3128},
    {"Chlorbenzol", 0.0292, 0.8451},
    {"cis 1,2 Dichlorethen", 0.1682, 0.37863},
    {"Trichlormethan", 0.0089, 0.71},
    {"1,1,1 Trichlorethan", 0.021, 0.7},
    {"Trichlorethen", 0.16, 0.52},
    {"Tetrachlorethen", 0.36, 0.6},
    {"MTBE", 0.01162, 0.52272},
};

constexpr TKatalogEintrag KatalogPAK[] = {
    {"Naphthalin", 0.765, 0.408}, {"Phenanthren", 1.125, 0.426}, {"Acenaphthen", 1.464, 0.378},
    {"Phenol", 0.39, 0.34},       {"Atrazin", 3.5, 0.255},       {"Bentazon", 1.4, 0.27},
    {"Bromacil", 1.62, 0.32},
};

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

const TStoffArray& Katalog(TListe liste) {
    switch (liste) {
    case TListe::Luft:
        return StoffListeLuft;
    case TListe::CKWBTX:
        return StoffListeCKWBTX;
    case TListe::PAK:
        break;
    }
    return StoffListePAK;
}

} // namespace

void InitStofflisten() {
    Fuellen(StoffListeLuft, KatalogLuft);
    Fuellen(StoffListeCKWBTX, KatalogCKWBTX);
    Fuellen(StoffListePAK, KatalogPAK);
}

int ListenLaenge(TListe liste) {
    switch (liste) {
    case TListe::Luft:
        return static_cast<int>(std::size(KatalogLuft));
    case TListe::CKWBTX:
        return static_cast<int>(std::size(KatalogCKWBTX));
    case TListe::PAK:
        break;
    }
    return static_cast<int>(std::size(KatalogPAK));
}

void ListeLaden(TListe liste) {
    AnzahlStoffe = ListenLaenge(liste);
    const auto& katalog = Katalog(liste);
    for (int i = 1; i <= AnzahlStoffe; ++i)
        AktuelleStoffe[i] = katalog[i];
}
