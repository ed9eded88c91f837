/*
 * Computes when a dissolved substance breaks through a filter of activated carbon, using a
 * constant pattern model with tabulated curves. DurchbruchBett checks the filter data and derives
 * the bed, which DurchbruchEinzeln then needs for each substance, together with the same input.
 * That function works out transfer coefficients, capacity and dimensionless numbers, looks up the
 * matching table row and reads points and curve from it. DurchbruchSekunden turns a fraction C/C0
 * into a time, and AnteilNachTagen inverts it by bisection. Unusable input comes back as a German
 * reason in the result.
 */
#include "Durchbruch.h"

#include "FormatSignifikant.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace {

constexpr double SekundenProTag = 86400.0;
constexpr double MinutenProTag = 1440.0;
// The ranges of the film transfer correlation.
constexpr double GroessteReynoldszahl = 2e4;
constexpr double KleinsteSchmidtzahl = 0.7;
constexpr double GroessteSchmidtzahl = 1e4;
// The fouling fits were made over months; beyond a year nothing supports them.
constexpr double FoulingBelegtTage = 365.0;

std::string Zahl(double wert) {
    return FormatSignifikant(3, wert, ",");
}

// The finiteness test is there for infinity, which would pass the comparison; NaN fails either
// way.
bool Positiv(double wert) {
    return std::isfinite(wert) && wert > 0.0;
}

bool AllePositiv(std::initializer_list<double> werte) {
    for (const double wert : werte)
        if (!Positiv(wert))
            return false;
    return true;
}

// An empty value is allowed because it means that the figure is calculated instead of given.
bool PositivOderLeer(const std::optional<double>& wert) {
    return !wert || Positiv(*wert);
}

// The first thing about the filter and carbon that rules out every curve, or "".
std::string BettFehler(const TDurchbruchEingabe& e, double volumenstrom, double akInhalt) {
    if (!Positiv(volumenstrom))
        return "Kein Volumenstrom: ohne Durchfluss gibt es keine Durchbruchskurve.";
    if (!Positiv(akInhalt))
        return "Kein AK-Inhalt: ohne Kohle gibt es keine Durchbruchskurve.";
    if (!Positiv(e.Filterdurchmesser))
        return "Kein Filterdurchmesser angegeben.";
    if (!Positiv(e.Korndurchmesser))
        return "Kein Korndurchmesser angegeben.";
    if (!Positiv(e.Schuettdichte) || !Positiv(e.ScheinbareDichte))
        return "Schüttdichte und scheinbare Dichte der Kohle fehlen.";
    if (e.Schuettdichte >= e.ScheinbareDichte)
        return "Die Schüttdichte muss kleiner als die scheinbare Dichte der Körner sein "
               "(sonst bleibt zwischen den Körnern kein Raum für das Wasser).";
    // NaN would slip through both range comparisons, hence the separate finiteness test.
    if (!std::isfinite(e.Kornporositaet) || e.Kornporositaet <= 0.0 || e.Kornporositaet >= 1.0)
        return "Die Kornporosität muss zwischen 0 und 1 liegen.";
    if (!Positiv(e.Tortuositaet) || !Positiv(e.Formfaktor))
        return "Tortuosität und Formfaktor müssen größer als 0 sein.";
    // The SPDFR enters only the calculation of Ds, so a given Ds makes it irrelevant.
    if (!Positiv(e.Spdfr) && !e.Ds)
        return "Der SPDFR muss größer als 0 sein.";
    if (!PositivOderLeer(e.Kf) || !PositivOderLeer(e.Ds))
        return "Vorgegebene Werte für kf und Ds müssen größer als 0 sein.";
    if (!PositivOderLeer(e.WasserDichte) || !PositivOderLeer(e.WasserViskositaet))
        return "Vorgegebene Dichte und Viskosität des Wassers müssen größer als 0 sein.";
    // The temperature matters as soon as density or viscosity has to be derived from it. With both
    // given, even a temperature outside 0 to 100 is accepted, as DurchbruchBett overwrites both
    // derived values.
    const bool temperaturNoetig = !e.WasserDichte || !e.WasserViskositaet;
    if (temperaturNoetig &&
        (!std::isfinite(e.Temperatur) || e.Temperatur < 0.0 || e.Temperatur > 100.0))
        return "Die Wassertemperatur muss zwischen 0 und 100 °C liegen.";
    return {};
}

