/*
 * Splits pasted text into lines and tab-separated cells and takes it as a named block only if each
 * non-blank line has at least two cells and some first cell reads as a name. The names it returns
 * can then be matched to places in a substance list, where both sides are compared in the same
 * reduced form. No state is kept between calls.
 */
#include "BenannterBlock.h"

#include "Eingabemodus.h"
#include "Zahlen.h"

namespace {

// The parts are views into `text` and live only as long as its characters. An empty text gives one
// empty part, and a trailing separator adds one: "a\t" yields "a" and "".
std::vector<std::string_view> Zerlegt(std::string_view text, char trenner) {
    std::vector<std::string_view> teile;
    while (true) {
        const std::size_t ende = text.find(trenner);
        teile.push_back(text.substr(0, ende));
        if (ende == std::string_view::npos)
            return teile;
        text.remove_prefix(ende + 1);
    }
}

std::string_view OhneLeerzeichen(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The name as compared: blanks left out, ASCII letters in lower case.
std::string Vergleichsform(std::string_view name) {
    std::string form;
    for (char c : name) {
        if (c == ' ' || c == '\t' || c == '\xA0')
            continue;
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        form.push_back(c);
    }
    return form;
}

bool IstName(std::string_view zelle, std::string_view trenner) {
    if (zelle.empty() || TextZuDouble(zelle, trenner))
        return false;
    // A lab notation reads as a value under any choice.
    return !KonzentrationLesen(zelle, trenner, TLaborwert::Null).Laborwert;
}

} // namespace

std::optional<std::vector<TBenannterWert>> BenannterBlock(std::string_view text,
                                                          std::string_view dezimaltrenner) {
    std::vector<TBenannterWert> werte;
    bool nameGesehen = false;
    for (std::string_view zeile : Zerlegt(text, '\n')) {
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.remove_suffix(1);
        if (OhneLeerzeichen(zeile).empty())
            continue;
        const std::vector<std::string_view> zellen = Zerlegt(zeile, '\t');
        // A single line with only one cell rejects the whole text, so no partly recognised block
        // is returned.
        if (zellen.size() < 2)
            return std::nullopt;
        const std::string_view name = OhneLeerzeichen(zellen[0]);
        // One name anywhere is enough; lines whose first cell is empty or a number are kept as
        // well.
        nameGesehen = nameGesehen || IstName(name, dezimaltrenner);
        werte.push_back({std::string(name), std::string(zellen[1])});
    }
    if (!nameGesehen)
        return std::nullopt;
    return werte;
}

std::optional<int> StoffPlatz(TListe liste, std::string_view name) {
    const std::string gesucht = Vergleichsform(name);
    const auto& katalog = ListenBeschreibung(liste).Katalog;
    // The first match wins where two names differ only in case or blanks.
    for (std::size_t platz = 0; platz < katalog.size(); ++platz)
        if (Vergleichsform(katalog[platz].Name) == gesucht)
            return static_cast<int>(platz);
    return std::nullopt;
}
