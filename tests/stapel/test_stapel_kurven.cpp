// The breakthrough curves in the batch: the filter and carbon from CSV columns and from case
// files, the six columns and the JSON array, what a faulty or missing input says, and that
// nothing changes without the option.

#include "DurchbruchBeispiel.h"
#include "DurchbruchGemisch.h"
#include "FallDatei.h"
#include "FormatSignifikant.h"
#include "StapelLauf.h"
#include "Zahlen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Rows of up to nineteen cells go under this heading: five for the case, two concentrations, then
// twelve for filter and carbon. Starten runs the batch on the text, once as CSV and once as JSON,
// and the results are held against Durchbruchskurven called directly on the same inputs. The text
// in Kohle and the numbers in KohleImFilter describe one and the same filter, so neither can
// change without the other. KF_M_S stands in capitals here, and the case eigenes_kf needs it to be
// read as Kf all the same.
const std::string Kopf =
    "Medium;Liste;Volumenstrom;AK-Inhalt;Preis;Benzol;Trichlorethen;filterdurchmesser_m;"
    "schuettdichte_kg_m3;korndurchmesser_mm;scheinbare_dichte_kg_m3;kornporositaet;"
    "tortuositaet;formfaktor;temperatur_c;spdfr;fouling;zielwert;KF_M_S\n";
// The example's carbon in a filter of 2 m.
const std::string Kohle = "2;449,3;1,026;803;0,641;1;1,5;10;4";

// The first nine values repeat Kohle in the order of its cells. Zielwert is not part of Kohle:
// rows meant to match this as it stands end in ";;5;", which is empty fouling, objective 5 and
// empty KF_M_S.
TDurchbruchEingabe KohleImFilter() {
    TDurchbruchEingabe e;
    e.Filterdurchmesser = 2;
    e.Schuettdichte = 449.3;
    e.Korndurchmesser = 1.026;
    e.ScheinbareDichte = 803;
    e.Kornporositaet = 0.641;
    e.Tortuositaet = 1;
    e.Formfaktor = 1.5;
    e.Temperatur = 10;
    e.Spdfr = 4;
    e.Zielwert = 5;
    return e;
}

// The curves of Benzol 50 and Trichlorethen 20 (the pass's rounded values) in 5000 kg at 50 m³/h.
TDurchbruchErgebnis Erwartet(const TDurchbruchEingabe& e) {
    // Concentrations, flow and carbon mass are fixed here, so only rows with 50 and 20 after
    // rounding, 50 m³/h and 5000 kg can be compared with this result.
    const TDurchbruchStoff stoffe[] = {Katalogstoff("Benzol", 50),
                                       Katalogstoff("Trichlorethen", 20)};
    return Durchbruchskurven(e, stoffe, 50, 5000);
}

// Both a missing point and a point without a time become "-", the same sign the CSV cells show;
// otherwise three significant digits with a decimal comma.
std::string Tage(const std::optional<TDurchbruchPunkt>& p) {
    return p && p->Tage ? FormatSignifikant(3, *p->Tage, ",") : "-";
}

struct TKurvenFall {
    // Becomes the end of the GoogleTest name, so it must be unique and made of ASCII letters,
    // digits and underscores only.
    const char* Name;
    std::string Zeile;
    // Expected columns: first, objective, 5 %, 50 %, carbon usage, status; empty strings are
    // taken from the model run on the same inputs.
    std::vector<std::string> Spalten;
    // Doubles as the expected outcome: an empty text demands exit status 0, anything else demands
    // status 2.
    std::string Meldung;
};

// GoogleTest finds this by its name and argument types, and prints the CSV row when a case fails
// instead of the bytes of the struct.
void PrintTo(const TKurvenFall& fall, std::ostream* strom) {
    *strom << fall.Zeile;
}

class Kurvenspalten : public testing::TestWithParam<TKurvenFall> {};

