// Reading and writing CSV tables in both dialects.

#include "Csv.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace {

using TSaetze = std::vector<std::vector<std::string>>;

// One table text with the records, header included, and the dialect that reading must give. Name
// becomes the end of the test's name, so it takes letters, digits and underscores and must be
// unique in the suite.
struct TLeseFall {
    const char* Name;
    std::string Eingabe;
    TSaetze Saetze;
    char Trenner;
    bool Bom;
    bool CrLf;
};

// Reads until Lesen returns false and collects the records. The optional outputs are the dialect
// the reader settled on and, per record, the line it began on.
TSaetze AllesLesen(const std::string& text, TCsvDialekt* dialekt = nullptr,
                   std::vector<long>* zeilen = nullptr) {
    std::istringstream strom(text);
    TCsvLeser leser(strom);
    TSaetze saetze;
    std::vector<std::string> felder;
    while (leser.Lesen(felder)) {
        // Stored as a copy, because the same vector goes into the next call of Lesen.
        saetze.push_back(felder);
        if (zeilen)
            zeilen->push_back(leser.Zeile());
    }
    // Asked after the loop, when the first line has been read. Empty input has no such line and
    // still gives a dialect: comma, no byte-order mark, CRLF, as the case leere_eingabe expects.
    if (dialekt)
        *dialekt = leser.Dialekt();
    return saetze;
}

class TCsvLesen : public testing::TestWithParam<TLeseFall> {};

TEST_P(TCsvLesen, GibtDieFelderDerTabelle) {
    const TLeseFall& fall = GetParam();
    TCsvDialekt dialekt;
    EXPECT_EQ(AllesLesen(fall.Eingabe, &dialekt), fall.Saetze);
    EXPECT_EQ(dialekt.Trenner, fall.Trenner);
    // The decimal sign is not part of the case, since it follows from the separator: ";" goes with
    // a decimal comma, "," with a decimal point.
    EXPECT_EQ(dialekt.Dezimaltrenner, fall.Trenner == ';' ? "," : ".");
    EXPECT_EQ(dialekt.Bom, fall.Bom);
    EXPECT_EQ(dialekt.CrLf, fall.CrLf);
}

