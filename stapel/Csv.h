#pragma once
// Reading and writing CSV tables as spreadsheets write them: UTF-8 with an optional byte-order
// mark, lines ending in LF or CR LF, fields quoted with '"' where they hold the separator, a
// quote or a line break (a quote inside doubled). Two dialects: the German one (';' between
// fields, decimal comma) and the international one (',' and a decimal point). Both classes
// stream: they hold one record at a time, whatever the size of the table.

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

struct TCsvDialekt {
    char Trenner = ';';
    std::string Dezimaltrenner = ",";
    bool Bom = true;
    bool CrLf = true;

    static TCsvDialekt Deutsch() { return {}; }
    static TCsvDialekt International() { return {',', ".", false, true}; }
};

class TCsvLeser {
public:
    // The dialect is told by the first line: a ';' outside quotes makes it the German one.
    // `vorlauf` is text already taken from the stream, read before the stream's rest.
    explicit TCsvLeser(std::istream& eingabe, std::string_view vorlauf = {});

    // Reads the next record; false at the end of the input. Lines with nothing on them are
    // skipped. The strings of `felder` are reused, so reading allocates nothing once they
    // have grown to the table's widths.
    bool Lesen(std::vector<std::string>& felder);

    // The dialect found in the first line, with its byte-order mark and line ending.
    const TCsvDialekt& Dialekt() const { return m_Dialekt; }
    // Line of the input where the last record read began, counted from 1.
    long Zeile() const { return m_Zeile; }
    // The last record ended inside a quoted field that was never closed.
    bool OffenesAnfuehrungszeichen() const { return m_Offen; }

private:
    bool Nachfuellen();
    void DialektErkennen();

    std::istream& m_Eingabe;
    std::vector<char> m_Puffer;
    std::size_t m_Pos = 0;
    std::size_t m_Ende = 0;
    bool m_Eof = false;
    TCsvDialekt m_Dialekt;
    long m_Zeile = 0;
    long m_NaechsteZeile = 1;
    bool m_Offen = false;
};

// Collects output and hands it to the stream in large pieces.
class TAusgabePuffer {
public:
    explicit TAusgabePuffer(std::ostream& ziel) : m_Ziel(ziel) { m_Text.reserve(Groesse + 4096); }
    ~TAusgabePuffer() { Leeren(); }
    TAusgabePuffer(const TAusgabePuffer&) = delete;
    TAusgabePuffer& operator=(const TAusgabePuffer&) = delete;

    std::string& Text() { return m_Text; }
    // Passes the text on once enough has gathered.
    void Weiter() {
        if (m_Text.size() >= Groesse)
            Leeren();
    }
    void Leeren();

private:
    static constexpr std::size_t Groesse = 1 << 16;
    std::ostream& m_Ziel;
    std::string m_Text;
};

class TCsvSchreiber {
public:
    TCsvSchreiber(TAusgabePuffer& ausgabe, TCsvDialekt dialekt);

    // Writes the byte-order mark if the dialect has one; call once before the first record.
    void Anfang();
    void Feld(std::string_view text);
    void Zeilenende();

    const TCsvDialekt& Dialekt() const { return m_Dialekt; }

private:
    TAusgabePuffer& m_Ausgabe;
    TCsvDialekt m_Dialekt;
    bool m_ErstesFeld = true;
};
