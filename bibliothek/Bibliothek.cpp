/*
 * Holds the user's own substances and lists in two vectors and finds them through two hashes that
 * map a case-folded key to a position. Lookups ask the built-in entries first and the own ones
 * after them. The setters run the matching check first and return its German sentences; a
 * non-empty answer means that nothing was changed. Erasing or renaming shifts positions or keys,
 * so the hashes are rebuilt afterwards, while an append adds a single key. The three-way merge
 * fills a new library past the setters and therefore rebuilds the index itself.
 */
#include "Bibliothek.h"

#include "EingebauteStoffe.h"
#include "Namen.h"

#include <QSet>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The prefix keeps the two media apart: "Benzol" becomes "l:benzol" for air and "w:benzol" for
// water, so one name can stand once in each. Both substance indexes must be filled and asked
// through this function, or lookups miss.
QString StoffSchluessel(TStoffMedium medium, const QString& name) {
    return (medium == TStoffMedium::Luft ? u"l:"_s : u"w:"_s) + name.toCaseFolded();
}

// Lists share one set of names across both media, so the key carries no medium.
QString ListenSchluessel(const QString& name) {
    return name.toCaseFolded();
}

// The built-in entries and lists by key, made once.
const QHash<QString, const TStoff*>& EingebauteStoffIndex() {
    // The hash keeps the addresses of the built-in entries, so these must stay in place as long as
    // the program runs.
    static const QHash<QString, const TStoff*> index = [] {
        QHash<QString, const TStoff*> alle;
        for (const TStoff& stoff : EingebauteStoffe())
            alle.insert(StoffSchluessel(stoff.Medium, stoff.Name), &stoff);
        return alle;
    }();
    return index;
}

const TStoffListe* EingebauteListe(const QString& name) {
    for (const TStoffListe& liste : EingebauteListen())
        if (ListenSchluessel(liste.Name) == ListenSchluessel(name))
            return &liste;
    return nullptr;
}

// Folds as the keys do, so two names are equal here exactly when they give the same key within one
// medium.
bool GleicherName(const QString& a, const QString& b) {
    return a.toCaseFolded() == b.toCaseFolded();
}

} // namespace

// The hashes store positions, which go stale as soon as an element is erased or a name changes.
// Both are rebuilt from the vectors, whichever of them was touched.
void TStoffbibliothek::IndexNeu() {
    m_StoffIndex.clear();
    for (qsizetype i = 0; i < static_cast<qsizetype>(m_Stoffe.size()); ++i)
        m_StoffIndex.insert(StoffSchluessel(m_Stoffe[i].Medium, m_Stoffe[i].Name), i);
    m_ListenIndex.clear();
    for (qsizetype i = 0; i < static_cast<qsizetype>(m_Listen.size()); ++i)
        m_ListenIndex.insert(ListenSchluessel(m_Listen[i].Name), i);
}

// The pointer to an own entry points into m_Stoffe and holds only until the library is next
// changed, as an append may move the whole vector.
const TStoff* TStoffbibliothek::Stoff(TStoffMedium medium, const QString& name) const {
    const QString schluessel = StoffSchluessel(medium, name);
    if (const auto eingebaut = EingebauteStoffIndex().find(schluessel);
        eingebaut != EingebauteStoffIndex().end())
        return *eingebaut;
    const auto eigen = m_StoffIndex.find(schluessel);
    return eigen == m_StoffIndex.end() ? nullptr : &m_Stoffe[*eigen];
}

const TStoffListe* TStoffbibliothek::Liste(const QString& name) const {
    if (const TStoffListe* eingebaut = EingebauteListe(name))
        return eingebaut;
    const auto eigen = m_ListenIndex.find(ListenSchluessel(name));
    return eigen == m_ListenIndex.end() ? nullptr : &m_Listen[*eigen];
}