// The first line decides the dialect, and just its characters outside quotes count: "a;b",c has
// its semicolon in quotes, so the separator is the comma. A header with no separator gives the
// comma too. CrLf likewise comes from the first line: a later CRLF, in a field or as an empty
// line, leaves it false. The hex escape before Name ends there because N is no hex digit; a name
// beginning with A to F would be swallowed by the escape.
INSTANTIATE_TEST_SUITE_P(
    Tabellen, TCsvLesen,
    testing::Values(
        TLeseFall{"deutsch_lf", "a;b\n1,5;2\n", {{"a", "b"}, {"1,5", "2"}}, ';', false, false},
        TLeseFall{
            "international_crlf", "a,b\r\n1.5,2\r\n", {{"a", "b"}, {"1.5", "2"}}, ',', false, true},
        TLeseFall{"bom_wird_entfernt", "\xEF\xBB\xBFName;x\r\n", {{"Name", "x"}}, ';', true, true},
        TLeseFall{"komma_im_angefuehrten_kopf_ist_international",
                  "Medium,\"cis 1,2 Dichlorethen\"\n",
                  {{"Medium", "cis 1,2 Dichlorethen"}},
                  ',',
                  false,
                  false},
        TLeseFall{"semikolon_nur_in_anfuehrung_ist_international",
                  "\"a;b\",c\n",
                  {{"a;b", "c"}},
                  ',',
                  false,
                  false},
        TLeseFall{"komma_im_deutschen_kopf_ohne_anfuehrung",
                  "Medium;cis 1,2 Dichlorethen\n",
                  {{"Medium", "cis 1,2 Dichlorethen"}},
                  ';',
                  false,
                  false},
        TLeseFall{"verdoppeltes_anfuehrungszeichen",
                  "a;b\n\"x \"\"y\"\"\";z\n",
                  {{"a", "b"}, {"x \"y\"", "z"}},
                  ';',
                  false,
                  false},
        TLeseFall{"zeilenumbruch_in_anfuehrung",
                  "a;b\n\"eins\r\nzwei\";3\n",
                  {{"a", "b"}, {"eins\r\nzwei", "3"}},
                  ';',
                  false,
                  false},
        TLeseFall{
            "leere_felder", "a;b;c\n;;\n", {{"a", "b", "c"}, {"", "", ""}}, ';', false, false},
        TLeseFall{"leere_zeilen_uebersprungen",
                  "a;b\n\n\r\n1;2\n\n",
                  {{"a", "b"}, {"1", "2"}},
                  ';',
                  false,
                  false},
        TLeseFall{"letzte_zeile_ohne_zeilenende",
                  "a;b\n1;2",
                  {{"a", "b"}, {"1", "2"}},
                  ';',
                  false,
                  false},
        TLeseFall{
            "angefuehrtes_leeres_feld_ist_ein_satz", "a\n\"\"\n", {{"a"}, {""}}, ',', false, false},
        TLeseFall{"einzelnes_cr_bleibt_im_feld",
                  "a;b\nx\ry;z\n",
                  {{"a", "b"}, {"x\ry", "z"}},
                  ';',
                  false,
                  false},
        TLeseFall{"anfuehrungszeichen_mitten_im_feld",
                  "a;b\nx\"y;z\n",
                  {{"a", "b"}, {"x\"y", "z"}},
                  ';',
                  false,
                  false},
        TLeseFall{"leere_eingabe", "", {}, ',', false, true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(CsvLesen, ZaehltDieZeilenMitUmbruechenInAnfuehrung) {
    std::vector<long> zeilen;
    AllesLesen("a;b\n\"1\n2\n3\";x\n\n4;y\n", nullptr, &zeilen);
    EXPECT_EQ(zeilen, (std::vector<long>{1, 2, 6}));
}

TEST(CsvLesen, MeldetEinNieGeschlossenesAnfuehrungszeichen) {
    std::istringstream strom("a;b\n1;\"offen\n2;3\n");
    TCsvLeser leser(strom);
    std::vector<std::string> felder;
    ASSERT_TRUE(leser.Lesen(felder));
    EXPECT_FALSE(leser.OffenesAnfuehrungszeichen());
    ASSERT_TRUE(leser.Lesen(felder));
    EXPECT_TRUE(leser.OffenesAnfuehrungszeichen());
    EXPECT_FALSE(leser.Lesen(felder));
}

// What was taken from the stream to look at it is read as the table's start.
TEST(CsvLesen, VorlaufUndRestDesStromsSindEineTabelle) {
    // 21 bytes picked so that a cut can fall into the byte-order mark, into a quoted separator,
    // between CR and LF (after 11 bytes) or beside a line break in quotes.
    const std::string text = "\xEF\xBB\xBF\"a;1\";b\r\nx;\"y\nz\"\r\n";
    const auto ganz = AllesLesen(text);
    // Both ends are included: at 0 the part read ahead is empty, at text.size() the stream is. The
    // number of the cut is shown when a comparison fails.
    for (std::size_t teilung = 0; teilung <= text.size(); ++teilung) {
        std::istringstream rest(text.substr(teilung));
        // The reader gets a view, not a string, so the text has to outlive it. That is why text
        // stands outside the loop.
        TCsvLeser leser(rest, std::string_view(text).substr(0, teilung));
        TSaetze saetze;
        std::vector<std::string> felder;
        while (leser.Lesen(felder))
            saetze.push_back(felder);
        EXPECT_EQ(saetze, ganz) << teilung;
        EXPECT_TRUE(leser.Dialekt().Bom);
        EXPECT_EQ(leser.Dialekt().Trenner, ';');
    }
}

TEST(CsvLesen, LiestLangeZeilenUeberDiePuffergrenzeHinweg) {
    // Fields as long as a field may be, in a line several times the reader's buffer.
    const std::string lang(TCsvLeser::GroessteFeld, 'x');
    // One field in quotes and one without, both of the greatest permitted length, so that the
    // limit is met on both ways of reading. Neither may be cut, and the line of twice that length
    // plus four characters must still count as within the bound for lines.
    const auto saetze = AllesLesen("a;b\n\"" + lang + "\";" + lang + "\n1;2\n");
    ASSERT_EQ(saetze.size(), 3u);
    EXPECT_EQ(saetze[1], (std::vector<std::string>{lang, lang}));
    // The short record behind the long one shows that the reader stands at the right place again
    // after refilling its buffer.
    EXPECT_EQ(saetze[2], (std::vector<std::string>{"1", "2"}));
}

// What the reader says of each record of an input that breaks its bounds: the line it began
// on, whether it was too long or held too long a field, and its last field.
struct TSatzBefund {
    long Zeile;
    bool ZeileZuLang;
    bool FeldZuLang;
    // Holds at most the first 20 characters, as the test cuts longer fields before comparing.
    // Expected values can then be written out even where the input has megabytes.
    std::string Letztes;
    bool operator==(const TSatzBefund&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failure would show the raw bytes of the struct.
void PrintTo(const TSatzBefund& befund, std::ostream* strom) {
    *strom << "{Zeile " << befund.Zeile << (befund.ZeileZuLang ? ", zu lang" : "")
           << (befund.FeldZuLang ? ", Feld zu lang" : "") << ", letztes Feld "
           << befund.Letztes.substr(0, 20) << "}";
}

struct TGrenzFall {
    const char* Name;
    std::string Eingabe;
    std::vector<TSatzBefund> Saetze;
};

// Prints the name alone: the input can be more than two mebibytes long and would drown a failure
// message.
void PrintTo(const TGrenzFall& fall, std::ostream* strom) {
    *strom << fall.Name;
}

class TCsvGrenzen : public testing::TestWithParam<TGrenzFall> {};

// Two checks in one pass. Inside the loop the bounds must hold for whatever is returned, even for
// a record reported as too long; after it the list of findings must match, which also proves that
// reading went on behind the oversized part.
TEST_P(TCsvGrenzen, HaltenZeileUndFeldKurzUndLesenWeiter) {
    std::istringstream strom(GetParam().Eingabe);
    TCsvLeser leser(strom);
    std::vector<std::string> felder;
    std::vector<TSatzBefund> saetze;
    while (leser.Lesen(felder)) {
        // Sums the field contents without separators and quotes, since that is the text a caller
        // holds in memory for one record.
        std::size_t zusammen = 0;
        for (const auto& feld : felder) {
            EXPECT_LE(feld.size(), TCsvLeser::GroessteFeld);
            zusammen += feld.size();
        }
        EXPECT_LE(zusammen, TCsvLeser::GroessteZeile);
        // back() needs a record of at least one field. The flags and the line number are taken
        // here because they describe the record just read and change with the next call.
        saetze.push_back({leser.Zeile(), leser.ZeileZuLang(), leser.FeldZuLang(),
                          felder.back().size() > 20 ? felder.back().substr(0, 20) : felder.back()});
    }
    EXPECT_EQ(saetze, GetParam().Saetze);
}

// 2 << 20 is 2,097,152 characters without a line break, well beyond the bound for a line.
const std::string MiB2(std::size_t{2} << 20, 'x');
// 100,001 bytes with the line break. Such a line is too long for a field but not for a line, which
// the case with the open quote relies on.
const std::string ZeileVoll = std::string(100000, 'y') + "\n";
// Repeats a text; a count of zero or less gives an empty string.
std::string Mal(const std::string& text, int anzahl) {
    std::string ergebnis;
    for (int i = 0; i < anzahl; ++i)
        ergebnis += text;
    return ergebnis;
}

INSTANTIATE_TEST_SUITE_P(
    Eingaben, TCsvGrenzen,
    testing::Values(TGrenzFall{"endlose_zeile",
                               "a;b\n1;" + MiB2 + "\n2;z\n",
                               {{1, false, false, "b"},
                                {2, true, true, "xxxxxxxxxxxxxxxxxxxx"},
                                {3, false, false, "z"}}},
                    TGrenzFall{"endlose_zeile_ohne_zeilenende",
                               "a;b\n1;" + MiB2,
                               {{1, false, false, "b"}, {2, true, true, "xxxxxxxxxxxxxxxxxxxx"}}},
                    // Text in quotes that is never closed: skipped up to the first line break after
                    // the bound, the lines after it are read again.
                    TGrenzFall{"offenes_anfuehrungszeichen_vor_megabytes",
                               "a;b\n1;\"" + Mal(ZeileVoll, 12) + "2;z\n",
                               {{1, false, false, "b"},
                                {2, true, true, "yyyyyyyyyyyyyyyyyyyy"},
                                {13, false, true, "yyyyyyyyyyyyyyyyyyyy"},
                                {14, false, false, "z"}}},
                    TGrenzFall{"feld_zu_lang",
                               "a;b\n" + std::string(TCsvLeser::GroessteFeld + 1, 'f') + ";1\n",
                               {{1, false, false, "b"}, {2, false, true, "1"}}},
                    TGrenzFall{"feld_genau_so_lang_wie_erlaubt",
                               "a;b\n\"" + std::string(TCsvLeser::GroessteFeld, 'f') + "\";1\n",
                               {{1, false, false, "b"}, {2, false, false, "1"}}},
                    TGrenzFall{
                        "erste_zeile_endlos",
                        MiB2 + "\na;b\n",
                        // The dialect is told from the first line, here one of no separator.
                        {{1, true, true, "xxxxxxxxxxxxxxxxxxxx"}, {2, false, false, "a;b"}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The lines that a field with line breaks inside quotes took.
struct TUmbruchFall {
    const char* Name;
    std::string Eingabe;
    // The pair is expected for the header record as well, so the list has one entry more than the
    // table has data records.
    std::vector<std::pair<long, long>> Umbrueche; // per record: from, to (0, 0 for none)
};

class TCsvUmbrueche : public testing::TestWithParam<TUmbruchFall> {};

// The range describes the record just read, so it is fetched after each successful Lesen, before
// the next call replaces it.
TEST_P(TCsvUmbrueche, NennenDieZeilenDesFeldes) {
    std::istringstream strom(GetParam().Eingabe);
    TCsvLeser leser(strom);
    std::vector<std::string> felder;
    std::vector<std::pair<long, long>> umbrueche;
    while (leser.Lesen(felder))
        umbrueche.emplace_back(leser.UmbruchVon(), leser.UmbruchBis());
    EXPECT_EQ(umbrueche, GetParam().Umbrueche);
}

INSTANTIATE_TEST_SUITE_P(Eingaben, TCsvUmbrueche,
                         testing::Values(TUmbruchFall{"keiner", "a;b\n\"1\";2\n", {{0, 0}, {0, 0}}},
                                         TUmbruchFall{"streunendes_anfuehrungszeichen",
                                                      "a;b\n1;\"2\n3;4\n5\";6\n7;8\n",
                                                      {{0, 0}, {2, 4}, {0, 0}}},
                                         TUmbruchFall{"crlf_und_verdoppeltes_anfuehrungszeichen",
                                                      "a;b\r\n\"x\"\"\r\ny\"\"\r\nz\";1\r\n",
                                                      {{0, 0}, {2, 4}}},
                                         TUmbruchFall{"das_erste_von_zwei_feldern",
                                                      "a;b\n\"1\n2\";\"3\n4\n5\"\n",
                                                      {{0, 0}, {2, 3}}},
                                         TUmbruchFall{
                                             "im_kopf", "\"a\nb\";c\n1;2\n", {{1, 2}, {0, 0}}}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Everything read before the reader waits for more input has been passed on.
TEST(CsvLesen, MeldetSichVorJedemLesen) {
    // 20,000 short records make about 149 kB, meant to need several reads from the stream; the
    // check on aufrufe below fails if one read were enough.
    std::string text = "a;b\n";
    for (int i = 0; i < 20000; ++i)
        text += std::to_string(i) + ";x\n";
    std::istringstream strom(text);
    TCsvLeser leser(strom);
    long gelesen = 0;
    // Starts at -1, which no count can equal, so a callback that is not called cannot pass for one
    // that saw zero records.
    long beimLetztenLesen = -1;
    int aufrufe = 0;
    // The callback sees the count of records already handed to the loop, since gelesen rises after
    // Lesen has returned. A complete record held back while the reader asks for more would leave
    // this count too low.
    leser.VorDemLesen([&] {
        beimLetztenLesen = gelesen;
        ++aufrufe;
    });
    std::vector<std::string> felder;
    while (leser.Lesen(felder))
        ++gelesen;
    EXPECT_GT(aufrufe, 1);
    // The last read is the one that finds the end of the stream. The text ends with a line break,
    // so its last record is complete by then and must have been passed on.
    EXPECT_EQ(beimLetztenLesen, gelesen);
}

// The expected texts are those of the field alone; the tests add the separator, the following
// field and the line end. Two suites share the type, one writing with Feld and one with Text.
struct TSchreibFall {
    const char* Name;
    std::string Feld;
    std::string Deutsch;
    std::string International;
};

// One record of a field written by `schreiben` and a plain "z", in the dialect.
std::string EinSatz(const TCsvDialekt& dialekt, void (TCsvSchreiber::*schreiben)(std::string_view),
                    const std::string& feld) {
    std::ostringstream aus;
    {
        // The block ends the life of the buffer before the stream is read: nothing here flushes
        // it, so text could still be waiting in it. The writer, declared after the buffer it uses,
        // goes first.
        TAusgabePuffer puffer(aus);
        TCsvSchreiber schreiber(puffer, dialekt);
        (schreiber.*schreiben)(feld);
        // The second field makes the separator appear, so that an empty first field leaves a
        // visible trace in the output.
        schreiber.Feld("z");
        schreiber.Zeilenende();
    }
    return aus.str();
}

class TCsvSchreiben : public testing::TestWithParam<TSchreibFall> {};

// Writes the field in two ways that must agree: handed over whole, and appended to the output
// between FeldAnfangen and FeldBeenden. Both ready-made dialects end their lines with CRLF.
TEST_P(TCsvSchreiben, FuehrtNurAnWoNoetig) {
    const auto& fall = GetParam();
    for (const auto& [dialekt, erwartet] :
         {std::pair{TCsvDialekt::Deutsch(), fall.Deutsch},
          std::pair{TCsvDialekt::International(), fall.International}}) {
        EXPECT_EQ(EinSatz(dialekt, &TCsvSchreiber::Feld, fall.Feld),
                  erwartet + dialekt.Trenner + "z\r\n")
            << dialekt.Trenner;
        // The same field put straight into the output, behind another one.
        std::ostringstream aus;
        {
            TAusgabePuffer puffer(aus);
            TCsvSchreiber schreiber(puffer, dialekt);
            schreiber.Feld("a");
            // The returned position marks where the field's raw text begins, and FeldBeenden needs
            // it to quote afterwards: 0,12 is appended bare and becomes "0,12" in the comma
            // dialect. The field "a" in front shows that the quotes enclose just the second field.
            const std::size_t anfang = schreiber.FeldAnfangen();
            schreiber.Ausgabe().append(fall.Feld);
            schreiber.FeldBeenden(anfang, false);
            schreiber.Zeilenende();
        }
        EXPECT_EQ(aus.str(), "a" + std::string(1, dialekt.Trenner) + erwartet + "\r\n")
            << dialekt.Trenner;
    }
}

// Whether a comma or semicolon needs quotes depends on the dialect's separator; line breaks and
// straight quotes need them in both. Typographic quotes and umlauts pass unchanged, as they are no
// CSV syntax.
INSTANTIATE_TEST_SUITE_P(Felder, TCsvSchreiben,
                         testing::Values(TSchreibFall{"zahl_mit_komma", "0,12", "0,12", "\"0,12\""},
                                         TSchreibFall{"zahl_mit_punkt", "0.12", "0.12", "0.12"},
                                         TSchreibFall{"semikolon", "a;b", "\"a;b\"", "a;b"},
                                         TSchreibFall{"anfuehrungszeichen", "„x“ \"y\"",
                                                      "\"„x“ \"\"y\"\"\"", "\"„x“ \"\"y\"\"\""},
                                         TSchreibFall{"zeilenumbruch", "a\nb", "\"a\nb\"",
                                                      "\"a\nb\""},
                                         TSchreibFall{"leer", "", "", ""},
                                         TSchreibFall{"umlaute", "Überhöhung µg/l",
                                                      "Überhöhung µg/l", "Überhöhung µg/l"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Text from the input that a spreadsheet would take for a formula gets a leading "'"; a plain
// number stays a number.
class TCsvFormelschutz : public testing::TestWithParam<TSchreibFall> {};

// The same procedure as for plain fields, but through Text, which treats the content as foreign
// text and not as a figure of the program.
TEST_P(TCsvFormelschutz, EntschaerftTextAmAnfang) {
    const auto& fall = GetParam();
    for (const auto& [dialekt, erwartet] :
         {std::pair{TCsvDialekt::Deutsch(), fall.Deutsch},
          std::pair{TCsvDialekt::International(), fall.International}})
        EXPECT_EQ(EinSatz(dialekt, &TCsvSchreiber::Text, fall.Feld),
                  erwartet + dialekt.Trenner + "z\r\n")
            << dialekt.Trenner;
}

// Whether a text is a number depends on the dialect: -2,5 stays as it is with a decimal comma,
// while in the comma dialect it gets the apostrophe and then, for its comma, quotes as well. With
// -2.5 it is the other way round, though without quotes. A lone minus is no number. The apostrophe
// goes inside the quotes, and a leading CR brings quotes where a tab does not.
INSTANTIATE_TEST_SUITE_P(
    Felder, TCsvFormelschutz,
    testing::Values(TSchreibFall{"gleichheitszeichen", "=1+1", "'=1+1", "'=1+1"},
                    TSchreibFall{"hyperlink", "=HYPERLINK(\"http://x\";\"y\")",
                                 "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\"",
                                 "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\""},
                    TSchreibFall{"plus", "+cmd", "'+cmd", "'+cmd"},
                    TSchreibFall{"minus_formel", "-1+1", "'-1+1", "'-1+1"},
                    TSchreibFall{"at", "@SUMME(A1)", "'@SUMME(A1)", "'@SUMME(A1)"},
                    TSchreibFall{"tabulator", "\t=1", "'\t=1", "'\t=1"},
                    TSchreibFall{"wagenruecklauf", "\r=1", "\"'\r=1\"", "\"'\r=1\""},
                    TSchreibFall{"minus_allein", "-", "'-", "'-"},
                    TSchreibFall{"negative_zahl_bleibt", "-5", "-5", "-5"},
                    TSchreibFall{"negative_zahl_mit_komma", "-2,5", "-2,5", "\"'-2,5\""},
                    TSchreibFall{"negative_zahl_mit_punkt", "-2.5", "'-2.5", "-2.5"},
                    TSchreibFall{"vorzeichen_und_exponent", "+1e3", "+1e3", "+1e3"},
                    TSchreibFall{"gleichheitszeichen_spaeter", "a=1", "a=1", "a=1"},
                    TSchreibFall{"leer", "", "", ""}),
    [](const auto& info) { return std::string(info.param.Name); });

// What is written reads back field for field, in both dialects, whatever the fields hold.
TEST(CsvSchreibenUndLesen, ZufaelligeFelderKommenUnveraendertZurueck) {
    // The fixed seed makes a failing table come back on the next run.
    std::mt19937 zufall(14);
    // Drawn byte by byte: in UTF-8 the ä has two bytes, so halves of it turn up alone. Writer and
    // reader have to pass such bytes through untouched.
    const std::string zeichen = "ab;,\"\r\n 1ä";
    for (const TCsvDialekt& dialekt : {TCsvDialekt::Deutsch(), TCsvDialekt::International()}) {
        TSaetze saetze;
        // The first line tells the dialect when read: a header of plain names.
        saetze.push_back({"Name", "Medium", "Wert"});
        for (int i = 0; i < 300; ++i) {
            std::vector<std::string> satz;
            for (int f = 0; f < 3; ++f) {
                std::string feld;
                // 0 to 5 characters, so empty fields are frequent, as are fields made up entirely
                // of special characters.
                const int laenge = static_cast<int>(zufall() % 6);
                for (int k = 0; k < laenge; ++k)
                    feld += zeichen[zufall() % zeichen.size()];
                // Every other line a long field with a rare special character anywhere in it:
                // the reader looks at 16 characters at a time where it can.
                if (i % 2)
                    for (int k = static_cast<int>(zufall() % 40); k > 0; --k)
                        feld += zufall() % 20 ? static_cast<char>('a' + zufall() % 26)
                                              : zeichen[zufall() % zeichen.size()];
                satz.push_back(feld);
            }
            saetze.push_back(satz);
        }
        std::ostringstream aus;
        {
            TAusgabePuffer puffer(aus);
            TCsvSchreiber schreiber(puffer, dialekt);
            // Comes before the first field, because a byte-order mark counts as one just at the
            // very start of the output.
            schreiber.Anfang();
            for (const auto& satz : saetze) {
                for (const auto& feld : satz)
                    schreiber.Feld(feld);
                schreiber.Zeilenende();
            }
        }
        TCsvDialekt gelesen;
        auto zurueck = AllesLesen(aus.str(), &gelesen);
        // A record of one empty field is an empty line and is skipped: none is generated with
        // three fields.
        EXPECT_EQ(zurueck, saetze) << dialekt.Trenner;
        // The dialect found must be the one written with, although the reader was told nothing of
        // it. The header has no special characters, so its separators are unambiguous.
        EXPECT_EQ(gelesen.Trenner, dialekt.Trenner);
        EXPECT_EQ(gelesen.Bom, dialekt.Bom);
    }
}

} // namespace
