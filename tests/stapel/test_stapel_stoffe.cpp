// The batch program with a substance library (--stoffe): a list that names the entries of a
// built-in list one by one gives the same output as the built-in list, a gasworks list mixing
// BTX and PAK computes each substance as its built-in list does, and the library is read only
// when it is named.

#include "BibliotheksDatei.h"
#include "EingebauteStoffe.h"
#include "ListenTabelle.h"
#include "StapelFenster.h"
#include "StapelLauf.h"
#include "Zufallszahlen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace {

const std::string Kopie = "Kopie von ";

// A library with a copy of every built-in list (headings included), a gasworks list and an
// own entry that no list names.
std::string Bibliothek() {
    TStoffbibliothek bibliothek;
    for (const TStoffListe& eingebaut : EingebauteListen()) {
        TStoffListe kopie = eingebaut;
        kopie.Name = QString::fromStdString(Kopie) + eingebaut.Name;
        const TListenBeschreibung& zeile =
            ListenBeschreibung(*ListeZumNamen(eingebaut.Name.toStdString()));
        kopie.Weitere.insert(QLatin1String(KopfzeilenSchluessel),
                             QJsonArray{QString::fromStdString(zeile.TitelZeile1),
                                        QString::fromStdString(zeile.TitelZeile2)});
        EXPECT_TRUE(bibliothek.ListeSetzen(kopie).isEmpty());
    }
    EXPECT_TRUE(bibliothek
                    .ListeSetzen({QStringLiteral("Gaswerk"),
                                  TStoffMedium::Wasser,
                                  {QStringLiteral("Benzol"), QStringLiteral("Toluol"),
                                   QStringLiteral("Xylol"), QStringLiteral("Naphthalin"),
                                   QStringLiteral("Acenaphthen"), QStringLiteral("Phenanthren")},
                                  {}})
                    .isEmpty());
    return BibliothekAlsJson(bibliothek).toStdString();
}

std::string Ersetzt(std::string text, const std::string& alt, const std::string& neu) {
    for (std::size_t stelle = text.find(alt); stelle != std::string::npos;
         stelle = text.find(alt, stelle + neu.size()))
        text.replace(stelle, alt.size(), neu);
    return text;
}

// Random cases on a list, as CSV lines under `listenName`.
std::string Tabelle(TListe liste, const std::string& listenName, unsigned saat) {
    std::mt19937 zufall(saat);
    const TListenBeschreibung& beschreibung = ListenBeschreibung(liste);
    std::string csv = "Medium;Liste;Volumenstrom;AK-Inhalt;Preis";
    for (const TKatalogEintrag& eintrag : beschreibung.Katalog)
        csv += ";" + eintrag.Name;
    csv += "\n";
    for (int fall = 0; fall < 40; ++fall) {
        csv += std::string(MediumName(beschreibung.Medium)) + ";" + listenName + ";" +
               ZufallsZahltext(zufall, ",", 1, 800) + ";" + std::to_string(10 + zufall() % 5000) +
               ";" + ZufallsZahltext(zufall, ",", 0.5, 6);
        for (std::size_t i = 0; i < beschreibung.Katalog.size(); ++i)
            csv +=
                ";" + (zufall() % 4 == 0 ? std::string("0") : ZufallsZahltext(zufall, ",", 0, 900));
        csv += "\n";
    }
    return csv;
}

class StapelStoffe : public ::testing::TestWithParam<const char*> {};

