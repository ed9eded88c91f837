/*
 * Turns the lines of an input table into cases and writes the cases out as CSV, JSON or report
 * text. KopfLesen resolves the heading cells once into columns, and for a substance column notes
 * its place in the catalogue of each list; ZeileLesen then uses that header to fill a reused
 * TStapelFall from the fields of one line. The outputs take a case together with the window that
 * computed it; a null window means there are no results, and the outputs cope with that. The list
 * lookup keeps its last result in a static entry between lines. The JSON output needs Ende after
 * the last case, because that call closes the array.
 */
#include "Stapel.h"

#include "Berichtstext.h"
#include "Ergebnisse.h"
#include "FallDurchbruch.h"
#include "FormatSignifikant.h"
#include "JsonSchluessel.h"
#include "ListenStand.h"
#include "StapelKurven.h"
#include "Zahlen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

// A plain loop: find_first_not_of goes through the character traits for every character, and
// every field of every line passes here.
std::string_view OhneRand(std::string_view text) {
    // Blank and tab are the margin here; other characters, such as a carriage return, stay part of
    // the text.
    auto leer = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && leer(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && leer(text.back()))
        text.remove_suffix(1);
    return text;
}

// Bytes outside A to Z come back unchanged, so the bytes of a UTF-8 umlaut are left whole and "Ä"
// does not match "ä".
char Klein(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Equal without regard to the case of ASCII letters and to blanks around `text`.
bool Gleich(std::string_view text, std::string_view name) {
    text = OhneRand(text);
    // The equal length is needed before the loop, which indexes both views with one counter.
    if (text.size() != name.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (Klein(text[i]) != Klein(name[i]))
            return false;
    return true;
}

// The text goes in byte for byte, so a message that quotes a cell may hold ill-formed UTF-8 until
// TexteAlsUtf8 has gone over it.
std::string Angefuehrt(std::string_view text) {
    return "„" + std::string(text) + "“";
}

// KopfLesen marks found columns by their position in this table and reads position 0 as the name
// column, so "Name" has to stay first. A further entry also becomes mandatory in the header unless
// the check at the end of KopfLesen exempts it.
constexpr struct {
    const char* Kopf;
    TEingabeSpalte::TArt Art;
} Eingabespalten[] = {
    {"Name", TEingabeSpalte::TArt::Name},
    {"Medium", TEingabeSpalte::TArt::Medium},
    {"Liste", TEingabeSpalte::TArt::Liste},
    {"Volumenstrom", TEingabeSpalte::TArt::Volumenstrom},
    {"AK-Inhalt", TEingabeSpalte::TArt::AKInhalt},
    {"Preis", TEingabeSpalte::TArt::Preis},
};

// Liste counts only while Fehler is empty; with a message it may be the default or a list whose
// name did not match.
struct TListenErgebnis {
    TListe Liste = TListe::Luft;
    std::string Fehler;
};

// The list of a line from its medium and list cells. A medium with one list needs no list
// name (air); one with several (water) needs the name the user chooses the list by.
TListenErgebnis ListeLesen(std::string_view medium, std::string_view listenName) {
    TListenErgebnis ergebnis;
    std::optional<TMedium> gefunden;
    for (const TMedium m : AlleMedien)
        if (Gleich(medium, MediumName(m)))
            gefunden = m;
    if (!gefunden) {
        ergebnis.Fehler =
            "Unbekanntes Medium " + Angefuehrt(medium) + ": Luft oder Wasser erwartet";
        return ergebnis;
    }
    // The medium's lists in the table's order, looked at in place: every line passes here.
    std::optional<TListe> erste;
    std::size_t anzahl = 0;
    for (const TListe liste : AlleListen)
        if (ListenBeschreibung(liste).Medium == *gefunden) {
            // The first list found stands for the medium when no name is needed. It is
            // dereferenced further down without a check, so each medium in AlleMedien must have at
            // least one list in AlleListen.
            if (!erste)
                erste = liste;
            ++anzahl;
        }
    // Air's list needs no name, also beside own air lists of a library.
    if (OhneRand(listenName).empty() && !ListenBeschreibung(*erste).Knopf) {
        ergebnis.Liste = *erste;
        return ergebnis;
    }
    // With a single list the cell may be empty or repeat the list's name. Another name sets the
    // message although Liste is filled, and ZeileLesen looks at the message first.
    if (anzahl == 1) {
        ergebnis.Liste = *erste;
        if (!OhneRand(listenName).empty() && !Gleich(listenName, ListenBeschreibung(*erste).Name))
            ergebnis.Fehler =
                "Liste " + Angefuehrt(listenName) + " gibt es nicht für " + MediumName(*gefunden);
        return ergebnis;
    }
    // The valid names are gathered while searching, so that a failed search can list them without
    // a second loop: for two lists A and B the text becomes "A oder B".
    std::string erwartet;
    for (const TListe liste : AlleListen) {
        if (ListenBeschreibung(liste).Medium != *gefunden)
            continue;
        if (Gleich(listenName, ListenBeschreibung(liste).Name)) {
            ergebnis.Liste = liste;
            return ergebnis;
        }
        erwartet +=
            (erwartet.empty() ? "" : " oder ") + std::string(ListenBeschreibung(liste).Name);
    }
    ergebnis.Fehler = "Unbekannte Liste " + Angefuehrt(listenName) + " für " +
                      MediumName(*gefunden) + ": " + erwartet + " erwartet";
    return ergebnis;
}

// The list of the line before, kept while a line names the same medium and list and the list
// table stands as it was: most tables name one list on every line, and finding it compares
// names without regard to case.
const TListenErgebnis& ListeDerZeile(std::string_view medium, std::string_view listenName) {
    // The key is held in strings of its own, because the views passed in point into the case,
    // whose texts the next line overwrites.
    struct TMerker {
        std::string Medium;
        std::string Liste;
        std::size_t Listen = 0;
        unsigned Stand = 0;
        bool Gefuellt = false;
        TListenErgebnis Ergebnis;
    };
    // The returned reference points into this static entry, so its content changes with the next
    // call that misses. ZeileLesen uses it up within the same line.
    static TMerker merker;
    // The texts are compared byte by byte here, which is cheaper than Gleich. "Luft" followed by
    // "luft" is therefore a miss, but the new search finds the same list. The size of AlleListen
    // and ListenStand() belong to the key because the same name can mean another list, or none,
    // after the table has changed.
    if (!merker.Gefuellt || merker.Medium != medium || merker.Liste != listenName ||
        merker.Listen != AlleListen.size() || merker.Stand != ListenStand()) {
        // The result is computed before the key is changed: should the search throw, the old key
        // still stands beside its old result.
        merker.Ergebnis = ListeLesen(medium, listenName);
        merker.Medium = medium;
        merker.Liste = listenName;
        merker.Listen = AlleListen.size();
        merker.Stand = ListenStand();
        merker.Gefuellt = true;
    }
    return merker.Ergebnis;
}

} // namespace

// Tries each heading in a fixed order: input column, curve column, then substance, whose unit in
// brackets is split off first if `genau` is set. The first problem ends the reading with a message
// in Fehler, and the header built up to then is incomplete and not meant for ZeileLesen.
TKopfErgebnis KopfLesen(const std::vector<std::string>& felder, bool genau) {
    TKopfErgebnis ergebnis;
    // Runs parallel to Eingabespalten. It serves twice: to refuse a repeated input column, and
    // after the loop to find the missing ones.
    bool gefunden[std::size(Eingabespalten)] = {};
    // Spreadsheets write empty columns after the last used one ("a;b;;"): they are no columns.
    std::size_t spalten = felder.size();
    while (spalten > 0 && OhneRand(felder[spalten - 1]).empty())
        --spalten;
    for (std::size_t i = 0; i < spalten; ++i) {
        TEingabeSpalte spalte;
        spalte.Kopf = std::string(OhneRand(felder[i]));
        // Only trailing empty headings were dropped above. One in the middle is an error, counted
        // from 1: "a;;b" gives "Spalte 2 hat keinen Namen".
        if (spalte.Kopf.empty()) {
            ergebnis.Fehler = "Spalte " + std::to_string(i + 1) + " hat keinen Namen";
            return ergebnis;
        }
        bool bekannt = false;
        for (std::size_t e = 0; e < std::size(Eingabespalten); ++e) {
            if (!Gleich(spalte.Kopf, Eingabespalten[e].Kopf))
                continue;
            if (gefunden[e]) {
                ergebnis.Fehler = "Spalte " + Angefuehrt(spalte.Kopf) + " kommt zweimal vor";
                return ergebnis;
            }
            gefunden[e] = true;
            spalte.Art = Eingabespalten[e].Art;
            bekannt = true;
        }
        // A heading accepted as an input or a curve column is neither taken apart at a bracket nor
        // looked up among the substances.
        if (!bekannt)
            bekannt = KurvenSpalteErkennen(spalte);
        if (!bekannt && genau && spalte.Kopf.ends_with(']')) {
            // "Benzol [mg/l]": the name before the bracket, the unit inside it.
            const std::size_t klammer = spalte.Kopf.rfind('[');
            // The search ran from the right, so a name that has brackets itself keeps them: "X [a]
            // [mg/l]" is split into "X [a]" and "mg/l". Without an opening bracket the whole
            // heading is looked up as a substance name.
            if (klammer != std::string::npos) {
                // The 2 takes off both brackets: "Benzol [mg/l]" has 13 characters with the
                // bracket at index 7, so 13 - 7 - 2 = 4 characters from index 8 on are "mg/l". The
                // unit must be cut out before the next statement shortens Kopf.
                spalte.Einheit = std::string(
                    OhneRand(std::string_view(spalte.Kopf)
                                 .substr(klammer + 1, spalte.Kopf.size() - klammer - 2)));
                // From here on Kopf is the bare name, which the catalogue search, the messages and
                // the check for repeats use. "Benzol" and "Benzol [mg/l]" in one header therefore
                // count as the same column twice.
                spalte.Kopf =
                    std::string(OhneRand(std::string_view(spalte.Kopf).substr(0, klammer)));
                // The unit must match exactly, including case, and may belong to any medium.
                // Whether it suits the list can only be decided line by line, since each line
                // names its own list; ZeileLesen does that with EinheitPasst.
                bool einheitBekannt = false;
                for (const TMedium medium : AlleMedien)
                    for (const std::string& einheit : EinheitenDesMediums(medium))
                        einheitBekannt = einheitBekannt || einheit == spalte.Einheit;
                if (!einheitBekannt) {
                    ergebnis.Fehler = "Spalte " + Angefuehrt(spalte.Kopf) + ": Einheit " +
                                      Angefuehrt(spalte.Einheit) +
                                      " unbekannt (µg/l, mg/l, ng/l, mg/m³, µg/m³ oder ppm)";
                    return ergebnis;
                }
            }
        }
        if (!bekannt) {
            // One entry per list, with -1 where the list does not have the substance. The entries
            // are reached by the numeric value of TListe, so those values must stay below the size
            // of AlleListen.
            spalte.Platz.assign(std::size(AlleListen), -1);
            for (const TListe liste : AlleListen) {
                const auto& katalog = ListenBeschreibung(liste).Katalog;
                for (std::size_t platz = 0; platz < katalog.size(); ++platz)
                    if (Gleich(spalte.Kopf, katalog[platz].Name)) {
                        spalte.Platz[static_cast<std::size_t>(liste)] = static_cast<int>(platz);
                        bekannt = true;
                    }
            }
            // Only a heading that was found as a substance can be a repeat; an unknown one goes on
            // to the message below.
            for (const auto& frueher : ergebnis.Kopf.Spalten)
                if (bekannt && frueher.Art == TEingabeSpalte::TArt::Stoff &&
                    Gleich(frueher.Kopf, spalte.Kopf)) {
                    ergebnis.Fehler = "Spalte " + Angefuehrt(spalte.Kopf) + " kommt zweimal vor";
                    return ergebnis;
                }
        }
        if (!bekannt) {
            ergebnis.Fehler = "Spalte " + Angefuehrt(spalte.Kopf) +
                              " ist weder eine Eingabe noch ein Stoff einer Liste";
            return ergebnis;
        }
        ergebnis.Kopf.Spalten.push_back(std::move(spalte));
    }
    // Missing columns are looked for once all headings are read, so a faulty heading is reported
    // before a missing one. Medium, Volumenstrom, AK-Inhalt and Preis are mandatory.
    for (std::size_t e = 0; e < std::size(Eingabespalten); ++e) {
        const auto art = Eingabespalten[e].Art;
        // Without a name the cases are known by their lines; without a list all are air.
        if (!gefunden[e] && art != TEingabeSpalte::TArt::Name &&
            art != TEingabeSpalte::TArt::Liste) {
            ergebnis.Fehler = "Spalte " + Angefuehrt(Eingabespalten[e].Kopf) + " fehlt";
            return ergebnis;
        }
    }
    ergebnis.Kopf.HatName = gefunden[0];
    // Separates the column indices so that ZeileLesen can read the medium and list cells before
    // any substance, whatever the order in the table. Curve columns go with the inputs, as they
    // are not substances.
    for (std::size_t i = 0; i < ergebnis.Kopf.Spalten.size(); ++i)
        (ergebnis.Kopf.Spalten[i].Art == TEingabeSpalte::TArt::Stoff ? ergebnis.Kopf.Stoffspalten
                                                                     : ergebnis.Kopf.Eingabespalten)
            .push_back(i);
    return ergebnis;
}

// Overwrites a case object that is used again from line to line. Quelle and Zeile are left alone:
// they are the caller's to set. Problems are not returned but collected in Meldungen, with
// Berechenbar telling whether the case can still be computed.
void ZeileLesen(const TKopf& kopf, const std::vector<std::string>& felder, TStapelFall& fall) {
    fall.Name.clear();
    fall.Medium.clear();
    fall.Liste.clear();
    fall.Meldungen.clear();
    // Becomes true in the last statement only. After an early return the list, concentrations and
    // units may still be those of the line before, so they count only when this flag is set.
    fall.Berechenbar = false;
    TFallEingabe& eingabe = fall.Eingabe;
    eingabe.Volumenstrom.clear();
    eingabe.AKInhalt.clear();
    eingabe.Preis.clear();
    // A table line is in the program's mode, whatever a case file read before it was saved in.
    eingabe.Modus.reset();
    fall.KurvenTexte.clear();
    fall.Durchbruch.reset();

    const std::size_t spalten = kopf.Spalten.size();
    // Surplus fields matter only if they hold something. Under a header of 3 columns "x;y;z;;"
    // passes, while "x;y;z;;q" is reported as 5 fields against 3.
    bool ueberzaehlig = false;
    for (std::size_t i = spalten; i < felder.size(); ++i)
        ueberzaehlig = ueberzaehlig || !OhneRand(felder[i]).empty();
    // A short line is refused even if the missing cells could be taken as empty. This check is
    // what lets the loops below index `felder` with column numbers without testing them again.
    if (felder.size() < spalten || ueberzaehlig) {
        fall.Meldungen.push_back("Zeile hat " + std::to_string(felder.size()) +
                                 " Felder, die Kopfzeile " + std::to_string(spalten));
        return;
    }

    for (const std::size_t i : kopf.Eingabespalten) {
        switch (kopf.Spalten[i].Art) {
        case TEingabeSpalte::TArt::Name:
            fall.Name = felder[i];
            break;
        case TEingabeSpalte::TArt::Medium:
            fall.Medium = felder[i];
            break;
        case TEingabeSpalte::TArt::Liste:
            fall.Liste = felder[i];
            break;
        case TEingabeSpalte::TArt::Volumenstrom:
            eingabe.Volumenstrom = felder[i];
            break;
        case TEingabeSpalte::TArt::AKInhalt:
            eingabe.AKInhalt = felder[i];
            break;
        case TEingabeSpalte::TArt::Preis:
            // Price and curve cells are stored without their margins; the other inputs keep the
            // blanks they have in the line.
            eingabe.Preis = OhneRand(felder[i]);
            break;
        // Substance columns are not in kopf.Eingabespalten; the case only completes the switch.
        case TEingabeSpalte::TArt::Stoff:
            break;
        case TEingabeSpalte::TArt::Kurve:
            // The first curve column of a line brings the vector to its full length and further
            // ones leave it so. In a table without curve columns it stays empty. Feld is the
            // column's index in DurchbruchFelder().
            fall.KurvenTexte.resize(DurchbruchFelder().size());
            fall.KurvenTexte[static_cast<std::size_t>(kopf.Spalten[i].Feld)] = OhneRand(felder[i]);
            break;
        }
    }

    const TListenErgebnis& liste = ListeDerZeile(fall.Medium, fall.Liste);
    if (!liste.Fehler.empty()) {
        fall.Meldungen.push_back(liste.Fehler);
        return;
    }
    eingabe.Liste = liste.Liste;

    const auto platzIn = static_cast<std::size_t>(eingabe.Liste);
    // The strings are kept from line to line: assigned, not made anew.
    const auto laenge = static_cast<std::size_t>(ListenLaenge(eingabe.Liste));
    eingabe.Konzentrationen.resize(laenge);
    eingabe.Einheiten.resize(laenge);
    for (std::size_t i = 0; i < laenge; ++i) {
        // Each substance of the list starts as "0" without a unit, which clears the line before.
        // Those without a column or with an empty cell stay that way.
        eingabe.Konzentrationen[i].assign(1, '0');
        eingabe.Einheiten[i].clear();
    }
    for (const std::size_t i : kopf.Stoffspalten) {
        const TEingabeSpalte& spalte = kopf.Spalten[i];
        // An empty cell is a substance not measured.
        if (OhneRand(felder[i]).empty())
            continue;
        const int platz = spalte.Platz[platzIn];
        if (platz >= 0) {
            // A unit that does not fit the list ends the line as not computable, since the figure
            // cannot be read in that list's units. An empty cell never gets here, so a column with
            // a foreign unit does no harm to lines that leave it blank.
            if (!spalte.Einheit.empty() && !EinheitPasst(spalte.Einheit, eingabe.Liste)) {
                fall.Meldungen.push_back("Einheit " + Angefuehrt(spalte.Einheit) + " von " +
                                         Angefuehrt(spalte.Kopf) + " passt nicht zur Liste " +
                                         ListenBeschreibung(eingabe.Liste).Name);
                return;
            }
            eingabe.Konzentrationen[static_cast<std::size_t>(platz)] = felder[i];
            eingabe.Einheiten[static_cast<std::size_t>(platz)] = spalte.Einheit;
            continue;
        }
        // A zero in the column of another list's substance is no measurement either.
        auto wert = TextZuDouble(felder[i], ",");
        // Both decimal separators are tried, so that "0,0" and "0.0" are each recognised as zero.
        if (!wert)
            wert = TextZuDouble(felder[i], ".");
        // Text that is no number in either notation is reported like a value other than zero. The
        // message does not stop the case: it is computed without this cell.
        if (!wert || *wert != 0.0)
            fall.Meldungen.push_back(Angefuehrt(spalte.Kopf) + " gehört nicht zur Liste " +
                                     ListenBeschreibung(eingabe.Liste).Name + ": Wert " +
                                     Angefuehrt(felder[i]) + " nicht berücksichtigt");
    }
    fall.Berechenbar = true;
}

namespace {

// Length of the well-formed UTF-8 sequence at `text[i]`; else 0, and `teil` is the length of
// the maximal ill-formed part there (at least 1), which one U+FFFD replaces.
std::size_t Utf8Folge(std::string_view text, std::size_t i, std::size_t& teil) {
    // The cast is needed because char may be signed; a byte from 0x80 up would then be negative
    // and fail the range tests.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char erstes = byte(0);
    teil = 1;
    if (erstes < 0x80)
        return 1;
    std::size_t laenge = 0;
    unsigned char von = 0x80; // the second byte's range; the others are 80..BF
    unsigned char bis = 0xBF;
    if (erstes >= 0xC2 && erstes <= 0xDF) {
        laenge = 2;
    } else if (erstes >= 0xE0 && erstes <= 0xEF) {
        laenge = 3;
        von = erstes == 0xE0 ? 0xA0 : 0x80; // no overlong forms
        bis = erstes == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (erstes >= 0xF0 && erstes <= 0xF4) {
        laenge = 4;
        von = erstes == 0xF0 ? 0x90 : 0x80;
        bis = erstes == 0xF4 ? 0x8F : 0xBF; // nothing beyond U+10FFFF
    } else {
        // Bytes 80 to C1 and F5 to FF end here. None of them can begin a sequence, so the part to
        // replace is this one byte.
        return 0;
    }
    for (std::size_t k = 1; k < laenge; ++k) {
        if (i + k >= text.size())
            return 0;
        const unsigned char b = byte(k);
        if (k == 1 ? (b < von || b > bis) : (b < 0x80 || b > 0xBF))
            return 0;
        // Counts the bytes accepted so far, so a broken sequence is replaced as one unit. E2 82
        // followed by "A" leaves `teil` at 2: both bytes become one U+FFFD and the "A" is kept.
        // With ED A0 80 the second byte already fails, `teil` stays 1, and the three bytes become
        // three replacements.
        teil = k + 1;
    }
    return laenge;
}

} // namespace

// Returns true when the text was changed. The first loop only looks for a fault, so well-formed
// text is neither copied nor altered.
bool Utf8Ersetzen(std::string& text) {
    std::size_t teil = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t laenge = Utf8Folge(text, i, teil);
        if (laenge == 0)
            break;
        i += laenge;
    }
    if (i == text.size())
        return false;
    // Takes over the well-formed beginning; `i` stays at the first faulty byte, where the second
    // loop goes on. That loop always ends, because both branches move forward by at least one
    // byte.
    std::string ersetzt(text, 0, i);
    while (i < text.size()) {
        const std::size_t laenge = Utf8Folge(text, i, teil);
        if (laenge > 0) {
            ersetzt.append(text, i, laenge);
            i += laenge;
        } else {
            ersetzt.append("\uFFFD");
            i += teil;
        }
    }
    text = std::move(ersetzt);
    return true;
}

void TexteAlsUtf8(TStapelFall& fall) {
    std::string ersetzt;
    // The pairs hold pointers to the fields, so the replacement changes the case itself, and the
    // label beside each one goes into the message.
    for (const auto& [name, text] :
         {std::pair<const char*, std::string*>{"Dateiname", &fall.Quelle},
          {"Name", &fall.Name},
          {"Medium", &fall.Medium},
          {"Liste", &fall.Liste},
          {"Volumenstrom", &fall.Eingabe.Volumenstrom},
          {"AK-Inhalt", &fall.Eingabe.AKInhalt},
          {"Preis", &fall.Eingabe.Preis}})
        if (Utf8Ersetzen(*text))
            ersetzt += (ersetzt.empty() ? "" : ", ") + std::string(name);
    // Messages that quote the input quote the same bytes.
    for (auto& meldung : fall.Meldungen)
        Utf8Ersetzen(meldung);
    // Added after the existing messages are repaired. The fields are named together in one
    // message, for instance "Name, Preis", not in one message each.
    if (!ersetzt.empty())
        fall.Meldungen.push_back("Kein gültiges UTF-8 in " + ersetzt +
                                 ": die fehlerhaften Bytes sind durch „\uFFFD“ ersetzt");
}

// Joins the messages from reading the line and then those of the window, with " | " between two of
// them. A null window adds nothing, and a case without messages gives an empty text.
std::string MeldungenText(const TStapelFall& fall, const TStapelFenster* fenster) {
    std::string text;
    auto anhaengen = [&text](const std::string& meldung) {
        if (!text.empty())
            text += " | ";
        text += meldung;
    };
    for (const auto& meldung : fall.Meldungen)
        anhaengen(meldung);
    if (fenster)
        for (const auto& meldung : fenster->Meldungen())
            anhaengen(meldung);
    return text;
}

namespace {

using TF = const TStapelFall&;
using TW = const TStapelFenster*;

// A result text of the window, "-" for a case that could not be computed.
void Ergebnis(TW fenster, const std::string& (*text)(const TStapelFenster&), std::string& ziel) {
    if (fenster)
        ziel.append(text(*fenster));
    else
        ziel.push_back('-');
}

// CsvSpalten relies on the order here: it removes the first entry when no name is wanted and
// inserts further columns before the last one. The trailing `true` marks columns with text from
// the input, among them the messages, since they quote cells; TCsvAusgabe hands it to FeldBeenden.
const std::vector<TCsvSpalte>& AlleCsvSpalten() {
    static const std::vector<TCsvSpalte> spalten = {
        {"Name", [](TF f, TW, std::string& z) { z.append(f.Name); }, true},
        {"Medium", [](TF f, TW, std::string& z) { z.append(f.Medium); }, true},
        {"Liste", [](TF f, TW, std::string& z) { z.append(f.Liste); }, true},
        {"Volumenstrom", [](TF f, TW, std::string& z) { z.append(f.Eingabe.Volumenstrom); }, true},
        {"AK-Inhalt", [](TF f, TW, std::string& z) { z.append(f.Eingabe.AKInhalt); }, true},
        {"Preis", [](TF f, TW, std::string& z) { z.append(f.Eingabe.Preis); }, true},
        {"Summe Fracht [kg/Tag]",
         [](TF, TW w, std::string& z) {
             Ergebnis(
                 w,
                 [](const TStapelFenster& f) -> const std::string& {
                     return f.Summe(Tabellenform::SpalteFracht);
                 },
                 z);
         }},
        {"Summe AK-Verbrauch [kg/Tag]",
         [](TF, TW w, std::string& z) {
             Ergebnis(
                 w,
                 [](const TStapelFenster& f) -> const std::string& {
                     return f.Summe(Tabellenform::SpalteVerbrauch);
                 },
                 z);
         }},
        {"Standzeit [Tage]",
         [](TF, TW w, std::string& z) {
             Ergebnis(
                 w,
                 [](const TStapelFenster& f) -> const std::string& {
                     return f.Feld(TFeld::Standzeit);
                 },
                 z);
         }},
        {"Kosten [Euro/Jahr]",
         [](TF, TW w, std::string& z) {
             Ergebnis(
                 w,
                 [](const TStapelFenster& f) -> const std::string& {
                     return f.Feld(TFeld::Kosten);
                 },
                 z);
         }},
        {"Meldungen", [](TF f, TW w, std::string& z) { z.append(MeldungenText(f, w)); }, true},
    };
    return spalten;
}

// A figure of the breakthrough order as the window shows it, "-" where there is none.
void Durchbruchswert(TW fenster,
                     std::string (*text)(const TKonkurrenzErgebnis&, const std::string& trenner),
                     std::string& ziel) {
    // The test for an empty Stoffe belongs here because the column functions call front() without
    // a check of their own.
    if (fenster && fenster->Durchbruch() && !fenster->Durchbruch()->Stoffe.empty())
        ziel.append(text(*fenster->Durchbruch(), fenster->Dezimaltrenner()));
    else
        ziel.append("-");
}

// The first two columns read Stoffe.front(), so they depend on the substances being sorted with
// the earliest breakthrough in front.
const std::vector<TCsvSpalte>& KonkurrenzSpalten() {
    static const std::vector<TCsvSpalte> spalten = {
        {"Erster Durchbruch Konkurrenz [Tage]",
         [](TF, TW w, std::string& z) {
             Durchbruchswert(
                 w,
                 [](const TKonkurrenzErgebnis& e, const std::string& trenner) {
                     return FormatSignifikant(2, e.Stoffe.front().Tage, trenner);
                 },
                 z);
         }},
        {"Zuerst durch",
         [](TF, TW w, std::string& z) {
             Durchbruchswert(
                 w,
                 [](const TKonkurrenzErgebnis& e, const std::string&) {
                     return e.Stoffe.front().Name;
                 },
                 z);
         }},
        {"Max. Überhöhung [x Zulauf]",
         [](TF, TW w, std::string& z) {
             Durchbruchswert(
                 w,
                 [](const TKonkurrenzErgebnis& e, const std::string& trenner) {
                     // The highest value may belong to any substance, not just the first to break
                     // through, so all are gone through: 1.2 and 3.4 give 3.4.
                     double hoechste = 0.0;
                     for (const auto& stoff : e.Stoffe)
                         hoechste = std::max(hoechste, stoff.Ueberhoehung);
                     return FormatSignifikant(2, hoechste, trenner);
                 },
                 z);
         }},
    };
    return spalten;
}

// The columns are fixed when the object is made and serve both the heading and the lines, which
// keeps the two in step. The heading is written by the constructor, so a table without cases still
// has one.
class TCsvAusgabe : public TStapelAusgabe {
public:
    TCsvAusgabe(TAusgabePuffer& puffer, const TCsvDialekt& dialekt, bool mitName,
                bool mitKonkurrenz, bool mitKurven)
        : m_Schreiber(puffer, dialekt), m_Spalten(CsvSpalten(mitName, mitKonkurrenz, mitKurven)) {
        m_Schreiber.Anfang();
        for (const auto& spalte : m_Spalten)
            m_Schreiber.Feld(spalte.Kopf);
        m_Schreiber.Zeilenende();
    }

    void Fall(const TStapelFall& fall, const TStapelFenster* fenster) override {
        // Each column's text goes straight into the output.
        for (const auto& spalte : m_Spalten) {
            // The start position is kept so that FeldBeenden can finish the field where it stands
            // in the output. A column's function may therefore only append to the text, never
            // shorten or replace what is before it.
            const std::size_t anfang = m_Schreiber.FeldAnfangen();
            spalte.Text(fall, fenster, m_Schreiber.Ausgabe());
            m_Schreiber.FeldBeenden(anfang, spalte.Eingabetext);
        }
        m_Schreiber.Zeilenende();
    }

private:
    TCsvSchreiber m_Schreiber;
    std::vector<TCsvSpalte> m_Spalten;
};

} // namespace

void JsonText(std::string& ziel, std::string_view text) {
    // JSON is UTF-8: a text not well-formed is written with U+FFFD in its faulty places.
    std::string ersetzt;
    for (std::size_t i = 0, teil = 0; i < text.size();) {
        const std::size_t laenge = Utf8Folge(text, i, teil);
        if (laenge == 0) {
            // The copy is made only once a fault is found. `text` then views `ersetzt`, which is
            // declared outside the loop so that it lives until the characters are written.
            ersetzt.assign(text);
            Utf8Ersetzen(ersetzt);
            text = ersetzt;
            break;
        }
        i += laenge;
    }
    ziel.push_back('"');
    for (const char c : text) {
        switch (c) {
        case '"':
            ziel.append("\\\"");
            break;
        case '\\':
            ziel.append("\\\\");
            break;
        case '\n':
            ziel.append("\\n");
            break;
        case '\r':
            ziel.append("\\r");
            break;
        case '\t':
            ziel.append("\\t");
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                constexpr char hex[] = "0123456789abcdef";
                ziel.append("\\u00");
                ziel.push_back(hex[(c >> 4) & 0xF]);
                ziel.push_back(hex[c & 0xF]);
            } else {
                ziel.push_back(c);
            }
        }
    }
    ziel.push_back('"');
}

