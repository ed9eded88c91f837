// The breakthrough curves against the published cases in durchbruch_faelle.json: every figure
// the file states, to the tolerance it states. The file is read at run time, so a case added
// there is checked without touching this test.

#include "DurchbruchGemisch.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace {

// The file is parsed once, on the first call, and later calls share the result. If it cannot be
// opened or does not hold a JSON object, the result is an empty object, and FallNamen then yields
// no names.
QJsonObject Datei() {
    static const QJsonObject datei = [] {
        QFile f(QStringLiteral(DURCHBRUCH_FAELLE));
        if (!f.open(QIODevice::ReadOnly))
            return QJsonObject();
        return QJsonDocument::fromJson(f.readAll()).object();
    }();
    return datei;
}

// The ids serve both as test parameters and as the suffix of the test names, so GoogleTest needs
// them unique and made of letters, digits and underscores.
std::vector<std::string> FallNamen() {
    std::vector<std::string> namen;
    for (const auto& fall : Datei()[u"faelle"].toArray())
        namen.push_back(fall[u"id"].toString().toStdString());
    return namen;
}

// With duplicate ids the first match wins; an unknown id gives an empty object.
QJsonObject Fall(const std::string& id) {
    for (const auto& fall : Datei()[u"faelle"].toArray())
        if (fall[u"id"].toString().toStdString() == id)
            return fall.toObject();
    return {};
}

// A missing or non-numeric value becomes NaN, not 0. NaN fails the EXPECT_LE, EXPECT_NEAR and
// EXPECT_EQ checks below, so a gap in the file shows up as a failure instead of being compared as
// zero.
double Zahl(const QJsonValue& wert) {
    return wert.toDouble(std::nan(""));
}

// A case's inputs in the program's form.
struct TFallEingabe {
    TDurchbruchEingabe Eingabe;
    std::vector<TDurchbruchStoff> Stoffe;
    double Volumenstrom = 0.0; // m³/h
    double AKInhalt = 0.0;     // kg
};

