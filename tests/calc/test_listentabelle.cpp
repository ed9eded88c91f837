// The list table as the one place that knows the lists, and the pass's returned value as the
// one place that knows its results.

#include "Berechnung.h"
#include "FakeFenster.h"
#include "Molmassen.h"
#include "Stoffliste.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TListenBeschreibung Gueltig() {
    TListenBeschreibung liste;
    liste.Medium = TMedium::Wasser;
    liste.Name = "Neue Liste";
    liste.Einheit = "[µg/l]";
    liste.Katalog = {{"Benzol", 1.0, 0.5, 78.112, 0}};
    return liste;
}

// A list the table cannot take is refused whole: the table stays as it was.
TEST(Listentabelle, UngueltigeListeWirdAbgewiesen) {
    struct {
        const char* Grund;
        void (*Aendern)(TListenBeschreibung&);
    } const faelle[] = {
        {"no name", [](TListenBeschreibung& l) { l.Name.clear(); }},
        {"name of a built-in list", [](TListenBeschreibung& l) { l.Name = "PAK + sonst."; }},
        {"no substance", [](TListenBeschreibung& l) { l.Katalog.clear(); }},
        {"button place taken", [](TListenBeschreibung& l) { l.Knopf = 1; }},
        {"negative button place", [](TListenBeschreibung& l) { l.Knopf = -1; }},
    };
    const std::size_t vorher = std::size(AlleListen);
    for (const auto& fall : faelle) {
        TListenBeschreibung liste = Gueltig();
        fall.Aendern(liste);
        EXPECT_THROW(ListeAnfuegen(liste), std::invalid_argument) << fall.Grund;
    }
    EXPECT_EQ(std::size(AlleListen), vorher);
}

// Media, buttons and molar masses as the window, the batch and the competitive model ask.
TEST(Listentabelle, MedienKnoepfeUndMolmassen) {
    EXPECT_EQ(ListenDesMediums(TMedium::Luft), std::vector<TListe>{TListe::Luft});
    EXPECT_EQ(ListenDesMediums(TMedium::Wasser),
              (std::vector<TListe>{TListe::CKWBTX, TListe::PAK}));
    EXPECT_EQ(ListeZumKnopf(0), TListe::CKWBTX);
    EXPECT_EQ(ListeZumKnopf(1), TListe::PAK);
    EXPECT_EQ(ListeZumKnopf(2), std::nullopt);
    EXPECT_EQ(ListenBeschreibung(TListe::Luft).Knopf, std::nullopt);
    // A substance in two lists has one molar mass, whichever list is asked.
    for (const TListe liste : AlleListen)
        for (const TKatalogEintrag& eintrag : ListenBeschreibung(liste).Katalog) {
            SCOPED_TRACE(eintrag.Name);
            EXPECT_EQ(Molmasse(eintrag.Name), eintrag.Molmasse);
            EXPECT_GT(eintrag.Molmasse, 60.0);
        }
}

// The pass's value holds what its table shows: a row for every substance, numbers exactly
// where the table has texts, and the sums of the computed rows in the pass's order.
TEST(Durchlaufwerte, WerteWieTabelle) {
    InitStofflisten();
    TFakeFenster f(TListe::PAK);
    f.Konzentration("Naphthalin", "50");
    f.Konzentration("Phenol", "0,9");
    f.Konzentration("Atrazin", "x");
    f.Konzentration("Bromacil", "1,6");
    f.Felder[TFeld::Volumenstrom] = "";
    const TDurchlaufWerte werte = BerechnungsDurchlauf(f);
    // The stand-in flow ran a nested pass first; the value returned is the outer one's.
    EXPECT_EQ(f.Durchlaeufe, 1);
    ASSERT_EQ(werte.Stoffe.size(), 7u);
    double summe = 0.0;
    for (std::size_t i = 0; i < werte.Stoffe.size(); ++i) {
        const TStoffErgebnis& stoff = werte.Stoffe[i];
        const auto& zeile =
            f.Tabelle[static_cast<std::size_t>(Tabellenform::Stoffzeile(static_cast<int>(i)))];
        SCOPED_TRACE(stoff.Stoff);
        EXPECT_EQ(stoff.Stoff, zeile[Tabellenform::SpalteName]);
        EXPECT_EQ(stoff.Berechnet, !zeile[Tabellenform::SpalteFracht].empty());
        EXPECT_EQ(stoff.Molmasse, ListenBeschreibung(TListe::PAK).Katalog[i].Molmasse);
        if (stoff.Berechnet) {
            EXPECT_EQ(stoff.Fracht, 100.0 * 24 * stoff.Konzentration / 1000000);
            summe += stoff.Verbrauch;
        }
    }
    EXPECT_EQ(werte.Stoffe[3].Konzentration, 1.0); // "0,9" rounds to 1
    EXPECT_FALSE(werte.Stoffe[4].Berechnet);       // no number
    EXPECT_EQ(werte.Stoffe[6].Konzentration, 2.0);
    EXPECT_EQ(werte.SummeVerbrauch, summe);
    EXPECT_EQ(werte.SummeKonzentration, 53.0);

    // A carbon mass that is no number stops the pass before the rows.
    f.Felder[TFeld::AKInhalt] = "viel";
    const TDurchlaufWerte ohne = BerechnungsDurchlauf(f);
    EXPECT_TRUE(ohne.Stoffe.empty());
    EXPECT_FALSE(ohne.SummeVerbrauch);
}

} // namespace