// The pointers returned for own entries have the same short life as those from Stoff.
std::vector<const TStoff*> TStoffbibliothek::Filtern(const QString& text,
                                                     std::optional<TStoffMedium> medium) const {
    std::vector<const TStoff*> treffer;
    auto pruefen = [&](const TStoff& stoff) {
        if (medium && stoff.Medium != *medium)
            return;
        // An empty text lets every entry of the medium through. The CAS number has to match from
        // its start: "71-4" finds 71-43-2, "43-2" does not.
        if (text.isEmpty() || stoff.Name.contains(text, Qt::CaseInsensitive) ||
            stoff.Cas.startsWith(text, Qt::CaseInsensitive))
            treffer.push_back(&stoff);
    };
    for (const TStoff& stoff : EingebauteStoffe())
        pruefen(stoff);
    for (const TStoff& stoff : m_Stoffe)
        pruefen(stoff);
    return treffer;
}

QStringList TStoffbibliothek::StoffFehler(const TStoff& stoff, const QString& alterName) const {
    QStringList fehler = StoffPruefen(stoff);
    if (!stoff.Name.isEmpty()) {
        // While an entry is being changed, the lookup may find that entry itself. With alterName
        // "Toluol" and the new name "toluol" both fold alike, so the hit is no duplicate and the
        // change of case is allowed. With an empty alterName each hit is a fault.
        const TStoff* vorhanden = Stoff(stoff.Medium, stoff.Name);
        if (vorhanden && vorhanden->Eingebaut)
            fehler.append(u"„%1“ ist ein Stoff des Programms (%2); ein eigener Eintrag braucht "
                          u"einen anderen Namen."_s.arg(KurzerName(vorhanden->Name),
                                                        MediumText(stoff.Medium)));
        else if (vorhanden && (alterName.isEmpty() || !GleicherName(alterName, vorhanden->Name)))
            fehler.append(u"Einen Stoff „%1“ gibt es für %2 schon."_s.arg(
                KurzerName(vorhanden->Name), MediumText(stoff.Medium)));
    }
    // Refuses an entry that still carries the built-in mark, for example a copy of a built-in one,
    // even under a free name.
    if (stoff.Eingebaut)
        fehler.append(u"Ein Stoff des Programms lässt sich nicht ändern."_s);
    return fehler;
}

QStringList TStoffbibliothek::StoffSetzen(const TStoff& stoff, const QString& alterName) {
    QStringList fehler = StoffFehler(stoff, alterName);
    // Searches only the own entries, in the medium of the new version; a built-in name given as
    // alterName is therefore not found and is reported below.
    const auto alt = alterName.isEmpty()
                         ? m_StoffIndex.end()
                         : m_StoffIndex.find(StoffSchluessel(stoff.Medium, alterName));
    if (!alterName.isEmpty() && alt == m_StoffIndex.end())
        fehler.append(u"Einen eigenen Stoff „%1“ gibt es für %2 nicht."_s.arg(
            KurzerName(alterName), MediumText(stoff.Medium)));
    // All checks lie before the first write, so a refused entry leaves vector, index and lists as
    // they were.
    if (!fehler.isEmpty())
        return fehler;
    // Without faults, a missing alt can only mean an empty alterName, that is a new entry.
    // Appending leaves the other positions valid, so one insert is enough.
    if (alt == m_StoffIndex.end()) {
        m_Stoffe.push_back(stoff);
        m_StoffIndex.insert(StoffSchluessel(stoff.Medium, stoff.Name),
                            static_cast<qsizetype>(m_Stoffe.size()) - 1);
        return {};
    }
    // A copy, since the next line overwrites the entry it comes from. The comparison after it
    // respects case, so a change from "toluol" to "Toluol" also reaches the lists.
    const QString bisher = m_Stoffe[*alt].Name;
    m_Stoffe[*alt] = stoff;
    if (bisher != stoff.Name) {
        for (TStoffListe& liste : m_Listen)
            if (liste.Medium == stoff.Medium)
                for (QString& name : liste.Stoffe)
                    if (GleicherName(name, bisher))
                        name = stoff.Name;
        // Last, because it clears the hash that alt points into.
        IndexNeu();
    }
    return {};
}

