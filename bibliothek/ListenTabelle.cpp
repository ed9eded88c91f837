/*
 * Carries the user's substance lists between the library and the calculation core's table of
 * lists. ListeInTabelle looks a list up by name, has ListenZeile resolve its entries into a table
 * row, and appends the row or renews the one already there. In the other direction EigeneListeAus
 * packs an own list with copies of its own entries, and AlsBibliothek unpacks such a package into
 * a library of its own. AbweichendeStoffe then tells which packed entries have other values in a
 * given library.
 */
#include "ListenTabelle.h"

#include "DurchbruchFouling.h"
#include "Namen.h"

#include <QJsonArray>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The colour block a built-in entry has in its built-in list, so that it keeps its colour in
// an own list; 0 if none of the medium's built-in lists holds it.
int EingebauterBlock(TMedium medium, const std::string& name) {
    // The first list that holds the name decides, in the order of ListenDesMediums, even if a
    // later list gives the entry another block.
    for (const TListe liste : ListenDesMediums(medium)) {
        const TListenBeschreibung& beschreibung = ListenBeschreibung(liste);
        if (beschreibung.Stoffe == nullptr)
            continue;
        for (const TKatalogEintrag& eintrag : beschreibung.Katalog)
            if (eintrag.Name == name)
                return eintrag.Block;
    }
    return 0;
}

// The unit and headings of the medium's first built-in list.
const TListenBeschreibung& EingebauteListe(TMedium medium) {
    for (const TListe liste : ListenDesMediums(medium))
        if (ListenBeschreibung(liste).Stoffe != nullptr)
            return ListenBeschreibung(liste);
    return ListenBeschreibung(TListe::Luft);
}

} // namespace

TMedium RechenMedium(TStoffMedium medium) {
    return medium == TStoffMedium::Luft ? TMedium::Luft : TMedium::Wasser;
}

TStoffMedium BibliotheksMedium(TMedium medium) {
    return medium == TMedium::Luft ? TStoffMedium::Luft : TStoffMedium::Wasser;
}

std::variant<TListenBeschreibung, QString> ListenZeile(const TStoffbibliothek& bibliothek,
                                                       const TStoffListe& liste) {
    // The QString alternative of the result is always an error sentence for the user. An empty
    // list is refused here, so a finished row has at least one entry.
    if (liste.Stoffe.isEmpty())
        return u"Die Liste „%1“ enthält keinen Stoff."_s.arg(KurzerName(liste.Name));
    TListenBeschreibung zeile;
    zeile.Medium = RechenMedium(liste.Medium);
    zeile.Name = liste.Name.toStdString();
    zeile.Einheit = EingebauteListe(zeile.Medium).Einheit;
    zeile.TitelZeile1 = zeile.Name;
    // A missing key or a value that is no array gives an empty array, and the list's name stays
    // the heading. With ["Gaswerk", "Nord"] the two lines are Gaswerk and Nord; with ["Gaswerk"]
    // the second is empty.
    const QJsonArray kopf = liste.Weitere.value(QLatin1String(KopfzeilenSchluessel)).toArray();
    if (!kopf.isEmpty()) {
        zeile.TitelZeile1 = kopf.at(0).toString().toStdString();
        zeile.TitelZeile2 = kopf.size() > 1 ? kopf.at(1).toString().toStdString() : std::string();
    }
    for (const QString& name : liste.Stoffe) {
        // One name that cannot be resolved refuses the whole list, so no row with missing entries
        // reaches the table.
        const TStoff* stoff = bibliothek.Stoff(liste.Medium, name);
        if (stoff == nullptr)
            return u"Die Liste „%1“ nennt „%2“, den es für %3 nicht gibt."_s.arg(
                KurzerName(liste.Name), KurzerName(name), MediumText(liste.Medium));
        TKatalogEintrag eintrag;
        eintrag.Name = stoff->Name.toStdString();
        eintrag.K = stoff->K;
        eintrag.N = stoff->N;
        // In the row 0.0 stands for an unknown molar mass, as it does for the molar volume below.
        eintrag.Molmasse = StoffMolmasse(*stoff).value_or(0.0);
        eintrag.Eigen = !stoff->Eingebaut;
        eintrag.Block = stoff->Eingebaut ? EingebauterBlock(zeile.Medium, eintrag.Name) : 0;
        // A source of nothing but spaces counts as none; built-in entries are never marked.
        eintrag.OhneQuelle = eintrag.Eigen && stoff->Quelle.trimmed().isEmpty();
        // Only own entries carry their molar volume and fouling class in the row; for built-in
        // ones both fields keep their defaults. A key that names no class becomes Keine.
        if (eintrag.Eigen) {
            eintrag.Molvolumen = stoff->Molvolumen.value_or(0.0);
            eintrag.Klasse = FoulingKlasseZumSchluessel(stoff->Foulingklasse.toStdString())
                                 .value_or(TFoulingKlasse::Keine);
        }
        zeile.Katalog.push_back(std::move(eintrag));
    }
    return zeile;
}