// Translates the file's SI-style inputs into the units the calculation takes. Fields the case
// leaves out keep the defaults of TDurchbruchEingabe.
TFallEingabe Eingabe(const QJsonObject& fall) {
    const auto ein = fall[u"eingabe"].toObject();
    TFallEingabe f;
    auto& e = f.Eingabe;
    const auto wasser = ein[u"wasser"].toObject();
    // Water is given either by its temperature or directly by density and viscosity; just one of
    // the two ways is filled in.
    if (wasser.contains(u"temperatur_C")) {
        e.Temperatur = Zahl(wasser[u"temperatur_C"]);
    } else {
        e.WasserDichte = Zahl(wasser[u"dichte_kg_m3"]);
        e.WasserViskositaet = Zahl(wasser[u"viskositaet_Pa_s"]);
    }
    const auto kohle = ein[u"kohle"].toObject();
    // Radius in m to diameter in mm: 0.0005 m gives 2e3 * 0.0005 = 1 mm.
    e.Korndurchmesser = 2e3 * Zahl(kohle[u"partikelradius_m"]);
    e.ScheinbareDichte = Zahl(kohle[u"scheinbare_dichte_kg_m3"]);
    e.Kornporositaet = Zahl(kohle[u"partikelporositaet"]);
    e.Tortuositaet = Zahl(kohle[u"tortuositaet"]);
    e.Formfaktor = Zahl(kohle[u"formfaktor"]);

    // The cases describe the bed either by its size and flow or by its porosity, contact time
    // and velocity; the latter is put on a filter of 1 m diameter.
    const auto bett = ein[u"bett"].toObject();
    if (bett.contains(u"masse_kg")) {
        const double d = Zahl(bett[u"durchmesser_m"]);
        const double flaeche = std::numbers::pi / 4 * d * d;
        f.AKInhalt = Zahl(bett[u"masse_kg"]);
        // From m³/s to m³/h.
        f.Volumenstrom = 3600 * Zahl(bett[u"durchfluss_m3_s"]);
        e.Filterdurchmesser = d;
        // Mass over bed volume: 785.4 kg in a bed 1 m wide and 2 m long fill 1.571 m³, which is
        // 500 kg/m³.
        e.Schuettdichte = f.AKInhalt / (flaeche * Zahl(bett[u"laenge_m"]));
    } else {
        // The diameter is free here because flow and mass below both grow with the same area, so
        // contact time and velocity stay those of the case.
        e.Filterdurchmesser = 1.0;
        const double flaeche = std::numbers::pi / 4;
        // The grains take up the share 1 - porosity: 0.4 and 800 kg/m³ give 480 kg/m³.
        e.Schuettdichte = (1 - Zahl(bett[u"porositaet"])) * e.ScheinbareDichte;
        const double proSekunde = Zahl(bett[u"geschwindigkeit_m_s"]) * flaeche;
        f.Volumenstrom = 3600 * proSekunde;
        // Contact time times flow is the bed volume. With 600 s, 0.002 m/s and 480 kg/m³ that is
        // 0.942 m³, or about 452 kg.
        f.AKInhalt = Zahl(bett[u"ebct_s"]) * e.Schuettdichte * proSekunde;
    }

    const auto kinetik = ein[u"kinetik"].toObject();
    // Kf, Ds and the target are taken over only if they are numbers, so a null in the file acts
    // like a missing key and keeps the default. Spdfr is taken whenever its key is present.
    if (kinetik[u"kf_m_s"].isDouble())
        e.Kf = Zahl(kinetik[u"kf_m_s"]);
    if (kinetik[u"Ds_m2_s"].isDouble())
        e.Ds = Zahl(kinetik[u"Ds_m2_s"]);
    if (kinetik.contains(u"spdfr"))
        e.Spdfr = Zahl(kinetik[u"spdfr"]);
    if (ein[u"ziel_ug_l"].isDouble())
        e.Zielwert = Zahl(ein[u"ziel_ug_l"]);
    // The substances keep the file's order and are all entered without a fouling class.
    for (const auto& s : ein[u"stoffe"].toArray())
        f.Stoffe.push_back({s[u"name"].toString().toStdString(), Zahl(s[u"K_gew_prozent"]),
                            Zahl(s[u"N"]), Zahl(s[u"c0_ug_l"]), Zahl(s[u"M_g_mol"]),
                            Zahl(s[u"Vb_cm3_mol"]), TFoulingKlasse::Keine});
    return f;
}