std::optional<QString> TStoffbibliothek::StoffEntfernen(TStoffMedium medium, const QString& name) {
    const auto eintrag = m_StoffIndex.find(StoffSchluessel(medium, name));
    // The own index has already missed here, so whatever Stoff still finds must be a built-in
    // entry.
    if (eintrag == m_StoffIndex.end())
        return Stoff(medium, name)
                   ? u"„%1“ ist ein Stoff des Programms und lässt sich nicht löschen."_s.arg(
                         KurzerName(name))
                   : u"Einen eigenen Stoff „%1“ gibt es für %2 nicht."_s.arg(KurzerName(name),
                                                                             MediumText(medium));
    // Gathers all lists that name the entry, so the refusal tells the user every place to clear at
    // once.
    QStringList listen;
    for (const TStoffListe& liste : m_Listen)
        if (liste.Medium == medium &&
            std::any_of(liste.Stoffe.begin(), liste.Stoffe.end(),
                        [&](const QString& n) { return GleicherName(n, name); }))
            listen.append(u"„%1“"_s.arg(KurzerName(liste.Name)));
    if (!listen.isEmpty())
        return u"„%1“ steht in der Liste %2; erst dort herausnehmen."_s.arg(KurzerName(name),
                                                                            listen.join(u", "_s));
    // Everything behind the erased element moves up by one: position 5 becomes 4, and the index
    // would point one too far until it is rebuilt.
    m_Stoffe.erase(m_Stoffe.begin() + *eintrag);
    IndexNeu();
    return std::nullopt;
}

QStringList TStoffbibliothek::ListenFehler(const TStoffListe& liste,
                                           const QString& alterName) const {
    QStringList fehler;
    if (auto grund = ListenNamePruefen(liste.Name))
        fehler.append(*grund);
    if (EingebauteListe(liste.Name))
        fehler.append(u"„%1“ ist eine Liste des Programms; eine eigene Liste braucht einen "
                      u"anderen Namen."_s.arg(KurzerName(liste.Name)));
    else if (const TStoffListe* vorhanden = Liste(liste.Name);
             vorhanden && (alterName.isEmpty() || !GleicherName(alterName, vorhanden->Name)))
        fehler.append(u"Eine Liste „%1“ gibt es schon."_s.arg(KurzerName(vorhanden->Name)));
    // Holds folded names, so "Benzol" and "benzol" count as the same entry. A name the library
    // does not know is reported as missing each time and not as a duplicate.
    QSet<QString> gesehen;
    for (const QString& name : liste.Stoffe) {
        const TStoff* stoff = Stoff(liste.Medium, name);
        if (!stoff)
            fehler.append(u"Einen Stoff „%1“ gibt es für %2 nicht."_s.arg(
                KurzerName(name), MediumText(liste.Medium)));
        else if (gesehen.contains(name.toCaseFolded()))
            fehler.append(u"„%1“ steht zweimal in der Liste."_s.arg(KurzerName(name)));
        gesehen.insert(name.toCaseFolded());
    }
    return fehler;
}

QStringList TStoffbibliothek::ListeSetzen(const TStoffListe& liste, const QString& alterName) {
    QStringList fehler = ListenFehler(liste, alterName);
    // Follows the same pattern as StoffSetzen: an empty alterName adds, any other has to name an
    // own list.
    const auto alt =
        alterName.isEmpty() ? m_ListenIndex.end() : m_ListenIndex.find(ListenSchluessel(alterName));
    if (!alterName.isEmpty() && alt == m_ListenIndex.end())
        fehler.append(u"Eine eigene Liste „%1“ gibt es nicht."_s.arg(KurzerName(alterName)));
    if (!fehler.isEmpty())
        return fehler;
    if (alt == m_ListenIndex.end()) {
        m_Listen.push_back(liste);
        m_ListenIndex.insert(ListenSchluessel(liste.Name),
                             static_cast<qsizetype>(m_Listen.size()) - 1);
        return {};
    }
    m_Listen[*alt] = liste;
    // The new name may give a different key. Nothing in the library refers to a list by its name,
    // so there is nothing to carry along.
    IndexNeu();
    return {};
}

