/*
 * Computes the breakthrough curves of a batch case and writes them as CSV cells and JSON. A
 * recognised header column carries the index of its figure, under which the line reader stores the
 * text; KurvenRechnen turns these texts, or the inputs the case already holds, into model inputs
 * and runs the model on the results of the finished pass. It leaves the curves in the case, or a
 * reason why there are none. The CSV columns and the JSON only read that state, so KurvenRechnen
 * has to run before them.
 */
#include "StapelKurven.h"

#include "DurchbruchStoffe.h"
#include "Fall.h"
#include "FallDurchbruch.h"
#include "FormatSignifikant.h"
#include "Json.h"
#include "JsonSchluessel.h"
#include "Zahlen.h"

#include <algorithm>

namespace {

namespace K = JsonSchluessel::Kurven;

// Blanks count here, unlike in Gleich; the header name arrives already trimmed by KopfLesen. Bytes
// outside A-Z must match exactly.
bool GleichOhneGross(std::string_view a, std::string_view b) {
    const auto klein = [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [&klein](char x, char y) { return klein(x) == klein(y); });
}

// The inputs from the CSV texts; nothing when every field is empty. A faulty field gives a
// message and no inputs.
std::optional<TDurchbruchEingabe> AusTexten(TStapelFall& fall, const std::string& trenner) {
    // A case without any figure is no fault: it gets a reason but no message. Once one field is
    // filled, all required ones must be.
    if (std::all_of(fall.KurvenTexte.begin(), fall.KurvenTexte.end(),
                    [](const std::string& t) { return t.empty(); })) {
        fall.KurvenGrund = "keine Angaben zu Filter und Kohle";
        return std::nullopt;
    }
    TDurchbruchEingabe e;
    const auto felder = DurchbruchFelder();
    for (std::size_t i = 0; i < felder.size(); ++i) {
        const TDurchbruchFeld& feld = felder[i];
        // The conditional makes a temporary string, which the const reference keeps alive for this
        // pass of the loop.
        const std::string& text = i < fall.KurvenTexte.size() ? fall.KurvenTexte[i] : "";
        std::string fehler;
        // A field with neither member pointer is the fouling water, given by name. Left empty, it
        // keeps the default of TDurchbruchEingabe.
        if (feld.Pflicht == nullptr && feld.Frei == nullptr) {
            if (text.empty())
                continue;
            if (const auto wasser = FoulingWasserZumNamen(text))
                e.Fouling = *wasser;
            else
                fehler = "kein Wasser der Fouling-Liste (keine, Rhein, Karlsruhe, Portage, "
                         "Wausau, Houghton)";
        } else if (text.empty()) {
            // An empty optional figure is no fault and leaves its member at the default; only a
            // required one is reported.
            if (feld.Pflicht != nullptr)
                fehler = "fehlt";
        } else if (const auto zahl = TextZuDouble(text, trenner)) {
            if (feld.Pflicht != nullptr)
                e.*feld.Pflicht = *zahl;
            else
                e.*feld.Frei = *zahl;
        } else {
            fehler = "„" + text + "“ ist keine Zahl";
        }
        // The first faulty field ends the reading, so a case names one fault at a time, both as
        // its reason and among its messages.
        if (!fehler.empty()) {
            fall.KurvenGrund = std::string("Durchbruch: ") + feld.Schluessel + " " + fehler;
            fall.Meldungen.push_back(fall.KurvenGrund);
            return std::nullopt;
        }
    }
    return e;
}

// The first curve the model gave figures for: the substance that breaks through first.
const TDurchbruchKurve* Erste(const TStapelFall& fall) {
    if (!fall.Kurven)
        return nullptr;
    // Relies on the order in which the model returns the substances. The pointer leads into
    // fall.Kurven and is valid only until KurvenRechnen resets it.
    for (const TDurchbruchKurve& kurve : fall.Kurven->Stoffe)
        if (kurve.Status != TDurchbruchStatus::Abgelehnt)
            return &kurve;
    return nullptr;
}

// Two things can be absent, the point itself or its time; both come out as nullopt.
std::optional<double> Tage(const std::optional<TDurchbruchPunkt>& punkt) {
    return punkt ? punkt->Tage : std::nullopt;
}

using TF = const TStapelFall&;
using TW = const TStapelFenster*;

// Without a window there is no decimal separator to format with, so the cell then shows "-" as it
// does for a missing figure.
void Zahl(TW w, std::optional<double> wert, std::string& ziel) {
    ziel.append(wert && w ? FormatSignifikant(3, *wert, w->Dezimaltrenner()) : "-");
}

} // namespace

