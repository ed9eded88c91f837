// The batch program given faulty, hostile and unlucky input: it says what is wrong, keeps its
// memory bounded, goes on with the next line, and writes nothing a spreadsheet or a strict JSON
// reader would misread.

#include "FallDatei.h"
#include "Programm.h"
#include "Stapel.h"
#include "StapelLauf.h"

#include <atomic>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace {

// A folder of the test's own, removed at its end.
struct TOrdner {
    // Process id and name keep test processes that run at once apart. Within one process the name
    // must be unique, since two objects with the same name would share one folder and the first to
    // end would delete it for both.
    std::filesystem::path Pfad;
    explicit TOrdner(const std::string& name)
        : Pfad(std::filesystem::temp_directory_path() /
               ("stapel_" + std::to_string(::getpid()) + "_" + name)) {
        std::filesystem::create_directories(Pfad);
    }
    ~TOrdner() { std::filesystem::remove_all(Pfad); }
};

// Writes the bytes as they are, zero bytes included, because the string carries its length and
// binary mode leaves line ends alone. The temporary stream is closed at the end of its statement,
// so the file is complete before its path is handed on.
std::string Inhalt(const std::filesystem::path& pfad, const std::string& inhalt) {
    std::ofstream(pfad, std::ios::binary) << inhalt;
    return pfad.string();
}

// The JSON comes from FallAlsJson rather than from a literal here, so the tests follow the format
// when the writer changes.
std::string GueltigerFall() {
    TFall fall;
    fall.Liste = TListe::Luft;
    fall.Volumenstrom = 100;
    fall.AKInhalt = 80;
    fall.Preis = 2.5;
    fall.Konzentrationen = {{"Benzol", 50}};
    return FallAlsJson(fall).toStdString();
}

// A case file that is valid JSON but over the case-file reader's size limit.
std::string ZuGrosserFall() {
    std::string text = GueltigerFall();
    // JSON allows blanks before the closing brace, so the text stays valid while its size becomes
    // FallGroessteDatei plus the length of the original case. Size is thus the one reason left to
    // refuse it.
    text.insert(text.rfind('}'), std::string(FallGroessteDatei, ' '));
    return text;
}

