// A library list as a row of the list table: what each entry carries into the row, the reasons
// a list cannot become one, and a row renewed when the list changed.

#include "Bibliothek.h"
#include "ListenTabelle.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TStoff Eigen(const QString& name, TStoffMedium medium, const QString& quelle,
             std::optional<double> molmasse = 120.0) {
    TStoff stoff;
    stoff.Name = name;
    stoff.Medium = medium;
    stoff.K = 0.7;
    stoff.N = 0.4;
    stoff.Molmasse = molmasse;
    stoff.Quelle = quelle;
    return stoff;
}

TStoffbibliothek Bibliothek() {
    TStoffbibliothek b;
    EXPECT_TRUE(b.StoffSetzen(Eigen(u"Mit Quelle"_s, TStoffMedium::Wasser, u"Labor"_s)).isEmpty());
    EXPECT_TRUE(b.StoffSetzen(Eigen(u"Ohne Quelle"_s, TStoffMedium::Wasser, u"  "_s, std::nullopt))
                    .isEmpty());
    EXPECT_TRUE(b.StoffSetzen(Eigen(u"Nur Luft"_s, TStoffMedium::Luft, u"Labor"_s)).isEmpty());
    return b;
}

TEST(ListenTabelle, JederEintragBringtSeineWerteUndMerkmaleMit) {
    InitStofflisten();
    const TStoffbibliothek b = Bibliothek();
    const TStoffListe liste{u"Zeile"_s,
                            TStoffMedium::Wasser,
                            {u"phenol"_s, u"Mit Quelle"_s, u"Benzol"_s, u"Ohne Quelle"_s},
                            {}};
    const auto zeile = ListenZeile(b, liste);
    ASSERT_TRUE(std::holds_alternative<TListenBeschreibung>(zeile));
    const TListenBeschreibung& z = std::get<TListenBeschreibung>(zeile);
    EXPECT_EQ(z.Medium, TMedium::Wasser);
    EXPECT_EQ(z.Einheit, ListenBeschreibung(TListe::PAK).Einheit);
    // Without headings of its own the list names itself.
    EXPECT_EQ(z.TitelZeile1, "Zeile");
    EXPECT_EQ(z.TitelZeile2, "");
    ASSERT_EQ(z.Katalog.size(), 4u);
    struct TErwartet {
        const char* Name;
        int Block;
        bool Eigen, OhneQuelle;
        double Molmasse;
    };
    // The built-in entries keep their own spelling, constants, block and molar mass; an own
    // entry without molar mass has 0, which the breakthrough order leaves out.
    const TKatalogEintrag& phenol = ListenBeschreibung(TListe::PAK).Katalog[3];
    const TErwartet erwartet[] = {{"Phenol", phenol.Block, false, false, phenol.Molmasse},
                                  {"Mit Quelle", 0, true, false, 120.0},
                                  {"Benzol", 0, false, false, 78.112},
                                  {"Ohne Quelle", 0, true, true, 0.0}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(erwartet[i].Name);
        EXPECT_EQ(z.Katalog[i].Name, erwartet[i].Name);
        EXPECT_EQ(z.Katalog[i].Block, erwartet[i].Block);
        EXPECT_EQ(z.Katalog[i].Eigen, erwartet[i].Eigen);
        EXPECT_EQ(z.Katalog[i].OhneQuelle, erwartet[i].OhneQuelle);
        EXPECT_EQ(z.Katalog[i].Molmasse, erwartet[i].Molmasse);
    }
    EXPECT_EQ(z.Katalog[0].K, phenol.K);
    EXPECT_EQ(z.Katalog[1].K, 0.7);
}

// What the breakthrough curves take from an own entry rides in its row; a change of it renews
// the row, so that a window computes with the library's new value.
TEST(ListenTabelle, MolvolumenUndFoulingklasseEigenerEintraege) {
    InitStofflisten();
    TStoffbibliothek b = Bibliothek();
    TStoff stoff = Eigen(u"Mit Volumen"_s, TStoffMedium::Wasser, u"Labor"_s);
    stoff.Molvolumen = 150.5;
    stoff.Foulingklasse = u"PAH"_s;
    ASSERT_TRUE(b.StoffSetzen(stoff).isEmpty());
    const TStoffListe liste{u"Kurvenzeile"_s,
                            TStoffMedium::Wasser,
                            {u"Benzol"_s, u"Mit Volumen"_s, u"Mit Quelle"_s},
                            {}};
    ASSERT_TRUE(b.ListeSetzen(liste).isEmpty());
    const TListe zeile = std::get<TListe>(ListeInTabelle(b, liste.Name));
    const auto& katalog = ListenBeschreibung(zeile).Katalog;
    // Built-in entries get theirs from the curves' own table, not from the row.
    EXPECT_EQ(katalog[0].Molvolumen, 0.0);
    EXPECT_EQ(katalog[1].Molvolumen, 150.5);
    EXPECT_EQ(katalog[1].Klasse, TFoulingKlasse::PAK);
    EXPECT_EQ(katalog[2].Molvolumen, 0.0);
    EXPECT_EQ(katalog[2].Klasse, TFoulingKlasse::Keine);

    stoff.Molvolumen = 160.0;
    stoff.Foulingklasse = u"phenols"_s;
    ASSERT_TRUE(b.StoffSetzen(stoff, stoff.Name).isEmpty());
    EXPECT_EQ(std::get<TListe>(ListeInTabelle(b, liste.Name)), zeile);
    EXPECT_EQ(ListenBeschreibung(zeile).Katalog[1].Molvolumen, 160.0);
    EXPECT_EQ(ListenBeschreibung(zeile).Katalog[1].Klasse, TFoulingKlasse::Phenole);
}