TEST_P(Kurvenspalten, ZeigenDieKurvenDesFalls) {
    const auto& fall = GetParam();
    const TLauf lauf = Starten({"-d"}, Kopf + fall.Zeile + "\n");
    const auto saetze = CsvSaetze(lauf.Ausgabe);
    ASSERT_EQ(saetze.size(), 2u) << lauf.Ausgabe << lauf.Fehler;
    // Nine columns of the ordinary result, six of the curves and the messages last: indices 0 to
    // 8, 9 to 14, and 15.
    ASSERT_EQ(saetze[0].size(), 16u);
    EXPECT_EQ(std::vector<std::string>(saetze[0].begin() + 9, saetze[0].end()),
              (std::vector<std::string>{"Zuerst durch (Stofftransport)", "Zielwert erreicht [Tage]",
                                        "Durchbruch 5 % [Tage]", "Durchbruch 50 % [Tage]",
                                        "Kohleverbrauch [g/m³]", "Modellstatus", "Meldungen"}));
    const auto& z = saetze[1];
    ASSERT_EQ(z.size(), 16u);
    EXPECT_EQ(std::vector<std::string>(z.begin() + 9, z.begin() + 15), fall.Spalten);
    EXPECT_EQ(z[15], fall.Meldung);
    EXPECT_EQ(lauf.Status, fall.Meldung.empty() ? 0 : 2);
    // The columns before them are those of the run without the option.
    const auto ohne = CsvSaetze(Starten({}, Kopf + fall.Zeile + "\n").Ausgabe);
    // Must stop the test here if the second run gave no result row, since ohne[1] is read next.
    ASSERT_EQ(ohne.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(z.begin(), z.begin() + 9),
              std::vector<std::string>(ohne[1].begin(), ohne[1].begin() + 9));
}

// The name, 5 %, 50 % and carbon usage come from the first curve alone, but the objective is the
// earliest time over all curves, as another substance may reach it sooner. Kohleverbrauch is read
// without a check, so the inputs must be ones for which the model gives it. The status is the
// caller's expectation and not taken from the model.
std::vector<std::string> Figuren(const TDurchbruchEingabe& e, const char* status) {
    const TDurchbruchErgebnis r = Erwartet(e);
    const TDurchbruchKurve& erste = r.Stoffe.front();
    std::optional<double> ziel;
    for (const auto& k : r.Stoffe)
        if (k.Ziel && k.Ziel->Tage)
            ziel = std::min(ziel.value_or(*k.Ziel->Tage), *k.Ziel->Tage);
    return {erste.Name,      ziel ? FormatSignifikant(3, *ziel, ",") : "-",    Tage(erste.P5),
            Tage(erste.P50), FormatSignifikant(3, *erste.Kohleverbrauch, ","), status};
}

// Takes a plain function pointer, so the lambdas passed in cannot capture anything. Each call
// changes a fresh copy, and no case affects another.
TDurchbruchEingabe Mit(void (*aendern)(TDurchbruchEingabe&)) {
    TDurchbruchEingabe e = KohleImFilter();
    aendern(e);
    return e;
}

const std::vector<std::string> Nichts = {"-", "-", "-", "-", "-"};
// Five dashes plus the status make up the six curve columns.
std::vector<std::string> Ohne(const std::string& status) {
    std::vector<std::string> s = Nichts;
    s.push_back(status);
    return s;
}