namespace {

// Compares what ListenZeile fills in, except the name, by which the caller found the row. Numbers
// are compared exactly and the order of entries counts. A new field in the row must be added here
// too, or a change to it alone would not reach the table.
bool GleicherInhalt(const TListenBeschreibung& a, const TListenBeschreibung& b) {
    if (a.Medium != b.Medium || a.TitelZeile1 != b.TitelZeile1 || a.TitelZeile2 != b.TitelZeile2 ||
        a.Einheit != b.Einheit || a.Katalog.size() != b.Katalog.size())
        return false;
    for (std::size_t i = 0; i < a.Katalog.size(); ++i) {
        const TKatalogEintrag& x = a.Katalog[i];
        const TKatalogEintrag& y = b.Katalog[i];
        if (x.Name != y.Name || x.K != y.K || x.N != y.N || x.Molmasse != y.Molmasse ||
            x.Block != y.Block || x.Eigen != y.Eigen || x.OhneQuelle != y.OhneQuelle ||
            x.Molvolumen != y.Molvolumen || x.Klasse != y.Klasse)
            return false;
    }
    return true;
}

} // namespace

std::variant<TListe, QString> ListeInTabelle(const TStoffbibliothek& bibliothek,
                                             const QString& name) {
    const TStoffListe* liste = bibliothek.Liste(name);
    if (liste == nullptr)
        return u"Die Stoffliste „%1“ gibt es nicht."_s.arg(KurzerName(name));
    const std::optional<TListe> vorhanden = ListeZumNamen(liste->Name.toStdString());
    // A built-in list already has its row, which is returned as it is and never rebuilt from the
    // library.
    if (vorhanden && ListenBeschreibung(*vorhanden).Stoffe != nullptr)
        return *vorhanden;
    // Built completely before the table is touched, so a faulty list leaves an existing row
    // unchanged.
    auto zeile = ListenZeile(bibliothek, *liste);
    if (const QString* fehler = std::get_if<QString>(&zeile))
        return *fehler;
    auto& beschreibung = std::get<TListenBeschreibung>(zeile);
    if (!vorhanden)
        return ListeAnfuegen(std::move(beschreibung));
    // The row is renewed under the same TListe value, so a caller that holds this value still
    // means the same list; equal content leaves the row alone.
    if (!GleicherInhalt(ListenBeschreibung(*vorhanden), beschreibung))
        ListeErneuern(*vorhanden, std::move(beschreibung));
    return *vorhanden;
}

std::optional<TEigeneListe> EigeneListeAus(const TStoffbibliothek& bibliothek,
                                           const QString& name) {
    const TStoffListe* liste = bibliothek.Liste(name);
    // Compared by address, not by name: only a list that is itself an element of EigeneListen() is
    // packed, and a built-in one gives nullopt.
    if (liste == nullptr ||
        !std::any_of(bibliothek.EigeneListen().begin(), bibliothek.EigeneListen().end(),
                     [&](const TStoffListe& l) { return &l == liste; }))
        return std::nullopt;
    TEigeneListe eigene{{}, *liste};
    for (const QString& stoffname : liste->Stoffe) {
        const TStoff* stoff = bibliothek.Stoff(liste->Medium, stoffname);
        // Built-in entries stay behind as mere names in the list. A name that is not found is
        // passed over here; ListenZeile reports it when the row is built.
        if (stoff != nullptr && !stoff->Eingebaut)
            eigene.Stoffe.push_back(*stoff);
    }
    return eigene;
}

TStoffbibliothek AlsBibliothek(const TEigeneListe& eigene) {
    TStoffbibliothek bibliothek;
    // The entries go in before the list that names them.
    for (const TStoff& stoff : eigene.Stoffe)
        bibliothek.StoffSetzen(stoff);
    bibliothek.ListeSetzen(eigene.Liste);
    return bibliothek;
}

QStringList AbweichendeStoffe(const TEigeneListe& eigene, const TStoffbibliothek& bibliothek,
                              bool mitKurven) {
    QStringList namen;
    for (const TStoff& stoff : eigene.Stoffe) {
        const TStoff* hier = bibliothek.Stoff(stoff.Medium, stoff.Name);
        // An entry the library does not have is no deviation. The molar masses are compared as
        // StoffMolmasse yields them, not as the raw fields, and a known mass differs from an
        // unknown one. K of 1.2 here and 1.3 in the package names the entry; another fouling class
        // does so only with mitKurven.
        if (hier != nullptr && (hier->K != stoff.K || hier->N != stoff.N ||
                                StoffMolmasse(*hier) != StoffMolmasse(stoff) ||
                                (mitKurven && (hier->Molvolumen != stoff.Molvolumen ||
                                               hier->Foulingklasse != stoff.Foulingklasse))))
            namen.append(stoff.Name);
    }
    return namen;
}