std::optional<QString> TStoffbibliothek::ListeEntfernen(const QString& name) {
    const auto eintrag = m_ListenIndex.find(ListenSchluessel(name));
    if (eintrag == m_ListenIndex.end())
        return EingebauteListe(name)
                   ? u"„%1“ ist eine Liste des Programms und lässt sich nicht löschen."_s.arg(
                         KurzerName(name))
                   : u"Eine eigene Liste „%1“ gibt es nicht."_s.arg(KurzerName(name));
    // No check for uses is needed here; the entries the list named stay in the library.
    m_Listen.erase(m_Listen.begin() + *eintrag);
    IndexNeu();
    return std::nullopt;
}

namespace {

// One side's version of each key, in the order the keys first appear: the file's order, then
// what this copy added.
template <typename TEintrag> struct TDreiSeiten {
    QStringList Reihenfolge;
    // The pointers lead into the three libraries handed to the merge, which must not change while
    // it runs.
    QHash<QString, const TEintrag*> Basis, Unsere, Ihre;
};

// Two null pointers count as equal, so an entry missing on both sides is no difference.
template <typename TEintrag> bool Gleich(const TEintrag* a, const TEintrag* b) {
    return (!a && !b) || (a && b && *a == *b);
}

// The merged version of one key, or nullptr when it is removed; a conflict is described.
template <typename TEintrag>
const TEintrag* Zusammen(const TEintrag* basis, const TEintrag* unsere, const TEintrag* ihre,
                         TStoffbibliothek::TKonfliktRegel regel, const QString& wer,
                         QStringList& konflikte) {
    // This side left the key alone, so the other's version holds, even a null one that means
    // removal. With K 10 in the base and in ours and 15 in theirs, 15 is taken.
    if (Gleich(unsere, basis))
        return ihre;
    // Ours 12, base and theirs 10 gives 12; both at 12 gives 12 without a conflict. An entry
    // removed on both sides also ends here, as null.
    if (Gleich(ihre, basis) || Gleich(unsere, ihre))
        return unsere;
    const QString was = !ihre    ? u"in einem anderen Programmfenster gelöscht"_s
                        : !basis ? u"in einem anderen Programmfenster ebenfalls angelegt"_s
                                 : u"in einem anderen Programmfenster anders geändert"_s;
    konflikte.append(u"%1 wurde inzwischen %2."_s.arg(wer, was));
    // Under Verweigern the other's version is returned as well, but the recorded conflict tells
    // the caller to discard the result.
    return regel == TStoffbibliothek::TKonfliktRegel::UnsereGewinnen ? unsere : ihre;
}

} // namespace

