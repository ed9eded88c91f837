#pragma once
// Reading and writing CSV tables as spreadsheets write them: UTF-8 with an optional byte-order
// mark, lines ending in LF or CR LF, fields quoted with '"' where they hold the separator, a
// quote or a line break (a quote inside doubled). Two dialects: the German one (';' between
// fields, decimal comma) and the international one (',' and a decimal point). Both classes
// stream: they hold one record at a time, whatever the size of the table, and a record no more
// than its bounds, whatever the input holds.

#include <algorithm>
#include <array>
#include <functional>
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
    // The longest record kept (a line, or several joined by line breaks inside quotes): beyond
    // it the rest up to the next line break is skipped. A table line of all substances with long
    // names and numbers is well under 4 KiB; the bound only keeps an endless line or a quote
    // that is never closed from taking all memory.
    static constexpr std::size_t GroessteZeile = std::size_t{1} << 20;
    // The longest field kept; its further characters are dropped.
    static constexpr std::size_t GroessteFeld = std::size_t{64} << 10;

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
    // The last record was longer than GroessteZeile: its fields hold what was read of it, and
    // the input was skipped up to the next line break.
    bool ZeileZuLang() const { return m_ZeileZuLang; }
    // A field of the last record was longer than GroessteFeld and holds only its beginning.
    bool FeldZuLang() const { return m_FeldZuLang; }
    // The lines on which the last record's first field with a line break inside quotes began
    // and ended; 0 where no field held one.
    long UmbruchVon() const { return m_UmbruchVon; }
    long UmbruchBis() const { return m_UmbruchBis; }

    // Called before each read from the stream, which may wait for input: the place to pass
    // on what has been computed so far.
    void VorDemLesen(std::function<void()> aufruf) { m_VorDemLesen = std::move(aufruf); }

private:
    bool Nachfuellen();
    void DialektErkennen();
    // Inline: called for every run of a field's text.
    void Anhaengen(std::string& feld, const char* text, std::size_t laenge) {
        if (feld.size() + laenge > GroessteFeld) {
            m_FeldZuLang = true;
            laenge = GroessteFeld - std::min(feld.size(), GroessteFeld);
        }
        feld.append(text, laenge);
    }
    void RestDerZeileUeberspringen();

    std::istream& m_Eingabe;
    std::vector<char> m_Puffer;
    std::size_t m_Pos = 0;
    std::size_t m_Ende = 0;
    // Bytes of the input that were in front of the buffer's start: m_Basis + m_Pos is the
    // position in the whole input.
    std::size_t m_Basis = 0;
    bool m_Eof = false;
    std::function<void()> m_VorDemLesen;
    TCsvDialekt m_Dialekt;
    // The characters that end a run of a field's text outside quotes: the separator, the
    // quote and the line breaks. One look-up per character of the input.
    std::array<bool, 256> m_Besonders{};
    long m_Zeile = 0;
    long m_NaechsteZeile = 1;
    bool m_Offen = false;
    bool m_ZeileZuLang = false;
    bool m_FeldZuLang = false;
    long m_UmbruchVon = 0;
    long m_UmbruchBis = 0;
};

// Collects output and hands it to the stream in small blocks, flushed at once: what has been
// computed is out of the program before it reads on, so a crash or a killed run keeps every
// result but those of the last few cases.
class TAusgabePuffer {
public:
    explicit TAusgabePuffer(std::ostream& ziel) : m_Ziel(ziel) { m_Text.reserve(Groesse + 4096); }
    ~TAusgabePuffer() { Leeren(); }
    TAusgabePuffer(const TAusgabePuffer&) = delete;
    TAusgabePuffer& operator=(const TAusgabePuffer&) = delete;

    std::string& Text() { return m_Text; }
    // Passes the text on once a block has gathered.
    void Weiter() {
        if (m_Text.size() >= Groesse)
            Leeren();
    }
    // Writes what has gathered and flushes the stream.
    void Leeren();

private:
    static constexpr std::size_t Groesse = 1 << 12;
    std::ostream& m_Ziel;
    std::string m_Text;
};

class TCsvSchreiber {
public:
    TCsvSchreiber(TAusgabePuffer& ausgabe, TCsvDialekt dialekt);

    // Writes the byte-order mark if the dialect has one; call once before the first record.
    void Anfang();
    void Feld(std::string_view text);
    // A field that repeats text from the input. A spreadsheet takes a cell that begins with
    // '=', '+', '-', '@', TAB or CR for a formula; such a text gets a leading "'" (as OWASP
    // advises against CSV injection), unless it is a plain number in the dialect.
    void Text(std::string_view text);
    // A field whose text is put straight into the output, without a copy in between: call
    // FeldAnfangen, append the text to Ausgabe(), then FeldBeenden with what FeldAnfangen gave;
    // the field is then written as Feld (or, for a text from the input, Text) writes it.
    std::size_t FeldAnfangen();
    std::string& Ausgabe() { return m_Ausgabe.Text(); }
    void FeldBeenden(std::size_t anfang, bool eingabetext);
    void Zeilenende();

    const TCsvDialekt& Dialekt() const { return m_Dialekt; }

private:
    // The separator before every field but a line's first.
    void Trennen();
    // Whether a text needs no quotes: no separator, quote or line break in it.
    bool Schlicht(std::string_view text) const;
    // The field's text, in quotes where it needs them; `text` must not lie in the output.
    void Anhaengen(std::string_view text);
    // Whether a spreadsheet would take the text for a formula: see Text.
    bool SiehtAusWieFormel(std::string_view text) const;

    TAusgabePuffer& m_Ausgabe;
    TCsvDialekt m_Dialekt;
    // The characters that make a field need quotes: the separator, the quote, line breaks.
    std::array<bool, 256> m_Besonders{};
    bool m_ErstesFeld = true;
    std::string m_Entschaerft;
};