// A point of the curve at C/C0 = anteil.
TDurchbruchPunkt Punkt(const TDurchbruchModell& modell, const TDurchbruchBett& bett,
                       double anteil) {
    TDurchbruchPunkt punkt;
    punkt.Anteil = anteil;
    punkt.Extrapoliert = anteil < modell.Zeile.Untergrenze || anteil > modell.Zeile.Obergrenze;
    const double sekunden = DurchbruchSekunden(modell, anteil);
    // A bed much shorter than the model's minimum can yield a negative time. The point then keeps
    // its fraction and the extrapolation mark but carries no figures. The negated comparison also
    // catches NaN.
    if (!(sekunden > 0.0) || !std::isfinite(sekunden))
        return punkt;
    // With an EBCT of 600 s, a bulk density of 500 kg/m³ and 6,000,000 s, this gives 10,000 bed
    // volumes, 20 m³ of water per kg of carbon and 50 g of carbon per m³. A filling of 1000 kg
    // lasts 69.4 days, or 14.4 kg a day.
    const double bettvolumen = sekunden / bett.Ebct;
    const double durchsatz = bettvolumen / bett.Schuettdichte;
    // Extreme inputs can take a quotient beyond the range of doubles: then no figures.
    if (!AllePositiv({bettvolumen, durchsatz, 1000.0 / durchsatz, bett.AKInhalt / sekunden}))
        return punkt;
    punkt.Tage = sekunden / SekundenProTag;
    punkt.Bettvolumen = bettvolumen;
    punkt.Durchsatz = durchsatz;
    punkt.Kohleverbrauch = 1000.0 / durchsatz;
    punkt.Verbrauch = bett.AKInhalt / *punkt.Tage;
    return punkt;
}

// What was already filled in, such as name, concentration and kinetics, survives the refusal. The
// model is removed, so AnteilNachTagen gives no value for such a curve.
TDurchbruchKurve Abgelehnt(TDurchbruchKurve kurve, std::string grund) {
    kurve.Status = TDurchbruchStatus::Abgelehnt;
    kurve.Grund = std::move(grund);
    kurve.Modell.reset();
    return kurve;
}

} // namespace

TDurchbruchBettErgebnis DurchbruchBett(const TDurchbruchEingabe& e, double volumenstrom,
                                       double akInhalt) {
    if (auto fehler = BettFehler(e, volumenstrom, akInhalt); !fehler.empty())
        return {std::nullopt, std::move(fehler)};
    TDurchbruchBett bett;
    // Given values replace the derived ones one by one, so a known density can be combined with a
    // viscosity taken from the temperature.
    bett.Wasser = WasserBeiTemperatur(e.Temperatur);
    if (e.WasserDichte)
        bett.Wasser.Dichte = *e.WasserDichte;
    if (e.WasserViskositaet)
        bett.Wasser.Viskositaet = *e.WasserViskositaet;
    const double flaeche = std::numbers::pi / 4.0 * e.Filterdurchmesser * e.Filterdurchmesser;
    // The flow arrives per hour, while the bed is calculated in seconds. For 10 m³/h and 1000 kg
    // at 500 kg/m³ the bed fills 2 m³ and the EBCT is 720 s. The velocity refers to the empty
    // cross-section.
    const double proSekunde = volumenstrom / 3600.0;
    bett.Porositaet = 1.0 - e.Schuettdichte / e.ScheinbareDichte;
    bett.Ebct = akInhalt / (e.Schuettdichte * proSekunde);
    bett.Geschwindigkeit = proSekunde / flaeche;
    bett.Laenge = akInhalt / (e.Schuettdichte * flaeche);
    bett.Volumenstrom = volumenstrom;
    bett.AKInhalt = akInhalt;
    bett.Schuettdichte = e.Schuettdichte;
    // Valid single inputs can still overflow or vanish when combined, for instance a tiny diameter
    // whose square becomes 0. Checking the results here keeps such values out of later divisions.
    if (!AllePositiv({bett.Wasser.Dichte, bett.Wasser.Viskositaet, bett.Porositaet, bett.Ebct,
                      bett.Geschwindigkeit, bett.Laenge}))
        return {std::nullopt, "Die Angaben zu Filter und Durchfluss ergeben kein rechenbares Bett "
                              "(Werte außerhalb jedes sinnvollen Bereichs)."};
    return {bett, {}};
}