// Every figure of the result under the name the file gives it.
std::map<std::string, double> Figuren(const TDurchbruchErgebnis& ergebnis,
                                      const TDurchbruchKurve& kurve) {
    std::map<std::string, double> f;
    // The bed must be present; the calling test asserts this before it calls.
    const auto& bett = *ergebnis.Bett;
    f["wasser.dichte_kg_m3"] = bett.Wasser.Dichte;
    f["wasser.viskositaet_Pa_s"] = bett.Wasser.Viskositaet;
    f["bett.porositaet"] = bett.Porositaet;
    f["bett.schuettdichte_kg_m3"] = bett.Schuettdichte;
    f["bett.ebct_s"] = bett.Ebct;
    f["bett.geschwindigkeit_m_s"] = bett.Geschwindigkeit;
    f["bett.laenge_m"] = bett.Laenge;
    // A block the result lacks adds no keys, so an expected figure from it is reported by
    // Vergleiche as not given.
    if (kurve.Kinetik) {
        const auto& k = *kurve.Kinetik;
        f["kinetik.D_L_m2_s"] = k.Diffusion;
        f["kinetik.Re"] = k.Reynolds;
        f["kinetik.Sc"] = k.Schmidt;
        f["kinetik.kf_m_s"] = k.Kf;
        f["kinetik.Ds_m2_s"] = k.Ds;
    }
    if (kurve.Modell) {
        const auto& m = *kurve.Modell;
        f["cphsdm.q0_mg_g"] = m.Q0;
        f["cphsdm.Dg"] = m.Dg;
        f["cphsdm.Bi"] = m.Bi;
        f["cphsdm.St"] = m.St;
        f["cphsdm.St_min"] = m.StMin;
        f["cphsdm.St_min_10"] = m.St10;
        f["cphsdm.EBCT_min_s"] = m.EbctMin;
        f["cphsdm.EBCT_MTZ_s"] = m.EbctMtz;
        f["K_reduziert_gew_prozent"] = m.K;
    }
    // Pointers to the optionals let the loop tell a point that was not reached from one that was,
    // without copying them.
    const std::pair<const char*, const std::optional<TDurchbruchPunkt>*> punkte[] = {
        {"5", &kurve.P5}, {"50", &kurve.P50}, {"95", &kurve.P95}, {"ziel", &kurve.Ziel}};
    for (const auto& [name, punkt] : punkte) {
        if (!*punkt)
            continue;
        const std::string p = std::string("punkte.") + name + ".";
        const auto& wert = **punkt;
        f[p + "x"] = wert.Anteil;
        // Each figure of a point is optional by itself; those without a value get no key.
        const std::pair<const char*, std::optional<double>> zahlen[] = {
            {"t_d", wert.Tage},
            {"BV", wert.Bettvolumen},
            {"VTM_m3_kg", wert.Durchsatz},
            {"CUR_g_m3", wert.Kohleverbrauch},
            {"verbrauch_kg_d", wert.Verbrauch}};
        for (const auto& [schluessel, zahl] : zahlen)
            if (zahl)
                f[p + schluessel] = *zahl;
    }
    // The equilibrium fronts in the order they leave the bed.
    std::vector<TKonkurrenzStoff> fronten;
    for (const auto& stoff : ergebnis.Stoffe)
        if (stoff.Gleichgewicht)
            fronten.push_back(*stoff.Gleichgewicht);
    // The index i becomes part of the key below, so the file's ecm list has to be in ascending
    // order of time too.
    std::sort(fronten.begin(), fronten.end(),
              [](const auto& a, const auto& b) { return a.Tage < b.Tage; });
    for (std::size_t i = 0; i < fronten.size(); ++i) {
        const std::string p = "ecm." + std::to_string(i) + ".";
        // Throughput per kg times bulk density gives bed volumes: 20 m³/kg at 500 kg/m³ is 10000.
        f[p + "BV"] = fronten[i].Durchsatz * bett.Schuettdichte;
        f[p + "VTM_m3_kg"] = fronten[i].Durchsatz;
        f[p + "t_d"] = fronten[i].Tage;
        f[p + "ueberhoehung"] = fronten[i].Ueberhoehung;
    }
    return f;
}

// The numbers of an expected block with their dotted paths; texts, lists of flags and the
// curve are checked on their own.
void Flach(const QJsonValue& wert, const std::string& pfad, std::map<std::string, double>& aus) {
    // These keys are skipped at every depth, together with all that lies below them.
    static const std::set<std::string> fuerSich = {"hinweise",  "status",         "b2_zeile", "b",
                                                   "c_grenzen", "kurve_c_c0_t_d", "flags"};
    // Recursion builds the path: {"ecm": [{"BV": 5}]} ends up as "ecm.0.BV" = 5. Strings, booleans
    // and nulls leave no entry.
    if (wert.isDouble()) {
        aus[pfad] = wert.toDouble();
    } else if (wert.isObject()) {
        const auto objekt = wert.toObject();
        // An empty path marks the root, where no leading dot may be added, or the keys would not
        // match those of Figuren.
        for (auto it = objekt.begin(); it != objekt.end(); ++it) {
            const auto schluessel = it.key().toStdString();
            if (!fuerSich.contains(schluessel))
                Flach(it.value(), pfad.empty() ? schluessel : pfad + "." + schluessel, aus);
        }
    } else if (wert.isArray()) {
        const auto liste = wert.toArray();
        for (qsizetype i = 0; i < liste.size(); ++i)
            Flach(liste[i], pfad + "." + std::to_string(i), aus);
    }
}