// A number at full precision (the shortest text that reads back to the same double);
// null where there is none.
void JsonZahl(std::string& ziel, std::optional<double> wert) {
    // JSON has no notation for infinity or NaN, so they are written like a missing number.
    if (!wert || !std::isfinite(*wert)) {
        ziel.append("null");
        return;
    }
    // The shortest form of a double takes at most 24 characters, so 32 are enough and the error
    // code need not be looked at. to_chars writes a point whatever the locale and no terminating
    // zero, hence the append up to `ende`.
    char puffer[32];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, *wert).ptr;
    ziel.append(puffer, ende);
}

namespace {

namespace JS = JsonSchluessel;

// `"schluessel":` after a comma, or after the brace that opens an object.
void Schluessel(std::string& ziel, const char* schluessel, char davor = ',') {
    // The key is written without escaping, so it must not contain quotes, backslashes or control
    // characters.
    ziel.push_back(davor);
    ziel.push_back('"');
    ziel.append(schluessel);
    ziel.append("\":");
}

// {"text": window text, "wert": number}
void JsonWert(std::string& ziel, std::string_view text, std::optional<double> wert) {
    Schluessel(ziel, JS::Stapel::Text, '{');
    JsonText(ziel, text);
    Schluessel(ziel, JS::Stapel::Wert);
    JsonZahl(ziel, wert);
    ziel.push_back('}');
}

// The figures of one substance of the breakthrough order as the members of a JSON object.
class TJsonKonkurrenz : public TKonkurrenzSchreiber {
public:
    explicit TJsonKonkurrenz(std::string& ziel) : m_Ziel(ziel) {}
    void Text(const char* schluessel, const std::string& wert) override {
        Schluessel(schluessel);
        JsonText(m_Ziel, wert);
    }
    void Zahl(const char* schluessel, double wert) override {
        Schluessel(schluessel);
        JsonZahl(m_Ziel, wert);
    }
    void Wahrheitswert(const char* schluessel, bool wert) override {
        Schluessel(schluessel);
        m_Ziel.append(wert ? "true" : "false");
    }

private:
    // Hides the free function of the same name for the three methods above. The braces are written
    // by JsonDurchbruch, so the first member gets no comma and the later ones do.
    void Schluessel(const char* schluessel) {
        if (!std::exchange(m_Erster, false))
            m_Ziel.push_back(',');
        JsonText(m_Ziel, schluessel);
        m_Ziel.push_back(':');
    }

