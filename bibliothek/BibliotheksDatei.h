#pragma once
// The library file: one JSON document that other tools may write too.
//
//   {"format": "tessavo-stoffbibliothek", "version": 1,
//    "stoffe": [{"name": "Ethylacetat", "medium": "luft", "k": 1.2, "n": 0.35, "cas": "141-78-6",
//                "formel": "C4H8O2", "molmasse_g_mol": 88.106, "molvolumen_cm3_mol": 106,
//                "c_min": 1, "c_max": 500, "temperatur_c": 20, "kohle": "...",
//                "quelle": "...", "notiz": "..."}, ...],
//    "listen": [{"name": "Gaswerk", "medium": "wasser", "stoffe": ["Benzol", ...]}, ...]}
//
// A water entry may name the class of its fouling fit for the breakthrough curves
// ("foulingklasse": "aromatics"; the names in FoulingKlassen()).
// Only name, medium, k and n are required in an entry; a list names built-in entries by their
// names. Keys this program does not know are kept and written back. A file is taken whole or
// not at all: one faulty entry makes it damaged, and every fault is named.
//
// Two running copies of the program share the file. A save takes the file's lock, reads the
// file again, merges it with this copy's changes by name (TStoffbibliothek::Zusammenfuehren)
// and writes the result through the checked safe write; so neither copy loses what the other
// added. Where both changed the same entry differently the save is refused and the conflicts
// are named, unless the caller asks for this copy's version to win.
//
// A damaged or foreign file (or one over the size limit) is never overwritten and never
// emptied: it is moved aside under a new name in the same folder, which is returned for the
// message that tells the user where it went. A file from a newer program version is left alone
// and not overwritten.

#include "Bibliothek.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

inline constexpr const char* BibliotheksFormat = "tessavo-stoffbibliothek";
inline constexpr int BibliotheksVersion = 1;
// 10 000 entries with sources and notes take some 5 MB; a file far larger is no library.
inline constexpr qint64 GroessteBibliothek = 32 * 1024 * 1024;
// What a library of n bytes holds at most, checked in one pass over the bytes before the file
// is built in memory, where every value takes 16 bytes and more and every array or object a
// block of its own: a file of a million tiny arrays under a key of its own would fill the
// memory many times its size and take many seconds. A list's names take 10 bytes each
// ("Benzol", ), an entry with only its four keys 56 bytes; so one value per 6 bytes and one
// array or object per 32 bytes leave room for every library, and keep the reading of any file
// under the size limit below 10 times its size in memory. The library's own nesting is 4
// levels deep; the rest is room for what other tools keep under keys of their own. A small file
// gets a few values more, since the head alone takes some.
inline constexpr qint64 BytesJeWert = 6;
inline constexpr qint64 BytesJeBehaelter = 32;
inline constexpr qint64 GrundWerte = 256;
inline constexpr qint64 GrundBehaelter = 64;
inline constexpr int TiefsteVerschachtelung = 16;

QByteArray BibliothekAlsJson(const TStoffbibliothek& bibliothek);

enum class TLeseZustand {
    Gelesen,
    Fehlt,       // no file: an empty library
    Beschaedigt, // no JSON, or a faulty library (the faults are listed)
    Fremd,       // JSON, but not a library
    ZuGross,     // over GroessteBibliothek
    Neuer,       // a library of a newer format version
    Unlesbar,    // no regular file, no permission, a read error
};

struct TGeleseneBibliothek {
    TLeseZustand Zustand = TLeseZustand::Fehlt;
    TStoffbibliothek Bibliothek; // empty unless Gelesen
    QStringList Fehler;          // German sentences, every fault found
};

TGeleseneBibliothek BibliothekAusJson(const QByteArray& json);

class TBibliotheksDatei {
public:
    explicit TBibliotheksDatei(QString pfad);

    // The user's library: "stoffbibliothek.json" in the application's data folder.
    static QString StandardPfad();

    const QString& Pfad() const { return m_Pfad; }

    struct TLaden {
        TStoffbibliothek Bibliothek;
        // Why the library is empty though a file stood there (German, for the box); empty
        // when the file was read or there was none.
        QString Meldung;
        QString BeiseiteGelegt; // where a damaged or foreign file went; empty if it stayed
    };
    // Reads the file; a damaged, foreign or too large one is moved aside.
    TLaden Laden();

    struct TSpeichern {
        // Why nothing was written (German, for the box); nothing when the file was written.
        std::optional<QString> Fehler;
        QStringList Konflikte;       // filled when the save was refused for them
        TStoffbibliothek Bibliothek; // what the file now holds: this copy's new state
        QString BeiseiteGelegt;      // a damaged file found at saving was moved here
    };
    TSpeichern Speichern(
        const TStoffbibliothek& unsere,
        TStoffbibliothek::TKonfliktRegel regel = TStoffbibliothek::TKonfliktRegel::Verweigern);

    // How long a save or load waits for the other copy's lock, in milliseconds.
    static constexpr int Wartezeit = 5000;

private:
    TGeleseneBibliothek Einlesen() const;
    std::optional<QString> Beiseitelegen(TLeseZustand zustand, QString& neuerPfad) const;

    QString m_Pfad;
    TStoffbibliothek m_Basis; // the file as this copy last read or wrote it
};