// GoogleTest evaluates these values while registering the tests, so the model runs inside Figuren
// happen before the first test starts. Inputs that are missing or unreadable appear both as status
// and as message; a refusal by the model, as with a porosity of 1,2, appears only as status and
// leaves the exit status 0. In the last case 0,4 rounds to 0 and Trichlorethen is empty, which
// leaves no substance to compute.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Kurvenspalten,
    testing::Values(
        // 50,4 is 50 to the pass: the curves take the rounded value.
        TKurvenFall{"beispielkohle", "Wasser;CKW + BTX;50;5000;2,5;50,4;20;" + Kohle + ";;5;",
                    Figuren(KohleImFilter(), "konstantes Muster"), ""},
        TKurvenFall{"rhein", "Wasser;CKW + BTX;50;5000;2,5;50;20;" + Kohle + ";Rhein;5;",
                    Figuren(Mit([](TDurchbruchEingabe& e) { e.Fouling = TFoulingWasser::Rhein; }),
                            "konstantes Muster"),
                    ""},
        TKurvenFall{"eigenes_kf", "Wasser;CKW + BTX;50;5000;2,5;50;20;" + Kohle + ";;;1e-5",
                    Figuren(Mit([](TDurchbruchEingabe& e) {
                                e.Kf = 1e-5;
                                // The row leaves its zielwert cell empty, so the objective of
                                // KohleImFilter has to go as well.
                                e.Zielwert.reset();
                            }),
                            "konstantes Muster"),
                    ""},
        TKurvenFall{"ohne_angaben", "Wasser;CKW + BTX;50;5000;2,5;50;20;;;;;;;;;;;;",
                    Ohne("keine Angaben zu Filter und Kohle"), ""},
        TKurvenFall{"luft", "Luft;;100;80;2,5;50;;" + Kohle + ";;;",
                    Ohne("Luft: es gilt das Gleichgewichtsmodell (tiefe Betten)"), ""},
        TKurvenFall{"keine_zahl",
                    "Wasser;CKW + BTX;50;5000;2,5;50;20;2;449.3;1,026;803;0,641;1;"
                    "1,5;10;4;;;",
                    Ohne("Durchbruch: schuettdichte_kg_m3 „449.3“ ist keine Zahl"),
                    "Durchbruch: schuettdichte_kg_m3 „449.3“ ist keine Zahl"},
        TKurvenFall{"pflicht_fehlt",
                    "Wasser;CKW + BTX;50;5000;2,5;50;20;2;449,3;;803;0,641;1;"
                    "1,5;10;4;;;",
                    Ohne("Durchbruch: korndurchmesser_mm fehlt"),
                    "Durchbruch: korndurchmesser_mm fehlt"},
        TKurvenFall{"unbekanntes_wasser", "Wasser;CKW + BTX;50;5000;2,5;50;20;" + Kohle + ";Elbe;;",
                    Ohne("Durchbruch: fouling kein Wasser der Fouling-Liste (keine, Rhein, "
                         "Karlsruhe, Portage, Wausau, Houghton)"),
                    "Durchbruch: fouling kein Wasser der Fouling-Liste (keine, Rhein, "
                    "Karlsruhe, Portage, Wausau, Houghton)"},
        TKurvenFall{"kornporositaet_ueber_1",
                    "Wasser;CKW + BTX;50;5000;2,5;50;20;2;449,3;1,026;803;1,2;1;1,5;10;4;;;",
                    Ohne("abgelehnt: Die Kornporosität muss zwischen 0 und 1 liegen."), ""},
        TKurvenFall{"nichts_berechnet", "Wasser;CKW + BTX;50;5000;2,5;0,4;;" + Kohle + ";;;",
                    Ohne("kein Stoff über der Rechenschwelle"), ""}),
    [](const auto& info) { return std::string(info.param.Name); });

// Fouling by the river's organic matter shortens the time to the objective.
TEST(StapelKurven, FoulingKommtFrueher) {
    const auto tage = [](const std::string& wasser) {
        // The row is copied out, because the table returned by CsvSaetze is gone at the end of the
        // statement.
        const auto z = CsvSaetze(Starten({"-d"}, Kopf + "Wasser;CKW + BTX;50;5000;2,5;50;20;" +
                                                     Kohle + ";" + wasser + ";5;\n")
                                     .Ausgabe)[1];
        // Index 10 is the column "Zielwert erreicht [Tage]".
        return TextZuDouble(z[10], ",").value_or(0.0);
    };
    // Asks for a clear effect and not just any: if the objective is reached after 100 days without
    // fouling, it must be under 60 with it.
    EXPECT_LT(tage("Rhein"), 0.6 * tage(""));
}

