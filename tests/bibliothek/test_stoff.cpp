/*
 * Checks the substance library from single fields up to merging whole copies. Table-driven tests
 * set one field of an entry, or store one entry or list in a new library, and compare the reason
 * given for a refusal; a missing reason or an empty message list means success. Further tests
 * check whole entries, the built-in substances, and how names, lists, renaming and removal depend
 * on each other. The last part writes libraries as small name-to-K maps, runs the three-way merge
 * on them and turns the result back into a map for comparison. The tests share no library, so
 * their order does not matter.
 */
#include "Bibliothek.h"
#include "BibliotheksBeispiele.h"
#include "CasNummer.h"
#include "EingebauteStoffe.h"
#include "Summenformel.h"

#include <gtest/gtest.h>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// ---- Each field as the editor takes it while the user types.

struct TFeldFall {
    // Appears only in failure messages; the generated test name uses the index of the case, so
    // this text may contain spaces and umlauts.
    const char* Wofuer;
    TStoffFeld Feld;
    const char* Text;
    // The decimal separator, used both for reading the typed text and for writing the field back.
    // It decides whether "0.75" is a number: under "," it is refused.
    const char* Trenner;
    const char* Danach; // the field's text afterwards; nullptr: refused
    const char* Grund;  // a piece of the reason when refused
};

// Carries no state of its own, because the test takes a new entry for each case; a value set in
// one case cannot reach the next.
class TFeld : public ::testing::TestWithParam<TFeldFall> {};

// Sets one field of an otherwise valid entry and then follows one of two paths. An accepted value
// is read back through FeldText, which also shows its normalised form; a refused one must give the
// expected reason and leave the entry as it was.
TEST_P(TFeld, WirdGeprueftWieGetippt) {
    const auto& f = GetParam();
    TStoff stoff = VollerEintrag();
    const TStoff vorher = stoff;
    const auto grund =
        FeldSetzen(stoff, f.Feld, QString::fromUtf8(f.Text), QString::fromUtf8(f.Trenner));
    // The pointer decides, not the text: "" is a real expectation, namely a field that was
    // accepted as cleared, while nullptr stands for a refusal. Swapping one for the other turns a
    // case into its opposite.
    if (f.Danach) {
        EXPECT_FALSE(grund) << f.Wofuer << ": " << grund.value_or(QString()).toStdString();
        // Compares the text as written back, not as typed: "1,5E-3" comes back as "0,0015" and
        // "71432" as "71-43-2".
        EXPECT_EQ(FeldText(stoff, f.Feld, QString::fromUtf8(f.Trenner)).toStdString(), f.Danach)
            << f.Wofuer;
    } else {
        // Must stop the test here, since the next check dereferences the optional reason.
        ASSERT_TRUE(grund) << f.Wofuer;
        EXPECT_TRUE(grund->contains(QString::fromUtf8(f.Grund)))
            << f.Wofuer << ": " << grund->toStdString();
        // Compares the whole entry with the copy taken before the call, so a refusal that had
        // already altered this field, or some other one, would show up.
        EXPECT_EQ(stoff, vorher) << f.Wofuer << ": a refused value changes nothing";
    }
}