    std::string& m_Ziel;
    bool m_Erster = true;
};

// The breakthrough order in its order, or null where the window would show none.
void JsonDurchbruch(std::string& ziel, const TStapelFenster* w) {
    if (!w || !w->Durchbruch() || w->Durchbruch()->Stoffe.empty()) {
        ziel.append("null");
        return;
    }
    ziel.push_back('[');
    bool erster = true;
    for (const TKonkurrenzStoff& stoff : w->Durchbruch()->Stoffe) {
        if (!std::exchange(erster, false))
            ziel.push_back(',');
        ziel.push_back('{');
        // A new writer for each substance, since its first-member flag must start afresh with each
        // object.
        TJsonKonkurrenz schreiber(ziel);
        KonkurrenzStoffSchreiben(stoff, schreiber);
        ziel.push_back('}');
    }
    ziel.push_back(']');
}

// Writes one array with an object per case. m_Erster decides between the opening bracket and a
// comma, and tells Ende whether any case came. Without the call to Ende the array stays open.
class TJsonAusgabe : public TStapelAusgabe {
public:
    TJsonAusgabe(TAusgabePuffer& puffer, bool mitKonkurrenz, bool mitKurven)
        : m_Puffer(puffer), m_MitKonkurrenz(mitKonkurrenz), m_MitKurven(mitKurven) {}

