/*
 * Breaks a magnitude into decimal digits, rounds on those digits and writes them as text. Working
 * on digits rather than on the binary value makes rounding a matter of one digit and a carry. A
 * number goes through Dezimalziffern, then Runden, then Festkomma or Exponentform; the last two
 * only place digits and do not round, so the cut must be made before them. Signs are left to the
 * caller.
 */
#include "Dezimal.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

TDezimal Dezimalziffern(long double betrag) {
    TDezimal zahl;
    // Written as a negation so that NaN ends here as well as zero and negative values.
    if (!(betrag > 0.0L))
        return zahl;
    // "d.ddddddddddddddddde+XX": 18 significant digits, locale-free. A value that is a double
    // takes the much quicker double conversion; its digits are the same.
    char puffer[64];
    const auto alsDouble = static_cast<double>(betrag);
    const auto ergebnis = static_cast<long double>(alsDouble) == betrag
                              ? std::to_chars(puffer, puffer + sizeof puffer, alsDouble,
                                              std::chars_format::scientific, 17)
                              : std::to_chars(puffer, puffer + sizeof puffer, betrag,
                                              std::chars_format::scientific, 17);
    const std::string_view text(puffer, static_cast<std::size_t>(ergebnis.ptr - puffer));
    const auto e = text.find('e');
    zahl.Ziffern.reserve(18);
    zahl.Ziffern.push_back(text[0]);
    zahl.Ziffern.append(text.substr(2, e - 2));
    int exponent = 0;
    // from_chars accepts a minus but no plus, so a '+' is skipped. The added 1 below moves from
    // "d.ddd" to "0.dddd": 71.5 is printed as 7.15e+01 and becomes the digits 715 with exponent 2.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    exponent);
    zahl.Exponent = exponent + 1;
    while (!zahl.Ziffern.empty() && zahl.Ziffern.back() == '0')
        zahl.Ziffern.pop_back();
    return zahl;
}

TDezimal Runden(TDezimal zahl, int stellen) {
    // Nothing to cut: the number goes back unchanged, including trailing zeros it may carry.
    if (zahl.Ziffern.empty() || stellen >= static_cast<int>(zahl.Ziffern.size()))
        return zahl;
    if (stellen < 0)
        return {};
    // With `stellen` 0 the first digit decides: 0.007 (digit 7, exponent -2) becomes digit 1 with
    // exponent -1, that is 0.01, while 0.004 becomes zero.
    const bool aufrunden = zahl.Ziffern[static_cast<std::size_t>(stellen)] >= '5';
    zahl.Ziffern.resize(static_cast<std::size_t>(stellen));
    if (aufrunden) {
        int i = stellen - 1;
        while (i >= 0 && zahl.Ziffern[static_cast<std::size_t>(i)] == '9') {
            zahl.Ziffern[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++zahl.Ziffern[static_cast<std::size_t>(i)];
        } else {
            // Carried through the first digit: 0.999 becomes 1.0, one place higher.
            zahl.Ziffern.insert(zahl.Ziffern.begin(), '1');
            ++zahl.Exponent;
        }
    }
    while (!zahl.Ziffern.empty() && zahl.Ziffern.back() == '0')
        zahl.Ziffern.pop_back();
    if (zahl.Ziffern.empty())
        zahl.Exponent = 0;
    return zahl;
}

namespace {
// Places outside the stored digits read as 0. That supplies the zeros between separator and first
// digit as well as the padding at the end.
char ZifferAn(const TDezimal& zahl, int stelle) {
    if (stelle < 0 || stelle >= static_cast<int>(zahl.Ziffern.size()))
        return '0';
    return zahl.Ziffern[static_cast<std::size_t>(stelle)];
}
} // namespace

std::string Festkomma(const TDezimal& zahl, int nachkomma, std::string_view dezimaltrenner) {
    std::string text;
    const int vorkomma = zahl.Ziffern.empty() ? 0 : zahl.Exponent;
    if (vorkomma <= 0)
        text.push_back('0');
    for (int i = 0; i < vorkomma; ++i)
        text.push_back(ZifferAn(zahl, i));
    if (nachkomma > 0) {
        text.append(dezimaltrenner);
        // A negative exponent starts before the first digit: digits 123 with exponent -2 and five
        // decimals read places -2 to 2 and give 0.00123.
        for (int j = 0; j < nachkomma; ++j)
            text.push_back(ZifferAn(zahl, vorkomma + j));
    }
    return text;
}

std::string Exponentform(const TDezimal& zahl, int stellen, std::string_view dezimaltrenner) {
    std::string text(1, ZifferAn(zahl, 0));
    if (stellen > 1) {
        text.append(dezimaltrenner);
        for (int i = 1; i < stellen; ++i)
            text.push_back(ZifferAn(zahl, i));
    }
    const int exponent = zahl.Exponent - 1;
    text += exponent < 0 ? "E-" : "E+";
    text += std::to_string(std::abs(exponent));
    return text;
}