// Numbers take a decimal separator but no thousands separator, so "1.000,5" is refused under a
// comma. Blank text is an error for K and the name, but clears CAS, molar mass and fouling class.
// The last CAS digit is a checksum over the others, weighted from the right: for 71-43-2 that is
// 3·1 + 4·2 + 1·3 + 7·4 = 42, whose last digit is 2, so "71-43-3" is refused with the digit that
// would fit. Cases are numbered by position; inserting one in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Felder, TFeld,
    ::testing::Values(
        TFeldFall{"K mit Komma", TStoffFeld::K, "0,75", ",", "0,75", ""},
        TFeldFall{"K mit Punkt unter Komma", TStoffFeld::K, "0.75", ",", nullptr, "keine Zahl"},
        TFeldFall{"K mit Tausenderpunkt", TStoffFeld::K, "1.000,5", ",", nullptr, "keine Zahl"},
        TFeldFall{"K null", TStoffFeld::K, "0", ".", nullptr, "größer als 0"},
        TFeldFall{"K negativ", TStoffFeld::K, "-2", ".", nullptr, "größer als 0"},
        TFeldFall{"K leer", TStoffFeld::K, " ", ".", nullptr, "fehlt"},
        TFeldFall{"K mit Exponent", TStoffFeld::K, "1,5E-3", ",", "0,0015", ""},
        TFeldFall{"N zu groß", TStoffFeld::N, "6", ".", nullptr, "höchstens 5"},
        TFeldFall{"N unendlich", TStoffFeld::N, "inf", ".", nullptr, "keine Zahl"},
        TFeldFall{"CAS ohne Striche wird geschrieben", TStoffFeld::Cas, "71432", ".", "71-43-2",
                  ""},
        TFeldFall{"CAS vertippt", TStoffFeld::Cas, "71-43-3", ".", nullptr, "Prüfziffer 2"},
        TFeldFall{"CAS geleert", TStoffFeld::Cas, "", ".", "", ""},
        TFeldFall{"Formel", TStoffFeld::Formel, " C6H6 ", ".", "C6H6", ""},
        TFeldFall{"Formel klein", TStoffFeld::Formel, "c6h6", ".", nullptr, "Großbuchstaben"},
        TFeldFall{"Molmasse geleert", TStoffFeld::Molmasse, "", ".", "", ""},
        TFeldFall{"Molmasse null", TStoffFeld::Molmasse, "0", ".", nullptr, "größer als 0"},
        TFeldFall{"Temperatur zu hoch", TStoffFeld::Temperatur, "250", ".", nullptr,
                  "zwischen -50 und 200 °C"},
        TFeldFall{"Temperatur negativ", TStoffFeld::Temperatur, "-10,5", ",", "-10,5", ""},
        TFeldFall{"Konzentration negativ", TStoffFeld::CMin, "-1", ".", nullptr, "negativ"},
        TFeldFall{"Foulingklasse wie die Fits", TStoffFeld::Foulingklasse, " PAH ", ".", "PAH", ""},
        TFeldFall{"Foulingklasse mit Leerzeichen im Namen", TStoffFeld::Foulingklasse,
                  "halogenated alkanes", ".", "halogenated alkanes", ""},
        TFeldFall{"Foulingklasse deutsch", TStoffFeld::Foulingklasse, "Aromaten", ".", nullptr,
                  "„Aromaten“ gibt es nicht; erlaubt sind „halogenated alkanes“, „alkenes“"},
        TFeldFall{"Foulingklasse klein", TStoffFeld::Foulingklasse, "pah", ".", nullptr,
                  "gibt es nicht"},
        TFeldFall{"Foulingklasse geleert", TStoffFeld::Foulingklasse, "", ".", "", ""},
        TFeldFall{"Name leer", TStoffFeld::Name, "  ", ".", nullptr, "leer"},
        TFeldFall{"Name mit Tabulator", TStoffFeld::Name, "Ethyl\tacetat", ".", nullptr,
                  "Steuerzeichen"},
        TFeldFall{"Name außen getrimmt", TStoffFeld::Name, " Ethylacetat ", ".", "Ethylacetat", ""},
        TFeldFall{"Name zu lang", TStoffFeld::Name,
                  "Ein sehr langer Name, der weit über hundert Zeichen hinausgeht, weil jemand "
                  "die ganze Quellenangabe in das Namensfeld kopiert hat",
                  ".", nullptr, "länger als 100"},
        TFeldFall{"Medium groß geschrieben", TStoffFeld::Medium, "Luft", ".", "luft", ""},
        TFeldFall{"Medium falsch", TStoffFeld::Medium, "Boden", ".", nullptr, "„luft“ oder"},
        TFeldFall{"Notiz mit Zeilenumbruch", TStoffFeld::Notiz, "a\nb", ".", "a\nb", ""},
        TFeldFall{"Kohle mit Zeilenumbruch", TStoffFeld::Kohle, "a\nb", ".", nullptr,
                  "Steuerzeichen"}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

// Covers the rules that involve two fields at once and so need the whole entry: the smallest
// against the largest concentration, and the molar mass against the formula. The entry must pass
// unchanged first, otherwise the later errors could not be put down to the values set here.
TEST(Stoff, GanzerEintragPrueftBereichUndMolmasse) {
    TStoff stoff = VollerEintrag();
    EXPECT_TRUE(StoffPruefen(stoff).isEmpty()) << StoffPruefen(stoff).join(u'\n').toStdString();
    // Formula and molar mass are changed together because they are checked against each other.
    // C6H6 gives 78.112, so 78.11 is off by 0.002 and passes, while 92.14 is off by about 14 and
    // fails.
    stoff.Formel = u"C6H6"_s;
    stoff.Molmasse = 78.11; // typed to two decimals: passes
    EXPECT_TRUE(StoffPruefen(stoff).isEmpty());
    stoff.Molmasse = 92.14; // toluene's: does not
    stoff.CMin = 30.0;
    // Both mistakes are present at the same time, which shows that the check collects its messages
    // and does not stop at the first. The order is fixed too: the concentration range comes before
    // the molar mass.
    const QStringList fehler = StoffPruefen(stoff);
    ASSERT_EQ(fehler.size(), 2) << fehler.join(u'\n').toStdString();
    EXPECT_EQ(fehler[0], u"Die kleinste gemessene Konzentration ist größer als die größte."_s);
    EXPECT_EQ(fehler[1], u"Die Molmasse passt nicht zur Summenformel: sie ergibt 78.112 g/mol."_s);
}

// ---- The built-in entries as the library shows them.

TEST(EingebauteStoffe, JederMitGueltigenAngaben) {
    // Holds the built-in table to the same check that own entries go through, and to stricter
    // rules on top: a valid CAS number, a readable formula, a molar mass and a molar volume must
    // all be there. A new built-in substance needs these and also changes the expected count.
    const auto& stoffe = EingebauteStoffe();
    ASSERT_EQ(stoffe.size(), 29u); // 12 in air, 10 + 7 in water
    for (const TStoff& stoff : stoffe) {
        SCOPED_TRACE(stoff.Name.toStdString());
        EXPECT_TRUE(stoff.Eingebaut);
        EXPECT_TRUE(StoffPruefen(stoff).isEmpty()) << StoffPruefen(stoff).join(u'\n').toStdString();
        EXPECT_TRUE(CasPruefen(stoff.Cas.toStdString()).Gueltig());
        ASSERT_TRUE(stoff.Molmasse);
        const TFormelErgebnis formel = FormelLesen(stoff.Formel.toStdString());
        ASSERT_TRUE(formel.Gueltig());
        // Half a unit in the third decimal, so a stored mass must be the formula's mass rounded to
        // three places. This is tighter than StoffPruefen, which lets 78.11 pass for 78.112.
        EXPECT_NEAR(formel.Molmasse, *stoff.Molmasse, 0.0005);
        EXPECT_TRUE(stoff.Molvolumen);
    }
}

// A library that was only default-constructed already knows the built-in substances and lists.
// Lookup needs the medium as well as the name, gives a null pointer when that pair does not exist,
// and ignores case, as "benzol" shows.
TEST(EingebauteStoffe, PerNamenErreichbar) {
    const TStoffbibliothek bibliothek;
    const TStoff* naphthalin = bibliothek.Stoff(TStoffMedium::Wasser, u"Naphthalin"_s);
    ASSERT_TRUE(naphthalin);
    EXPECT_TRUE(naphthalin->Eingebaut);
    EXPECT_DOUBLE_EQ(naphthalin->K, 0.765);
    EXPECT_FALSE(bibliothek.Stoff(TStoffMedium::Luft, u"Naphthalin"_s)) << "air has none";
    // Benzene is in both media, with the constants of each.
    EXPECT_DOUBLE_EQ(bibliothek.Stoff(TStoffMedium::Luft, u"Benzol"_s)->K, 4.3045);
    EXPECT_DOUBLE_EQ(bibliothek.Stoff(TStoffMedium::Wasser, u"benzol"_s)->K, 0.08668);
    const TStoffListe* pak = bibliothek.Liste(u"PAK + sonst."_s);
    ASSERT_TRUE(pak);
    EXPECT_EQ(pak->Stoffe.size(), 7);
}

// ---- Names, lists and removal in the library.

TEST(Bibliothek, NamenSindEindeutigUndEingebauteBleiben) {
    // An entry is identified by its medium together with its name, compared without regard to
    // case. Built-in entries take part in that comparison, so an own entry cannot take the name of
    // one in the same medium.
    TStoffbibliothek b;
    EXPECT_TRUE(b.StoffSetzen(Eintrag(u"Ethylacetat"_s, TStoffMedium::Luft)).isEmpty());
    // The same name in the other medium is another entry.
    EXPECT_TRUE(b.StoffSetzen(Eintrag(u"Ethylacetat"_s, TStoffMedium::Wasser)).isEmpty());
    // The message quotes the name as it is stored, "Ethylacetat", not the capitals just typed, so
    // the user can find the entry that is in the way.
    const QStringList doppelt = b.StoffSetzen(Eintrag(u"ETHYLACETAT"_s, TStoffMedium::Luft));
    ASSERT_EQ(doppelt.size(), 1);
    EXPECT_EQ(doppelt[0], u"Einen Stoff „Ethylacetat“ gibt es für Luft schon."_s);
    const QStringList eingebaut = b.StoffSetzen(Eintrag(u"toluol"_s, TStoffMedium::Wasser));
    ASSERT_EQ(eingebaut.size(), 1);
    EXPECT_TRUE(eingebaut[0].startsWith(u"„Toluol“ ist ein Stoff des Programms"_s));
    // Removal returns a reason only when it is refused. The empty fallback makes an unexpected
    // success fail the comparison instead of reading an empty optional.
    EXPECT_EQ(b.StoffEntfernen(TStoffMedium::Wasser, u"Toluol"_s).value_or(QString()),
              u"„Toluol“ ist ein Stoff des Programms und lässt sich nicht löschen."_s);
    // The two accepted entries are counted and nothing else: refused ones left no trace, and
    // built-in substances are not among the own entries.
    EXPECT_EQ(b.EigeneStoffe().size(), 2u);
}

// A list may mix built-in and own entries of its medium. Acenaphthylen has to be stored before the
// list, because a list naming an unknown substance is refused.
TEST(Bibliothek, GaswerkMischtBtxUndPak) {
    TStoffbibliothek b;
    ASSERT_TRUE(b.StoffSetzen(Eintrag(u"Acenaphthylen"_s)).isEmpty());
    const TStoffListe gaswerk{u"Gaswerk"_s,
                              TStoffMedium::Wasser,
                              {u"Benzol"_s, u"Toluol"_s, u"Xylol"_s, u"Naphthalin"_s,
                               u"Acenaphthen"_s, u"Acenaphthylen"_s, u"Phenanthren"_s},
                              {}};
    EXPECT_TRUE(b.ListeSetzen(gaswerk).isEmpty());
    for (const QString& name : b.Liste(u"gaswerk"_s)->Stoffe)
        EXPECT_TRUE(b.Stoff(TStoffMedium::Wasser, name)) << name.toStdString();
    // An entry a list names stays; renaming it renames it in the list.
    EXPECT_TRUE(b.StoffEntfernen(TStoffMedium::Wasser, u"Acenaphthylen"_s)
                    .value_or(QString())
                    .contains(u"Gaswerk"_s));
    // The second argument is the name the entry had so far, which makes this a rename and not a
    // new entry. The list follows in place: position 5, counted from 0, now holds the new name, so
    // the order of the list survives.
    ASSERT_TRUE(b.StoffSetzen(Eintrag(u"Acenaphthylen (PAK)"_s), u"Acenaphthylen"_s).isEmpty());
    EXPECT_EQ(b.Liste(u"Gaswerk"_s)->Stoffe[5], u"Acenaphthylen (PAK)"_s);
}

// Unlike the reason in TFeldFall, which is only a piece, Grund is the complete message here; any
// change to the wording needs a change in the table.
struct TListenFall {
    const char* Wofuer;
    TStoffListe Liste;
    const char* Grund;
};

class TListenFehler : public ::testing::TestWithParam<TListenFall> {};

// The list stored first is empty and for air. That it is accepted shows that the library allows a
// list without substances, and it gives the case with a taken name something to collide with.
// Exactly one message is expected, so a case must break a single rule.
TEST_P(TListenFehler, NenntDenGrund) {
    const auto& f = GetParam();
    TStoffbibliothek b;
    ASSERT_TRUE(b.ListeSetzen({u"Vorhanden"_s, TStoffMedium::Luft, {}, {}}).isEmpty());
    const QStringList fehler = b.ListeSetzen(f.Liste);
    ASSERT_EQ(fehler.size(), 1) << f.Wofuer << ": " << fehler.join(u'\n').toStdString();
    EXPECT_EQ(fehler[0], QString::fromUtf8(f.Grund)) << f.Wofuer;
}

// List names are unique across both media, unlike substance names: "vorhanden" for water collides
// with "Vorhanden" for air. Places of characters count from 1, so the mark after the seven letters
// of "Gaswerk" is at 8. The case with 10 000 letters makes sure that an overlong name is cut with
// "…" and does not flood the message.
INSTANTIATE_TEST_SUITE_P(
    Listen, TListenFehler,
    ::testing::Values(
        TListenFall{"Stoff der anderen Medienart",
                    {u"X"_s, TStoffMedium::Luft, {u"Naphthalin"_s}, {}},
                    "Einen Stoff „Naphthalin“ gibt es für Luft nicht."},
        TListenFall{"Stoff zweimal",
                    {u"X"_s, TStoffMedium::Wasser, {u"Benzol"_s, u"benzol"_s}, {}},
                    "„benzol“ steht zweimal in der Liste."},
        TListenFall{"Name einer eingebauten Liste",
                    {u"ckw + btx"_s, TStoffMedium::Wasser, {}, {}},
                    "„ckw + btx“ ist eine Liste des Programms; eine eigene Liste braucht einen "
                    "anderen Namen."},
        TListenFall{"Name vergeben",
                    {u"vorhanden"_s, TStoffMedium::Wasser, {}, {}},
                    "Eine Liste „Vorhanden“ gibt es schon."},
        TListenFall{"Name leer",
                    {u""_s, TStoffMedium::Wasser, {}, {}},
                    "Der Name der Liste darf nicht leer sein."},
        TListenFall{"Name mit Richtungsumkehr",
                    {u"Gaswerk\u202Ekrewsag"_s, TStoffMedium::Wasser, {}, {}},
                    "Der Name der Liste enthält ein Zeichen, das die Schreibrichtung ändert "
                    "(U+202E an Stelle 8); der Name sähe anders aus, als er ist."},
        TListenFall{"Name mit Wortverbinder",
                    {u"Gas\u2060werk"_s, TStoffMedium::Wasser, {}, {}},
                    "Der Name der Liste enthält ein unsichtbares Zeichen (U+2060 an Stelle 4); "
                    "der Name sähe aus wie ein anderer."},
        TListenFall{"Stoffname von 10 000 Zeichen wird gekürzt genannt",
                    {u"X"_s, TStoffMedium::Wasser, {QString(10'000, u'B')}, {}},
                    "Einen Stoff „BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB…“ "
                    "gibt es für Wasser nicht."}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

// A name that looks like another, or not as it is, is refused with the character and its
// place, the way the user counts (a character beyond the basic plane is one).
struct TNamensFall {
    const char* Wofuer;
    QString Name;
    const char* Grund; // nullptr: taken
};

class TNamen : public ::testing::TestWithParam<TNamensFall> {};

// Stores an entry under the given name in an empty library. A null reason means the name must be
// taken, and the test ends there, since the checks below read the reason. A refused name must
// leave no own entry behind.
TEST_P(TNamen, NurWasSichtbarIst) {
    const auto& f = GetParam();
    TStoffbibliothek b;
    const QStringList fehler = b.StoffSetzen(Eintrag(f.Name, TStoffMedium::Wasser, 100.0));
    if (f.Grund == nullptr) {
        EXPECT_TRUE(fehler.isEmpty()) << f.Wofuer << ": " << fehler.join(u'\n').toStdString();
        return;
    }
    ASSERT_EQ(fehler.size(), 1) << f.Wofuer << ": " << fehler.join(u'\n').toStdString();
    EXPECT_EQ(fehler[0], QString::fromUtf8(f.Grund)) << f.Wofuer;
    EXPECT_TRUE(b.EigeneStoffe().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Zeichen, TNamen,
    ::testing::Values(
        TNamensFall{"Benzol mit Leerzeichen ohne Breite neben dem eingebauten", u"Benzol\u200B"_s,
                    "Der Name enthält ein unsichtbares Zeichen (U+200B an Stelle 7); der Name "
                    "sähe aus wie ein anderer."},
        TNamensFall{"Verbinder ohne Breite", u"Tolu\u200Dol"_s,
                    "Der Name enthält ein unsichtbares Zeichen (U+200D an Stelle 5); der Name "
                    "sähe aus wie ein anderer."},
        TNamensFall{"Nichtverbinder ohne Breite", u"Xy\u200Clol 2"_s,
                    "Der Name enthält ein unsichtbares Zeichen (U+200C an Stelle 3); der Name "
                    "sähe aus wie ein anderer."},
        TNamensFall{"Byte-Order-Mark vorn", u"\uFEFFPhenol 2"_s,
                    "Der Name enthält ein unsichtbares Zeichen (U+FEFF an Stelle 1); der Name "
                    "sähe aus wie ein anderer."},
        TNamensFall{"weiches Trennzeichen", u"Naph\u00ADthalin 2"_s,
                    "Der Name enthält ein unsichtbares Zeichen (U+00AD an Stelle 5); der Name "
                    "sähe aus wie ein anderer."},
        TNamensFall{"Variantenwähler", u"Ethan\uFE0F"_s,
                    "Der Name enthält ein unsichtbares Zeichen (U+FE0F an Stelle 6); der Name "
                    "sähe aus wie ein anderer."},
        TNamensFall{"Richtungsumkehr", u"Brunnen\u202Efdp.exe"_s,
                    "Der Name enthält ein Zeichen, das die Schreibrichtung ändert (U+202E an "
                    "Stelle 8); der Name sähe anders aus, als er ist."},
        TNamensFall{"Rechts-nach-links-Marke", u"Ethen\u200F"_s,
                    "Der Name enthält ein Zeichen, das die Schreibrichtung ändert (U+200F an "
                    "Stelle 6); der Name sähe anders aus, als er ist."},
        TNamensFall{"Stelle hinter einem Zeichen außerhalb der Grundebene", u"\U0001D4D0\u2066X"_s,
                    "Der Name enthält ein Zeichen, das die Schreibrichtung ändert (U+2066 an "
                    "Stelle 2); der Name sähe anders aus, als er ist."},
        TNamensFall{"Glocke", u"Benzol\u0007"_s,
                    "Der Name enthält ein Steuerzeichen (U+0007 an Stelle 7)."},
        TNamensFall{"griechisch und Umlaute bleiben", u"α-Pinen (Kläranlage Süd)"_s, nullptr},
        TNamensFall{"arabischer Name bleibt", u"بنزين"_s, nullptr}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

// ---- Merging two copies' changes: each side as name → K, nothing for an absent entry.

using TSeite = std::map<std::string, double>;

// Builds a library of air entries from a map. The check is an EXPECT because a fatal ASSERT
// returns without a value and would not compile in a function that returns one.
TStoffbibliothek Seite(const TSeite& seite) {
    TStoffbibliothek b;
    for (const auto& [name, k] : seite)
        EXPECT_TRUE(
            b.StoffSetzen(Eintrag(QString::fromStdString(name), TStoffMedium::Luft, k)).isEmpty());
    return b;
}

// The way back from Seite: keeps name and K of the own entries and drops everything else, lists
// included. The medium is lost as well, which is harmless only while all entries are for air. The
// map sorts by name, so the order of entries in the library plays no part.
TSeite AlsSeite(const TStoffbibliothek& b) {
    TSeite seite;
    for (const TStoff& stoff : b.EigeneStoffe())
        seite[stoff.Name.toStdString()] = stoff.K;
    return seite;
}

// Basis is the common state both copies started from; Unsere and Ihre are what each made of it.
// Only with Basis can an entry missing on one side be told apart as deleted there or added on the
// other.
struct TZusammenFall {
    const char* Wofuer;
    TSeite Basis, Unsere, Ihre;
    TStoffbibliothek::TKonfliktRegel Regel;
    TSeite Ergebnis;
    int Konflikte;
};

class TZusammen : public ::testing::TestWithParam<TZusammenFall> {};

// Checks the merged entries and the number of conflicts separately, because a conflict is reported
// even when the rule has settled which value stays.
TEST_P(TZusammen, NachNamen) {
    const auto& f = GetParam();
    const auto z =
        TStoffbibliothek::Zusammenfuehren(Seite(f.Basis), Seite(f.Unsere), Seite(f.Ihre), f.Regel);
    EXPECT_EQ(AlsSeite(z.Ergebnis), f.Ergebnis) << f.Wofuer;
    EXPECT_EQ(z.Konflikte.size(), f.Konflikte)
        << f.Wofuer << ": " << z.Konflikte.join(u'\n').toStdString();
}

constexpr auto Verweigern = TStoffbibliothek::TKonfliktRegel::Verweigern;
// Names the rule under which our value wins; the member TZusammenFall::Unsere is something else,
// our copy's entries.
constexpr auto Unsere = TStoffbibliothek::TKonfliktRegel::UnsereGewinnen;

// A side that still equals the base gives way to the other, whether that one changed or deleted
// the entry. Equal changes are no conflict. With base 1, ours 4 and theirs 9 there is one
// conflict: Verweigern keeps 9, UnsereGewinnen keeps 4. A change against a deletion counts as a
// conflict too. In the last case the base is empty as well, so our entry counts as newly added;
// with A still in the base, its absence on their side would be a deletion and A would be lost.
INSTANTIATE_TEST_SUITE_P(
    Faelle, TZusammen,
    ::testing::Values(
        TZusammenFall{"beide fügen verschiedene hinzu",
                      {{"A", 1}},
                      {{"A", 1}, {"B", 2}},
                      {{"A", 1}, {"C", 3}},
                      Verweigern,
                      {{"A", 1}, {"B", 2}, {"C", 3}},
                      0},
        TZusammenFall{
            "nur wir ändern", {{"A", 1}}, {{"A", 5}}, {{"A", 1}}, Verweigern, {{"A", 5}}, 0},
        TZusammenFall{
            "nur sie ändern", {{"A", 1}}, {{"A", 1}}, {{"A", 7}}, Verweigern, {{"A", 7}}, 0},
        TZusammenFall{"wir löschen",
                      {{"A", 1}, {"B", 2}},
                      {{"B", 2}},
                      {{"A", 1}, {"B", 2}},
                      Verweigern,
                      {{"B", 2}},
                      0},
        TZusammenFall{"sie löschen",
                      {{"A", 1}, {"B", 2}},
                      {{"A", 1}, {"B", 2}},
                      {{"B", 2}},
                      Verweigern,
                      {{"B", 2}},
                      0},
        TZusammenFall{
            "beide gleich geändert", {{"A", 1}}, {{"A", 4}}, {{"A", 4}}, Verweigern, {{"A", 4}}, 0},
        TZusammenFall{"beide anders geändert: ihre bleibt",
                      {{"A", 1}},
                      {{"A", 4}},
                      {{"A", 9}},
                      Verweigern,
                      {{"A", 9}},
                      1},
        TZusammenFall{"beide anders geändert: unsere gewinnt",
                      {{"A", 1}},
                      {{"A", 4}},
                      {{"A", 9}},
                      Unsere,
                      {{"A", 4}},
                      1},
        TZusammenFall{"beide legen denselben Namen an",
                      {},
                      {{"A", 4}},
                      {{"A", 9}},
                      Verweigern,
                      {{"A", 9}},
                      1},
        TZusammenFall{"wir ändern, sie löschen", {{"A", 1}}, {{"A", 4}}, {}, Unsere, {{"A", 4}}, 1},
        TZusammenFall{
            "Datei verschwunden: alles unsere", {}, {{"A", 1}}, {}, Verweigern, {{"A", 1}}, 0}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

// Merging entries by name alone would drop X, as it is in the base, unchanged on their side and
// gone from ours. Their new list names it, though, and a list must not name a substance the
// library lacks, so X has to stay along with the list. The test does not fix how many conflicts
// are reported.
TEST(Zusammenfuehren, EinGelistemerStoffBleibtTrotzLoeschung) {
    // We removed X; the other copy put X into a list meanwhile.
    TStoffbibliothek basis = Seite({{"X", 1}});
    TStoffbibliothek unsere = Seite({});
    TStoffbibliothek ihre = Seite({{"X", 1}});
    // The list has to be for air, the medium Seite gives its entries; for water, X would be
    // unknown and the list refused.
    ASSERT_TRUE(ihre.ListeSetzen({u"L"_s, TStoffMedium::Luft, {u"X"_s}, {}}).isEmpty());
    const auto z = TStoffbibliothek::Zusammenfuehren(basis, unsere, ihre, Verweigern);
    EXPECT_TRUE(z.Ergebnis.Stoff(TStoffMedium::Luft, u"X"_s));
    EXPECT_TRUE(z.Ergebnis.Liste(u"L"_s));
}

} // namespace
