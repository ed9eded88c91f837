#include "Zahlen.h"

#include <charconv>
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

} // namespace

std::optional<double> TextZuDouble(std::string_view text, std::string_view dezimaltrenner) {
    text = OhneLeerzeichen(text);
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