    void Fall(const TStapelFall& fall, const TStapelFenster* w) override {
        std::string& z = m_Puffer.Text();
        z.append(m_Erster ? "[\n" : ",\n");
        m_Erster = false;
        Schluessel(z, JS::Stapel::Quelle, '{');
        JsonText(z, fall.Quelle);
        Schluessel(z, JS::Stapel::Zeile);
        z.append(std::to_string(fall.Zeile));
        Schluessel(z, JS::Stapel::Name);
        JsonText(z, fall.Name);
        Schluessel(z, JS::Medium);
        JsonText(z, fall.Medium);
        Schluessel(z, JS::Liste);
        JsonText(z, fall.Liste);
        // The cell texts are read back with the separator the window wrote them with. Without a
        // window the conditional makes a temporary string, which the reference keeps alive to the
        // end of the method.
        const std::string& trenner = w ? w->Dezimaltrenner() : std::string(".");
        Schluessel(z, JS::Stapel::Volumenstrom);
        JsonWert(z, fall.Eingabe.Volumenstrom, TextZuDouble(fall.Eingabe.Volumenstrom, trenner));
        Schluessel(z, JS::Stapel::AKInhalt);
        const auto masse = TextZuInteger(fall.Eingabe.AKInhalt);
        JsonWert(z, fall.Eingabe.AKInhalt,
                 masse ? std::optional<double>(*masse) : std::optional<double>());
        Schluessel(z, JS::Stapel::Preis);
        JsonWert(z, fall.Eingabe.Preis, w ? w->PreisWert() : std::nullopt);
        Schluessel(z, JS::Stoffe);
        z.push_back('[');
        if (w) {
            using namespace Tabellenform;
            const auto& tabelle = w->Tabelle();
            const auto& stoffe = w->Werte().Stoffe;
            // `platz` counts the table's rows between the heading and the sums and is also the
            // index into the computed substances. The table may have more rows than there are
            // results; for those `stoff` is null and the figures become null.
            for (int platz = 0; Stoffzeile(platz) < Summenzeile(w->Zeilenzahl()); ++platz) {
                const auto& reihe = tabelle[static_cast<std::size_t>(Stoffzeile(platz))];
                const auto p = static_cast<std::size_t>(platz);
                const TStoffErgebnis* stoff = p < stoffe.size() ? &stoffe[p] : nullptr;
                // Numbers for the figures the table shows computed; none where a cell is empty
                // or "-" marks a figure that means nothing.
                auto zahl = [stoff, &reihe](int spalte, double TStoffErgebnis::*wert) {
                    const std::string& text = reihe[static_cast<std::size_t>(spalte)];
                    return stoff && !text.empty() && text != "-"
                               ? std::optional<double>(stoff->*wert)
                               : std::nullopt;
                };
                if (platz > 0)
                    z.push_back(',');
                Schluessel(z, JS::Stoff, '{');
                JsonText(z, reihe[SpalteName]);
                Schluessel(z, JS::Konzentration);
                // The concentration's number is read from the cell's text, whereas the load and
                // consumption figures below come from the computed results at full precision.
                JsonWert(z, reihe[SpalteKonzentration],
                         TextZuDouble(reihe[SpalteKonzentration], trenner));
                Schluessel(z, JS::Stapel::Fracht);
                JsonWert(z, reihe[SpalteFracht], zahl(SpalteFracht, &TStoffErgebnis::Fracht));
                Schluessel(z, JS::Stapel::Beladung);
                JsonWert(z, reihe[SpalteBeladung], zahl(SpalteBeladung, &TStoffErgebnis::Beladung));
                Schluessel(z, JS::Stapel::Verbrauch);
                JsonWert(z, reihe[SpalteVerbrauch],
                         zahl(SpalteVerbrauch, &TStoffErgebnis::Verbrauch));
                z.push_back('}');
            }
        }
        z.push_back(']');
        Schluessel(z, JS::Stapel::Summen);
        // Without a window the sums are null, the substances above an empty array, and the
        // lifetime and costs below "-" with null, so these keys are present in each case's object.
        if (w) {
            const auto& summen = w->Summenzeile();
            const auto& werte = w->Werte();
            Schluessel(z, JS::Konzentration, '{');
            JsonWert(z, summen[Tabellenform::SpalteKonzentration], werte.SummeKonzentration);
            Schluessel(z, JS::Stapel::Fracht);
            JsonWert(z, summen[Tabellenform::SpalteFracht], werte.SummeFracht);
            Schluessel(z, JS::Stapel::Verbrauch);
            JsonWert(z, summen[Tabellenform::SpalteVerbrauch], werte.SummeVerbrauch);
            z.push_back('}');
        } else {
            z.append("null");
        }
        Schluessel(z, JS::Standzeit);
        // The conditional yields a std::string that lives to the end of the statement, so the view
        // JsonWert receives stays valid during the call.
        JsonWert(z, w ? w->Feld(TFeld::Standzeit) : "-",
                 w ? LangAlsDouble(w->Werte().Standzeit) : std::nullopt);
        Schluessel(z, JS::Kosten);
        JsonWert(z, w ? w->Feld(TFeld::Kosten) : "-",
                 w ? LangAlsDouble(w->Werte().Kosten) : std::nullopt);
        // The key is there only if the option was chosen. With the option but no breakthrough
        // order its value is null, which keeps the two situations apart.
        if (m_MitKonkurrenz) {
            Schluessel(z, JS::Konkurrenz);
            JsonDurchbruch(z, w);
        }
        if (m_MitKurven) {
            Schluessel(z, JS::Kurven::Kurven);
            JsonKurven(z, fall);
        }
        Schluessel(z, JS::Stapel::Meldungen);
        z.push_back('[');
        bool erste = true;
        // One flag serves both loops, so the commas are right even if one of the sources has no
        // messages. The order is that of MeldungenText.
        auto meldung = [&](const std::string& text) {
            if (!erste)
                z.push_back(',');
            erste = false;
            JsonText(z, text);
        };
        for (const auto& text : fall.Meldungen)
            meldung(text);
        if (w)
            for (const auto& text : w->Meldungen())
                meldung(text);
        z.append("]}");
        // Called once the object is complete; `z` refers to the buffer's own text and is not used
        // afterwards.
        m_Puffer.Weiter();
    }