// The tolerance is relative: 200 at 0.01 allows a deviation of 2, while an expected 0 demands
// exactly 0. Failures are non-fatal, so one run shows every figure that is off.
void Vergleiche(const std::map<std::string, double>& ist, const std::string& pfad, double soll,
                double toleranz) {
    const auto it = ist.find(pfad);
    if (it == ist.end()) {
        ADD_FAILURE() << pfad << ": the program gives no such figure";
        return;
    }
    EXPECT_LE(std::abs(it->second - soll), toleranz * std::abs(soll))
        << pfad << " = " << it->second << ", expected " << soll << " within " << toleranz;
}

// Gives the status word the file uses, for comparison as text.
const char* StatusSchluessel(TDurchbruchStatus status) {
    switch (status) {
    case TDurchbruchStatus::KonstantesMuster:
        return "ok";
    case TDurchbruchStatus::Innerhalb10Prozent:
        return "innerhalb_10_prozent";
    case TDurchbruchStatus::BettZuKurz:
        return "bett_zu_kurz";
    case TDurchbruchStatus::Abgelehnt:
        return "abgelehnt";
    }
    return "";
}

// Kurve points into Ergebnis.Stoffe, so it is valid only as long as that list lives unchanged; a
// copy of the struct would still point into the original.
struct TBerechnet {
    TDurchbruchErgebnis Ergebnis;
    const TDurchbruchKurve* Kurve = nullptr; // the first-breaking substance's curve
};

// Runs the calculation for one case. Kurve stays null if the result holds no substances, which
// both tests check before using it.
TBerechnet Berechne(const QJsonObject& fall) {
    const auto f = Eingabe(fall);
    TBerechnet b{Durchbruchskurven(f.Eingabe, f.Stoffe, f.Volumenstrom, f.AKInhalt)};
    if (!b.Ergebnis.Stoffe.empty())
        b.Kurve = &b.Ergebnis.Stoffe.front();
    return b;
}

class TVeroeffentlichteFaelle : public ::testing::TestWithParam<std::string> {};