// T from the table row describes a bed of minimum length; the additional contact time Tau - TauMin
// shifts the curve without changing its shape. With Dg = 9999, TauMin = 100 s, Tau = 300 s and T =
// 0.9 the time is 10000 * (90 + 200) = 2,900,000 s, about 33.6 days. If Tau is below TauMin * (1 -
// T), the result is negative, and callers have to expect that.
double DurchbruchSekunden(const TDurchbruchModell& m, double anteil) {
    return (m.Dg + 1.0) * (m.TauMin * MusterZeit(m.Zeile, anteil) + m.Tau - m.TauMin);
}

// `bett` must come from a successful DurchbruchBett call with the same `e`, because its porosity
// and contact time are divided by or multiplied in without another check. Every refusal leaves
// through Abgelehnt; a bed that is merely too short still gets its numbers, with a status that
// qualifies them.
TDurchbruchKurve DurchbruchEinzeln(const TDurchbruchEingabe& e, const TDurchbruchBett& bett,
                                   const TDurchbruchStoff& stoff) {
    TDurchbruchKurve kurve;
    kurve.Name = stoff.Name;
    kurve.Konzentration = stoff.Konzentration;
    if (!Positiv(stoff.Konzentration))
        return Abgelehnt(std::move(kurve), "Kein Zulauf: ohne Konzentration keine Kurve.");
    if (!Positiv(stoff.K) || !std::isfinite(stoff.N) || stoff.N <= 0.0)
        return Abgelehnt(std::move(kurve),
                         "Die Freundlich-Konstanten sind für das Modell nicht brauchbar.");
    if (stoff.N < KleinsterExponent || stoff.N > GroessterExponent)
        return Abgelehnt(std::move(kurve),
                         "Der Freundlich-Exponent 1/n = " + Zahl(stoff.N) +
                             " liegt außerhalb der Tabellen des Modells (0,05 bis 0,90).");
    // One missing coefficient is enough to need the diffusion coefficient, and that needs the
    // molar volume.
    const bool korrelation = !e.Kf || !e.Ds;
    if (korrelation && !Positiv(stoff.Molvolumen))
        return Abgelehnt(std::move(kurve),
                         "Für " + stoff.Name +
                             " ist kein Molvolumen bekannt: ohne Diffusionskoeffizient keine "
                             "Kurve.");
    const bool fouling = e.Fouling != TFoulingWasser::Keines;
    if (fouling && stoff.Klasse == TFoulingKlasse::Keine)
        return Abgelehnt(std::move(kurve),
                         "Für " + stoff.Name +
                             " gibt es keine Stoffklasse mit Fouling-Korrelation: mit Fouling "
                             "keine Kurve.");

    // The grain diameter is given in mm and the radius is needed in m: 1 mm becomes 0.0005 m.
    const double radius = 0.5e-3 * e.Korndurchmesser;
    const double eps = bett.Porositaet;
    const double c0 = 1e-3 * stoff.Konzentration; // mg/l
    // Gew.-% at 1 µg/l to mg/g at 1 mg/l.
    const double kListe = 10.0 * stoff.K * std::pow(1000.0, stoff.N);

    // D_L, Re and Sc are shown even where the user gave both coefficients.
    TDurchbruchKinetik kinetik;
    // Skipping this block is possible only when both kf and Ds were given, since a missing molar
    // volume was refused above otherwise.
    if (Positiv(stoff.Molvolumen)) {
        kinetik.Diffusion = DiffusionImWasser(bett.Wasser.Viskositaet, stoff.Molvolumen);
        kinetik.Reynolds = Reynoldszahl(bett.Wasser, radius, bett.Geschwindigkeit, eps);
        kinetik.Schmidt = Schmidtzahl(bett.Wasser, kinetik.Diffusion);
    }
    // For K = 0.1 % at 1 µg/l, an exponent of 0.5 and 100 µg/l, kListe is 31.6 and c0 is 0.1,
    // giving 10 mg/g. The list's own units agree: 0.1 * √100 = 1 %.
    const double q0Rein = kListe * std::pow(c0, stoff.N);
    kinetik.Kf = e.Kf ? *e.Kf
                      : Filmkoeffizient(e.Formfaktor, eps, kinetik.Diffusion, radius,
                                        kinetik.Reynolds, kinetik.Schmidt);
    // Surface diffusion follows the capacity of clean carbon: fouling leaves it as it is.
    kinetik.Ds = e.Ds ? *e.Ds
                      : Oberflaechendiffusion(e.Spdfr, e.Kornporositaet, kinetik.Diffusion, c0,
                                              e.Tortuositaet, e.ScheinbareDichte, q0Rein);
    // The sum is a short test of all three: one infinite or NaN term makes it non-finite. Zero is
    // allowed here, unlike for kf and Ds.
    if (!AllePositiv({kinetik.Kf, kinetik.Ds}) ||
        !std::isfinite(kinetik.Diffusion + kinetik.Reynolds + kinetik.Schmidt))
        return Abgelehnt(std::move(kurve), "Die Stoffübergangskoeffizienten sind für diese "
                                           "Eingaben nicht bestimmbar.");
    // Stored before the remaining checks, so that a later refusal still shows the coefficients.
    kurve.Kinetik = kinetik;
    // The ranges concern only the film correlation, so a given kf raises no hint.
    if (!e.Kf && (kinetik.Reynolds >= GroessteReynoldszahl ||
                  kinetik.Schmidt <= KleinsteSchmidtzahl || kinetik.Schmidt >= GroessteSchmidtzahl))
        kurve.Hinweise.push_back(
            {TDurchbruchHinweisArt::Stroemung,
             "Reynolds-Zahl " + Zahl(kinetik.Reynolds) + " oder Schmidt-Zahl " +
                 Zahl(kinetik.Schmidt) +
                 " außerhalb des Bereichs der Filmkorrelation (Re < 20000, 0,7 < Sc < 10000): "
                 "kf ist unsicher."});

    TDurchbruchModell m;
    double faktor = 1.0;
    // Ratio of the substance held by the grains to that in the water between them. With 800 g/l,
    // 10 mg/g, a porosity of 0.4 and 0.1 mg/l it is 800 * 10 * 0.6 / (0.4 * 0.1) = 120,000.
    const double dgRein = e.ScheinbareDichte * q0Rein * (1.0 - eps) / (eps * c0);
    if (fouling) {
        // The contact time passed on is that of the water between the grains, in minutes: an EBCT
        // of 720 s at a porosity of 0.4 gives 4.8. The capacity ratio must be the one of clean
        // carbon, as the factor is applied only afterwards.
        const auto zustand =
            FoulingZustand(e.Fouling, stoff.Klasse, eps * bett.Ebct / 60.0, dgRein);
        if (!zustand)
            return Abgelehnt(std::move(kurve),
                             "Nach der Fouling-Korrelation bleibt der Kohle für " + stoff.Name +
                                 " keine Kapazität.");
        kurve.Fouling = zustand;
        faktor = zustand->Faktor;
        if (zustand->Minuten / MinutenProTag > FoulingBelegtTage)
            kurve.Hinweise.push_back({TDurchbruchHinweisArt::FoulingUeberEinJahr,
                                      "Foulingkorrelation über ein Jahr hinaus nicht belegt."});
    }
    // Fouling scales K, Q0 and Dg by the same factor, while kf and Ds stay. Since Dg stands in the
    // denominator of Bi, a factor of 0.5 doubles the Biot number, so the table lookups have to
    // come after this step.
    m.K = stoff.K * faktor;
    m.Q0 = q0Rein * faktor;
    m.Dg = dgRein * faktor;
    m.Bi = kinetik.Kf * radius * (1.0 - eps) / (kinetik.Ds * m.Dg * eps);
    m.St = kinetik.Kf * (1.0 - eps) * bett.Ebct / radius;
    if (!AllePositiv({m.K, m.Q0, m.Dg, m.Bi, m.St}))
        return Abgelehnt(std::move(kurve), "Die Kennzahlen des Modells sind nicht bestimmbar.");
    const auto grenzen = StantonGrenzen(stoff.N, m.Bi);
    const auto* zeile = MusterZeile(stoff.N, m.Bi);
    if (!grenzen || !zeile)
        return Abgelehnt(std::move(kurve),
                         "Die Biot-Zahl " + Zahl(m.Bi) +
                             " liegt unter 0,5: der Filmwiderstand überwiegt, dafür hat das "
                             "Modell keine Tabellen.");
    m.StMin = grenzen->StMin;
    m.St10 = grenzen->St10;
    m.Zeile = *zeile;
    // This is the Stanton formula above solved for the EBCT, so St ≥ StMin means the same as Ebct
    // ≥ EbctMin. With St = 20, StMin = 10 and an EBCT of 720 s the minimum is 360 s.
    m.EbctMin = m.StMin * radius / (kinetik.Kf * (1.0 - eps));
    m.Tau = eps * bett.Ebct;
    m.TauMin = eps * m.EbctMin;
    m.EbctMtz = m.EbctMin * (MusterZeit(*zeile, 0.95) - MusterZeit(*zeile, 0.05));
    m.LaengeMin = bett.Geschwindigkeit * m.EbctMin;
    m.LaengeMtz = bett.Geschwindigkeit * m.EbctMtz;
    if (!AllePositiv({m.EbctMin, m.EbctMtz, m.LaengeMin, m.LaengeMtz, m.Tau, m.TauMin}))
        return Abgelehnt(std::move(kurve), "Die Kennzahlen des Modells sind nicht bestimmbar.");
    // Set only once all figures have passed their checks; a curve with a model can therefore be
    // evaluated by AnteilNachTagen.
    kurve.Modell = m;

    // The tests run from strict to loose. With StMin = 10 and St10 = 8, a St of 12 is a constant
    // pattern, 9 falls within 10 percent and 7 is too short.
    if (m.St >= m.StMin) {
        kurve.Status = TDurchbruchStatus::KonstantesMuster;
        kurve.Grund = "Konstantes Muster: das Bett ist lang genug (St " + Zahl(m.St) +
                      " ≥ St_min " + Zahl(m.StMin) + ").";
    } else if (m.St >= m.St10) {
        kurve.Status = TDurchbruchStatus::Innerhalb10Prozent;
        kurve.Grund = "Das Bett ist kürzer als für das konstante Muster nötig (St " + Zahl(m.St) +
                      " < St_min " + Zahl(m.StMin) + "): die Zeiten gelten auf etwa ±10 %.";
    } else {
        kurve.Status = TDurchbruchStatus::BettZuKurz;
        kurve.Grund = "Das Bett ist zu kurz für das konstante Muster (St " + Zahl(m.St) +
                      " < St_10 " + Zahl(m.St10) + "): die Zahlen sind nur grobe Anhaltswerte.";
    }

    kurve.P5 = Punkt(m, bett, 0.05);
    kurve.P50 = Punkt(m, bett, 0.5);
    kurve.P95 = Punkt(m, bett, 0.95);
    // The target shares the unit of the inlet concentration: 10 against 100 gives the point at
    // 0.1. A missing, zero or negative target is ignored without a hint, while one equal to the
    // inlet already counts as not reached.
    if (e.Zielwert && std::isfinite(*e.Zielwert) && *e.Zielwert > 0.0) {
        const double anteil = *e.Zielwert / stoff.Konzentration;
        if (anteil < 1.0) {
            kurve.Ziel = Punkt(m, bett, anteil);
        } else {
            kurve.Hinweise.push_back(
                {TDurchbruchHinweisArt::ZielNichtErreicht,
                 "Der Zielwert liegt nicht unter dem Zulauf: er wird nie überschritten."});
        }
    }
    // The carbon use at the target takes precedence. Without a target, or where its point has no
    // figures, the 5 % point is used, and the value stays empty if that one has none either.
    kurve.Kohleverbrauch = kurve.Ziel && kurve.Ziel->Kohleverbrauch ? kurve.Ziel->Kohleverbrauch
                                                                    : kurve.P5->Kohleverbrauch;

    // Rounding is needed because 100 * 0.29 is slightly below 29 in doubles and a plain cast would
    // give 28. Counting in whole percents includes both ends: 5 to 95 makes 91 points.
    const int von = static_cast<int>(std::lround(100.0 * zeile->Untergrenze));
    const int bis = static_cast<int>(std::lround(100.0 * zeile->Obergrenze));
    kurve.Kurve.reserve(static_cast<std::size_t>(bis - von + 1));
    for (int prozent = von; prozent <= bis; ++prozent) {
        const double anteil = prozent / 100.0;
        const double sekunden = DurchbruchSekunden(m, anteil);
        // Times that are not positive are left out, so the curve of a short bed can start above
        // the row's lower limit or stay empty.
        if (sekunden > 0.0 && std::isfinite(sekunden / bett.Ebct))
            kurve.Kurve.push_back({anteil, sekunden / SekundenProTag, sekunden / bett.Ebct});
    }
    return kurve;
}