// JSON: per case the curves in the order of their 5 % times with exactly the listed keys, the
// mixture's curve marked, at least 50 points rising in time and C/C0; null where there are
// none. A case file's block gives the same as the CSV columns.
TEST(StapelKurven, JsonAusCsvUndFalldatei) {
    TFall fall;
    fall.Liste = TListe::CKWBTX;
    fall.Volumenstrom = 50;
    fall.AKInhalt = 5000;
    fall.Konzentrationen = {{"Benzol", 50}, {"Trichlorethen", 20}};
    fall.Durchbruch = KohleImFilter();
    const TDatei datei("kurven.aktivkohle", FallAlsJson(fall).toStdString());
    const TDatei tabelle("kurven.csv", Kopf + "Wasser;CKW + BTX;50;5000;2,5;50;20;" + Kohle +
                                           ";;5;\nLuft;;100;80;2,5;50;;;;;;;;;;;;;\n");
    // The table comes first, so the array holds its water row at 0, its air row at 1 and the case
    // file at 2.
    const TLauf lauf = Starten({"-d", "-f", "json", *tabelle, *datei});
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehler;
    const QJsonArray faelle =
        QJsonDocument::fromJson(QByteArray::fromStdString(lauf.Ausgabe)).array();
    ASSERT_EQ(faelle.size(), 3);
    EXPECT_TRUE(faelle[1].toObject().value("durchbruchskurven").isNull());
    const QJsonArray ausCsv = faelle[0].toObject().value("durchbruchskurven").toArray();
    EXPECT_EQ(ausCsv, faelle[2].toObject().value("durchbruchskurven").toArray());
    ASSERT_EQ(ausCsv.size(), 2);
    const QStringList schluessel = {"stoff",
                                    "t5_tage",
                                    "t50_tage",
                                    "t95_tage",
                                    "tziel_tage",
                                    "bv5",
                                    "kohleverbrauch_g_m3",
                                    "st",
                                    "st_min",
                                    "bi",
                                    "dg",
                                    "kf_m_s",
                                    "ds_m2_s",
                                    "status",
                                    "hinweise",
                                    "gemisch",
                                    "kurve"};
    const TDurchbruchErgebnis erwartet = Erwartet(KohleImFilter());
    double t5Vorher = 0;
    for (qsizetype i = 0; i < ausCsv.size(); ++i) {
        const QJsonObject k = ausCsv[i].toObject();
        QStringList keys = k.keys();
        QStringList soll = schluessel;
        // The object's keys and the list above are in different orders, and comparing string lists
        // depends on order; sorting both leaves a comparison of the names alone. A key added to
        // the output fails here too.
        keys.sort();
        soll.sort();
        EXPECT_EQ(keys, soll);
        const TDurchbruchKurve& e = erwartet.Stoffe[static_cast<std::size_t>(i)];
        EXPECT_EQ(k.value("stoff").toString().toStdString(), e.Name);
        // Compared without tolerance: the JSON has to carry the full number, not the three digits
        // of the CSV columns, and 449,3 read from text must give the same double as 449.3 in
        // KohleImFilter.
        EXPECT_EQ(k.value("t5_tage").toDouble(), *e.P5->Tage);
        EXPECT_EQ(k.value("ds_m2_s").toDouble(), e.Kinetik->Ds);
        // Only the first curve, the one with the earliest 5 % time, is marked as the mixture's.
        EXPECT_EQ(k.value("gemisch").toBool(), i == 0);
        EXPECT_GE(k.value("t5_tage").toDouble(), t5Vorher);
        t5Vorher = k.value("t5_tage").toDouble();
        EXPECT_FALSE(k.value("hinweise").toArray().isEmpty());
        const QJsonArray kurve = k.value("kurve").toArray();
        EXPECT_GE(kurve.size(), 50);
        // Each point is a pair of time and C/C0. Both must rise strictly, so a repeated point
        // fails.
        for (qsizetype p = 1; p < kurve.size(); ++p) {
            EXPECT_GT(kurve[p][0].toDouble(), kurve[p - 1][0].toDouble());
            EXPECT_GT(kurve[p][1].toDouble(), kurve[p - 1][1].toDouble());
        }
    }
    // Without the option no key at all.
    EXPECT_EQ(Starten({"-f", "json", *datei}).Ausgabe.find("durchbruchskurven"), std::string::npos);
}

} // namespace
