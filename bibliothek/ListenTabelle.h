#pragma once
// The library's lists as rows of the calculation core's list table, so that the window, the
// batch program and case files compute an own list exactly as a built-in one: the core sees
// nothing but another row.
//
// The row's heading texts for the name column come from the list's optional key
// "kopfzeilen" (an array of one or two texts); without it the first heading row names the list.
// The unit is the one of the medium's built-in lists. An own entry is marked as such in the
// row, and so is one without a source.

#include "Bibliothek.h"
#include "Stoffliste.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

inline constexpr const char* KopfzeilenSchluessel = "kopfzeilen";

// The calculation core's medium of a library medium, and back.
TMedium RechenMedium(TStoffMedium medium);
TStoffMedium BibliotheksMedium(TMedium medium);

// The row the list table gets for `liste`, whose entries are looked up in `bibliothek`; the
// reason (German) when an entry is missing or of the other medium or the list is empty.
std::variant<TListenBeschreibung, QString> ListenZeile(const TStoffbibliothek& bibliothek,
                                                       const TStoffListe& liste);

// The list table's row for the library's list `name`: a built-in list's own row, else a row
// added for it, or the one added earlier renewed when the list changed since. The reason when
// the library has no such list or the list cannot be computed.
std::variant<TListe, QString> ListeInTabelle(const TStoffbibliothek& bibliothek,
                                             const QString& name);

// An own list with the own entries it names, as a case file carries it so that the case
// computes the same on a machine whose library lacks them. Built-in entries are named only.
struct TEigeneListe {
    std::vector<TStoff> Stoffe;
    TStoffListe Liste;
    bool operator==(const TEigeneListe&) const = default;
};

// The library's own list `name` with the own entries it names; nothing for a built-in or
// unknown list.
std::optional<TEigeneListe> EigeneListeAus(const TStoffbibliothek& bibliothek, const QString& name);

// A library that holds exactly the list and its entries.
TStoffbibliothek AlsBibliothek(const TEigeneListe& eigene);

// The entries of `eigene` that `bibliothek` holds under the same name with other constants
// (K, N or molar mass; for a case with breakthrough curves also molar volume or fouling
// class), by name.
QStringList AbweichendeStoffe(const TEigeneListe& eigene, const TStoffbibliothek& bibliothek,
                              bool mitKurven = false);
