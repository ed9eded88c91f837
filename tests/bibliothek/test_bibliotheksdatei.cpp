/*
 * Tests how the library is turned into JSON and back, and how its file on disk is treated. The
 * format tests give bytes to `BibliothekAusJson` and compare state, messages and entries. The disk
 * tests save and load through `TBibliotheksDatei` in a temporary directory and then look at what
 * lies there. The last group lets two such objects, and then two processes, save to one path. Many
 * tests start from the library that `Beispiel` builds, and the tables of cases drive the
 * parameterised ones. The pipe and full-disk tests rely on POSIX calls.
 */
#include "BibliotheksBeispiele.h"
#include "BibliotheksDatei.h"
#include "JsonUmfang.h"
#include "SicheresSchreiben.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so a test that must
// tell the two apart needs a check of its own.
QByteArray Lesen(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// Cuts an existing file to nothing before writing. The file is closed on return, so a `Laden` that
// follows finds the whole content.
bool Schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size();
}

// Two calls give equal libraries, so tests can compare a loaded one with a fresh `Beispiel()`. The
// checks are EXPECT and not ASSERT because gtest's fatal assertions return without a value and
// cannot stand in a function that returns one.
TStoffbibliothek Beispiel() {
    TStoffbibliothek b;
    EXPECT_TRUE(b.StoffSetzen(VollerEintrag()).isEmpty());
    EXPECT_TRUE(b.StoffSetzen(Eintrag(u"Ethylacetat"_s, TStoffMedium::Luft, 1.25, 0.35)).isEmpty());
    // Goes in before the list below that names it: the cases for the reader show that a list with
    // a name its medium lacks is refused.
    EXPECT_TRUE(b.StoffSetzen(Eintrag(u"Acenaphthylen"_s)).isEmpty());
    EXPECT_TRUE(b.ListeSetzen({u"Gaswerk"_s,
                               TStoffMedium::Wasser,
                               {u"Benzol"_s, u"Toluol"_s, u"Xylol"_s, u"Naphthalin"_s,
                                u"Acenaphthylen"_s, u"Phenanthren"_s},
                               {}})
                    .isEmpty());
    return b;
}

// gtest builds a new fixture for each test, so each starts with an empty directory of its own,
// which is removed together with the fixture.
class TDatei : public ::testing::Test {
protected:
    QTemporaryDir m_Ordner;
    // Gives the path alone; no file exists there until a test writes or saves one.
    QString Pfad() const { return m_Ordner.filePath(u"stoffbibliothek.json"_s); }
};

// ---- The format.

TEST_F(TDatei, HinUndZurueck) {
    // Unknown keys are put in at two levels, inside an entry and at the top of the library, since
    // a foreign tool may add either and both have to come back.
    TStoffbibliothek b = Beispiel();
    TStoff mitFremdem = Eintrag(u"Mit fremdem Schlüssel"_s);
    mitFremdem.Weitere.insert(u"isotherme_id"_s, 4711);
    ASSERT_TRUE(b.StoffSetzen(mitFremdem).isEmpty());
    b.Weitere.insert(u"erzeugt_von"_s, u"Tabellenwerkzeug"_s);

    const QByteArray json = BibliothekAlsJson(b);
    const TGeleseneBibliothek gelesen = BibliothekAusJson(json);
    ASSERT_EQ(gelesen.Zustand, TLeseZustand::Gelesen) << gelesen.Fehler.join(u'\n').toStdString();
    // Equal libraries alone would not show a change in key order or number format; the byte
    // comparison after this one does.
    EXPECT_EQ(gelesen.Bibliothek, b);
    EXPECT_EQ(BibliothekAlsJson(gelesen.Bibliothek), json) << "written the same way again";
    EXPECT_TRUE(
        json.startsWith("{\n    \"format\": \"tessavo-stoffbibliothek\",\n    \"version\": 1,"));
}

