/*
 * Turns the calculation core's catalogue into library entries and lists. Both functions walk
 * AlleListen, skip the rows without a Stoffe pointer and build their vector once, on the first
 * call; later calls return a reference to the same vector. Name, K and N come from the catalogue,
 * the molar mass from Molmasse(), and the CAS number, formula and molar volume from the table
 * here, joined by name. Because both functions read the same catalogue rows, the names in a list
 * match those of the entries.
 */
#include "EingebauteStoffe.h"

#include "DurchbruchStoffe.h"
#include "Molmassen.h"
#include "Stoffliste.h"

#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// What the catalogue does not hold: CAS number, sum formula and the molar volume at the normal
// boiling point (Schroeder's increments, as the breakthrough model uses them). Xylene is the
// mixture of isomers.
struct TStoffAngaben {
    // The key that joins this table to the catalogue; it must be spelled byte for byte as there,
    // since AngabenZu compares it exactly.
    std::string_view Name;
    const char* Cas;
    const char* Formel;
    double Molvolumen;
};

constexpr TStoffAngaben Angaben[] = {
    {"Benzol", "71-43-2", "C6H6", 98.0},
    {"Toluol", "108-88-3", "C7H8", 119.0},
    {"Xylol", "1330-20-7", "C8H10", 140.0},
    {"Vinylchlorid", "75-01-4", "C2H3Cl", 66.5},
    {"Dichlormethan", "75-09-2", "CH2Cl2", 70.0},
    {"cis 1,2 Dichlorethen", "156-59-2", "C2H2Cl2", 84.0},
    {"Trichlormethan", "67-66-3", "CHCl3", 87.5},
    {"1,1,1 Trichlorethan", "71-55-6", "C2H3Cl3", 108.5},
    {"Tetrachlormethan", "56-23-5", "CCl4", 105.0},
    {"Trichlorethen", "79-01-6", "C2HCl3", 101.5},
    {"Tetrachlorethen", "127-18-4", "C2Cl4", 119.0},
    {"MTBE", "1634-04-4", "C5H12O", 126.0},
    {"Chlorbenzol", "108-90-7", "C6H5Cl", 115.5},
    {"Naphthalin", "91-20-3", "C10H8", 147.0},
    {"Phenanthren", "85-01-8", "C14H10", 196.0},
    {"Acenaphthen", "83-32-9", "C12H10", 168.0},
    {"Phenol", "108-95-2", "C6H6O", 105.0},
    {"Atrazin", "1912-24-9", "C8H14ClN5", 227.5},
    {"Bentazon", "25057-89-0", "C10H12N2O3S", 238.0},
    {"Bromacil", "314-40-9", "C9H13BrN2O2", 227.5},
};

// A name without a row gives nullptr, and its entry then keeps the CAS number, formula and molar
// volume that a new TStoff starts with.
const TStoffAngaben* AngabenZu(std::string_view name) {
    for (const auto& angaben : Angaben)
        if (angaben.Name == name)
            return &angaben;
    return nullptr;
}

TStoffMedium Medium(TMedium medium) {
    return medium == TMedium::Luft ? TStoffMedium::Luft : TStoffMedium::Wasser;
}

} // namespace

const std::vector<TStoff>& EingebauteStoffe() {
    // Filled through a lambda so that the vector can be const: nothing changes it after the first
    // call, and pointers to its elements stay valid.
    static const std::vector<TStoff> stoffe = [] {
        std::vector<TStoff> alle;
        for (const TListe liste : AlleListen) {
            const TListenBeschreibung& beschreibung = ListenBeschreibung(liste);
            // Rows added at run time hold the user's lists, not the program's.
            if (beschreibung.Stoffe == nullptr)
                continue;
            // The text is the same for every row of a list, so it is made once per list; a list
            // named Luft gives "Stoffliste „Luft“ des Programms".
            const QString quelle =
                u"Stoffliste „%1“ des Programms"_s.arg(QString::fromUtf8(beschreibung.Name));
            for (const TKatalogEintrag& eintrag : beschreibung.Katalog) {
                TStoff stoff;
                stoff.Name = QString::fromUtf8(eintrag.Name);
                stoff.Medium = Medium(beschreibung.Medium);
                stoff.K = eintrag.K;
                stoff.N = eintrag.N;
                stoff.Molmasse = Molmasse(eintrag.Name);
                if (const TStoffAngaben* angaben = AngabenZu(eintrag.Name)) {
                    stoff.Cas = QString::fromUtf8(angaben->Cas);
                    stoff.Formel = QString::fromUtf8(angaben->Formel);
                    stoff.Molvolumen = angaben->Molvolumen;
                }
                // The fouling class the curves use, so that a copy of the entry keeps it.
                if (const auto daten = DurchbruchStoffdaten(eintrag.Name);
                    daten && beschreibung.Medium == TMedium::Wasser)
                    stoff.Foulingklasse =
                        QString::fromUtf8(FoulingKlassenSchluessel(daten->Klasse));
                stoff.Quelle = quelle;
                // ListenZeile and EigeneListeAus tell these entries from the user's by this flag;
                // without it they would be copied along with an own list.
                stoff.Eingebaut = true;
                alle.push_back(std::move(stoff));
            }
        }
        return alle;
    }();
    return stoffe;
}

const std::vector<TStoffListe>& EingebauteListen() {
    static const std::vector<TStoffListe> listen = [] {
        std::vector<TStoffListe> alle;
        for (const TListe liste : AlleListen) {
            const TListenBeschreibung& beschreibung = ListenBeschreibung(liste);
            // This must stay the same filter as in EingebauteStoffe(), or a list could name
            // entries which that function does not supply.
            if (beschreibung.Stoffe == nullptr)
                continue;
            TStoffListe eingebaut{
                QString::fromUtf8(beschreibung.Name), Medium(beschreibung.Medium), {}, {}};
            for (const TKatalogEintrag& eintrag : beschreibung.Katalog)
                eingebaut.Stoffe.append(QString::fromUtf8(eintrag.Name));
            alle.push_back(std::move(eingebaut));
        }
        return alle;
    }();
    return listen;
}
