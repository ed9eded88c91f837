#pragma once
// The substance library in memory: the user's own entries and lists, beside the built-in
// ones, which are reachable here by name like own entries but never change.
//
// Names: an entry's name is unique within its medium, a list's among all lists, both without
// regard to case ("benzol" is taken by the built-in "Benzol"). An own entry or list cannot
// take a built-in name, so a name always means one thing, in a case file as in the batch.

#include "Stoff.h"

#include <QHash>
#include <QJsonObject>
#include <QStringList>
#include <optional>
#include <vector>

class TStoffbibliothek {
public:
    // Own entries and lists in the order they were added (the file's order).
    const std::vector<TStoff>& EigeneStoffe() const { return m_Stoffe; }
    const std::vector<TStoffListe>& EigeneListen() const { return m_Listen; }

    // An entry of the medium, own or built-in; nullptr if there is none of that name.
    const TStoff* Stoff(TStoffMedium medium, const QString& name) const;
    // A list, own or built-in; nullptr if there is none of that name.
    const TStoffListe* Liste(const QString& name) const;

    // Built-in and own entries (built-in first) whose name contains `text` or whose CAS number
    // begins with it, without regard to case; only those of `medium` if one is given.
    std::vector<const TStoff*> Filtern(const QString& text,
                                       std::optional<TStoffMedium> medium = std::nullopt) const;

    // Why `stoff` cannot stand in the library as an own entry: its fields, the whole entry,
    // its name. `alterName` is the name it has now when an entry is being changed (it may keep
    // it), empty for a new one. Nothing when it can.
    QStringList StoffFehler(const TStoff& stoff, const QString& alterName = {}) const;
    // Adds the entry, or replaces the own one of its medium called `alterName`; a new name is
    // carried into the lists that named the old one. Nothing changes when StoffFehler objects.
    QStringList StoffSetzen(const TStoff& stoff, const QString& alterName = {});
    // Removes an own entry; refuses built-in entries and entries a list names.
    std::optional<QString> StoffEntfernen(TStoffMedium medium, const QString& name);

    // The same for lists: a name of its own, every entry of the list's medium present in the
    // library and named once.
    QStringList ListenFehler(const TStoffListe& liste, const QString& alterName = {}) const;
    QStringList ListeSetzen(const TStoffListe& liste, const QString& alterName = {});
    std::optional<QString> ListeEntfernen(const QString& name);

    // Keys of the file this program does not know, kept for writing it back.
    QJsonObject Weitere;

    bool operator==(const TStoffbibliothek& andere) const {
        return m_Stoffe == andere.m_Stoffe && m_Listen == andere.m_Listen &&
               Weitere == andere.Weitere;
    }

    // How a save settles an entry or list that this copy and another copy of the program both
    // changed since this one last read the file.
    enum class TKonfliktRegel {
        Verweigern,    // nothing is written; the conflicts are named
        UnsereGewinnen // this copy's version is written over the other's
    };
    struct TZusammenfuehrung;
    // Three-way merge by name: `basis` is the file as this copy last read or wrote it,
    // `unsere` this copy's library now, `ihre` the file as it is now. Whatever only one side
    // changed (added, changed, removed) is taken from that side; what both changed alike is
    // taken once; what both changed differently is a conflict, settled by `regel`. An entry a
    // merged list still names is kept even if one side removed it.
    static TZusammenfuehrung Zusammenfuehren(const TStoffbibliothek& basis,
                                             const TStoffbibliothek& unsere,
                                             const TStoffbibliothek& ihre, TKonfliktRegel regel);

private:
    void IndexNeu();

    std::vector<TStoff> m_Stoffe;
    std::vector<TStoffListe> m_Listen;
    QHash<QString, qsizetype> m_StoffIndex; // StoffSchluessel → place in m_Stoffe
    QHash<QString, qsizetype> m_ListenIndex;
};

struct TStoffbibliothek::TZusammenfuehrung {
    TStoffbibliothek Ergebnis;
    QStringList Konflikte; // one German sentence per entry or list both sides changed
};