// A file as the program wrote it before entries had a fouling class (every other field
// filled, an unknown key, a list) reads as before and is written back byte for byte; the class
// is written in its place after the molar volume only when it is set.
TEST_F(TDatei, OhneFoulingklasseUnveraendert) {
    // Compared byte for byte further down, so spacing, key order and number form are part of what
    // is tested: 161 has to come back as 161, not 161.0.
    const QByteArray alt =
        "{\n    \"format\": \"tessavo-stoffbibliothek\",\n    \"version\": 1,\n    \"stoffe\": [\n"
        "        {\"name\": \"Acenaphthylen\", \"medium\": \"wasser\", \"k\": 1.5, \"n\": 0.4, "
        "\"cas\": \"208-96-8\", \"formel\": \"C12H8\", \"molvolumen_cm3_mol\": 161, "
        "\"c_min\": 0.5, \"c_max\": 50, \"temperatur_c\": 10, \"kohle\": \"F 300\", "
        "\"quelle\": \"Sontheimer 1988\", \"notiz\": \"a\\nb\", \"isotherme_id\": 7}\n    ],\n"
        "    \"listen\": [\n        {\"name\": \"Gaswerk\", \"medium\": \"wasser\", \"stoffe\": "
        "[\"Benzol\", \"Acenaphthylen\"]}\n    ]\n}\n";
    const TGeleseneBibliothek gelesen = BibliothekAusJson(alt);
    ASSERT_EQ(gelesen.Zustand, TLeseZustand::Gelesen) << gelesen.Fehler.join(u'\n').toStdString();
    const TStoff* stoff = gelesen.Bibliothek.Stoff(TStoffMedium::Wasser, u"Acenaphthylen"_s);
    ASSERT_TRUE(stoff);
    EXPECT_TRUE(stoff->Foulingklasse.isEmpty());
    // The one unknown key is `isotherme_id`; a second one here would mean that a key of the format
    // was not recognised.
    EXPECT_EQ(stoff->Weitere.size(), 1);
    EXPECT_EQ(BibliothekAlsJson(gelesen.Bibliothek), alt);

    // The change is made to copies, because `stoff` points into `gelesen.Bibliothek`, which stays
    // as it was read.
    TStoffbibliothek mitKlasse = gelesen.Bibliothek;
    TStoff geaendert = *stoff;
    geaendert.Foulingklasse = u"PAH"_s;
    // The second argument names the entry to be replaced. The expected bytes differ from `alt` by
    // the class alone, so the entry also has to keep its place and its unknown key.
    ASSERT_TRUE(mitKlasse.StoffSetzen(geaendert, geaendert.Name).isEmpty());
    QByteArray erwartet = alt;
    erwartet.replace("\"molvolumen_cm3_mol\": 161, ",
                     "\"molvolumen_cm3_mol\": 161, \"foulingklasse\": \"PAH\", ");
    EXPECT_EQ(BibliothekAlsJson(mitKlasse), erwartet);
}

// Line breaks and spacing differ from the program's own output here, and the reader has to take
// them. `Toluol` has no entry in this file, yet the list keeps it.
TEST_F(TDatei, NurPflichtfelderVonFremdemWerkzeug) {
    const QByteArray json = R"({"format": "tessavo-stoffbibliothek", "version": 1,
        "stoffe": [{"name": "Ethylacetat", "medium": "luft", "k": 1.2, "n": 0.35}],
        "listen": [{"name": "Lösemittel", "medium": "luft", "stoffe": ["Ethylacetat", "Toluol"]}]})";
    const TGeleseneBibliothek gelesen = BibliothekAusJson(json);
    ASSERT_EQ(gelesen.Zustand, TLeseZustand::Gelesen) << gelesen.Fehler.join(u'\n').toStdString();
    const TStoff* stoff = gelesen.Bibliothek.Stoff(TStoffMedium::Luft, u"Ethylacetat"_s);
    ASSERT_TRUE(stoff);
    EXPECT_EQ(stoff->K, 1.2);
    // A key that is absent leaves the field unset, which is not the same as a molar mass of 0.
    EXPECT_FALSE(stoff->Molmasse);
    EXPECT_EQ(gelesen.Bibliothek.Liste(u"Lösemittel"_s)->Stoffe.size(), 2);
}

// One broken file and the complete messages expected for it. The two array texts are pasted into a
// frame that is otherwise valid, so the faults come from them alone.
struct TFehlerFall {
    // Printed when a case fails. The test names are built from the index instead, since gtest
    // takes only ASCII letters, digits and underscores there, and these texts hold spaces and
    // umlauts.
    const char* Wofuer;
    const char* Stoffe; // the "stoffe" array's inside
    const char* Listen; // the "listen" array's inside
    // In the order in which the reader reports them; the lists are compared as a whole, so a
    // missing, extra or swapped message fails the case.
    std::vector<const char*> Fehler;
};

class TFehlerhafteDatei : public ::testing::TestWithParam<TFehlerFall> {};

TEST_P(TFehlerhafteDatei, NenntJedenFehler) {
    const auto& f = GetParam();
    // An empty `Stoffe` or `Listen` gives an empty array, which the reader accepts, so a case can
    // leave out the side it does not test.
    const QByteArray json =
        QByteArray(R"({"format": "tessavo-stoffbibliothek", "version": 1, "stoffe": [)") +
        f.Stoffe + "], \"listen\": [" + f.Listen + "]}";
    const TGeleseneBibliothek gelesen = BibliothekAusJson(json);
    EXPECT_EQ(gelesen.Zustand, TLeseZustand::Beschaedigt) << f.Wofuer;
    QStringList erwartet;
    for (const char* fehler : f.Fehler)
        erwartet.append(QString::fromUtf8(fehler));
    EXPECT_EQ(gelesen.Fehler, erwartet) << f.Wofuer << ":\n"
                                        << gelesen.Fehler.join(u'\n').toStdString();
    // Matters most for the cases that hold a sound entry beside the faulty one, such as the
    // doubled name or the list without keys: the sound entry must not be taken either.
    EXPECT_TRUE(gelesen.Bibliothek.EigeneStoffe().empty()) << "taken whole or not at all";
}