    void Ende() override {
        // Without cases the opening bracket was never written, so both are written here and the
        // output is still valid JSON.
        m_Puffer.Text().append(m_Erster ? "[]\n" : "\n]\n");
        m_Puffer.Leeren();
    }

private:
    TAusgabePuffer& m_Puffer;
    bool m_MitKonkurrenz;
    bool m_MitKurven;
    bool m_Erster = true;
};

// Takes its figures from the window, not from the case, so the report shows the texts as the
// window holds them.
class TBerichtAusgabe : public TStapelAusgabe {
public:
    explicit TBerichtAusgabe(TAusgabePuffer& puffer) : m_Puffer(puffer) {}

    // A case that could not be computed has no table to report; its messages say why.
    void Fall(const TStapelFall&, const TStapelFenster* w) override {
        if (!w)
            return;
        TBerichtTexte texte;
        texte.Fenstertitel = Hauptfenstertitel;
        texte.LuftGewaehlt = ListenBeschreibung(w->Liste()).Medium == TMedium::Luft;
        texte.VolumenstromBeschriftung = VolumenstromBeschriftungText;
        texte.AKInhaltBeschriftung = AKInhaltBeschriftungText;
        texte.Volumenstrom = w->Feld(TFeld::Volumenstrom);
        texte.AKInhalt = w->Feld(TFeld::AKInhalt);
        texte.Einheitspreis = w->PreisText();
        texte.Standzeit = w->Feld(TFeld::Standzeit);
        texte.Kosten = w->Feld(TFeld::Kosten);
        // Only a pointer to the window's table is passed on; it need not last longer than this
        // call.
        texte.Zellen = &w->Tabelle();
        ZwischenablageTextAnhaengen(texte, m_Puffer.Text());
        m_Puffer.Weiter();
    }

private:
    TAusgabePuffer& m_Puffer;
};

} // namespace

