// The pass of the exact input mode. It computes what the ordinary pass computes, from the
// concentrations as typed, and never shows a box: what cannot be read comes back as a value.

#include "Berechnung.h"
#include "FormatSignifikant.h"
#include "Zahlen.h"

using namespace Tabellenform;

namespace {

constexpr const char* Strich = "-";

// The unit the substance at `platz` is typed in.
std::string StoffEinheit(const TEingabemodus& modus, TListe liste, std::size_t platz) {
    // A unit of the substance's own goes first. The vector may be shorter than the list or hold
    // empty entries; both fall back to the unit of the whole case.
    if (platz < modus.StoffEinheiten.size() && !modus.StoffEinheiten[platz].empty())
        return modus.StoffEinheiten[platz];
    return Eingabeeinheit(modus, liste);
}

// Leaves the substance rows alone, because the pass has already emptied their computed columns
// when it calls this.
void ErgebnisseStreichen(TBerechnungsFenster& fenster, int zeilen) {
    const int summenzeile = Summenzeile(zeilen);
    fenster.SetzeZelle(SpalteKonzentration, summenzeile, Strich);
    fenster.SetzeZelle(SpalteFracht, summenzeile, Strich);
    fenster.SetzeZelle(SpalteBeladung, summenzeile, "- - - - -");
    fenster.SetzeZelle(SpalteVerbrauch, summenzeile, Strich);
    fenster.SetzeFeldText(TFeld::Standzeit, Strich);
    fenster.SetzeFeldText(TFeld::Kosten, Strich);
}

} // namespace

