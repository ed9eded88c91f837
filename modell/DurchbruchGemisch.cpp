/*
 * Calculates a breakthrough curve for each substance of a water and replaces that of the
 * first-breaking one by its curve in the mixture. Durchbruchskurven sets up the bed, calculates
 * each substance alone, has the breakthrough order entered into those curves, recalculates the
 * first one with a reduced Freundlich constant and adds notes to the others. Until the final sort,
 * curve i belongs to substance i, and the helpers rely on these shared indices.
 */
#include "DurchbruchGemisch.h"

#include "FormatSignifikant.h"

#include <algorithm>
#include <cmath>
#include <limits>

double GemischKonstante(double n, double zulauf, double beladungZone, double konzentrationZone) {
    return beladungZone / konzentrationZone * std::pow(zulauf, 1.0 - n);
}

namespace {

// Also decides the wording of the note in EinzelstoffeKennzeichnen, so a condition changed here
// changes what the user is told there.
bool TaugtFuerReihenfolge(const TDurchbruchStoff& stoff) {
    return std::isfinite(stoff.K) && std::isfinite(stoff.N) && std::isfinite(stoff.Molmasse) &&
           stoff.K > 0.0 && stoff.N > 0.0 && stoff.N <= 1.0 && stoff.Molmasse > 0.0;
}

// The time to 5 % for the order of the list: a curve that starts above 5 % at once comes
// first, refused ones last.
double Reihungszeit(const TDurchbruchKurve& kurve) {
    if (kurve.Status == TDurchbruchStatus::Abgelehnt || !kurve.P5)
        return std::numeric_limits<double>::infinity();
    // A P5 without a time means the model gave no positive time to 5 %, hence minus infinity and
    // the front of the list.
    return kurve.P5->Tage.value_or(-std::numeric_limits<double>::infinity());
}

// Each substance's place in the breakthrough order, with the water held in the bed; the
// index of the first-breaking one, or nothing where there is no order of two or more.
std::optional<std::size_t> ReihenfolgeEintragen(std::span<const TDurchbruchStoff> stoffe,
                                                const TDurchbruchBett& bett,
                                                std::vector<TDurchbruchKurve>& kurven) {
    std::vector<TKonkurrenzEingabe> eingaben;
    // For each entry of eingaben the index of its substance, since skipped substances make the two
    // lists differ.
    std::vector<std::size_t> herkunft;
    for (std::size_t i = 0; i < stoffe.size(); ++i) {
        if (!TaugtFuerReihenfolge(stoffe[i]))
            continue;
        eingaben.push_back({stoffe[i].Name, stoffe[i].K, stoffe[i].N, stoffe[i].Molmasse,
                            stoffe[i].Konzentration});
        herkunft.push_back(i);
    }
    if (eingaben.size() < 2)
        return std::nullopt;
    // Porosity over bed density is the water held per kg of carbon: 0.4 / 500 kg/m³ = 0.0008
    // m³/kg.
    const auto reihenfolge = Konkurrenz(eingaben, bett.Volumenstrom, bett.AKInhalt,
                                        bett.Porositaet / bett.Schuettdichte);
    if (!reihenfolge || reihenfolge->Stoffe.size() < 2)
        return std::nullopt;
    // The order names its substances: each name goes to the first input of that name not
    // yet given a place.
    std::vector<bool> vergeben(stoffe.size(), false);
    std::optional<std::size_t> erster;
    for (const auto& gleichgewicht : reihenfolge->Stoffe) {
        for (const auto i : herkunft) {
            if (vergeben[i] || stoffe[i].Name != gleichgewicht.Name)
                continue;
            // With two inputs of the same name, this mark sends the second place of that name to
            // the second input instead of overwriting the first.
            vergeben[i] = true;
            kurven[i].Gleichgewicht = gleichgewicht;
            // The order lists the first-breaking substance first, so the first match stays and
            // later ones don't replace it.
            if (!erster)
                erster = i;
            break;
        }
    }
    return erster;
}

// The first-breaking substance through its zone: the curve with the reduced constant.
TDurchbruchKurve Gemischkurve(const TDurchbruchEingabe& eingabe, const TDurchbruchBett& bett,
                              const TDurchbruchStoff& stoff,
                              const TKonkurrenzStoff& gleichgewicht) {
    // Only K changes in the copy; exponent and feed stay, so the curve still refers to the real
    // inlet. The zone's concentration is the overshoot times the feed, for example 1.2 * 50 = 60
    // µg/l.
    auto reduziert = stoff;
    reduziert.K = GemischKonstante(stoff.N, stoff.Konzentration, gleichgewicht.BeladungZone,
                                   gleichgewicht.Ueberhoehung * stoff.Konzentration);
    auto kurve = DurchbruchEinzeln(eingabe, bett, reduziert);
    kurve.Gemisch = true;
    // DurchbruchEinzeln returns a new curve that replaces the one holding this place, so the place
    // has to be entered again.
    kurve.Gleichgewicht = gleichgewicht;
    if (gleichgewicht.Ueberhoehung > 1.0)
        kurve.Hinweise.push_back({TDurchbruchHinweisArt::Ueberhoehung,
                                  "Vor dem Durchbruch verlässt " + stoff.Name +
                                      " den Filter mit dem " +
                                      FormatSignifikant(3, gleichgewicht.Ueberhoehung, ",") +
                                      "-fachen des Zulaufs (Gleichgewichtsmodell); die Kurve "
                                      "zeigt diese Überhöhung nicht."});
    if (gleichgewicht.Unsicher)
        kurve.Hinweise.push_back({TDurchbruchHinweisArt::GemischUnsicher,
                                  "Die Zonen der Durchbruchsreihenfolge waren nicht eindeutig: "
                                  "die verminderte Konstante ist unsicher."});
    if (eingabe.Fouling != TFoulingWasser::Keines)
        kurve.Hinweise.push_back({TDurchbruchHinweisArt::FoulingImGemisch,
                                  "Fouling ist auf die verminderte Konstante des Gemischs "
                                  "angewandt; das ist an keinem veröffentlichten Fall geprüft."});
    return kurve;
}

// Beside the mixture's curve, every other one says that it is the substance alone, or why
// the breakthrough order left it out.
void EinzelstoffeKennzeichnen(std::span<const TDurchbruchStoff> stoffe, std::size_t erster,
                              std::vector<TDurchbruchKurve>& kurven) {
    for (std::size_t i = 0; i < kurven.size(); ++i) {
        auto& kurve = kurven[i];
        // The first one already carries its own notes from Gemischkurve, and a refused one has no
        // curve to qualify.
        if (i == erster || kurve.Status == TDurchbruchStatus::Abgelehnt)
            continue;
        // A place in the order means the substance took part in the competition. Without one, the
        // input check tells unusable data from a substance the order itself dropped.
        if (kurve.Gleichgewicht)
            kurve.Hinweise.push_back({TDurchbruchHinweisArt::Einzelstoff,
                                      "Einzelstoffkurve: der Stoff allein auf der Kohle, ohne "
                                      "die Konkurrenz im Gemisch."});
        else
            kurve.Hinweise.push_back(
                {TDurchbruchHinweisArt::NichtImGemisch,
                 TaugtFuerReihenfolge(stoffe[i])
                     ? "Zulauf bis 0,9 µg/l: nicht in der Durchbruchsreihenfolge; die Kurve gilt "
                       "für den Stoff allein."
                     : "Ohne Molmasse oder brauchbare Freundlich-Konstanten nicht in der "
                       "Durchbruchsreihenfolge: die Kurve gilt für den Stoff allein."});
    }
}

} // namespace