bool KurvenSpalteErkennen(TEingabeSpalte& spalte) {
    const auto felder = DurchbruchFelder();
    for (std::size_t i = 0; i < felder.size(); ++i)
        if (GleichOhneGross(spalte.Kopf, felder[i].Schluessel)) {
            // The index refers to the order of DurchbruchFelder(). ZeileLesen stores the text
            // under it and AusTexten reads it back by the same order.
            spalte.Art = TEingabeSpalte::TArt::Kurve;
            spalte.Feld = static_cast<int>(i);
            return true;
        }
    return false;
}

void KurvenRechnen(TStapelFall& fall, const TStapelFenster* fenster) {
    // Both results are cleared before any return, so that a case object used again does not show
    // the curves or the reason of an earlier case.
    fall.Kurven.reset();
    fall.KurvenGrund.clear();
    if (!fenster)
        return;
    if (!IstWasser(fenster->Liste())) {
        fall.KurvenGrund = "Luft: es gilt das Gleichgewichtsmodell (tiefe Betten)";
        return;
    }
    const std::string& trenner = fenster->Dezimaltrenner();
    // Inputs already in the case go before the CSV texts. AusTexten sets its own reason when it
    // fails, so the general one is set only where neither source exists.
    std::optional<TDurchbruchEingabe> eingabe = fall.Durchbruch;
    if (!eingabe && !fall.KurvenTexte.empty())
        eingabe = AusTexten(fall, trenner);
    else if (!eingabe)
        fall.KurvenGrund = "keine Angaben zu Filter und Kohle";
    if (!eingabe)
        return;
    // Taken from the window's fields, not from fall.Eingabe, so the curves use the flow and carbon
    // mass as they stand after the pass.
    const auto volumenstrom = TextZuDouble(fenster->Feld(TFeld::Volumenstrom), trenner);
    const auto akInhalt = TextZuInteger(fenster->Feld(TFeld::AKInhalt));
    if (!volumenstrom || !akInhalt) {
        fall.KurvenGrund = "Volumenstrom oder AK-Inhalt ist keine Zahl";
        return;
    }
    // The pass's rounded concentrations, with what the curves need beyond the isotherm.
    fall.Kurven = DurchbruchskurvenDerWahl(
        *eingabe, DurchbruchStoffe(fenster->Werte().Stoffe, fenster->Liste()), *volumenstrom,
        *akInhalt);
    // Only a message: the curves stay in the case and the checks below still follow.
    if (!fall.Kurven->OhneMolvolumen.empty())
        fall.Meldungen.push_back("Durchbruch: " + OhneMolvolumenText(fall.Kurven->OhneMolvolumen));
    // Kurven stays set in both cases. Without a bed JsonKurven writes null; with a bed but no
    // substances it writes an empty array, and the reason reaches only the status column.
    if (!fall.Kurven->Bett)
        fall.KurvenGrund = fall.Kurven->Grund;
    else if (fall.Kurven->Stoffe.empty())
        fall.KurvenGrund = "kein Stoff über der Rechenschwelle";
}

// Built once and shared by all cases; each function appends one cell. Apart from the objective,
// the columns all go through Erste, so the figures of a row belong to the same substance.
const std::vector<TCsvSpalte>& KurvenSpalten() {
    static const std::vector<TCsvSpalte> spalten = {
        {"Zuerst durch (Stofftransport)",
         [](TF f, TW, std::string& z) {
             const TDurchbruchKurve* erste = Erste(f);
             z.append(erste ? erste->Name : "-");
         }},
        {"Zielwert erreicht [Tage]",
         [](TF f, TW w, std::string& z) {
             // The objective holds for every substance: the first that reaches it counts.
             std::optional<double> frueheste;
             // Substances that have no time for the objective are passed over. With 120, none and
             // 80 days the value goes 120, 120, 80; if none has a time it stays empty and the cell
             // shows "-".
             if (f.Kurven)
                 for (const TDurchbruchKurve& kurve : f.Kurven->Stoffe)
                     if (const auto tage = Tage(kurve.Ziel))
                         frueheste = std::min(frueheste.value_or(*tage), *tage);
             Zahl(w, frueheste, z);
         }},
        {"Durchbruch 5 % [Tage]",
         [](TF f, TW w, std::string& z) {
             const TDurchbruchKurve* erste = Erste(f);
             Zahl(w, erste ? Tage(erste->P5) : std::nullopt, z);
         }},
        {"Durchbruch 50 % [Tage]",
         [](TF f, TW w, std::string& z) {
             const TDurchbruchKurve* erste = Erste(f);
             Zahl(w, erste ? Tage(erste->P50) : std::nullopt, z);
         }},
        {"Kohleverbrauch [g/m³]",
         [](TF f, TW w, std::string& z) {
             const TDurchbruchKurve* erste = Erste(f);
             Zahl(w, erste ? erste->Kohleverbrauch : std::nullopt, z);
         }},
        {"Modellstatus",
         [](TF f, TW, std::string& z) {
             // Three stages: the status of the first curve not rejected; if all are rejected, the
             // reason of the first one; without curves, the reason of the case, or "-" if there is
             // none.
             if (const TDurchbruchKurve* erste = Erste(f))
                 z.append(DurchbruchStatusText(erste->Status));
             else if (f.Kurven && !f.Kurven->Stoffe.empty())
                 z.append("abgelehnt: " + f.Kurven->Stoffe.front().Grund);
             else
                 z.append(f.KurvenGrund.empty() ? "-" : f.KurvenGrund);
         },
         true},
    };
    return spalten;
}