// Every output form of the copied list is the built-in list's, character for character; only
// where the output repeats the list's name as the input gave it does the name differ.
TEST_P(StapelStoffe, KopieGleichtEingebauterListe) {
    InitStofflisten();
    const TDatei bibliothek("stoffe_kopie.json", Bibliothek());
    for (const TStoffListe& eingebaut : EingebauteListen()) {
        const std::string name = eingebaut.Name.toStdString();
        const TListe liste = *ListeZumNamen(name);
        const std::string eigeneListe = Kopie + name;
        for (const unsigned saat : {1U, 2U}) {
            SCOPED_TRACE(name + ", Zufall " + std::to_string(saat));
            const std::string listenZelle = liste == TListe::Luft ? std::string() : name;
            const TLauf soll = Starten({"--format", GetParam(), "--stoffe", *bibliothek},
                                       Tabelle(liste, listenZelle, saat));
            const TLauf ist = Starten({"--format", GetParam(), "--stoffe", *bibliothek},
                                      Tabelle(liste, eigeneListe, saat));
            EXPECT_EQ(ist.Status, soll.Status);
            EXPECT_EQ(ist.Fehler, soll.Fehler);
            ASSERT_FALSE(soll.Ausgabe.empty());
            std::string erwartet = soll.Ausgabe;
            if (std::string(GetParam()) != "bericht") {
                // The list's name as the output repeats it from the input.
                const std::string ohne = Ersetzt(ist.Ausgabe, eigeneListe, listenZelle);
                EXPECT_EQ(ohne, erwartet);
            } else {
                EXPECT_EQ(ist.Ausgabe, erwartet);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Formate, StapelStoffe, ::testing::Values("bericht", "csv", "json"));

// The report text's line of a substance: its row of the table.
std::string Zeile(const std::string& bericht, const std::string& stoff) {
    const std::size_t anfang = bericht.find("\n" + stoff + "\t");
    if (anfang == std::string::npos)
        return {};
    return bericht.substr(anfang + 1, bericht.find('\n', anfang + 1) - anfang - 1);
}

// BTX and PAK in one sample: every substance's row is the one its built-in list gives.
TEST(StapelStoffeGaswerk, MischtBtxUndPak) {
    InitStofflisten();
    const TDatei bibliothek("stoffe_gaswerk.json", Bibliothek());
    const std::string kopf =
        "Medium;Liste;Volumenstrom;AK-Inhalt;Preis;Benzol;Toluol;Xylol;Naphthalin;Acenaphthen;"
        "Phenanthren\n";
    const TLauf gaswerk = Starten({"--format", "bericht", "--stoffe", *bibliothek},
                                  kopf + "Wasser;Gaswerk;12;800;2,10;40;25;12;8;3;1,5\n");
    ASSERT_EQ(gaswerk.Status, 0) << gaswerk.Fehler;
    const TLauf btx =
        Starten({"--format", "bericht"}, kopf + "Wasser;CKW + BTX;12;800;2,10;40;25;12;0;0;0\n");
    const TLauf pak =
        Starten({"--format", "bericht"}, "Medium;Liste;Volumenstrom;AK-Inhalt;Preis;Naphthalin;"
                                         "Acenaphthen;Phenanthren\n"
                                         "Wasser;PAK + sonst.;12;800;2,10;8;3;1,5\n");
    ASSERT_EQ(btx.Status, 0) << btx.Fehler;
    ASSERT_EQ(pak.Status, 0) << pak.Fehler;
    for (const char* stoff : {"Benzol", "Toluol", "Xylol"}) {
        EXPECT_FALSE(Zeile(gaswerk.Ausgabe, stoff).empty()) << stoff;
        EXPECT_EQ(Zeile(gaswerk.Ausgabe, stoff), Zeile(btx.Ausgabe, stoff));
    }
    for (const char* stoff : {"Naphthalin", "Acenaphthen", "Phenanthren"}) {
        EXPECT_FALSE(Zeile(gaswerk.Ausgabe, stoff).empty()) << stoff;
        EXPECT_EQ(Zeile(gaswerk.Ausgabe, stoff), Zeile(pak.Ausgabe, stoff));
    }
}

// With the breakthrough order, an own entry without molar mass is left out and the case names
// it; the others keep their order.
TEST(StapelStoffeGaswerk, KonkurrenzOhneMolmasseNenntDenStoff) {
    InitStofflisten();
    TStoffbibliothek b;
    TStoff ohne;
    ohne.Name = QStringLiteral("Ohne Masse");
    ohne.Medium = TStoffMedium::Wasser;
    ohne.K = 0.9;
    ohne.N = 0.4;
    ASSERT_TRUE(b.StoffSetzen(ohne).isEmpty());
    ASSERT_TRUE(b.ListeSetzen({QStringLiteral("Mit Lücke"),
                               TStoffMedium::Wasser,
                               {QStringLiteral("Benzol"), QStringLiteral("Ohne Masse"),
                                QStringLiteral("Toluol")},
                               {}})
                    .isEmpty());
    const TDatei bibliothek("stoffe_luecke.json", BibliothekAlsJson(b).toStdString());
    const TLauf lauf =
        Starten({"--format", "json", "-k", "--stoffe", *bibliothek},
                "Medium;Liste;Volumenstrom;AK-Inhalt;Preis;Benzol;Ohne Masse;Toluol\n"
                "Wasser;Mit Lücke;10;500;2;50;50;50\n");
    EXPECT_EQ(lauf.Status, 2) << lauf.Fehler;
    EXPECT_NE(lauf.Ausgabe.find("Ohne Molmasse nicht in der Durchbruchsreihenfolge: Ohne Masse"),
              std::string::npos)
        << lauf.Ausgabe;
    const std::size_t konkurrenz = lauf.Ausgabe.find("\"konkurrenz\"");
    ASSERT_NE(konkurrenz, std::string::npos);
    const std::string reihenfolge = lauf.Ausgabe.substr(konkurrenz);
    EXPECT_NE(reihenfolge.find("Benzol"), std::string::npos);
    EXPECT_NE(reihenfolge.find("Toluol"), std::string::npos);
    // Without -k nothing is said.
    const TLauf ohneK = Starten({"--format", "json", "--stoffe", *bibliothek},
                                "Medium;Liste;Volumenstrom;AK-Inhalt;Preis;Benzol;Ohne Masse\n"
                                "Wasser;Mit Lücke;10;500;2;50;50\n");
    EXPECT_EQ(ohneK.Status, 0) << ohneK.Ausgabe;
}

// With the breakthrough curves, an own entry takes its molar volume and fouling class from the
// library: one with them gets a curve (fouled under the Rhine's water), one without a molar
// volume is left out and the case names it.
TEST(StapelStoffeGaswerk, KurvenNehmenMolvolumenAusDerBibliothek) {
    InitStofflisten();
    TStoffbibliothek b;
    for (const auto& [name, molvolumen] :
         {std::pair{"Mit Volumen", std::optional<double>(119.0)}, {"Ohne Volumen", std::nullopt}}) {
        TStoff stoff;
        stoff.Name = QString::fromUtf8(name);
        stoff.Medium = TStoffMedium::Wasser;
        stoff.K = 5.9587; // Toluol's constants
        stoff.N = 0.15786;
        stoff.Molmasse = 92.138;
        stoff.Molvolumen = molvolumen;
        stoff.Foulingklasse = QStringLiteral("aromatics");
        ASSERT_TRUE(b.StoffSetzen(stoff).isEmpty());
    }
    ASSERT_TRUE(b.ListeSetzen({QStringLiteral("Eigene"),
                               TStoffMedium::Wasser,
                               {QStringLiteral("Benzol"), QStringLiteral("Mit Volumen"),
                                QStringLiteral("Ohne Volumen")},
                               {}})
                    .isEmpty());
    const TDatei bibliothek("stoffe_kurven.json", BibliothekAlsJson(b).toStdString());
    const std::string kopf =
        "Medium;Liste;Volumenstrom;AK-Inhalt;Preis;Benzol;Mit Volumen;Ohne Volumen;"
        "filterdurchmesser_m;schuettdichte_kg_m3;korndurchmesser_mm;scheinbare_dichte_kg_m3;"
        "kornporositaet;tortuositaet;formfaktor;temperatur_c;spdfr;fouling\n";
    const std::string kohle = "2;449,3;1,026;803;0,641;1;1,5;10;4";
    for (const std::string wasser : {"", "Rhein"}) {
        const TLauf lauf =
            Starten({"--format", "json", "-d", "--stoffe", *bibliothek},
                    kopf + "Wasser;Eigene;50;5000;2;50;30;30;" + kohle + ";" + wasser + "\n");
        const QJsonArray faelle =
            QJsonDocument::fromJson(QByteArray::fromStdString(lauf.Ausgabe)).array();
        ASSERT_EQ(faelle.size(), 1) << lauf.Ausgabe << lauf.Fehler;
        QStringList namen;
        for (const QJsonValue kurve : faelle[0].toObject().value("durchbruchskurven").toArray()) {
            namen.append(kurve.toObject().value("stoff").toString());
            EXPECT_NE(kurve.toObject().value("status").toString(), QStringLiteral("abgelehnt"))
                << wasser << ": " << namen.back().toStdString();
        }
        namen.sort();
        EXPECT_EQ(namen, QStringList({QStringLiteral("Benzol"), QStringLiteral("Mit Volumen")}))
            << wasser;
        EXPECT_NE(lauf.Ausgabe.find("Durchbruch: Ohne Molvolumen nicht in den Kurven: Ohne "
                                    "Volumen."),
                  std::string::npos)
            << lauf.Ausgabe;
    }
}

// What the program is told about the library, and that it reads none unless named.
struct TBibliotheksFall {
    const char* Was;
    std::vector<std::string> Argumente;
    std::string Meldung; // part of the error output
};

class StapelStoffeFehler : public ::testing::TestWithParam<TBibliotheksFall> {};

TEST_P(StapelStoffeFehler, WirdGenannt) {
    InitStofflisten();
    const TDatei kaputt("stoffe_kaputt.json", "{\"format\": \"tessavo-stoffbibliothek\", ");
    const TDatei fremd("stoffe_fremd.json", "{\"format\": \"andere\", \"version\": 1}");
    std::vector<std::string> argumente;
    for (std::string argument : GetParam().Argumente) {
        for (const auto& [platzhalter, datei] : {std::pair{"KAPUTT", *kaputt}, {"FREMD", *fremd}})
            if (const auto stelle = argument.find(platzhalter); stelle != std::string::npos)
                argument.replace(stelle, std::strlen(platzhalter), datei);
        argumente.push_back(argument);
    }
    const TLauf lauf = Starten(argumente, "Medium;Liste;Volumenstrom;AK-Inhalt;Preis;Benzol\n"
                                          "Wasser;Nirgends;10;500;2;5\n");
    EXPECT_NE(lauf.Status, 0);
    // The program's own faults go to the error output, a line's to the line's messages.
    EXPECT_NE((lauf.Fehler + lauf.Ausgabe).find(GetParam().Meldung), std::string::npos)
        << lauf.Fehler << lauf.Ausgabe;
    // A damaged library named here is only read, never moved aside.
    EXPECT_TRUE(std::filesystem::exists(*kaputt));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, StapelStoffeFehler,
    ::testing::Values(
        TBibliotheksFall{"option without file", {"--stoffe"}, "braucht eine Stoffbibliothek"},
        TBibliotheksFall{"missing file", {"--stoffe", "/nicht/da.json"}, "nicht gelesen"},
        TBibliotheksFall{"folder", {"--stoffe", "/tmp"}, "Ordner"},
        TBibliotheksFall{"damaged", {"--stoffe", "KAPUTT"}, "keine gültige Stoffbibliothek"},
        TBibliotheksFall{"foreign", {"--stoffe=FREMD"}, "keine gültige Stoffbibliothek"},
        TBibliotheksFall{"no library named: an own list is unknown", {}, "Nirgends"}),
    [](const auto& info) {
        std::string name = info.param.Was;
        for (char& zeichen : name)
            if (!std::isalnum(static_cast<unsigned char>(zeichen)))
                zeichen = '_';
        return name;
    });

// A run-time list given new contents between two cases (a case file with an own list of the
// same name as one before it) is set up anew: the batch window keeps a table from case to case
// only while its list stays as it was.
TEST(StapelFenster, ListeMitNeuemInhaltWirdNeuEingerichtet) {
    TListenBeschreibung beschreibung;
    beschreibung.Medium = TMedium::Wasser;
    beschreibung.Name = "Wechselnde Liste (Test)";
    beschreibung.TitelZeile1 = "Eigene";
    beschreibung.TitelZeile2 = "Liste";
    beschreibung.Einheit = "[µg/l]";
    beschreibung.Katalog = {{"Stoff A", 1.0, 0.5, 100.0, 0}};
    const TListe liste = ListeAnfuegen(beschreibung);

    TStapelFenster stapel(",");
    TFallEingabe fall;
    fall.Liste = liste;
    fall.Volumenstrom = "10";
    fall.AKInhalt = "100";
    fall.Preis = "2";
    fall.Konzentrationen = {"50"};
    stapel.Rechnen(fall);
    ASSERT_EQ(stapel.Tabelle().size(), 4u);

    beschreibung.Katalog = {{"Stoff B", 2.0, 0.4, 120.0, 0}, {"Stoff C", 3.0, 0.3, 130.0, 0}};
    ListeErneuern(liste, beschreibung);
    fall.Konzentrationen = {"50", "20"};
    stapel.Rechnen(fall);
    const auto& tabelle = stapel.Tabelle();
    ASSERT_EQ(tabelle.size(), 5u);
    EXPECT_EQ(tabelle[2][0], "Stoff B");
    EXPECT_EQ(tabelle[3][0], "Stoff C");
    EXPECT_EQ(tabelle[4][0], "Summen");
    EXPECT_EQ(tabelle[4][1], "70");
}

} // namespace