// Inverse of DurchbruchSekunden within the fitted range of the table row. Times before or after
// the curve give no value instead of 0 or 1.
std::optional<double> AnteilNachTagen(const TDurchbruchKurve& kurve, double tage) {
    if (!kurve.Modell || !std::isfinite(tage))
        return std::nullopt;
    const auto& m = *kurve.Modell;
    const double sekunden = tage * SekundenProTag;
    double links = m.Zeile.Untergrenze;
    double rechts = m.Zeile.Obergrenze;
    // The ends of the curve, with room for the last digit of a time read off it.
    constexpr double spiel = 1e-12;
    // The tolerance is relative and uses the magnitude, because the start time can be negative.
    // For an end at 10,000,000 s it allows 0.00001 s.
    const double anfang = DurchbruchSekunden(m, links);
    const double ende = DurchbruchSekunden(m, rechts);
    if (sekunden < anfang - spiel * std::abs(anfang) || sekunden > ende + spiel * std::abs(ende))
        return std::nullopt;
    // T rises strictly with C/C0, so does the time: bisection down to the spacing of doubles.
    for (int schritt = 0; schritt < 60; ++schritt) {
        // The fraction sought stays between `links` and `rechts`; each step halves the gap, so the
        // fixed count of 60 always ends the loop.
        const double mitte = 0.5 * (links + rechts);
        if (DurchbruchSekunden(m, mitte) < sekunden)
            links = mitte;
        else
            rechts = mitte;
    }
    return 0.5 * (links + rechts);
}
