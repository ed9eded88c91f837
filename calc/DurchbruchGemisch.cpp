/*
 * Computes one breakthrough curve per substance for a carbon bed and corrects the leading one for
 * competition in a mixture. Each substance is first calculated alone; Konkurrenz then gives the
 * order of those with usable constants, and the first of that order is calculated again with a
 * reduced Freundlich constant. The other curves stay single-substance curves and get a hint saying
 * so. Until the final sort, ergebnis.Stoffe[i] belongs to stoffe[i], and every step in between
 * depends on that.
 */
#include "DurchbruchGemisch.h"

#include "FormatSignifikant.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The finite checks also keep out infinity, which the comparisons with 0 would let through for K
// and Molmasse. The same test later chooses the wording of the hint for substances left out of the
// order.
bool TaugtFuerReihenfolge(const TDurchbruchStoff& stoff) {
    return std::isfinite(stoff.K) && std::isfinite(stoff.N) && std::isfinite(stoff.Molmasse) &&
           stoff.K > 0.0 && stoff.N > 0.0 && stoff.N <= 1.0 && stoff.Molmasse > 0.0;
}

// The time to 5 % for the order of the list: a curve that starts above 5 % at once comes
// first, refused ones last.
double Reihungszeit(const TDurchbruchKurve& kurve) {
    if (kurve.Status == TDurchbruchStatus::Abgelehnt || !kurve.P5)
        return std::numeric_limits<double>::infinity();
    // P5 without a day count stands for a curve already above 5 % at the start; minus infinity
    // puts it before every finite time.
    return kurve.P5->Tage.value_or(-std::numeric_limits<double>::infinity());
}

} // namespace

// Gives the constant K' whose isotherm K' * c^n has, at the influent concentration, the same ratio
// of loading to concentration as the zone. With n = 0.5, influent 4, loading 6 and zone
// concentration 3, K' = 6 / 3 * 4^0.5 = 4; then 4 * 4^0.5 = 8 is again twice the influent of 4.
// For n = 1 it is simply the zone's ratio.
double GemischKonstante(double n, double zulauf, double beladungZone, double konzentrationZone) {
    return beladungZone / konzentrationZone * std::pow(zulauf, 1.0 - n);
}

