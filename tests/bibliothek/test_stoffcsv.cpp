/*
 * Checks the CSV export and import of substances by round trips and fixed texts. Entries go
 * through StoffeAlsCsv as a list of pointers; the bytes are then compared with a literal, read
 * back by StoffeAusCsv or split into cells by TCsvLeser. The import cases start from a table text
 * instead and compare the number of accepted entries and the complete list of messages.
 */
#include "BibliotheksBeispiele.h"
#include "EingebauteStoffe.h"
#include "StoffCsv.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace Qt::StringLiterals;

namespace {

// Later code addresses these entries by position: 0 is the full entry, 1 Ethylacetat, 2 to 6 the
// five special names in the order of the loop. A new entry belongs at the end.
std::vector<TStoff> Beispiele() {
    std::vector<TStoff> stoffe{VollerEintrag(),
                               Eintrag(u"Ethylacetat"_s, TStoffMedium::Luft, 1.25, 0.35)};
    // Names a spreadsheet would take for formulas, and one that already begins with the
    // apostrophe that neutralises them.
    for (const char* name :
         {"=HYPERLINK(\"http://x\";\"y\")", "+Limonen", "-Pinen", "@Summe", "'=bleibt"})
        stoffe.push_back(Eintrag(QString::fromUtf8(name)));
    // Formula starts in other text fields too, so that the protection is not tested on names
    // alone.
    stoffe[2].Quelle = u"=1+1"_s;
    stoffe[3].Notiz = u"\tTabulator vorn"_s;
    return stoffe;
}

// The pointers lead into the caller's vector, which must outlive the result and must not grow
// while it is used.
std::vector<const TStoff*> Zeiger(const std::vector<TStoff>& stoffe) {
    std::vector<const TStoff*> zeiger;
    for (const TStoff& stoff : stoffe)
        zeiger.push_back(&stoff);
    return zeiger;
}

class TCsvDialekte : public ::testing::TestWithParam<bool> {
protected:
    TCsvDialekt Dialekt() const {
        return GetParam() ? TCsvDialekt::Deutsch() : TCsvDialekt::International();
    }
};

TEST_P(TCsvDialekte, HinUndZurueck) {
    const std::vector<TStoff> stoffe = Beispiele();
    const QByteArray csv = StoffeAlsCsv(Zeiger(stoffe), Dialekt());
    // The import is not told the dialect and has to find separator and decimal sign from the text
    // itself.
    const TCsvEinfuhr einfuhr = StoffeAusCsv(csv);
    EXPECT_TRUE(einfuhr.Fehler.isEmpty()) << einfuhr.Fehler.join(u'\n').toStdString();
    // A wrong count ends the test here, because the loop below would index past the end of a
    // shorter result.
    ASSERT_EQ(einfuhr.Stoffe.size(), stoffe.size());
    for (std::size_t i = 0; i < stoffe.size(); ++i)
        EXPECT_EQ(einfuhr.Stoffe[i], stoffe[i]) << i;
}

TEST_P(TCsvDialekte, KopfUndZahlen) {
    const std::vector<TStoff> stoffe{Eintrag(u"Ethylacetat"_s, TStoffMedium::Luft, 1.25, 0.35)};
    const QByteArray csv = StoffeAlsCsv(Zeiger(stoffe), Dialekt());
    // The German form starts with the UTF-8 byte order mark; the other has none. Values that are
    // not set become empty cells, not zeros.
    if (GetParam())
        EXPECT_EQ(
            csv,
            "\xEF\xBB\xBFname;medium;k;n;cas;formel;molmasse_g_mol;molvolumen_cm3_mol;c_min;"
            "c_max;temperatur_c;kohle;quelle;notiz\r\nEthylacetat;luft;1,25;0,35;;;;;;;;;;\r\n");
    else
        EXPECT_EQ(
            csv,
            "name,medium,k,n,cas,formel,molmasse_g_mol,molvolumen_cm3_mol,c_min,"
            "c_max,temperatur_c,kohle,quelle,notiz\r\nEthylacetat,luft,1.25,0.35,,,,,,,,,,\r\n");
}

// The class column stands in the table only when an own entry has a class: the built-in
// entries' classes alone leave the export as it was.
TEST(StoffCsv, FoulingklasseNurMitEigenerKlasse) {
    std::vector<const TStoff*> stoffe;
    for (const TStoff& stoff : EingebauteStoffe())
        stoffe.push_back(&stoff);
    // Exports anew at each call, so it sees later changes to the list and its entries. The cut is
    // before the line feed, which leaves the carriage return in the expected text.
    const auto kopf = [&stoffe] {
        const QByteArray csv = StoffeAlsCsv(stoffe, TCsvDialekt::International());
        return csv.left(csv.indexOf('\n'));
    };
    EXPECT_EQ(kopf(), "name,medium,k,n,cas,formel,molmasse_g_mol,molvolumen_cm3_mol,c_min,c_max,"
                      "temperatur_c,kohle,quelle,notiz\r");
    TStoff eigen = Eintrag(u"Eigen"_s);
    // Only the address is stored: setting the class of eigen below changes the next export without
    // another push_back.
    stoffe.push_back(&eigen);
    EXPECT_FALSE(kopf().contains("foulingklasse"));
    eigen.Foulingklasse = u"PAH"_s;
    EXPECT_TRUE(kopf().contains(",molvolumen_cm3_mol,foulingklasse,c_min,"));
    // Then the built-in entries' classes are written too.
    const QByteArray csv = StoffeAlsCsv(stoffe, TCsvDialekt::International());
    EXPECT_TRUE(csv.contains("\r\nBenzol,wasser,") && csv.contains(",aromatics,"))
        << csv.constData();
}

INSTANTIATE_TEST_SUITE_P(Beide, TCsvDialekte, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Deutsch" : "International"; });

// No cell of the export may begin with a character that starts a formula.
TEST(StoffCsv, FormelnWerdenEntschaerft) {
    const std::vector<TStoff> stoffe = Beispiele();
    const QByteArray csv = StoffeAlsCsv(Zeiger(stoffe), TCsvDialekt::Deutsch());
    std::istringstream eingabe(csv.toStdString());
    TCsvLeser leser(eingabe);
    std::vector<std::string> felder;
    std::vector<std::string> namen;
    // The header line is read as a row too, so namen[0] is the column title and entry i stands at
    // namen[i + 1].
    while (leser.Lesen(felder)) {
        for (std::size_t i = 0; i < felder.size(); ++i) {
            const std::string& feld = felder[i];
            if (feld.empty() || StoffFelder()[i].Zahl) // a negative number stays one
                continue;
            EXPECT_EQ(std::string("=+-@\t\r").find(feld.front()), std::string::npos) << feld;
        }
        namen.push_back(felder[0]);
    }
    // Entries 2, 4 and 6 of Beispiele(). The last already had an apostrophe and gets a second one;
    // otherwise the import could not tell it from a protected "=bleibt".
    EXPECT_EQ(namen[3], "'=HYPERLINK(\"http://x\";\"y\")");
    EXPECT_EQ(namen[5], "'-Pinen");
    EXPECT_EQ(namen[7], "''=bleibt");
}

struct TEinfuhrFall {
    const char* Wofuer;
    const char* Csv;
    // Entries accepted, which can be more than zero even when messages are expected.
    std::size_t Stoffe;
    std::vector<const char*> Fehler;
};

class TEinfuhr : public ::testing::TestWithParam<TEinfuhrFall> {};

TEST_P(TEinfuhr, NenntZeileUndGrund) {
    const auto& f = GetParam();
    const TCsvEinfuhr einfuhr = StoffeAusCsv(f.Csv);
    EXPECT_EQ(einfuhr.Stoffe.size(), f.Stoffe) << f.Wofuer;
    QStringList erwartet;
    for (const char* fehler : f.Fehler)
        erwartet.append(QString::fromUtf8(fehler));
    EXPECT_EQ(einfuhr.Fehler, erwartet) << f.Wofuer << ":\n"
                                        << einfuhr.Fehler.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Tabellen, TEinfuhr,
    ::testing::Values(
        TEinfuhrFall{"Spalten in anderer Reihenfolge, Kopf groß",
                     "Medium;N;K;Name;Quelle\nwasser;0,4;1,5;Acenaphthylen;Sontheimer 1988\n",
                     1,
                     {}},
        TEinfuhrFall{"Spalte k fehlt",
                     "name,medium,n\nA,luft,0.5\n",
                     0,
                     {"Die Spalte „k“ fehlt in der Kopfzeile."}},
        TEinfuhrFall{"unbekannte Spalte wird übergangen",
                     "name,medium,k,n,farbe\nA,luft,1,0.5,rot\n",
                     1,
                     {"Die Spalte „farbe“ ist unbekannt und wird übergangen."}},
        TEinfuhrFall{
            "fehlerhafte Zeilen, die anderen bleiben",
            "name;medium;k;n;cas\nA;luft;1,5;0,5;\nB;luft;1.5;0,5;\nC;luft;2;0,5;71-43-3\n"
            "A;luft;3;0,5;\n",
            1,
            {"Zeile 3: „1.5“ ist keine Zahl (mit „,“ als Dezimaltrennzeichen, ohne "
             "Tausenderpunkte).",
             "Zeile 4: Die Prüfziffer stimmt nicht: zu 71-43 gehört die Prüfziffer 2, nicht 3.",
             "Zeile 5: „A“ (Luft) steht schon weiter oben in der Tabelle."}},
        TEinfuhrFall{"leer",
                     "",
                     0,
                     {"Die Tabelle ist leer; erwartet wird eine Kopfzeile mit „name“, „medium“, "
                      "„k“ und „n“."}}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

} // namespace