// The output keeps a reference to `puffer`, which must outlive the returned object.
std::unique_ptr<TStapelAusgabe> BerichtAusgabe(TAusgabePuffer& puffer) {
    return std::make_unique<TBerichtAusgabe>(puffer);
}

// Works on a copy, so the static table stays whole for the next call. Without the name but with
// the breakthrough order the 11 basic columns become 10 + 3 = 13. With both extras the
// breakthrough columns come before the curves, as each group is inserted directly before the
// messages.
std::vector<TCsvSpalte> CsvSpalten(bool mitName, bool mitKonkurrenz, bool mitKurven) {
    std::vector<TCsvSpalte> spalten = AlleCsvSpalten();
    if (!mitName)
        spalten.erase(spalten.begin());
    // The messages stay the last column.
    if (mitKonkurrenz)
        spalten.insert(spalten.end() - 1, KonkurrenzSpalten().begin(), KonkurrenzSpalten().end());
    if (mitKurven)
        spalten.insert(spalten.end() - 1, KurvenSpalten().begin(), KurvenSpalten().end());
    return spalten;
}

// Creating the output already writes the heading line, so the call belongs at the point where the
// table is to begin.
std::unique_ptr<TStapelAusgabe> CsvAusgabe(TAusgabePuffer& puffer, const TCsvDialekt& dialekt,
                                           bool mitName, bool mitKonkurrenz, bool mitKurven) {
    return std::make_unique<TCsvAusgabe>(puffer, dialekt, mitName, mitKonkurrenz, mitKurven);
}

// The array begins with the first case, not with this call. `puffer` is kept by reference and must
// still exist when Ende is called.
std::unique_ptr<TStapelAusgabe> JsonAusgabe(TAusgabePuffer& puffer, bool mitKonkurrenz,
                                            bool mitKurven) {
    return std::make_unique<TJsonAusgabe>(puffer, mitKonkurrenz, mitKurven);
}