// Opening a case on an own list names the entries this machine's library holds with other
// values; molar volume and fouling class count only for a case with breakthrough curves.
TEST(ListenTabelle, AbweichendeStoffe) {
    struct TFall {
        const char* Wofuer;
        void (*Aendern)(TStoff&);
        bool OhneKurven, MitKurven;
    };
    const TFall faelle[] = {
        {"gleich", [](TStoff&) {}, false, false},
        {"anderes K", [](TStoff& s) { s.K = 0.8; }, true, true},
        {"andere Molmasse", [](TStoff& s) { s.Molmasse = 121.0; }, true, true},
        {"anderes Molvolumen", [](TStoff& s) { s.Molvolumen = 99.0; }, false, true},
        {"andere Foulingklasse", [](TStoff& s) { s.Foulingklasse = u"THM"_s; }, false, true},
        {"andere Quelle", [](TStoff& s) { s.Quelle = u"anders"_s; }, false, false},
    };
    TStoff imFall = Eigen(u"Eigen"_s, TStoffMedium::Wasser, u"Labor"_s);
    imFall.Molvolumen = 100.0;
    const TEigeneListe eigene{{imFall}, {u"Fall"_s, TStoffMedium::Wasser, {u"Eigen"_s}, {}}};
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Wofuer);
        TStoff hier = imFall;
        fall.Aendern(hier);
        TStoffbibliothek b;
        ASSERT_TRUE(b.StoffSetzen(hier).isEmpty());
        EXPECT_EQ(AbweichendeStoffe(eigene, b, false).size(), fall.OhneKurven ? 1 : 0);
        EXPECT_EQ(AbweichendeStoffe(eigene, b, true).size(), fall.MitKurven ? 1 : 0);
    }
}

struct TAbgelehnt {
    const char* Wofuer;
    TStoffListe Liste;
    const char* Grund;
};

class ListenTabelleAbgelehnt : public ::testing::TestWithParam<TAbgelehnt> {};

TEST_P(ListenTabelleAbgelehnt, NenntDenGrund) {
    InitStofflisten();
    const auto zeile = ListenZeile(Bibliothek(), GetParam().Liste);
    ASSERT_TRUE(std::holds_alternative<QString>(zeile));
    EXPECT_TRUE(std::get<QString>(zeile).contains(QString::fromUtf8(GetParam().Grund)))
        << std::get<QString>(zeile).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ListenTabelleAbgelehnt,
    ::testing::Values(
        TAbgelehnt{"empty list", {u"Leer"_s, TStoffMedium::Wasser, {}, {}}, "keinen Stoff"},
        TAbgelehnt{"unknown entry",
                   {u"X"_s, TStoffMedium::Wasser, {u"Benzol"_s, u"Unbekannt"_s}, {}},
                   "„Unbekannt“"},
        TAbgelehnt{"entry of the other medium",
                   {u"X"_s, TStoffMedium::Wasser, {u"Nur Luft"_s}, {}},
                   "Wasser"},
        TAbgelehnt{"built-in entry of the other medium",
                   {u"X"_s, TStoffMedium::Luft, {u"Naphthalin"_s}, {}},
                   "Luft"}),
    [](const auto& info) {
        std::string name = info.param.Wofuer;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(ListenTabelle, ZeileWirdAngelegtUndBeiAenderungErneuert) {
    InitStofflisten();
    TStoffbibliothek b = Bibliothek();
    TStoffListe liste{u"Erneuert"_s, TStoffMedium::Wasser, {u"Mit Quelle"_s}, {}};
    liste.Weitere.insert(QLatin1String(KopfzeilenSchluessel),
                         QJsonArray{u"Eigene"_s, u"Auswahl"_s});
    ASSERT_TRUE(b.ListeSetzen(liste).isEmpty());
    const auto erste = ListeInTabelle(b, u"erneuert"_s); // names match without regard to case
    ASSERT_TRUE(std::holds_alternative<TListe>(erste));
    const TListe zeile = std::get<TListe>(erste);
    EXPECT_EQ(ListenBeschreibung(zeile).TitelZeile1, "Eigene");
    EXPECT_EQ(ListenBeschreibung(zeile).TitelZeile2, "Auswahl");
    EXPECT_FALSE(ListenBeschreibung(zeile).Knopf);
    const std::size_t zeilen = std::size(AlleListen);

    // The same list again: the same row, nothing added.
    EXPECT_EQ(std::get<TListe>(ListeInTabelle(b, u"Erneuert"_s)), zeile);
    EXPECT_EQ(std::size(AlleListen), zeilen);

    // Changed in the library: the row follows, and stays the same row.
    liste.Stoffe.append(u"Toluol"_s);
    ASSERT_TRUE(b.ListeSetzen(liste, liste.Name).isEmpty());
    EXPECT_EQ(std::get<TListe>(ListeInTabelle(b, u"Erneuert"_s)), zeile);
    EXPECT_EQ(std::size(AlleListen), zeilen);
    EXPECT_EQ(ListenLaenge(zeile), 2);

    // A built-in list is its own row; an unknown one is refused.
    EXPECT_EQ(std::get<TListe>(ListeInTabelle(b, u"PAK + sonst."_s)), TListe::PAK);
    EXPECT_TRUE(std::holds_alternative<QString>(ListeInTabelle(b, u"Gibt es nicht"_s)));
}

} // namespace