void JsonKurven(std::string& z, const TStapelFall& fall) {
    if (!fall.Kurven || !fall.Kurven->Bett) {
        z.append("null");
        return;
    }
    // Writes the comma before the key, so an object must already hold a member; the substance name
    // is therefore written by hand first.
    const auto schluessel = [&z](const char* name) {
        z.push_back(',');
        JsonText(z, name);
        z.push_back(':');
    };
    z.push_back('[');
    bool erste = true;
    for (const TDurchbruchKurve& kurve : fall.Kurven->Stoffe) {
        // exchange returns the old value: true for the first curve, which gets no comma, and false
        // from then on.
        if (!std::exchange(erste, false))
            z.push_back(',');
        z.push_back('{');
        JsonText(z, JsonSchluessel::Stoff);
        z.push_back(':');
        JsonText(z, kurve.Name);
        const auto modell = [&kurve](double TDurchbruchModell::*wert) {
            return kurve.Modell ? std::optional<double>((*kurve.Modell).*wert) : std::nullopt;
        };
        // The kinetic figures are given only together with a model, even where the curve holds
        // them without one.
        const auto kinetik = [&kurve](double TDurchbruchKinetik::*wert) {
            return kurve.Kinetik && kurve.Modell ? std::optional<double>((*kurve.Kinetik).*wert)
                                                 : std::nullopt;
        };
        const std::pair<const char*, std::optional<double>> zahlen[] = {
            {K::T5, Tage(kurve.P5)},
            {K::T50, Tage(kurve.P50)},
            {K::T95, Tage(kurve.P95)},
            {K::TZiel, Tage(kurve.Ziel)},
            {K::Bv5, kurve.P5 ? kurve.P5->Bettvolumen : std::nullopt},
            {K::Kohleverbrauch, kurve.Kohleverbrauch},
            {K::St, modell(&TDurchbruchModell::St)},
            {K::StMin, modell(&TDurchbruchModell::StMin)},
            {K::Bi, modell(&TDurchbruchModell::Bi)},
            {K::Dg, modell(&TDurchbruchModell::Dg)},
            {K::Kf, kinetik(&TDurchbruchKinetik::Kf)},
            {K::Ds, kinetik(&TDurchbruchKinetik::Ds)},
        };
        // The keys are written for each curve, with or without a figure, so all objects have the
        // same members in the same order.
        for (const auto& [name, wert] : zahlen) {
            schluessel(name);
            JsonZahl(z, wert);
        }
        schluessel(K::Status);
        JsonText(z, DurchbruchStatusText(kurve.Status));
        schluessel(K::Hinweise);
        z.push_back('[');
        bool ersterHinweis = true;
        // The curve's own reason goes first into the array of hints. Clearing the flag makes the
        // first hint after it start with a comma.
        if (!kurve.Grund.empty()) {
            JsonText(z, kurve.Grund);
            ersterHinweis = false;
        }
        for (const TDurchbruchHinweis& hinweis : kurve.Hinweise) {
            if (!std::exchange(ersterHinweis, false))
                z.push_back(',');
            JsonText(z, hinweis.Text);
        }
        z.push_back(']');
        schluessel(K::Gemisch);
        z.append(kurve.Gemisch ? "true" : "false");
        schluessel(K::Kurve);
        z.push_back('[');
        // Each point is a pair of days and share, so two points give [[t1,a1],[t2,a2]]; a curve
        // without points leaves an empty array.
        for (std::size_t i = 0; i < kurve.Kurve.size(); ++i) {
            z.append(i == 0 ? "[" : ",[");
            JsonZahl(z, kurve.Kurve[i].Tage);
            z.push_back(',');
            JsonZahl(z, kurve.Kurve[i].Anteil);
            z.push_back(']');
        }
        z.append("]}");
    }
    z.push_back(']');
}