// Missing keys are reported together, not one per attempt: the case with two entries expects two
// messages for the first and four for the second. Entries are counted from 1, and the name follows
// in brackets when there is one, so `{"notiz": "x"}` is plain "Stoff 2". A `null` counts as a
// missing key, not as a wrong type.
INSTANTIATE_TEST_SUITE_P(
    Pflichtschluessel, TFehlerhafteDatei,
    ::testing::Values(
        TFehlerFall{"ohne name",
                    R"({"medium": "luft", "k": 1, "n": 0.5})",
                    "",
                    {"Stoff 1: Der Schlüssel „name“ fehlt."}},
        TFehlerFall{"ohne medium",
                    R"({"name": "A", "k": 1, "n": 0.5})",
                    "",
                    {"Stoff 1 („A“): Der Schlüssel „medium“ fehlt."}},
        TFehlerFall{"ohne k",
                    R"({"name": "A", "medium": "luft", "n": 0.5})",
                    "",
                    {"Stoff 1 („A“): Der Schlüssel „k“ fehlt."}},
        TFehlerFall{"ohne n",
                    R"({"name": "A", "medium": "luft", "k": 1})",
                    "",
                    {"Stoff 1 („A“): Der Schlüssel „n“ fehlt."}},
        TFehlerFall{"k null",
                    R"({"name": "A", "medium": "luft", "k": null, "n": 0.5})",
                    "",
                    {"Stoff 1 („A“): Der Schlüssel „k“ fehlt."}},
        TFehlerFall{
            "alle fehlen, in zwei Einträgen",
            R"({"name": "A", "medium": "luft"}, {"notiz": "x"})",
            "",
            {"Stoff 1 („A“): Der Schlüssel „k“ fehlt.", "Stoff 1 („A“): Der Schlüssel „n“ fehlt.",
             "Stoff 2: Der Schlüssel „name“ fehlt.", "Stoff 2: Der Schlüssel „medium“ fehlt.",
             "Stoff 2: Der Schlüssel „k“ fehlt.", "Stoff 2: Der Schlüssel „n“ fehlt."}},
        TFehlerFall{"Liste ohne alles",
                    R"({"name": "A", "medium": "luft", "k": 1, "n": 0.5})",
                    R"({})",
                    {"Liste 1: Der Schlüssel „name“ fehlt.",
                     "Liste 1: Der Schlüssel „medium“ fehlt.",
                     "Liste 1: Der Schlüssel „stoffe“ fehlt."}}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

// Here the keys are present but their values are refused. One entry can give several messages: N
// of 7 is above 5, and the CAS number fails too. Its check digit is the sum of the digits weighted
// from the right, 3·1 + 4·2 + 1·3 + 7·4 = 42, modulo 10, so 2. Names are compared without regard
// to case within a medium, which makes "a" a duplicate of "A". Text such as "1,2" is not converted
// to a number.
INSTANTIATE_TEST_SUITE_P(
    Werte, TFehlerhafteDatei,
    ::testing::Values(
        TFehlerFall{"k als Text",
                    R"({"name": "A", "medium": "luft", "k": "1,2", "n": 0.5})",
                    "",
                    {"Stoff 1 („A“): „k“ muss eine Zahl sein."}},
        TFehlerFall{"Medium unbekannt",
                    R"({"name": "A", "medium": "boden", "k": 1, "n": 0.5})",
                    "",
                    {"Stoff 1 („A“): Das Medium „boden“ gibt es nicht; erlaubt sind „luft“ und "
                     "„wasser“."}},
        TFehlerFall{
            "CAS falsch und n zu groß",
            R"({"name": "A", "medium": "luft", "k": 1, "n": 7, "cas": "71-43-3"})",
            "",
            {"Stoff 1 („A“): Der Freundlich-Exponent N muss größer als 0 und höchstens 5 sein.",
             "Stoff 1 („A“): Die Prüfziffer stimmt nicht: zu 71-43 gehört die Prüfziffer 2, "
             "nicht 3."}},
        TFehlerFall{
            "Name doppelt",
            R"({"name": "A", "medium": "luft", "k": 1, "n": 0.5}, {"name": "a", "medium": "luft", "k": 2, "n": 0.5})",
            "",
            {"Stoff 2 („a“): Einen Stoff „A“ gibt es für Luft schon."}},
        TFehlerFall{"Name eines eingebauten Stoffs",
                    R"({"name": "Benzol", "medium": "wasser", "k": 1, "n": 0.5})",
                    "",
                    {"Stoff 1 („Benzol“): „Benzol“ ist ein Stoff des Programms (Wasser); ein "
                     "eigener Eintrag braucht einen anderen Namen."}},
        TFehlerFall{"Liste nennt Unbekanntes",
                    "",
                    R"({"name": "L", "medium": "wasser", "stoffe": ["Benzol", "Ethylacetat"]})",
                    {"Liste 1 („L“): Einen Stoff „Ethylacetat“ gibt es für Wasser nicht."}},
        TFehlerFall{
            "Foulingklasse unbekannt",
            R"({"name": "A", "medium": "wasser", "k": 1, "n": 0.5, "foulingklasse": "PAK"})",
            "",
            {"Stoff 1 („A“): Die Foulingklasse „PAK“ gibt es nicht; erlaubt sind "
             "„halogenated alkanes“, „alkenes“, „THM“, „aromatics“, „nitro“, "
             "„chlorinated HC“, „phenols“, „PAH“, „pesticides“ oder nichts."}},
        TFehlerFall{"Foulingklasse als Zahl",
                    R"({"name": "A", "medium": "wasser", "k": 1, "n": 0.5, "foulingklasse": 3})",
                    "",
                    {"Stoff 1 („A“): „foulingklasse“ muss ein Text sein."}},
        TFehlerFall{"Eintrag kein Objekt", "42", "", {"Stoff 1 ist kein Objekt."}}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

// A whole file content with the state it must be given. Unlike `TFehlerFall` it carries the
// complete bytes, so it can also describe files that are cut off, empty or not a library at all.
struct TZustandFall {
    const char* Wofuer;
    QByteArray Inhalt;
    TLeseZustand Zustand;
    // A part of the message that must occur in it, not the full text, so wording around it may
    // change without breaking the case.
    const char* Grund;
};

class TDateiZustand : public ::testing::TestWithParam<TZustandFall> {};

TEST_P(TDateiZustand, WirdErkannt) {
    const auto& f = GetParam();
    const TGeleseneBibliothek gelesen = BibliothekAusJson(f.Inhalt);
    EXPECT_EQ(gelesen.Zustand, f.Zustand) << f.Wofuer;
    // Fatal, because `Fehler[0]` is read next. It also says that these states end with a single
    // message and not with a list of faults per entry.
    ASSERT_EQ(gelesen.Fehler.size(), 1) << f.Wofuer;
    EXPECT_TRUE(gelesen.Fehler[0].contains(QString::fromUtf8(f.Grund)))
        << f.Wofuer << ": " << gelesen.Fehler[0].toStdString();
}

// The states differ in what they mean for the file. Text that is not JSON counts as damaged, the
// empty file included. Valid JSON with another `format`, or with an array at the top, is foreign.
// With the right `format`, a missing version is damage, while version 2 is a file from a newer
// program.
INSTANTIATE_TEST_SUITE_P(
    Zustaende, TDateiZustand,
    ::testing::Values(
        TZustandFall{"abgeschnitten", R"({"format": "tessavo-stoffbibliothek", "vers)",
                     TLeseZustand::Beschaedigt, "kein gültiges JSON"},
        TZustandFall{"leer", "", TLeseZustand::Beschaedigt, "kein gültiges JSON"},
        TZustandFall{"Fall-Datei", R"({"format": "Tessavo Aktivkohle-Fall", "version": 1})",
                     TLeseZustand::Fremd, "keine Stoffbibliothek"},
        TZustandFall{"JSON-Liste", "[1, 2]", TLeseZustand::Fremd, "keine Stoffbibliothek"},
        TZustandFall{"Version fehlt", R"({"format": "tessavo-stoffbibliothek"})",
                     TLeseZustand::Beschaedigt, "„version“"},
        TZustandFall{"neuere Version", R"({"format": "tessavo-stoffbibliothek", "version": 2})",
                     TLeseZustand::Neuer, "neueren Programmversion"},
        TZustandFall{"stoffe kein Array",
                     R"({"format": "tessavo-stoffbibliothek", "version": 1, "stoffe": {}})",
                     TLeseZustand::Beschaedigt, "„stoffe“ muss eine Liste sein"}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

// A key twice in one object: Qt's reader would keep the last without a word.
INSTANTIATE_TEST_SUITE_P(
    DoppelteSchluessel, TDateiZustand,
    ::testing::Values(
        TZustandFall{"k zweimal in einem Eintrag",
                     R"({"format": "tessavo-stoffbibliothek", "version": 1, "stoffe": [)"
                     R"({"name": "A", "medium": "luft", "k": 1, "n": 0.5, "k": 100}]})",
                     TLeseZustand::Beschaedigt,
                     "Der Eintrag „k“ steht zweimal im selben Objekt; welcher Wert gemeint ist, "
                     "lässt sich nicht sagen."},
        TZustandFall{"k einmal maskiert",
                     R"({"format": "tessavo-stoffbibliothek", "version": 1, "stoffe": [)"
                     R"({"name": "A", "medium": "luft", "k": 1, "n": 0.5, "k": 100}]})",
                     TLeseZustand::Beschaedigt, "„k“ steht zweimal"},
        TZustandFall{"Liste zweimal oben",
                     R"({"format": "tessavo-stoffbibliothek", "version": 1, "listen": [], )"
                     R"("stoffe": [], "listen": []})",
                     TLeseZustand::Beschaedigt, "„listen“ steht zweimal"},
        TZustandFall{"stoffe einer Liste zweimal",
                     R"({"format": "tessavo-stoffbibliothek", "version": 1, "listen": [)"
                     R"({"name": "L", "medium": "luft", "stoffe": [], "stoffe": ["Benzol"]}]})",
                     TLeseZustand::Beschaedigt, "„stoffe“ steht zweimal"}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

// More than a library of the file's size holds, refused before the file is built in memory:
// the reason names what was found and what a library holds.
QByteArray MitUnbekanntemSchluessel(const QByteArray& inhalt, int anzahl) {
    // The frame is 60 bytes with its end, and `anzahl` copies of `inhalt` are joined by commas.
    // For "[1,2]" a million times that is 5000000 + 999999 + 60 = 6000059 bytes, the number the
    // message must name.
    QByteArray json = R"({"format": "tessavo-stoffbibliothek", "version": 1, "x": [)";
    for (int i = 0; i < anzahl; ++i)
        json += (i > 0 ? "," : "") + inhalt;
    return json + "]}";
}

// The counts include the frame. A million arrays, the array under "x" and the outer object make
// 1000002 containers. The million numbers come with two scalar values, that array and the object,
// so 1000004 values. The limit grows with the file: 6000059 / 32 is 187501 rounded down, and the
// 187565 expected is 64 more. The deep case has 15 brackets inside the same two outer levels,
// hence 17.
INSTANTIATE_TEST_SUITE_P(
    Umfang, TDateiZustand,
    ::testing::Values(
        TZustandFall{"eine Million kleiner Felder unter einem unbekannten Schlüssel",
                     MitUnbekanntemSchluessel("[1,2]", 1'000'000), TLeseZustand::ZuGross,
                     "Die Datei ist keine Stoffbibliothek: Sie enthält 1000002 Listen und Objekte "
                     "in 6000059 Bytes, eine Stoffbibliothek dieser Größe höchstens 187565 "
                     "(eines je 32 Bytes)."},
        TZustandFall{"eine Million Zahlen", MitUnbekanntemSchluessel("1", 1'000'000),
                     TLeseZustand::ZuGross, "Sie enthält 1000004 Werte in 2000059 Bytes"},
        TZustandFall{"17 Ebenen tief",
                     MitUnbekanntemSchluessel(QByteArray(15, '[') + QByteArray(15, ']'), 1),
                     TLeseZustand::ZuGross,
                     "Sie ist 17 Ebenen tief verschachtelt, eine Stoffbibliothek höchstens 16."}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

TEST_F(TDatei, SechzehnEbenenUndEinUnbekannterSchluesselBleiben) {
    TStoffbibliothek b = Beispiel();
    QJsonArray innen;
    // Builds the value from the inside out: each pass puts what is there so far into one more
    // array.
    for (int ebene = 0; ebene < 13; ++ebene)
        innen = QJsonArray{innen};
    // Nested content under an unknown key belongs to another tool and has to pass the reader's
    // depth check and come back unchanged.
    b.Weitere.insert(u"fremd"_s, innen);
    const TGeleseneBibliothek gelesen = BibliothekAusJson(BibliothekAlsJson(b));
    ASSERT_EQ(gelesen.Zustand, TLeseZustand::Gelesen) << gelesen.Fehler.join(u'\n').toStdString();
    EXPECT_EQ(gelesen.Bibliothek, b);
}

// ---- The file on disk.

TEST_F(TDatei, SpeichernUndLaden) {
    TBibliotheksDatei datei(Pfad());
    EXPECT_TRUE(datei.Laden().Meldung.isEmpty()) << "no file is an empty library, no message";
    // Saving to a path without a file has to work as well, since the load before it found none.
    const auto gespeichert = datei.Speichern(Beispiel());
    ASSERT_FALSE(gespeichert.Fehler) << gespeichert.Fehler->toStdString();
    // A second object, so that the result comes from the disk and not from anything the first one
    // still holds.
    TBibliotheksDatei neu(Pfad());
    const auto geladen = neu.Laden();
    EXPECT_TRUE(geladen.Meldung.isEmpty()) << geladen.Meldung.toStdString();
    EXPECT_EQ(geladen.Bibliothek, Beispiel());
}

// A file that cannot be used, and the word its new name must carry.
struct TBeiseiteFall {
    const char* Wofuer;
    QByteArray Inhalt;
    const char* Art; // in the new name
};

class TBeiseite : public ::testing::TestWithParam<TBeiseiteFall> {};

// Content that cannot be read may still be worth something to the user. So the test asks for the
// same bytes under the new name, for a message that gives this path, and for a free place under
// the old one.
TEST_P(TBeiseite, UnbrauchbareDateiWirdVerschobenNieGeleert) {
    const auto& f = GetParam();
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(u"stoffbibliothek.json"_s);
    ASSERT_TRUE(Schreiben(pfad, f.Inhalt));
    TBibliotheksDatei datei(pfad);
    const auto geladen = datei.Laden();
    // Fatal, since the checks below open or name the file at this path.
    ASSERT_FALSE(geladen.BeiseiteGelegt.isEmpty()) << f.Wofuer;
    // The part after the hyphen is left open; the test relies on the word for the kind alone.
    EXPECT_TRUE(QFileInfo(geladen.BeiseiteGelegt)
                    .fileName()
                    .startsWith(u"stoffbibliothek.%1-"_s.arg(QString::fromUtf8(f.Art))))
        << geladen.BeiseiteGelegt.toStdString();
    EXPECT_EQ(Lesen(geladen.BeiseiteGelegt), f.Inhalt) << f.Wofuer;
    EXPECT_TRUE(geladen.Meldung.contains(QDir::toNativeSeparators(geladen.BeiseiteGelegt)));
    EXPECT_FALSE(QFileInfo::exists(pfad));
    EXPECT_TRUE(geladen.Bibliothek.EigeneStoffe().empty());
    // The next save starts a new file and leaves the old one where it went.
    ASSERT_FALSE(datei.Speichern(Beispiel()).Fehler);
    EXPECT_EQ(Lesen(geladen.BeiseiteGelegt), f.Inhalt);
}

// The first two are not JSON at all, so both count as damaged, even the HTML page. Only content
// that parses and names another format is called foreign. The last has the right format but lacks
// "n", and one such entry is enough to set the whole file aside.
INSTANTIATE_TEST_SUITE_P(
    Dateien, TBeiseite,
    ::testing::Values(TBeiseiteFall{"beschädigt", "{\"format\": \"tessavo-stoffbib", "beschaedigt"},
                      TBeiseiteFall{"fremd", "<html>nicht hier</html>", "beschaedigt"},
                      TBeiseiteFall{"fremdes JSON", "{\"format\": \"andere\"}", "fremd"},
                      TBeiseiteFall{"fehlender Schlüssel",
                                    R"({"format": "tessavo-stoffbibliothek", "version": 1,
                                        "stoffe": [{"name": "A", "medium": "luft", "k": 1}]})",
                                    "beschaedigt"}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

TEST_F(TDatei, ZuGrosseDateiWirdVerschoben) {
    {
        // In a block of its own, so that the file is closed before `Laden` looks at it and moves
        // it.
        QFile datei(Pfad());
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        ASSERT_TRUE(datei.resize(GroessteBibliothek + 1)); // sparse: costs no disk
    }
    TBibliotheksDatei datei(Pfad());
    const auto geladen = datei.Laden();
    EXPECT_TRUE(geladen.Meldung.contains(u"größer als 32 MiB"_s)) << geladen.Meldung.toStdString();
    ASSERT_FALSE(geladen.BeiseiteGelegt.isEmpty());
    // The limit plus one byte is the smallest size that is too large. The size is compared instead
    // of the content, which spares reading the big file twice.
    EXPECT_EQ(QFileInfo(geladen.BeiseiteGelegt).size(), GroessteBibliothek + 1);
}

// Not set aside like a damaged file: the newer program still needs it under its usual name. Saving
// has to fail as well, since this version would write the file without what it does not know.
TEST_F(TDatei, NeuereVersionBleibtUnberuehrt) {
    const QByteArray neuer = R"({"format": "tessavo-stoffbibliothek", "version": 2, "stoffe": []})";
    ASSERT_TRUE(Schreiben(Pfad(), neuer));
    TBibliotheksDatei datei(Pfad());
    const auto geladen = datei.Laden();
    EXPECT_TRUE(geladen.BeiseiteGelegt.isEmpty());
    EXPECT_TRUE(geladen.Meldung.contains(u"neueren Programmversion"_s));
    const auto gespeichert = datei.Speichern(Beispiel());
    ASSERT_TRUE(gespeichert.Fehler);
    EXPECT_TRUE(gespeichert.Fehler->contains(u"nicht gespeichert"_s));
    EXPECT_EQ(Lesen(Pfad()), neuer);
}

TEST_F(TDatei, PipeWirdWederGelesenNochUeberschrieben) {
    // Opening a pipe for reading waits for a writer, and there is none here; `Laden` has to look
    // at the kind of file before opening it.
    ASSERT_EQ(mkfifo(QFile::encodeName(Pfad()).constData(), 0600), 0);
    TBibliotheksDatei datei(Pfad());
    const auto geladen = datei.Laden(); // would block for ever if it opened the pipe
    EXPECT_TRUE(geladen.Meldung.contains(u"keine gewöhnliche Datei"_s))
        << geladen.Meldung.toStdString();
    EXPECT_TRUE(geladen.BeiseiteGelegt.isEmpty());
    EXPECT_TRUE(datei.Speichern(Beispiel()).Fehler);
    // A save that renames a finished file over the old one would replace the pipe without ever
    // opening it, so the error alone is not enough: the pipe must still be there.
    EXPECT_EQ(DateiArt(Pfad()), TDateiArt::Andere);
}

// A full disk: a small tmpfs of its own, which only root can mount. Either the new file does
// not fit, or not a byte is left, not even for the lock file that a save takes first: both are
// said as a full disk, never as another window saving.
struct TVollFall {
    const char* Wofuer;
    bool GanzVoll; // not a byte left
    const char* Grund;
};

// Takes the directory from `TDatei` and the case from the parameter interface, as a fixture that
// is already a `Test` cannot also derive from `TestWithParam`.
class TVollePlatte : public TDatei, public ::testing::WithParamInterface<TVollFall> {};

TEST_P(TVollePlatte, LaesstDieAlteDateiUndSagtWarum) {
    const auto& f = GetParam();
    // Skipped and not failed, so that a run without root stays green; the same holds below where
    // the mount itself is refused.
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    // Declared before the guard that unmounts, because the guard's deleter reads this string.
    // Locals go in reverse order, so files opened later in the test are closed before the unmount,
    // and the fixture removes the directory after it.
    const QString platte = m_Ordner.filePath(u"platte"_s);
    ASSERT_TRUE(QDir().mkpath(platte));
    if (QProcess::execute(u"mount"_s,
                          {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=64k"_s, u"tmpfs"_s, platte}) != 0)
        GTEST_SKIP() << "mount -t tmpfs is not allowed here";
    // Taken down again however the test ends.
    const std::unique_ptr<const QString, void (*)(const QString*)> aushaengen(
        &platte, [](const QString* p) { QProcess::execute(u"umount"_s, {*p}); });
    const QString pfad = platte + u"/stoffbibliothek.json"_s;
    {
        // Puts a good file on the disk while there is still room; this is the one that has to
        // survive.
        TBibliotheksDatei datei(pfad);
        ASSERT_FALSE(datei.Speichern(Beispiel()).Fehler);
    }
    const QByteArray vorher = Lesen(pfad);
    TBibliotheksDatei datei(pfad);
    TStoffbibliothek neu = datei.Laden().Bibliothek;
    // Filling the disk by size needs many entries: 2000 of them in 64 KiB would leave under 33
    // bytes each, and the note alone is longer than that. With the disk already full, one more
    // entry is enough to make the save differ.
    for (int i = 0; i < (f.GanzVoll ? 1 : 2000); ++i) {
        TStoff stoff = VollerEintrag();
        stoff.Name = u"Stoff %1"_s.arg(i);
        ASSERT_TRUE(neu.StoffSetzen(stoff).isEmpty());
    }
    if (f.GanzVoll) {
        // The filler stays on the disk after its block ends, so the space is still taken when the
        // save runs.
        QFile fuellung(platte + u"/fuellung"_s);
        ASSERT_TRUE(fuellung.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        // `flush` is part of the condition because `QFile` buffers: a write can succeed in memory
        // although the disk has no room left.
        while (fuellung.write(block) == block.size() && fuellung.flush()) {
        }
        // A block may fail while a smaller rest is still free, so single bytes take up what
        // remains.
        while (fuellung.write("x", 1) == 1 && fuellung.flush()) {
        }
    }
    const auto gespeichert = datei.Speichern(neu);
    ASSERT_TRUE(gespeichert.Fehler) << f.Wofuer;
    EXPECT_TRUE(gespeichert.Fehler->contains(QString::fromUtf8(f.Grund)))
        << f.Wofuer << ": " << gespeichert.Fehler->toStdString();
    // A lock file that cannot be created looks much like one held by someone else; blaming another
    // window would send the user looking for the wrong cause.
    EXPECT_FALSE(gespeichert.Fehler->contains(u"anderen Programmfenster"_s))
        << f.Wofuer << ": " << gespeichert.Fehler->toStdString();
    // The old file must be untouched to the byte, so a failed save may not have cut it short or
    // begun to overwrite it.
    EXPECT_EQ(Lesen(pfad), vorher) << f.Wofuer;
}

// The second text names the lock file, which shows that the save failed at that first step and not
// while writing the library.
INSTANTIATE_TEST_SUITE_P(Faelle, TVollePlatte,
                         ::testing::Values(TVollFall{"the new file does not fit", false,
                                                     "Datenträger ist voll"},
                                           TVollFall{"not a byte left for the lock file", true,
                                                     "Der Datenträger ist voll: Die Sperrdatei"}),
                         [](const auto& info) { return "Fall" + std::to_string(info.index); });

// ---- Two running copies.

TEST_F(TDatei, ZweiKopienBehaltenBeiderZusaetze) {
    // Both load before either saves, so both start from the empty library and `b` knows nothing of
    // the first one's entry.
    TBibliotheksDatei erste(Pfad());
    TBibliotheksDatei zweite(Pfad());
    TStoffbibliothek a = erste.Laden().Bibliothek;
    TStoffbibliothek b = zweite.Laden().Bibliothek;
    ASSERT_TRUE(a.StoffSetzen(Eintrag(u"Aus der ersten"_s)).isEmpty());
    ASSERT_TRUE(b.StoffSetzen(Eintrag(u"Aus der zweiten"_s)).isEmpty());
    ASSERT_FALSE(erste.Speichern(a).Fehler);
    // The entry of the first copy is in the file by now. The save has to merge it in; writing `b`
    // as it stands would drop it.
    const auto gespeichert = zweite.Speichern(b);
    ASSERT_FALSE(gespeichert.Fehler);
    // The second copy now also holds the first one's entry, and so does the file.
    EXPECT_TRUE(gespeichert.Bibliothek.Stoff(TStoffMedium::Wasser, u"Aus der ersten"_s));
    // Read through a third object, since the merged library that the save returned does not prove
    // what was written.
    const TStoffbibliothek datei = TBibliotheksDatei(Pfad()).Laden().Bibliothek;
    EXPECT_EQ(datei.EigeneStoffe().size(), 2u);
}

// Both sides start from K 1.25. The first saves 2.0, the second wants 3.0, and no merge can keep
// both, so the second save must ask instead of choosing.
TEST_F(TDatei, GleicherEintragAndersGeaendertWirdVerweigert) {
    TBibliotheksDatei erste(Pfad());
    ASSERT_FALSE(erste.Speichern(Beispiel()).Fehler);
    TBibliotheksDatei zweite(Pfad());
    TStoffbibliothek a = Beispiel();
    TStoffbibliothek b = zweite.Laden().Bibliothek;
    ASSERT_TRUE(a.StoffSetzen(Eintrag(u"Ethylacetat"_s, TStoffMedium::Luft, 2.0), u"Ethylacetat"_s)
                    .isEmpty());
    ASSERT_TRUE(b.StoffSetzen(Eintrag(u"Ethylacetat"_s, TStoffMedium::Luft, 3.0), u"Ethylacetat"_s)
                    .isEmpty());
    ASSERT_FALSE(erste.Speichern(a).Fehler);
    // Kept to show that the refused save leaves the file as the first copy wrote it.
    const QByteArray nachErster = Lesen(Pfad());

    const auto verweigert = zweite.Speichern(b);
    ASSERT_TRUE(verweigert.Fehler);
    EXPECT_EQ(verweigert.Konflikte,
              QStringList{u"Der Stoff „Ethylacetat“ (Luft) wurde inzwischen in einem anderen "
                          u"Programmfenster anders geändert."_s});
    EXPECT_EQ(Lesen(Pfad()), nachErster);

    // The same object and the same `b` are used again: a refusal must not stop a later save with
    // the other rule. Now 3.0 replaces the 2.0 of the first copy.
    const auto ueberschrieben =
        zweite.Speichern(b, TStoffbibliothek::TKonfliktRegel::UnsereGewinnen);
    ASSERT_FALSE(ueberschrieben.Fehler);
    EXPECT_EQ(
        TBibliotheksDatei(Pfad()).Laden().Bibliothek.Stoff(TStoffMedium::Luft, u"Ethylacetat"_s)->K,
        3.0);
}

// Each writer adds 25 entries and saves after each, so 50 saves compete for one file. A save that
// missed the other's latest state would lose an entry and leave fewer than 50.
TEST_F(TDatei, ZweiProzesseSchreibenGleichzeitig) {
    constexpr int Anzahl = 25;
    QProcess erster;
    QProcess zweiter;
    // The prefix ends in a space because the writer puts the number right behind it, giving
    // "Erster 1". Both processes are started before either is waited for, so that their saves can
    // overlap.
    erster.start(QString::fromUtf8(BIBLIOTHEK_SCHREIBER),
                 {Pfad(), u"Erster "_s, QString::number(Anzahl)});
    zweiter.start(QString::fromUtf8(BIBLIOTHEK_SCHREIBER),
                  {Pfad(), u"Zweiter "_s, QString::number(Anzahl)});
    ASSERT_TRUE(erster.waitForFinished(60000));
    ASSERT_TRUE(zweiter.waitForFinished(60000));
    // The writer ends with 1 when a save fails and prints the reason, which is why its error
    // output is shown here.
    EXPECT_EQ(erster.exitCode(), 0) << erster.readAllStandardError().toStdString();
    EXPECT_EQ(zweiter.exitCode(), 0) << zweiter.readAllStandardError().toStdString();
    const TStoffbibliothek b = TBibliotheksDatei(Pfad()).Laden().Bibliothek;
    EXPECT_EQ(b.EigeneStoffe().size(), 2u * Anzahl);
    // The total alone does not say whose entries are there. They are looked up under `Luft`, the
    // medium the writer sets.
    for (int i = 1; i <= Anzahl; ++i) {
        EXPECT_TRUE(b.Stoff(TStoffMedium::Luft, u"Erster %1"_s.arg(i))) << i;
        EXPECT_TRUE(b.Stoff(TStoffMedium::Luft, u"Zweiter %1"_s.arg(i))) << i;
    }
}

} // namespace

// A text of nothing but opening brackets: the pass over it stops at the depth Qt's reader
// refuses, instead of keeping a record for each bracket of a file up to the size limit.
TEST(JsonUmfangTiefe, EndetBeiDerTiefeDieQtAblehnt) {
    // `1 << 20` is 1048576 brackets, none of them closed.
    const TJsonUmfang umfang = JsonUmfang(QByteArray(1 << 20, '['));
    // The bracket that goes one level too deep still raises the depth, so a caller can see the
    // limit was passed, but it is not counted as a container; hence one more here than in
    // `Behaelter`.
    EXPECT_EQ(umfang.Tiefe, JsonGroessteTiefe + 1);
    EXPECT_EQ(umfang.Behaelter, JsonGroessteTiefe);
}
