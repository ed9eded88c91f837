// The batch program's exact input mode: units in the column headings, what "< x" counts as,
// and the inputs the mode refuses.

#include "FallDatei.h"
#include "Stapel.h"
#include "StapelLauf.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

const std::string Kopf = "Medium;Liste;Volumenstrom;AK-Inhalt;Preis;";

// The service life the batch gives for one case, or the reason it gives none.
std::string Standzeit(const std::vector<std::string>& argumente, const std::string& eingabe) {
    const TLauf lauf = Starten(argumente, eingabe);
    const auto saetze = CsvSaetze(lauf.Ausgabe);
    if (saetze.size() != 2)
        return "Fehler: " + lauf.Fehler;
    for (std::size_t i = 0; i < saetze[0].size(); ++i)
        if (saetze[0][i] == "Standzeit [Tage]")
            return saetze[1][i] + (saetze[1].back().empty() ? "" : " | " + saetze[1].back());
    return "keine Standzeit";
}

struct TGenauFall {
    const char* Was;
    std::vector<std::string> Argumente;
    std::string Eingabe;
    std::string Gleich;   // the same case written as a plain one, computed with --genau
    std::string Erwartet; // where it is not compared: a part of what the batch says
};

class TStapelGenau : public ::testing::TestWithParam<TGenauFall> {};

TEST_P(TStapelGenau, WieGetipptOderBegruendet) {
    const TGenauFall& fall = GetParam();
    const std::string ergebnis = Standzeit(fall.Argumente, Kopf + fall.Eingabe);
    if (!fall.Gleich.empty()) {
        EXPECT_EQ(ergebnis, Standzeit({"--genau"}, Kopf + fall.Gleich)) << fall.Was;
        EXPECT_EQ(ergebnis.find('|'), std::string::npos) << fall.Was << ": " << ergebnis;
    } else {
        EXPECT_NE(ergebnis.find(fall.Erwartet), std::string::npos) << fall.Was << ": " << ergebnis;
    }
}

const std::string Zeile = "Wasser;CKW + BTX;10;100;2,5;";

INSTANTIATE_TEST_SUITE_P(
    Tabelle, TStapelGenau,
    ::testing::Values(
        TGenauFall{"mg/l in the heading",
                   {"--genau"},
                   "Benzol [mg/l];MTBE\n" + Zeile + "0,0024;0,5\n",
                   "Benzol;MTBE\n" + Zeile + "2,4;0,5\n",
                   ""},
        TGenauFall{"ng/l in the heading",
                   {"-g"},
                   "Benzol [ ng/l ]\n" + Zeile + "2400\n",
                   "Benzol\n" + Zeile + "2,4\n",
                   ""},
        // 10 m³/h · 24 h · 0,5 µg/l = 0,00012 kg/Tag over 0,01162 · 0,5^0,52272 = 0,0081 Gew.-%
        // is 1,48 kg/Tag: 100 kg last 67 days (without the mode the trace is 0 and there is none).
        TGenauFall{"a trace below one counts", {"--genau"}, "MTBE\n" + Zeile + "0,5\n", "", "67"},
        TGenauFall{"limit counts as the limit",
                   {"--genau", "--laborwert", "grenze"},
                   "Benzol;Toluol\n" + Zeile + "< 2,4;n.n.\n",
                   "Benzol\n" + Zeile + "2,4\n",
                   ""},
        TGenauFall{"limit counts as half",
                   {"--genau", "--laborwert=halb"},
                   "Benzol\n" + Zeile + "<2,4\n",
                   "Benzol\n" + Zeile + "1,2\n",
                   ""},
        TGenauFall{"limit counts as 0 by default",
                   {"--genau"},
                   "Benzol;MTBE\n" + Zeile + "<2,4;1\n",
                   "MTBE\n" + Zeile + "1\n",
                   ""},
        TGenauFall{"unknown unit",
                   {"--genau"},
                   "Benzol [kg/l]\n" + Zeile + "1\n",
                   "",
                   "Einheit „kg/l“ unbekannt"},
        TGenauFall{"air unit in a water case",
                   {"--genau"},
                   "Benzol [ppm]\n" + Zeile + "1\n",
                   "",
                   "Einheit „ppm“ von „Benzol“ passt nicht zur Liste CKW + BTX"},
        TGenauFall{"units only in the mode",
                   {},
                   "Benzol [mg/l]\n" + Zeile + "1\n",
                   "",
                   "ist weder eine Eingabe noch ein Stoff"},
        TGenauFall{"an empty price gives no result",
                   {"--genau"},
                   "Benzol\nWasser;CKW + BTX;10;100;;2,4\n",
                   "",
                   "- | Aktivkohlepreis"},
        TGenauFall{"a fragment gives no result",
                   {"--genau"},
                   "Benzol\n" + Zeile + "1.200\n",
                   "",
                   "- | Konzentration von Benzol: keine Zahl"},
        TGenauFall{"unknown lab value choice",
                   {"--genau", "--laborwert", "drittel"},
                   "Benzol\n" + Zeile + "1\n",
                   "",
                   "Unbekannter Laborwert"}));

} // namespace

namespace {

// A case file saved in the mode is computed in it, with its unit in the heading, and the plain
// case of the same list after it has the list's heading and reading again.
TEST(StapelGenauFalldatei, EigenerModusUndDanachWiederDerGewoehnliche) {
    const std::filesystem::path ordner =
        std::filesystem::temp_directory_path() / ("stapel_genau_" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    TFall fall;
    fall.Liste = TListe::CKWBTX;
    fall.Volumenstrom = 10;
    fall.AKInhalt = 100;
    fall.Preis = 2.5;
    fall.Konzentrationen = {{"Benzol", 0.0024}};
    fall.Genau = TFallGenau{TLaborwert::Grenze, "mg/l", {{"MTBE", "< 0.5"}}};
    const std::string datei = (ordner / "genau.aktivkohle").string();
    ASSERT_FALSE(FallSchreiben(QString::fromStdString(datei), fall));
    const std::string tabelle = (ordner / "plain.csv").string();
    std::ofstream(tabelle) << Kopf << "Benzol;MTBE\n" << Zeile << "0,5;2\n";

    const TLauf lauf = Starten({"-f", "bericht", datei, tabelle});
    std::filesystem::remove_all(ordner);
    const std::size_t zweiter = lauf.Ausgabe.find("Tessavo Aktivkohle 2018", 10);
    ASSERT_NE(zweiter, std::string::npos) << lauf.Ausgabe << lauf.Fehler;
    const std::string erster = lauf.Ausgabe.substr(0, zweiter);
    const std::string danach = lauf.Ausgabe.substr(zweiter);
    EXPECT_NE(erster.find("[mg/l]"), std::string::npos) << erster;
    EXPECT_NE(erster.find("MTBE\t< 0,5\t0,"), std::string::npos) << erster;
    EXPECT_NE(danach.find("[µg/l]"), std::string::npos) << danach;
    // Without the mode 0,5 µg/l rounds to 0 and is not computed.
    EXPECT_NE(danach.find("Benzol\t0\t\t"), std::string::npos) << danach;
}

} // namespace