// Goes over the substances twice: the first loop reads and converts the concentrations and
// collects the faults, the second computes, and only if there were none. The list must already be
// loaded, since both loops work on the shared AktuelleStoffe, whose entries count from 1 while
// `werte.Stoffe` counts from 0.
TDurchlaufWerte GenauerDurchlauf(TBerechnungsFenster& fenster, const TEingabemodus& modus) {
    TDurchlaufWerte werte;
    werte.Genau = true;
    const std::string trenner = fenster.Dezimaltrenner();
    const int zeilen = fenster.Zeilenzahl();
    // Emptied before anything is read, so that a pass ending in faults leaves no figures of an
    // earlier one. The sums row is included and gets its texts further down.
    for (int zeile = ErsteStoffzeile; zeile < zeilen; ++zeile)
        for (int spalte = SpalteFracht; spalte < Spalten; ++spalte)
            fenster.SetzeZelle(spalte, zeile, "");

    const TListe liste = GeladeneListe();
    const std::string listeneinheit = Listeneinheit(liste);
    const std::string falleinheit = Eingabeeinheit(modus, liste);
    fenster.SetzeZelle(SpalteKonzentration, Kopfzeilen - 1, Einheitenkopf(modus, liste));

    // No replacement value for an empty or faulty field: a figure computed from it would not
    // belong to what the user sees.
    const auto volumenstrom = TextZuDouble(fenster.FeldText(TFeld::Volumenstrom), trenner);
    // A fault does not end the pass, so one run reports the faulty fields and cells together. The
    // row is -1 for a fault that belongs to no table row.
    if (!volumenstrom)
        werte.Fehler.push_back({TEingabeort::Volumenstrom, -1, VolumenstromGrund});
    const auto akInhalt = TextZuInteger(fenster.FeldText(TFeld::AKInhalt));
    if (!akInhalt)
        werte.Fehler.push_back({TEingabeort::AKInhalt, -1, AKInhaltGrund});
    const auto preis = fenster.Preis();
    if (!preis)
        werte.Fehler.push_back({TEingabeort::Preis, -1, PreisGrund});

    // Runs parallel to `werte.Stoffe`: a faulty row keeps its 0.0 here, otherwise the second loop
    // would pick up a neighbour's value.
    std::vector<double> angezeigt; // each counted value in the case's unit, for the sum
    for (int i = 1; i <= AnzahlStoffe; ++i) {
        const auto platz = static_cast<std::size_t>(i) - 1;
        TStoffDaten& stoff = AktuelleStoffe[static_cast<std::size_t>(i)];
        const int zeile = Stoffzeile(i - 1);
        TStoffErgebnis& ergebnis = werte.Stoffe.emplace_back(StoffErgebnisAnfang(platz));
        // Reset before the cell is read, so a faulty one leaves 0 in the working list and not the
        // concentration of an earlier pass.
        stoff.Konzentration = 0.0;
        angezeigt.push_back(0.0);

        const std::string einheit = StoffEinheit(modus, liste, platz);
        const TGelesenerWert gelesen =
            KonzentrationLesen(fenster.Zelle(SpalteKonzentration, zeile), trenner, modus.Laborwert);
        std::optional<double> wert;
        std::string grund = gelesen.Grund;
        if (gelesen.Wert) {
            // A value that was read can still fail here. The reason then depends on the molar
            // mass: with one above 0 the units do not fit together, without one the conversion has
            // nothing to work with.
            wert = Umgerechnet(*gelesen.Wert, einheit, listeneinheit, ergebnis.Molmasse);
            if (!wert)
                grund = ergebnis.Molmasse > 0.0 ? "Einheit " + einheit + " passt nicht zur Liste"
                                                : "ohne Molmasse keine Angabe in " + einheit;
        }
        if (!wert) {
            werte.Fehler.push_back({TEingabeort::Konzentration, zeile,
                                    "Konzentration von " + stoff.Name + ": " + grund});
            continue;
        }
        stoff.Konzentration = *wert;
        ergebnis.Konzentration = *wert;
        // A value typed in the case's unit is taken as it stands, which spares it the rounding of
        // a conversion there and back. Other units go through the list's unit, and a value that
        // cannot be expressed in the case's unit adds 0 to the displayed sum.
        angezeigt.back() =
            einheit == falleinheit
                ? *gelesen.Wert
                : Umgerechnet(*wert, listeneinheit, falleinheit, ergebnis.Molmasse).value_or(0.0);
    }

    // Past this point flow, carbon mass and price all hold values, which the dereferences below
    // rely on. On a fault the rows are still returned, with `Berechnet` false and the
    // concentrations that could be read.
    if (!werte.Fehler.empty()) {
        ErgebnisseStreichen(fenster, zeilen);
        if (akInhalt)
            fenster.SetzeStandzeitBeschriftung(StandzeitBeschriftung(*akInhalt));
        return werte;
    }

    const bool stromNegativ = *volumenstrom < 0.0;
    auto signifikantOderStrich = [&](double wert) {
        return stromNegativ ? std::string(Strich) : FormatSignifikant(2, wert, trenner);
    };
    double summeKonzentration = 0.0; // in the unit typed in, for the table
    double summeInListe = 0.0;       // in the list's unit, as every returned concentration
    double summeFracht = 0.0;
    double summeVerbrauch = 0.0;
    for (int i = 1; i <= AnzahlStoffe; ++i) {
        TStoffDaten& stoff = AktuelleStoffe[static_cast<std::size_t>(i)];
        TStoffErgebnis& ergebnis = werte.Stoffe[static_cast<std::size_t>(i) - 1];
        const int zeile = Stoffzeile(i - 1);
        // Written as a negation so that a NaN is skipped too. A zero let through would, with a
        // positive N, have a load and a loading of 0, and their quotient would turn the
        // consumption sum into NaN.
        if (!(stoff.Konzentration > 0.0))
            continue;
        stoff.Beladung = FreundlichBeladung(stoff.K, stoff.N, stoff.Konzentration);
        stoff.Fracht = *volumenstrom * 24 * stoff.Konzentration / 1000000;
        if (stoff.Beladung < 0.001)
            werte.Hinweise.push_back("Beladung fast null bei " + stoff.Name);
        // The loading is a percentage by weight, hence the factor 100. A flow of 100 and a
        // concentration of 500 give a load of 100 * 24 * 500 / 1000000 = 1.2 kg/Tag; at a loading
        // of 20 that uses up 1.2 / 20 * 100 = 6 kg/Tag of carbon.
        stoff.Verbrauch = stoff.Fracht / stoff.Beladung * 100;

        fenster.SetzeZelle(SpalteFracht, zeile, signifikantOderStrich(stoff.Fracht));
        fenster.SetzeZelle(SpalteBeladung, zeile, FormatSignifikant(2, stoff.Beladung, trenner));
        fenster.SetzeZelle(SpalteVerbrauch, zeile, signifikantOderStrich(stoff.Verbrauch));

        ergebnis.Berechnet = true;
        ergebnis.Fracht = stoff.Fracht;
        ergebnis.Beladung = stoff.Beladung;
        ergebnis.Verbrauch = stoff.Verbrauch;
        // Two sums, because substances may be typed in different units: this one adds up in the
        // case's unit for the table, the next in the list's unit for the caller.
        summeKonzentration += angezeigt[static_cast<std::size_t>(i) - 1];
        summeInListe += stoff.Konzentration;
        summeFracht += stoff.Fracht;
        summeVerbrauch += stoff.Verbrauch;
    }

    const int summenzeile = Summenzeile(zeilen);
    fenster.SetzeZelle(SpalteKonzentration, summenzeile,
                       FormatAllgemein(summeKonzentration, trenner));
    fenster.SetzeZelle(SpalteFracht, summenzeile, signifikantOderStrich(summeFracht));
    fenster.SetzeZelle(SpalteBeladung, summenzeile, "- - - - -");
    fenster.SetzeZelle(SpalteVerbrauch, summenzeile, signifikantOderStrich(summeVerbrauch));
    // Set even for a negative flow, as the concentrations do not depend on it; the other sums and
    // both results then stay without a value.
    werte.SummeKonzentration = summeInListe;
    if (!stromNegativ) {
        werte.SummeFracht = summeFracht;
        werte.SummeVerbrauch = summeVerbrauch;
        // A carbon mass of 0 is allowed and gives 0 days. With 300 kg and 6 kg/Tag the service
        // life is 50 days; a consumption sum of 0.0001 or less gives none.
        if (*akInhalt >= 0)
            werte.Standzeit = StandzeitTage(*akInhalt, summeVerbrauch);
        // A price of 0 counts and gives a cost of 0. At 6 kg/Tag and a price of 2 the year costs 6
        // * 365 * 2 = 4380.
        if (!(*preis < 0.0))
            werte.Kosten = JahresKosten(summeVerbrauch, *preis);
    }
    fenster.SetzeFeldText(TFeld::Standzeit, werte.Standzeit
                                                ? FormatSignifikant(2, *werte.Standzeit, trenner)
                                                : Strich);
    fenster.SetzeFeldText(TFeld::Kosten,
                          werte.Kosten ? FormatSignifikant(2, *werte.Kosten, trenner) : Strich);
    fenster.SetzeStandzeitBeschriftung(StandzeitBeschriftung(*akInhalt));
    return werte;
}
