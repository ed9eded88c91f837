#include "Zahlen.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace {

bool IstLeerzeichen(char c) {
    return c == ' ' || c == '\t';
}
bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

std::string_view OhneLeerzeichen(std::string_view text) {
    while (!text.empty() && IstLeerzeichen(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IstLeerzeichen(text.back()))
        text.remove_suffix(1);
    return text;
}

// The common case of a table or a field, a plain decimal such as "1234,5": its digits as a
// whole number up to 2^53 and at most 22 places after the separator are both exact doubles,
// and their quotient, rounded once, is the double nearest to the text, exactly what
// from_chars gives. Anything else (an exponent, more digits, no digits) is left to the full
// reading: false then. The value goes out through `wert` rather than in an optional, whose
// copy through memory stalled the processor on every number of a batch.
bool EinfacheDezimalzahl(std::string_view text, std::string_view trenner, double& wert) {
    std::size_t pos = 0;
    const bool negativ = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        ++pos;
    std::uint64_t ziffernwert = 0;
    int ziffern = 0;
    int nachkomma = 0;
    auto ziffernLesen = [&](int& zaehler) {
        while (pos < text.size() && IstZiffer(text[pos])) {
            if (++ziffern > 16)
                return false;
            ziffernwert = ziffernwert * 10 + static_cast<std::uint64_t>(text[pos++] - '0');
            ++zaehler;
        }
        return true;
    };
    int vorkomma = 0;
    if (!ziffernLesen(vorkomma))
        return false;
    if (!trenner.empty() && text.substr(pos, trenner.size()) == trenner) {
        pos += trenner.size();
        if (!ziffernLesen(nachkomma))
            return false;
    }
    constexpr std::uint64_t GroessteExakte = std::uint64_t{1} << 53;
    if (pos != text.size() || ziffern == 0 || ziffernwert > GroessteExakte)
        return false;
    // A whole number needs no division (by 1, which changes nothing): most cells of a table
    // are whole, and the division is the slowest step here.
    const double betrag =
        nachkomma == 0
            ? static_cast<double>(ziffernwert)
            : static_cast<double>(ziffernwert) /
                  ZahlenIntern::ExakteZehnerpotenzen[static_cast<std::size_t>(nachkomma)];
    wert = negativ ? -betrag : betrag;
    return true;
}

// Every other text: the number with '.' as separator read by from_chars. A function of its
// own, kept out of line, so that the common case returns its value in registers instead of
// through the stack frame this one needs.
[[gnu::noinline]] std::optional<double> AllgemeineDezimalzahl(std::string_view text,
                                                              std::string_view dezimaltrenner) {
    std::size_t pos = 0;
    std::string normal; // the same number with '.' as separator, for from_chars
    bool negativ = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negativ = text[pos] == '-';
        ++pos;
    }
    if (negativ)
        normal.push_back('-');

    int ganzziffern = 0;     // integer digits after leading zeros
    int fuehrendeNullen = 0; // zeros after the separator before the first other digit
    bool nurNullen = true;
    int ziffern = 0;
    while (pos < text.size() && IstZiffer(text[pos])) {
        if (text[pos] != '0' || !nurNullen) {
            nurNullen = false;
            ++ganzziffern;
        }
        normal.push_back(text[pos++]);
        ++ziffern;
    }
    if (!dezimaltrenner.empty() && text.substr(pos, dezimaltrenner.size()) == dezimaltrenner) {
        pos += dezimaltrenner.size();
        normal.push_back('.');
        while (pos < text.size() && IstZiffer(text[pos])) {
            if (text[pos] != '0')
                nurNullen = false;
            else if (nurNullen)
                ++fuehrendeNullen;
            normal.push_back(text[pos++]);
            ++ziffern;
        }
    }
    if (ziffern == 0)
        return std::nullopt;

    long long exponent = 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        normal.push_back('e');
        ++pos;
        bool exponentNegativ = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            exponentNegativ = text[pos] == '-';
            normal.push_back(text[pos++]);
        }
        const std::size_t start = pos;
        while (pos < text.size() && IstZiffer(text[pos])) {
            // Saturate: only the direction of a huge exponent matters.
            if (exponent < 1'000'000)
                exponent = exponent * 10 + (text[pos] - '0');
            normal.push_back(text[pos++]);
        }
        if (pos == start)
            return std::nullopt;
        if (exponentNegativ)
            exponent = -exponent;
    }
    if (pos != text.size())
        return std::nullopt;

    double wert = 0.0;
    const auto ergebnis = std::from_chars(normal.data(), normal.data() + normal.size(), wert,
                                          std::chars_format::general);
    if (ergebnis.ec == std::errc::result_out_of_range) {
        // Too small to be told from zero reads as zero; too large is no number.
        const long long groessenordnung =
            ganzziffern > 0 ? exponent + ganzziffern : exponent - fuehrendeNullen;
        if (nurNullen || groessenordnung <= 0)
            return negativ ? -0.0 : 0.0;
        return std::nullopt;
    }
    if (ergebnis.ec != std::errc() || ergebnis.ptr != normal.data() + normal.size())
        return std::nullopt;
    return wert;
}

} // namespace

std::optional<double> ZahlenIntern::AllgemeinerText(std::string_view text,
                                                    std::string_view dezimaltrenner) {
    text = OhneLeerzeichen(text);
    if (double einfach = 0.0; EinfacheDezimalzahl(text, dezimaltrenner, einfach))
        return einfach;
    return AllgemeineDezimalzahl(text, dezimaltrenner);
}

std::optional<std::int32_t> TextZuInteger(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && IstLeerzeichen(text[pos]))
        ++pos;
    bool negativ = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negativ = text[pos] == '-';
        ++pos;
    }
    const std::size_t start = pos;
    long long wert = 0;
    constexpr long long Grenze =
        static_cast<long long>(std::numeric_limits<std::int32_t>::max()) + 1;
    while (pos < text.size() && IstZiffer(text[pos])) {
        wert = wert * 10 + (text[pos] - '0');
        if (wert > Grenze)
            return std::nullopt;
        ++pos;
    }
    if (pos == start || pos != text.size())
        return std::nullopt;
    if (negativ)
        wert = -wert;
    if (wert > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(wert);
}