// An input that cannot be used: what it is, as a file in the test's folder or as standard
// input ("-"), and the message naming it.
struct TEingabeFall {
    // Serves as folder name and as the last part of the test's name, so it must be unique in the
    // suite and made of letters, digits and underscores.
    const char* Name;
    // Makes the input in the folder; the argument to pass.
    std::string (*Anlegen)(const std::filesystem::path& ordner);
    // Handed to the program in each case, but meant to be read just where Anlegen returns "-".
    std::string Standardeingabe;
    // A part of the message is enough; the test searches for it in the error output.
    std::string Fehler;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failure would print the raw bytes of the parameter.
void PrintTo(const TEingabeFall& fall, std::ostream* strom) {
    *strom << fall.Name;
}

class TUnbrauchbareEingabe : public testing::TestWithParam<TEingabeFall> {};

// The unusable input comes first and a good table second, so a row for "A" shows that the program
// went on after the refusal.
TEST_P(TUnbrauchbareEingabe, WirdMitGrundAbgelehnt) {
    const auto& fall = GetParam();
    TOrdner ordner(fall.Name);
    const std::string argument = fall.Anlegen(ordner.Pfad);
    const std::string tabelle = Inhalt(ordner.Pfad / "gut.csv", "Name;Medium;Volumenstrom;"
                                                                "AK-Inhalt;Preis;Benzol\nA;"
                                                                "Luft;100;80;2,5;50\n");
    // Should the program open a FIFO, a writer that comes and goes lets it see an empty input
    // instead of waiting for ever.
    std::atomic<bool> fertig = false;
    // For anything but a FIFO the thread ends at once. Between its start and the join there must
    // be no ASSERT: its early return would destroy a joinable thread, which terminates the whole
    // test program.
    std::thread schreiber([&] {
        if (!std::filesystem::is_fifo(argument))
            return;
        while (!fertig) {
            // O_NONBLOCK makes the open fail at once while nobody has the FIFO open for reading. A
            // blocking open would hang here, never look at fertig again and so hang the join too.
            const int fd = ::open(argument.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    const TLauf lauf = Starten({argument, tabelle}, fall.Standardeingabe);
    // Has to come before the join, as the loop of the FIFO case ends on nothing else.
    fertig = true;
    schreiber.join();
    // Status 1 stands for an input that could not be used, even though the table was computed; a
    // faulty line inside a usable input gives 2 in the tests below.
    EXPECT_EQ(lauf.Status, 1);
    EXPECT_NE(lauf.Fehler.find(fall.Fehler), std::string::npos) << lauf.Fehler;
    // UTF-16 and UTF-32 texts are full of zero bytes, and none of them may get into the message.
    EXPECT_EQ(lauf.Fehler.find('\0'), std::string::npos);
    // The other input is computed all the same.
    const auto saetze = CsvSaetze(lauf.Ausgabe);
    ASSERT_FALSE(saetze.empty());
    EXPECT_EQ(saetze.back()[0], "A");
    // Nothing given was changed or replaced.
    if (std::filesystem::is_fifo(argument)) {
        EXPECT_FALSE(std::filesystem::is_regular_file(argument));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, TUnbrauchbareEingabe,
    testing::Values(
        TEingabeFall{"ordner",
                     [](const auto& o) {
                         std::filesystem::create_directory(o / "messungen");
                         return (o / "messungen").string();
                     },
                     "", "ist ein Ordner"},
        TEingabeFall{"fifo",
                     [](const auto& o) {
                         // The name ends like that of an ordinary table, so the refusal has to
                         // rest on the kind of file and not on its name.
                         const auto pfad = o / "messungen.csv";
                         ::mkfifo(pfad.c_str(), 0600);
                         return pfad.string();
                     },
                     "", "ist keine gewöhnliche Datei"},
        TEingabeFall{"utf16_le",
                     [](const auto& o) {
                         // The length is given because the literal contains zero bytes: two for
                         // the mark and five characters of two bytes make 12. Without it the
                         // string would end after the "M".
                         return Inhalt(o / "m.csv", std::string("\xFF\xFEM\0e\0d\0;\0\n\0", 12));
                     },
                     "", "als UTF-16 gespeichert (Byte-Order-Mark), bitte als UTF-8 speichern"},
        TEingabeFall{"utf16_be",
                     [](const auto& o) {
                         return Inhalt(o / "m.csv", std::string("\xFE\xFF\0M\0e\0d\0;\0\n", 12));
                     },
                     "", "als UTF-16 gespeichert"},
        TEingabeFall{"utf32_le",
                     [](const auto& o) {
                         // The UTF-32 mark FF FE 00 00 begins with the UTF-16 mark FF FE. A check
                         // that tried the shorter mark first would report UTF-16 here and fail the
                         // test.
                         return Inhalt(o / "m.csv", std::string("\xFF\xFE\0\0M\0\0\0", 8));
                     },
                     "", "als UTF-32 gespeichert"},
        TEingabeFall{"utf32_be",
                     [](const auto& o) {
                         // This mark begins with two zero bytes, so without the explicit length
                         // the string would be empty.
                         return Inhalt(o / "m.csv", std::string("\0\0\xFE\xFF\0\0\0M", 8));
                     },
                     "", "als UTF-32 gespeichert"},
        TEingabeFall{"utf16_auf_der_standardeingabe", [](const auto&) { return std::string("-"); },
                     std::string("\xFF\xFEM\0e\0d\0", 8),
                     "Standardeingabe: die Datei ist als UTF-16"},
        TEingabeFall{"falldatei_zu_gross",
                     [](const auto& o) { return Inhalt(o / "gross.aktivkohle", ZuGrosserFall()); },
                     "", "zu groß für eine Fall-Datei"},
        TEingabeFall{"falldatei_zu_gross_auf_der_standardeingabe",
                     [](const auto&) { return std::string("-"); }, ZuGrosserFall(),
                     "zu groß für eine Fall-Datei"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A case file at the limit's side of it is read through the same reader as in the window.
TEST(StapelProgramm, FalldateiVonDerStandardeingabe) {
    // No argument says that this is a case file; the line tests below start the program the same
    // way with tables. The content alone has to decide.
    const TLauf lauf = Starten({}, GueltigerFall());
    EXPECT_EQ(lauf.Status, 0) << lauf.Fehler;
    const auto saetze = CsvSaetze(lauf.Ausgabe);
    // One header and one case.
    ASSERT_EQ(saetze.size(), 2u);
    EXPECT_EQ(saetze[1][1], "Luft");
    // A computed column. TFormelschutz expects the same 51 from a table line with the same
    // figures, so both ways in must agree.
    EXPECT_EQ(saetze[1][8], "51");
}

// The messages of each data line of a whole input, and the exit status.
struct TMeldungFall {
    const char* Name;
    std::string Eingabe;
    // In these cases 0 when no line has a message and 2 as soon as one has, even if the other
    // lines were computed.
    int Status;
    // One entry for each output row after the header, empty for a row without a message. Several
    // messages of one row are joined by " | ".
    std::vector<std::string> Meldungen;
};

void PrintTo(const TMeldungFall& fall, std::ostream* strom) {
    *strom << fall.Name;
}

class TZeilenMeldungen : public testing::TestWithParam<TMeldungFall> {};

TEST_P(TZeilenMeldungen, SagenWasMitDerZeileIst) {
    const auto& fall = GetParam();
    const TLauf lauf = Starten({}, fall.Eingabe);
    EXPECT_EQ(lauf.Status, fall.Status) << lauf.Fehler;
    const auto saetze = CsvSaetze(lauf.Ausgabe);
    ASSERT_FALSE(saetze.empty());
    std::vector<std::string> meldungen;
    // Starts at 1 to pass over the header; the message is the last column. Comparing the whole
    // list also checks the number of rows, so input lines joined by a quote must give one row and
    // no line may vanish.
    for (std::size_t i = 1; i < saetze.size(); ++i)
        meldungen.push_back(saetze[i].back());
    EXPECT_EQ(meldungen, fall.Meldungen);
}

const std::string DeutscherKopf = "Name;Medium;Volumenstrom;AK-Inhalt;Preis;Benzol\n";
// Follows a faulty line in the cases below; its empty message shows that reading found the next
// line start again.
const std::string Gut = "B;Luft;100;80;2,5;50\n";

INSTANTIATE_TEST_SUITE_P(
    Faelle, TZeilenMeldungen,
    testing::Values(
        TMeldungFall{"dezimalpunkt_im_internationalen_dialekt",
                     "Medium,Volumenstrom,AK-Inhalt,Preis\nLuft,abc,80,2.5\n",
                     2,
                     {"Bitte eine Zahl (mit Dezimalpunkt) für den Volumenstrom eingeben"}},
        TMeldungFall{"dezimalkomma_im_deutschen_dialekt",
                     "Medium;Volumenstrom;AK-Inhalt;Preis\nLuft;abc;80;2,5\n",
                     2,
                     {"Bitte eine Zahl (mit Dezimalkomma) für den Volumenstrom eingeben"}},
        TMeldungFall{"leere_kopfspalten_am_ende",
                     "Medium;Volumenstrom;AK-Inhalt;Preis;Benzol;;\r\nLuft;100;80;2,5;50;;\r\n",
                     0,
                     {""}},
        TMeldungFall{"zeilenumbruch_im_namen",
                     DeutscherKopf + "\"Filter\nNord\";Luft;100;80;2,5;50\n" + Gut,
                     2,
                     {"Feld in Anführungszeichen mit Zeilenumbruch: die Zeilen 2 bis 3 sind ein "
                      "Fall",
                      ""}},
        TMeldungFall{"streunendes_anfuehrungszeichen_verbindet_zeilen",
                     DeutscherKopf +
                         "A;Luft;100;80;2,5;\"50\nB;Luft;100;80;2,5;50\nC;Luft;100;"
                         "80;2,5;50\"\n" +
                         Gut,
                     2,
                     {"Feld in Anführungszeichen mit Zeilenumbruch: die Zeilen 2 bis 4 sind ein "
                      "Fall | Fehler in Konzentration von Benzol",
                      ""}},
        TMeldungFall{"endlose_zeile",
                     DeutscherKopf + "A;Luft;" + std::string(std::size_t{3} << 20, '9') + "\n" +
                         Gut,
                     2,
                     {"Zeile länger als 1 MiB: bis zum nächsten Zeilenende übersprungen", ""}},
        TMeldungFall{"offenes_anfuehrungszeichen_vor_megabytes",
                     DeutscherKopf + "A;\"" + std::string(std::size_t{3} << 20, ';') + "\n" + Gut,
                     2,
                     {"Zeile länger als 1 MiB: bis zum nächsten Zeilenende übersprungen", ""}},
        TMeldungFall{"feld_zu_lang",
                     DeutscherKopf + std::string(70000, 'A') + ";Luft;100;80;2,5;50\n" + Gut,
                     2,
                     {"Feld länger als 64 KiB", ""}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Every column that repeats text of the input keeps a spreadsheet from taking it for a
// formula, in both dialects; the numbers the program writes stay numbers.
struct TFormelFall {
    const char* Name;
    TCsvDialekt Dialekt;
};

class TFormelschutz : public testing::TestWithParam<TFormelFall> {};

TEST_P(TFormelschutz, InJederSpalteMitEingabetext) {
    const TCsvDialekt& d = GetParam().Dialekt;
    const char t = d.Trenner;
    const std::string trenner(1, t);
    // Joins the fields without quoting them, so a field containing the separator must bring its
    // own quotes. The first field must not be empty: an empty text is how the loop knows that no
    // separator is due yet.
    auto zeile = [&](std::vector<std::string> felder) {
        std::string text;
        for (const auto& feld : felder)
            text += (text.empty() ? "" : trenner) + feld;
        return text + "\n";
    };
    const std::string preis = "2" + d.Dezimaltrenner + "5";
    // Three data lines: a quoted formula containing both quotes and the separator, a formula in
    // each of the first six columns, and negative numbers that must not be mistaken for formulas.
    const std::string eingabe =
        zeile({"Name", "Medium", "Liste", "Volumenstrom", "AK-Inhalt", "Preis", "Benzol"}) +
        zeile({"\"=HYPERLINK(\"\"http://x\"\"" + trenner + "\"\"y\"\")\"", "Luft", "", "100", "80",
               preis, "50"}) +
        zeile({"@A1", "=1+1", "+Liste", "-1+1", "=2", "=3*2", "50"}) +
        zeile({"-5", "Luft", "", "-100", "80", preis, "50"});
    const TLauf lauf = Starten({}, eingabe);
    const auto saetze = CsvSaetze(lauf.Ausgabe);
    ASSERT_EQ(saetze.size(), 4u) << lauf.Ausgabe;
    // The apostrophe makes a spreadsheet take the cell as text. The field also has to come back
    // whole, although it contains the separator.
    EXPECT_EQ(saetze[1][0], "'=HYPERLINK(\"http://x\"" + trenner + "\"y\")");
    // Columns 1 to 5: harmless text, the empty list and the numbers come back without an
    // apostrophe.
    EXPECT_EQ(std::vector<std::string>(saetze[1].begin() + 1, saetze[1].begin() + 6),
              (std::vector<std::string>{"Luft", "", "100", "80", preis}));
    EXPECT_EQ(saetze[1][8], "51");
    // Number columns are covered too: "-1+1" is no number, so it is repeated as text and needs the
    // apostrophe.
    EXPECT_EQ(std::vector<std::string>(saetze[2].begin(), saetze[2].begin() + 6),
              (std::vector<std::string>{"'@A1", "'=1+1", "'+Liste", "'-1+1", "'=2", "'=3*2"}));
    // The message begins with a word, so the formula quoted inside it needs no apostrophe.
    EXPECT_TRUE(saetze[2].back().starts_with("Unbekanntes Medium „=1+1“")) << saetze[2].back();
    // A negative number is read as one; the "-" of no result is the program's own.
    EXPECT_EQ(saetze[3][0], "-5");
    // Same column and same leading "-" as "-1+1" in the line before, but a plain number, hence no
    // apostrophe.
    EXPECT_EQ(saetze[3][3], "-100");
    // Columns 6 to 9, the results; the end is shortened by one to leave out the message column.
    EXPECT_EQ(std::vector<std::string>(saetze[3].begin() + 6, saetze[3].end() - 1),
              (std::vector<std::string>{"-", "-", "-", "-"}));
}

INSTANTIATE_TEST_SUITE_P(Dialekte, TFormelschutz,
                         testing::Values(TFormelFall{"deutsch", TCsvDialekt::Deutsch()},
                                         TFormelFall{"international",
                                                     TCsvDialekt::International()}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Names that are not UTF-8 reach the JSON form with U+FFFD in their faulty places, and the
// case says so; the whole output is UTF-8.
struct TUtf8Fall {
    const char* Name;
    std::string Text;
    // Equal to Text when the name is valid; the test derives the expected return value, status and
    // message from that comparison.
    std::string Ersetzt;
};

void PrintTo(const TUtf8Fall& fall, std::ostream* strom) {
    *strom << fall.Name;
}

class TJsonUtf8 : public testing::TestWithParam<TUtf8Fall> {};

const std::string Ersatz = "\uFFFD";

TEST_P(TJsonUtf8, ErsetztUndMeldet) {
    const auto& fall = GetParam();
    std::string ersetzt = fall.Text;
    // Utf8Ersetzen works in place and returns whether it replaced something, so a valid text must
    // give false and stay unchanged.
    EXPECT_EQ(Utf8Ersetzen(ersetzt), fall.Text != fall.Ersetzt);
    EXPECT_EQ(ersetzt, fall.Ersetzt);

    const TLauf lauf =
        Starten({"--format", "json"}, "Name,Medium,Volumenstrom,AK-Inhalt,Preis,Benzol\n\"" +
                                          fall.Text + "\",Luft,100,80,2.5,50\n");
    std::string ausgabe = lauf.Ausgabe;
    // Here the function serves as a check: nothing to replace means that the whole output is
    // UTF-8. It takes a copy because it may alter its argument.
    EXPECT_FALSE(Utf8Ersetzen(ausgabe));
    EXPECT_NE(lauf.Ausgabe.find("\"name\":\"" + fall.Ersetzt + "\""), std::string::npos)
        << lauf.Ausgabe;
    const std::string meldung = "\"meldungen\":[\"Kein gültiges UTF-8 in Name: die fehlerhaften "
                                "Bytes sind durch „" +
                                Ersatz + "“ ersetzt\"]";
    if (fall.Text == fall.Ersetzt) {
        EXPECT_EQ(lauf.Status, 0);
        EXPECT_NE(lauf.Ausgabe.find("\"meldungen\":[]"), std::string::npos);
    } else {
        EXPECT_EQ(lauf.Status, 2);
        EXPECT_NE(lauf.Ausgabe.find(meldung), std::string::npos) << lauf.Ausgabe;
    }
}

// The number of replacements is part of the expectation. After ED a second byte A0 is not allowed,
// so ED, A0 and 80 are replaced one by one, giving three; C0 80 gives two and F4 90 80 80 four for
// the same reason. A sequence that began correctly and was cut off counts once: E2 82 gives one,
// and F0 9D 84 before "x" gives one and keeps the "x". Some literals are split because a hex
// escape would otherwise take in a following "b".
INSTANTIATE_TEST_SUITE_P(
    Faelle, TJsonUtf8,
    testing::Values(TUtf8Fall{"gueltig", "Grün € \xF0\x9D\x84\x9E", "Grün € \xF0\x9D\x84\x9E"},
                    TUtf8Fall{"einzelnes_byte",
                              "a\xFF"
                              "b",
                              "a" + Ersatz + "b"},
                    TUtf8Fall{"kodiertes_surrogat", "\xED\xA0\x80", Ersatz + Ersatz + Ersatz},
                    TUtf8Fall{"ueberlange_form", "\xC0\x80", Ersatz + Ersatz},
                    TUtf8Fall{"jenseits_von_10ffff", "\xF4\x90\x80\x80",
                              Ersatz + Ersatz + Ersatz + Ersatz},
                    TUtf8Fall{"abgeschnitten", "a\xE2\x82", "a" + Ersatz},
                    TUtf8Fall{"abgeschnitten_vor_ascii",
                              "\xF0\x9D\x84"
                              "x",
                              Ersatz + "x"}),
    [](const auto& info) { return std::string(info.param.Name); });

// An input of good lines followed by an endless one, delivered in pieces: when it has given
// some megabytes of the endless line, it notes what the program has written by then and ends.
class TEndloseEingabe : public std::streambuf {
public:
    // Keeps a reference to the output stream, which therefore has to outlive this object.
    TEndloseEingabe(std::string text, const std::ostringstream& ausgabe)
        : m_Text(std::move(text)), m_Ausgabe(ausgabe) {
        std::fill(std::begin(m_X), std::end(m_X), 'x');
    }
    // Set at the first end of input and not overwritten by later reads there, so output written
    // after the end does not get in.
    std::string AusgabeBeimAbbruch;

protected:
    // Called by the stream whenever the current piece is used up: first pieces of the text, then
    // the endless line, then the end. It returns the first character without consuming it, as
    // streambuf requires.
    int_type underflow() override {
        // Must not exceed the size of m_X, which is handed out whole below.
        constexpr std::size_t Stueck = 4096;
        if (m_Pos < m_Text.size()) {
            const std::size_t laenge = std::min(Stueck, m_Text.size() - m_Pos);
            // The reader gets a window straight into m_Text, so the string must not change while
            // it is being read.
            char* anfang = m_Text.data() + m_Pos;
            setg(anfang, anfang, anfang + laenge);
            m_Pos += laenge;
            // The conversion keeps a byte FF from being taken for the end of input, as a negative
            // char would be.
            return traits_type::to_int_type(*anfang);
        }
        // 3145728 bytes, or 768 pieces, well beyond the 1 MiB at which the program gives up on a
        // line.
        if (m_Endlos >= (std::size_t{3} << 20)) {
            if (AusgabeBeimAbbruch.empty())
                AusgabeBeimAbbruch = m_Ausgabe.str();
            return traits_type::eof();
        }
        m_Endlos += Stueck;
        // The same buffer is offered again each time, so the endless line costs the test no
        // memory. It contains no line end.
        setg(m_X, m_X, m_X + Stueck);
        return traits_type::to_int_type('x');
    }

private:
    std::string m_Text;
    std::size_t m_Pos = 0;
    std::size_t m_Endlos = 0;
    char m_X[4096];
    const std::ostringstream& m_Ausgabe;
};

// Results are out of the program before it reads on: when it is killed or dies while reading
// an endless line, no finished result goes with it.
TEST(StapelProgramm, ErgebnisseSindDraussenBevorWeitergelesenWird) {
    // The last good line ends with "\n", so the x's begin a line of their own and do not spoil
    // case 999.
    std::string text = "Name,Medium,Volumenstrom,AK-Inhalt,Preis,Benzol\n";
    for (int i = 0; i < 1000; ++i)
        text += "Fall " + std::to_string(i) + ",Luft,100,80,2.5,50\n";
    for (const std::vector<std::string>& format :
         {std::vector<std::string>{}, {"--format", "bericht"}}) {
        // Declared before eingabe, which refers to it, and new in each round, as is the input,
        // which can be read through once.
        std::ostringstream aus;
        std::ostringstream fehler;
        TEndloseEingabe eingabe(text, aus);
        std::istream ein(&eingabe);
        // Called directly with streams, because the input has to look at the output while the
        // program is still running.
        StapelProgramm(format, ein, aus, fehler);
        if (format.empty()) {
            const auto saetze = CsvSaetze(eingabe.AusgabeBeimAbbruch);
            // The header and 1000 cases. The snapshot is checked and not aus, which could also
            // hold what was written after the end of input.
            ASSERT_EQ(saetze.size(), 1001u);
            EXPECT_EQ(saetze.back()[0], "Fall 999");
        } else {
            // The report of each case ends with its cost line.
            const std::string& bericht = eingabe.AusgabeBeimAbbruch;
            std::size_t kosten = 0;
            for (auto pos = bericht.find("Kosten für Aktivkohle"); pos != std::string::npos;
                 pos = bericht.find("Kosten für Aktivkohle", pos + 1))
                ++kosten;
            EXPECT_EQ(kosten, 1000u);
            // The last report must be out down to its line end, not cut off in the middle by a
            // buffer.
            EXPECT_TRUE(bericht.ends_with("Euro/Jahr\r\n"));
        }
    }
}

} // namespace