// Compares one case in layers: first the numbers by their dotted paths, then what Flach leaves
// out, such as status, notes, table row, flags and curve. The fatal assertions guard the
// dereferences after them.
TEST_P(TVeroeffentlichteFaelle, JedeAngegebeneZahl) {
    const auto fall = Fall(GetParam());
    const auto berechnet = Berechne(fall);
    ASSERT_TRUE(berechnet.Ergebnis.Bett) << berechnet.Ergebnis.Grund;
    ASSERT_TRUE(berechnet.Kurve);
    const auto& kurve = *berechnet.Kurve;
    auto ist = Figuren(berechnet.Ergebnis, kurve);
    // The exponent N for the conversion below comes from the case, hence the search by name. One
    // weight percent is 10 mg/g and 1 mg/l is 1000 µg/l: K = 0.5 with N = 0.5 gives 10 * 0.5 *
    // 31.62 = 158.1 mg/g.
    const auto& stoff = fall[u"eingabe"][u"stoffe"].toArray();
    // The reduced constant in the catalogue's unit and in mg/g at 1 mg/l.
    for (const auto& s : stoff)
        if (s[u"name"].toString().toStdString() == kurve.Name && kurve.Modell)
            ist["K_reduziert_mg_g"] = 10 * kurve.Modell->K * std::pow(1000.0, Zahl(s[u"N"]));

    const auto erwartet = fall[u"erwartet"].toObject();
    const auto referenz = erwartet[u"referenz"].toObject();
    const double toleranz = Zahl(erwartet[u"toleranz_rel"]);
    std::map<std::string, double> soll;
    Flach(referenz, "", soll);
    // Without this bound, a missing or nearly empty reference block would pass with hardly a
    // comparison made.
    ASSERT_GT(soll.size(), 20u);
    for (const auto& [pfad, wert] : soll)
        Vergleiche(ist, pfad, wert, toleranz);
    // The published figures are checked against the same map, but each carries its own tolerance.
    for (const auto& v : erwartet[u"veroeffentlicht"].toArray())
        Vergleiche(ist, v[u"groesse"].toString().toStdString(), Zahl(v[u"wert"]),
                   Zahl(v[u"toleranz_rel"]));

    EXPECT_EQ(StatusSchluessel(kurve.Status), referenz[u"status"].toString().toStdString())
        << kurve.Grund;
    EXPECT_EQ(kurve.Gemisch, stoff.size() > 1);
    if (referenz.contains(u"erster_stoff")) {
        EXPECT_EQ(kurve.Name, referenz[u"erster_stoff"].toString().toStdString());
    }
    // The numeric comparison ties fronts to their position only; here each one is looked up by
    // name, so swapped substances are noticed.
    for (const auto& front : referenz[u"ecm"].toArray()) {
        const auto name = front[u"name"].toString().toStdString();
        const auto it = std::find_if(
            berechnet.Ergebnis.Stoffe.begin(), berechnet.Ergebnis.Stoffe.end(),
            [&](const TDurchbruchKurve& k) { return k.Name == name && k.Gleichgewicht; });
        ASSERT_NE(it, berechnet.Ergebnis.Stoffe.end()) << name;
        EXPECT_NEAR(it->Gleichgewicht->Tage, Zahl(front[u"t_d"]), toleranz * Zahl(front[u"t_d"]))
            << name;
    }

    // Notes: the overshoot the curve cannot show, fouling beyond a year.
    std::set<std::string> hinweise;
    // Only these two kinds are compared; other notes are ignored. As sets, order and repeats do
    // not matter, but a note too many fails just like one missing.
    for (const auto& h : kurve.Hinweise) {
        if (h.Art == TDurchbruchHinweisArt::Ueberhoehung)
            hinweise.insert("ueberhoehung_nicht_in_kurve");
        if (h.Art == TDurchbruchHinweisArt::FoulingUeberEinJahr)
            hinweise.insert("fouling_t_stern_ueber_365_d");
    }
    std::set<std::string> hinweiseSoll;
    for (const auto& h : referenz[u"hinweise"].toArray())
        hinweiseSoll.insert(h.toString().toStdString());
    EXPECT_EQ(hinweise, hinweiseSoll);

    // The table row and its range.
    ASSERT_TRUE(kurve.Modell);
    // The row is compared without any tolerance, so the file has to state its values in full
    // precision.
    const auto& zeile = kurve.Modell->Zeile;
    const auto cphsdm = referenz[u"cphsdm"].toObject();
    EXPECT_EQ(zeile.Exponent, Zahl(cphsdm[u"b2_zeile"][0]));
    EXPECT_EQ(zeile.Biot, Zahl(cphsdm[u"b2_zeile"][1]));
    // An entry the file lacks reads as NaN and fails.
    for (std::size_t i = 0; i < zeile.B.size(); ++i)
        EXPECT_EQ(zeile.B[i], Zahl(cphsdm[u"b"][static_cast<qsizetype>(i)])) << "b" << i;
    EXPECT_EQ(zeile.Untergrenze, Zahl(cphsdm[u"c_grenzen"][0]));
    EXPECT_EQ(zeile.Obergrenze, Zahl(cphsdm[u"c_grenzen"][1]));
    const std::pair<const char*, const std::optional<TDurchbruchPunkt>*> punkte[] = {
        {"5", &kurve.P5}, {"50", &kurve.P50}, {"95", &kurve.P95}, {"ziel", &kurve.Ziel}};
    // All four points must exist, so each case needs a target that yields one. Only whether flags
    // are present is compared, not their text: a point counts as flagged if it is extrapolated or
    // has no time.
    for (const auto& [name, punkt] : punkte) {
        const auto flags = referenz[u"punkte"][QLatin1StringView(name)][u"flags"].toArray();
        ASSERT_TRUE(*punkt) << name;
        EXPECT_EQ((*punkt)->Extrapoliert || !(*punkt)->Tage, !flags.isEmpty()) << name;
    }

    // Every point of the published curve is a point of the program's curve.
    for (const auto& p : referenz[u"kurve_c_c0_t_d"].toArray()) {
        const double anteil = Zahl(p[0]);
        const double tage = Zahl(p[1]);
        const auto it = std::find_if(kurve.Kurve.begin(), kurve.Kurve.end(), [&](const auto& k) {
            return std::abs(k.Anteil - anteil) < 1e-12;
        });
        ASSERT_NE(it, kurve.Kurve.end()) << "C/C0 " << anteil;
        EXPECT_NEAR(it->Tage, tage, toleranz * tage) << "C/C0 " << anteil;
    }
}

