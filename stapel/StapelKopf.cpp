/*
 * Turns the header fields of a batch table into a typed column list that the line reader then
 * follows. Each field is tried as a fixed input, then as a figure of the curves, then as a
 * substance of the lists' catalogues, and the first fault ends the reading with its message. Only
 * then are missing inputs looked for and the column numbers split into inputs and substances. On a
 * fault the header is only partly filled, so a caller must look at the message first.
 */
#include "StapelKopf.h"

#include "Eingabemodus.h"
#include "StapelKurven.h"
#include "StapelText.h"

namespace {

// "Name" must stay the first entry: KopfLesen takes HatName from gefunden[0].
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

} // namespace

TKopfErgebnis KopfLesen(const std::vector<std::string>& felder, bool genau) {
    TKopfErgebnis ergebnis;
    bool gefunden[std::size(Eingabespalten)] = {};
    // Spreadsheets write empty columns after the last used one ("a;b;;"): they are no columns.
    std::size_t spalten = felder.size();
    while (spalten > 0 && OhneRand(felder[spalten - 1]).empty())
        --spalten;
    // An empty name before the last used column is a fault: "a;;b" stops at column 2.
    for (std::size_t i = 0; i < spalten; ++i) {
        TEingabeSpalte spalte;
        spalte.Kopf = std::string(OhneRand(felder[i]));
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
        if (!bekannt)
            bekannt = KurvenSpalteErkennen(spalte);
        if (!bekannt && genau && spalte.Kopf.ends_with(']')) {
            // "Benzol [mg/l]": the name before the bracket, the unit inside it.
            const std::size_t klammer = spalte.Kopf.rfind('[');
            // The last '[' counts, so brackets earlier in the name stay part of it. In "Benzol
            // [mg/l]" it is at 7 of 13 characters, and 13 - 7 - 2 = 4 characters are the unit.
            if (klammer != std::string::npos) {
                spalte.Einheit = std::string(
                    OhneRand(std::string_view(spalte.Kopf)
                                 .substr(klammer + 1, spalte.Kopf.size() - klammer - 2)));
                spalte.Kopf =
                    std::string(OhneRand(std::string_view(spalte.Kopf).substr(0, klammer)));
                // A header is read before the medium of its lines is known, so a unit of either
                // medium passes here, spelled exactly. ZeileLesen checks it against the line's
                // list.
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
            // One place per list, indexed by the list's enum value as ZeileLesen does; -1 means
            // that list lacks the substance.
            spalte.Platz.assign(std::size(AlleListen), -1);
            for (const TListe liste : AlleListen) {
                const auto& katalog = ListenBeschreibung(liste).Katalog;
                for (std::size_t platz = 0; platz < katalog.size(); ++platz)
                    if (Gleich(spalte.Kopf, katalog[platz].Name)) {
                        spalte.Platz[static_cast<std::size_t>(liste)] = static_cast<int>(platz);
                        bekannt = true;
                    }
            }
            // The names are compared without their units, so in the exact mode "Benzol [mg/l]"
            // beside "Benzol [µg/l]" is a duplicate too.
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
        // One column is stored per field and none is skipped, so a column's index is also the
        // index of its field in each line.
        ergebnis.Kopf.Spalten.push_back(std::move(spalte));
    }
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
    // The curve figures go with the inputs. ZeileLesen reads those first, because the list must be
    // known before a substance finds its cell.
    for (std::size_t i = 0; i < ergebnis.Kopf.Spalten.size(); ++i)
        (ergebnis.Kopf.Spalten[i].Art == TEingabeSpalte::TArt::Stoff ? ergebnis.Kopf.Stoffspalten
                                                                     : ergebnis.Kopf.Eingabespalten)
            .push_back(i);
    return ergebnis;
}
