#pragma once
// One entry of the substance library and one list of entries, with the check of every field
// as the editor takes it while the user types: each check gives nothing or the reason as a
// German sentence, never a box.
//
// K and N are always in the program's form (loading in Gew.-% at a concentration of 1 in the
// list's unit: µg/l for water, mg/m³ for air); the concentration range is in that unit too.

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

enum class TStoffMedium { Luft, Wasser };

// "luft" or "wasser": the form of the library file and the CSV column.
QString MediumSchluessel(TStoffMedium medium);
// "Luft" or "Wasser", as the window names the media.
QString MediumText(TStoffMedium medium);
// Either form, in any case; nothing for another text.
std::optional<TStoffMedium> MediumAusText(QStringView text);

struct TStoff {
    QString Name; // unique among the entries of its medium, built-in ones included
    TStoffMedium Medium = TStoffMedium::Wasser;
    double K = 0.0;
    double N = 0.0;
    QString Cas;                      // in its written form ("71-43-2"), or empty
    QString Formel;                   // sum formula as typed, or empty
    std::optional<double> Molmasse;   // g/mol
    std::optional<double> Molvolumen; // cm³/mol
    // The compound class whose fouling fit the breakthrough curves use, as the fits name it
    // ("aromatics", "PAH", ...); empty for none.
    QString Foulingklasse;
    std::optional<double> CMin; // where the isotherm was measured, in the list's unit
    std::optional<double> CMax;
    std::optional<double> Temperatur; // °C
    QString Kohle;
    QString Quelle; // citation or DOI
    QString Notiz;
    bool Eingebaut = false; // one of the program's own lists; never changed or written
    // Keys of the file this program does not know, kept so that writing the file back loses
    // nothing another tool put there.
    QJsonObject Weitere;

    bool operator==(const TStoff&) const = default;
};

// The molar mass as typed, else the one the sum formula gives; nothing without either.
std::optional<double> StoffMolmasse(const TStoff& stoff);

struct TStoffListe {
    QString Name; // unique among all lists
    TStoffMedium Medium = TStoffMedium::Wasser;
    QStringList Stoffe; // entry names in the user's order, built-in and own mixed
    QJsonObject Weitere;

    bool operator==(const TStoffListe&) const = default;
};

// The names the key "foulingklasse" takes, in the order of the fouling fits.
QStringList FoulingKlassen();

// The fields of an entry, in the file's order.
enum class TStoffFeld {
    Name,
    Medium,
    K,
    N,
    Cas,
    Formel,
    Molmasse,
    Molvolumen,
    Foulingklasse,
    CMin,
    CMax,
    Temperatur,
    Kohle,
    Quelle,
    Notiz
};

struct TFeldBeschreibung {
    TStoffFeld Feld;
    const char* Schluessel;  // JSON key and CSV column: "molmasse_g_mol"
    const char* Bezeichnung; // German, for messages: "Die Molmasse"
    bool Pflicht;
    bool Zahl;
};
std::span<const TFeldBeschreibung> StoffFelder();
const TFeldBeschreibung& FeldBeschreibung(TStoffFeld feld);

// The value of a field as text, with this decimal separator; empty for an absent value.
QString FeldText(const TStoff& stoff, TStoffFeld feld, QStringView dezimaltrenner);

// Takes `text` as the new value of `feld` (blanks around it removed; an empty text clears an
// optional field), with numbers written with `dezimaltrenner` and no digit grouping. On a
// fault the entry stays as it was and the reason comes back.
std::optional<QString> FeldSetzen(TStoff& stoff, TStoffFeld feld, const QString& text,
                                  QStringView dezimaltrenner);

// The range check of a numeric field (as FeldSetzen makes it).
std::optional<QString> ZahlPruefen(TStoffFeld feld, double wert);
// The check of a text field; for the CAS number and the formula their grammar.
std::optional<QString> TextPruefen(TStoffFeld feld, const QString& text);

// Every reason the entry is not valid on its own: each field's check, then what only the whole
// entry shows (the range's ends in order, the typed molar mass against the formula's).
QStringList StoffPruefen(const TStoff& stoff);

// The check of a list's name (its entries are checked against a library).
std::optional<QString> ListenNamePruefen(const QString& name);
