#include "StapelZeile.h"

#include "FallDurchbruch.h"
#include "ListenStand.h"
#include "StapelText.h"
#include "Zahlen.h"

namespace {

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
            if (!erste)
                erste = liste;
            ++anzahl;
        }
    // Air's list needs no name, also beside own air lists of a library.
    if (OhneRand(listenName).empty() && !ListenBeschreibung(*erste).Knopf) {
        ergebnis.Liste = *erste;
        return ergebnis;
    }
    if (anzahl == 1) {
        ergebnis.Liste = *erste;
        if (!OhneRand(listenName).empty() && !Gleich(listenName, ListenBeschreibung(*erste).Name))
            ergebnis.Fehler =
                "Liste " + Angefuehrt(listenName) + " gibt es nicht für " + MediumName(*gefunden);
        return ergebnis;
    }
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

// The list of a line: the one of the line before while the line names the same medium and
// list and the list table stands as it was.
const TListenErgebnis& ListeDerZeile(TZeilenMerker& merker, std::string_view medium,
                                     std::string_view listenName) {
    if (!merker.Gefuellt || merker.Medium != medium || merker.Liste != listenName ||
        merker.Listen != AlleListen.size() || merker.Stand != ListenStand()) {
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

void ZeileLesen(const TKopf& kopf, const std::vector<std::string>& felder, TStapelFall& fall,
                TZeilenMerker& merker) {
    fall.Name.clear();
    fall.Medium.clear();
    fall.Liste.clear();
    fall.Meldungen.clear();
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
    bool ueberzaehlig = false;
    for (std::size_t i = spalten; i < felder.size(); ++i)
        ueberzaehlig = ueberzaehlig || !OhneRand(felder[i]).empty();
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
            eingabe.Preis = OhneRand(felder[i]);
            break;
        case TEingabeSpalte::TArt::Stoff:
            break;
        case TEingabeSpalte::TArt::Kurve:
            fall.KurvenTexte.resize(DurchbruchFelder().size());
            fall.KurvenTexte[static_cast<std::size_t>(kopf.Spalten[i].Feld)] = OhneRand(felder[i]);
            break;
        }
    }

    const TListenErgebnis& liste = ListeDerZeile(merker, fall.Medium, fall.Liste);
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
        if (!wert)
            wert = TextZuDouble(felder[i], ".");
        if (!wert || *wert != 0.0)
            fall.Meldungen.push_back(Angefuehrt(spalte.Kopf) + " gehört nicht zur Liste " +
                                     ListenBeschreibung(eingabe.Liste).Name + ": Wert " +
                                     Angefuehrt(felder[i]) + " nicht berücksichtigt");
    }
    fall.Berechenbar = true;
}