INSTANTIATE_TEST_SUITE_P(DurchbruchFaelle, TVeroeffentlichteFaelle,
                         ::testing::ValuesIn(FallNamen()),
                         [](const auto& info) { return info.param; });

// The published run of one case used coefficients of the nearest table row instead of the
// program's interpolation. The equations alone, with those coefficients put into the model,
// give the published figures: the differences come from the coefficients, not the steps.
TEST(DurchbruchFaelle, VeroeffentlichterLaufMitSeinenKoeffizienten) {
    for (const auto& id : FallNamen()) {
        const auto fall = Fall(id);
        const auto variante = fall[u"erwartet"][u"variante_mit_koeffizienten_vorgabe"].toObject();
        if (variante.isEmpty())
            continue;
        // This test walks through all cases itself, so the id has to be added to the failure
        // messages.
        SCOPED_TRACE(id);
        const auto berechnet = Berechne(fall);
        ASSERT_TRUE(berechnet.Kurve && berechnet.Kurve->Modell && berechnet.Kurve->Kinetik);
        // A copy, so that the exchanged coefficients stay out of the calculated result.
        auto m = *berechnet.Kurve->Modell;
        const auto vorgabe = variante[u"koeffizienten_vorgabe"].toObject();
        for (std::size_t i = 0; i < m.Zeile.B.size(); ++i)
            m.Zeile.B[i] = Zahl(vorgabe[u"b"][static_cast<qsizetype>(i)]);
        // St_min = a0 Bi + a1 sets the smallest bed; the residence times scale with it.
        const double stMin = Zahl(vorgabe[u"a0"]) * m.Bi + Zahl(vorgabe[u"a1"]);
        // Going from a St_min of 8 to 10 stretches TauMin by 1.25. StMin in the model keeps its
        // old value, which is why stMin is used from here on.
        m.TauMin *= stMin / m.StMin;
        const auto& bett = *berechnet.Ergebnis.Bett;
        const auto referenz = variante[u"referenz"].toObject();
        EXPECT_NEAR(stMin, Zahl(referenz[u"cphsdm"][u"St_min"]), 1e-9 * stMin);
        for (const auto& p : referenz[u"kurve_c_c0_t_d"].toArray()) {
            // Seconds to days.
            const double tage = DurchbruchSekunden(m, Zahl(p[0])) / 86400;
            EXPECT_NEAR(tage, Zahl(p[1]), 1e-6 * Zahl(p[1])) << "C/C0 " << Zahl(p[0]);
        }
        for (const auto& v : variante[u"veroeffentlicht"].toArray()) {
            const auto groesse = v[u"groesse"].toString().toStdString();
            // The target as a share of the first listed substance's inlet concentration: 10 of 100
            // µg/l is 0.1.
            const double ziel = Zahl(fall[u"eingabe"][u"ziel_ug_l"]) /
                                Zahl(fall[u"eingabe"][u"stoffe"][0][u"c0_ug_l"]);
            // Only these six figures can be checked for the variant; another name in the file
            // fails in Vergleiche. Dividing TauMin by the porosity turns residence time in the
            // pores into empty bed contact time: 60 s at 0.4 is 150 s.
            const std::map<std::string, double> ist = {
                {"cphsdm.Dg", m.Dg},
                {"cphsdm.Bi", m.Bi},
                {"cphsdm.St_min", stMin},
                {"cphsdm.EBCT_min_s", m.TauMin / bett.Porositaet},
                {"punkte.ziel.t_d", DurchbruchSekunden(m, ziel) / 86400},
                {"punkte.ziel.BV", DurchbruchSekunden(m, ziel) / bett.Ebct}};
            Vergleiche(ist, groesse, Zahl(v[u"wert"]), Zahl(v[u"toleranz_rel"]));
        }
    }
}

} // namespace