TDurchbruchErgebnis Durchbruchskurven(const TDurchbruchEingabe& eingabe,
                                      std::span<const TDurchbruchStoff> stoffe, double volumenstrom,
                                      double akInhalt) {
    TDurchbruchErgebnis ergebnis;
    auto bett = DurchbruchBett(eingabe, volumenstrom, akInhalt);
    ergebnis.Bett = bett.Bett;
    ergebnis.Grund = bett.Grund;
    ergebnis.Stoffe.reserve(stoffe.size());
    if (!bett.Bett) {
        // Without a bed each substance still gets an entry, which keeps the default status
        // Abgelehnt and carries the bed's reason; the input order stays.
        for (const auto& stoff : stoffe) {
            TDurchbruchKurve kurve;
            kurve.Name = stoff.Name;
            kurve.Konzentration = stoff.Konzentration;
            kurve.Grund = bett.Grund;
            ergebnis.Stoffe.push_back(std::move(kurve));
        }
        return ergebnis;
    }

    // The single curves come first because the order writes its places into them; where there is
    // no order of two or more, they are the result as they stand.
    for (const auto& stoff : stoffe)
        ergebnis.Stoffe.push_back(DurchbruchEinzeln(eingabe, *bett.Bett, stoff));
    if (const auto erster = ReihenfolgeEintragen(stoffe, *bett.Bett, ergebnis.Stoffe)) {
        // The argument refers into the element being replaced. That works because Gemischkurve
        // copies the place into its new curve before the assignment overwrites the old one.
        ergebnis.Stoffe[*erster] = Gemischkurve(eingabe, *bett.Bett, stoffe[*erster],
                                                *ergebnis.Stoffe[*erster].Gleichgewicht);
        EinzelstoffeKennzeichnen(stoffe, *erster, ergebnis.Stoffe);
    }

    // Sorting has to come last, as it breaks the match between curve and substance indices. It is
    // stable so that refused curves, which all compare equal at infinity, keep their input order.
    std::stable_sort(ergebnis.Stoffe.begin(), ergebnis.Stoffe.end(),
                     [](const TDurchbruchKurve& a, const TDurchbruchKurve& b) {
                         return Reihungszeit(a) < Reihungszeit(b);
                     });
    return ergebnis;
}