TStoffbibliothek::TZusammenfuehrung
TStoffbibliothek::Zusammenfuehren(const TStoffbibliothek& basis, const TStoffbibliothek& unsere,
                                  const TStoffbibliothek& ihre, TKonfliktRegel regel) {
    // Entries are matched by key alone, so a rename looks like one key removed and another added.
    TZusammenfuehrung ergebnis;
    TStoffbibliothek& neu = ergebnis.Ergebnis;

    TDreiSeiten<TStoff> stoffe;
    auto stoffeEintragen = [&](const TStoffbibliothek& seite, QHash<QString, const TStoff*>& ziel) {
        for (const TStoff& stoff : seite.m_Stoffe) {
            const QString schluessel = StoffSchluessel(stoff.Medium, stoff.Name);
            if (!stoffe.Basis.contains(schluessel) && !stoffe.Unsere.contains(schluessel) &&
                !stoffe.Ihre.contains(schluessel))
                stoffe.Reihenfolge.append(schluessel);
            ziel.insert(schluessel, &stoff);
        }
    };
    // The order of these calls fixes the order of the result. Theirs A, C, base A, B and ours A,
    // B, D give A, C, B, D before removed keys drop out.
    stoffeEintragen(ihre, stoffe.Ihre);
    stoffeEintragen(basis, stoffe.Basis);
    stoffeEintragen(unsere, stoffe.Unsere);
    QHash<QString, const TStoff*> zurueckgestellt; // removed by one side, perhaps still named
    for (const QString& schluessel : stoffe.Reihenfolge) {
        // value() yields a null pointer for a key the side does not have, which is how Zusammen
        // recognises a missing entry.
        const TStoff* b = stoffe.Basis.value(schluessel);
        const TStoff* u = stoffe.Unsere.value(schluessel);
        const TStoff* i = stoffe.Ihre.value(schluessel);
        const TStoff* irgendeiner = u ? u : (i ? i : b);
        const QString wer = u"Der Stoff „%1“ (%2)"_s.arg(KurzerName(irgendeiner->Name),
                                                         MediumText(irgendeiner->Medium));
        // Each key comes up once, so no name can enter twice although StoffSetzen is bypassed. If
        // the key is dropped while one side still has it, that version is held back for the lists.
        if (const TStoff* gewaehlt = Zusammen(b, u, i, regel, wer, ergebnis.Konflikte))
            neu.m_Stoffe.push_back(*gewaehlt);
        else if (u || i)
            zurueckgestellt.insert(schluessel, u ? u : i);
    }

    TDreiSeiten<TStoffListe> listen;
    auto listenEintragen = [&](const TStoffbibliothek& seite,
                               QHash<QString, const TStoffListe*>& ziel) {
        for (const TStoffListe& liste : seite.m_Listen) {
            const QString schluessel = ListenSchluessel(liste.Name);
            if (!listen.Basis.contains(schluessel) && !listen.Unsere.contains(schluessel) &&
                !listen.Ihre.contains(schluessel))
                listen.Reihenfolge.append(schluessel);
            ziel.insert(schluessel, &liste);
        }
    };
    listenEintragen(ihre, listen.Ihre);
    listenEintragen(basis, listen.Basis);
    listenEintragen(unsere, listen.Unsere);
    for (const QString& schluessel : listen.Reihenfolge) {
        const TStoffListe* b = listen.Basis.value(schluessel);
        const TStoffListe* u = listen.Unsere.value(schluessel);
        const TStoffListe* i = listen.Ihre.value(schluessel);
        const QString wer = u"Die Liste „%1“"_s.arg(KurzerName((u ? u : (i ? i : b))->Name));
        if (const TStoffListe* gewaehlt = Zusammen(b, u, i, regel, wer, ergebnis.Konflikte))
            neu.m_Listen.push_back(*gewaehlt);
    }

    // An entry one side removed while the other put it into a list stays.
    neu.IndexNeu();
    for (const TStoffListe& liste : neu.m_Listen)
        for (const QString& name : liste.Stoffe) {
            const QString schluessel = StoffSchluessel(liste.Medium, name);
            // If this copy deleted "Toluol" while another put it into a new list, the list
            // survives the merge and the entry is brought back from the held version.
            if (!neu.Stoff(liste.Medium, name) && zurueckgestellt.contains(schluessel)) {
                neu.m_Stoffe.push_back(*zurueckgestellt.value(schluessel));
                // Indexed at once, so a second list with the same name finds the entry and does
                // not add it again.
                neu.m_StoffIndex.insert(schluessel,
                                        static_cast<qsizetype>(neu.m_Stoffe.size()) - 1);
            }
        }
    // Unknown keys are not merged three ways: the file's value wins, ours only fill in keys it
    // lacks, and no conflict is reported.
    neu.Weitere = ihre.Weitere;
    for (auto it = unsere.Weitere.begin(); it != unsere.Weitere.end(); ++it)
        if (!neu.Weitere.contains(it.key()))
            neu.Weitere.insert(it.key(), it.value());
    return ergebnis;
}