TDurchbruchErgebnis Durchbruchskurven(const TDurchbruchEingabe& eingabe,
                                      std::span<const TDurchbruchStoff> stoffe, double volumenstrom,
                                      double akInhalt) {
    TDurchbruchErgebnis ergebnis;
    auto bett = DurchbruchBett(eingabe, volumenstrom, akInhalt);
    ergebnis.Bett = bett.Bett;
    ergebnis.Grund = bett.Grund;
    ergebnis.Stoffe.reserve(stoffe.size());
    // Without a bed no curve can be calculated, but each substance still gets an entry with its
    // name and the reason, so the result has as many entries as the input.
    if (!bett.Bett) {
        for (const auto& stoff : stoffe) {
            TDurchbruchKurve kurve;
            kurve.Name = stoff.Name;
            kurve.Konzentration = stoff.Konzentration;
            kurve.Grund = bett.Grund;
            ergebnis.Stoffe.push_back(std::move(kurve));
        }
        return ergebnis;
    }

    for (const auto& stoff : stoffe)
        ergebnis.Stoffe.push_back(DurchbruchEinzeln(eingabe, *bett.Bett, stoff));

    // The breakthrough order of the substances it can take, with the water held in the bed.
    std::vector<TKonkurrenzEingabe> eingaben;
    std::vector<std::size_t> herkunft;
    for (std::size_t i = 0; i < stoffe.size(); ++i) {
        if (!TaugtFuerReihenfolge(stoffe[i]))
            continue;
        eingaben.push_back({stoffe[i].Name, stoffe[i].K, stoffe[i].N, stoffe[i].Molmasse,
                            stoffe[i].Konzentration});
        herkunft.push_back(i);
    }
    // Water volume per mass of carbon: a porosity of 0.4 and a bulk density of 0.5 give 0.8.
    const double holdup = bett.Bett->Porositaet / bett.Bett->Schuettdichte;
    const auto reihenfolge =
        eingaben.size() > 1 ? Konkurrenz(eingaben, volumenstrom, akInhalt, holdup) : std::nullopt;
    // Checked again after the call, because an order with fewer than two substances has no
    // competition to correct for.
    if (reihenfolge && reihenfolge->Stoffe.size() > 1) {
        // Konkurrenz returns names, not indices: match each to the first unused input.
        std::vector<bool> vergeben(stoffe.size(), false);
        std::optional<std::size_t> vorn;
        for (const auto& gleichgewicht : reihenfolge->Stoffe) {
            for (const auto i : herkunft) {
                // Marking inputs as used matters when two substances share a name: the second
                // result goes to the second input instead of overwriting the first.
                if (vergeben[i] || stoffe[i].Name != gleichgewicht.Name)
                    continue;
                vergeben[i] = true;
                ergebnis.Stoffe[i].Gleichgewicht = gleichgewicht;
                // Set once, so it stays the input index of the first matched entry in the order.
                if (!vorn)
                    vorn = i;
                break;
            }
        }
        if (vorn) {
            const auto& stoff = stoffe[*vorn];
            const auto& gleichgewicht = *ergebnis.Stoffe[*vorn].Gleichgewicht;
            auto reduziert = stoff;
            // The zone concentration is the influent times Ueberhoehung, for example 10 * 1.2 =
            // 12. N and the influent concentration stay as they are; only K carries the effect of
            // the mixture.
            reduziert.K = GemischKonstante(stoff.N, stoff.Konzentration, gleichgewicht.BeladungZone,
                                           gleichgewicht.Ueberhoehung * stoff.Konzentration);
            auto kurve = DurchbruchEinzeln(eingabe, *bett.Bett, reduziert);
            kurve.Gemisch = true;
            kurve.Gleichgewicht = gleichgewicht;
            if (gleichgewicht.Ueberhoehung > 1.0)
                kurve.Hinweise.push_back(
                    {TDurchbruchHinweisArt::Ueberhoehung,
                     "Vor dem Durchbruch verlässt " + stoff.Name + " den Filter mit dem " +
                         FormatSignifikant(3, gleichgewicht.Ueberhoehung, ",") +
                         "-fachen des Zulaufs (Gleichgewichtsmodell); die Kurve zeigt diese "
                         "Überhöhung nicht."});
            if (gleichgewicht.Unsicher)
                kurve.Hinweise.push_back(
                    {TDurchbruchHinweisArt::GemischUnsicher,
                     "Die Zonen der Durchbruchsreihenfolge waren nicht eindeutig: die "
                     "verminderte Konstante ist unsicher."});
            if (eingabe.Fouling != TFoulingWasser::Keines)
                kurve.Hinweise.push_back(
                    {TDurchbruchHinweisArt::FoulingImGemisch,
                     "Fouling ist auf die verminderte Konstante des Gemischs angewandt; das ist "
                     "an keinem veröffentlichten Fall geprüft."});
            // Replaces the single-substance curve. `gleichgewicht` refers into the element
            // overwritten here, so it must be copied into the new curve and read for the hints
            // before this line.
            ergebnis.Stoffe[*vorn] = std::move(kurve);
        }
    }

    // In a mixture every other curve says that it is the substance alone.
    std::optional<std::size_t> erster;
    for (std::size_t i = 0; i < ergebnis.Stoffe.size(); ++i)
        if (ergebnis.Stoffe[i].Gemisch)
            erster = i;
    // If no mixture curve was made, the hints are left out and the curves stand as calculated.
    if (erster) {
        for (std::size_t i = 0; i < ergebnis.Stoffe.size(); ++i) {
            auto& kurve = ergebnis.Stoffe[i];
            if (i == *erster || kurve.Status == TDurchbruchStatus::Abgelehnt)
                continue;
            // An equilibrium here means the substance has a place in the order but is not the
            // leading one. Without it, the substance was not matched to the order, and the text
            // depends on whether its constants were usable.
            if (kurve.Gleichgewicht)
                kurve.Hinweise.push_back(
                    {TDurchbruchHinweisArt::Einzelstoff,
                     "Einzelstoffkurve: der Stoff allein auf der Kohle, ohne die Konkurrenz im "
                     "Gemisch."});
            else
                kurve.Hinweise.push_back(
                    {TDurchbruchHinweisArt::NichtImGemisch,
                     TaugtFuerReihenfolge(stoffe[i])
                         ? "Zulauf bis 0,9 µg/l: nicht in der Durchbruchsreihenfolge; die Kurve "
                           "gilt für den Stoff allein."
                         : "Ohne Molmasse oder brauchbare Freundlich-Konstanten nicht in der "
                           "Durchbruchsreihenfolge: die Kurve gilt für den Stoff allein."});
        }
    }

    // Has to come last, since it breaks the match between result and input indices. Being stable,
    // it keeps the input order among equal times, such as the refused curves at infinity.
    std::stable_sort(ergebnis.Stoffe.begin(), ergebnis.Stoffe.end(),
                     [](const TDurchbruchKurve& a, const TDurchbruchKurve& b) {
                         return Reihungszeit(a) < Reihungszeit(b);
                     });
    return ergebnis;
}
