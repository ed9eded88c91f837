#include "FormatSignifikant.h"

#include "Dezimal.h"
#include "Zahlen.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {
// Fixed-point texts stop here; beyond it they would run to hundreds of digits.
constexpr int GroessterFestkommaExponent = 18; // magnitudes below 1e18
// Digits below the 18th place after the separator are not kept: smaller magnitudes are zero.
constexpr long double KleinsterBetrag = 1e-18L;
// The first `hoechstens` digits of a double in its shortest form that reads back to the same
// double: much quicker to get than 18 digits. Kept short, they need no memory of their own.
TDezimal KuerzesteZiffern(double betrag, std::size_t hoechstens) {
    char puffer[32];
    const auto ende =
        std::to_chars(puffer, puffer + sizeof puffer, betrag, std::chars_format::scientific).ptr;
    const std::string_view text(puffer, static_cast<std::size_t>(ende - puffer));
    const auto e = text.find('e');
    TDezimal zahl;
    zahl.Ziffern.push_back(text[0]);
    if (e > 1)
        zahl.Ziffern.append(text.substr(2, std::min(e - 2, hoechstens - 1)));
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    exponent);
    zahl.Exponent = exponent + 1;
    return zahl;
}

// Powers of ten a long double holds exactly (5^27 < 2^64).
constexpr long double ExakteZehnerpotenzen[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                                1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                                1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L,
                                                1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
// The decimal exponent e of a value, 10^(e - 1) <= value < 10^e, and the value scaled into
// [10^(n-1), 10^n) = [unten, oben) by `skalieren(k)` (the value times 10^k, nothing where no
// power of ten is at hand for k). The exponent is first estimated from the binary exponent of
// `naeherung`, the double nearest to the value (floor(e2 * log10(2)) as a whole-number
// product), then set right by the scaled value's range. Nothing where the scaled value lies
// within `spielraum` of an end of its range: there the rounding of the scaling could put it
// on the wrong side.
template <typename TZahl, typename TSkalieren>
std::optional<std::pair<TZahl, int>> InStellen(double naeherung, int n, TZahl unten, TZahl oben,
                                               TZahl spielraum, TSkalieren skalieren) {
    const auto bits = std::bit_cast<std::uint64_t>(naeherung);
    const int zweierExponent = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
    int exponent = ((zweierExponent * 78913) >> 18) + 1;
    for (int versuch = 0; versuch < 3; ++versuch) {
        const std::optional<TZahl> skaliert = skalieren(n - exponent);
        if (!skaliert)
            return std::nullopt;
        if (*skaliert < unten) {
            --exponent;
        } else if (*skaliert >= oben) {
            ++exponent;
        } else {
            if (!(*skaliert >= unten + spielraum && *skaliert < oben - spielraum))
                return std::nullopt;
            return std::pair{*skaliert, exponent};
        }
    }
    return std::nullopt;
}

constexpr int DirektHoechstensStellen = 8;
// How close (in units of the n-th digit) the scaled value may come to a half or to the ends of
// its range before the digits are worked out the long way. The scaling rounds once, by at most
// 2^-64 of a value below 1e8 (5e-12 of a unit); the 18-digit expansion moves the value by at
// most 5e-11 of a unit for eight digits, far less for fewer.
constexpr long double DirektSpielraum = 1e-9L;

// `betrag` (between KleinsterBetrag and 1e18) rounded to n <= 8 significant digits straight
// from its binary value: scaled by an exact power of ten into [10^(n-1), 10^n), the whole part
// is the digits and the fraction decides the rounding. Far from a half, the 18-digit expansion
// rounds the same way, so this is its result without working out 18 digits (the batch program
// formats four such figures per case). Nothing where the scaled value lies too near a half or
// an end of its range to tell.
std::optional<TDezimal> DirektGerundet(long double betrag, int n) {
    if (n > DirektHoechstensStellen || !(betrag >= KleinsterBetrag && betrag < 1e18L))
        return std::nullopt;
    const auto inStellen = InStellen(
        static_cast<double>(betrag), n, ExakteZehnerpotenzen[n - 1], ExakteZehnerpotenzen[n],
        DirektSpielraum, [betrag](int k) -> std::optional<long double> {
            if (k > 27 || k < -27)
                return std::nullopt;
            return k >= 0 ? betrag * ExakteZehnerpotenzen[k] : betrag / ExakteZehnerpotenzen[-k];
        });
    if (!inStellen)
        return std::nullopt;
    const auto [skaliert, exponentGefunden] = *inStellen;
    int exponent = exponentGefunden;
    const long double oben = ExakteZehnerpotenzen[n];
    // Rounded to the nearest whole number in the current rounding mode (a cut towards zero
    // would switch the mode of the x87 unit twice, which stalls it); the difference is exact.
    // Far from a half, the nearest whole number is the rounding's result.
    const long long naechste = std::llrint(skaliert);
    const long double rest = skaliert - static_cast<long double>(naechste);
    if (0.5L - std::fabs(rest) < DirektSpielraum)
        return std::nullopt;
    auto ziffern = static_cast<std::uint64_t>(naechste);
    if (ziffern == static_cast<std::uint64_t>(oben)) {
        // 9.96 to two digits: 10, one place higher.
        ziffern /= 10;
        ++exponent;
    }
    while (ziffern % 10 == 0)
        ziffern /= 10;
    char puffer[24];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, ziffern).ptr;
    TDezimal zahl;
    zahl.Ziffern.assign(puffer, ende);
    zahl.Exponent = exponent;
    return zahl;
}

// `betrag` rounded to n significant digits as the 18-digit expansion rounds. The shortest form
// of a double lies within one unit in the last place of it, as do its 18 digits; both round to
// the same n digits unless a tie of the n-digit rounding lies between them. Such a tie shows
// as a 4 or 5 in the shortest form's digit after the n-th, and only then are the 18 digits
// worked out. For many digits (more than 8) the shortest form is too close to its last place
// to tell, and the 18 digits are always used.
TDezimal Gerundet(long double betrag, int n) {
    if (auto direkt = DirektGerundet(betrag, n))
        return std::move(*direkt);
    const auto alsDouble = static_cast<double>(betrag);
    if (n <= 8 && static_cast<long double>(alsDouble) == betrag) {
        // Rounding to n digits looks at no digit beyond the one after the n-th.
        TDezimal kurz = KuerzesteZiffern(alsDouble, static_cast<std::size_t>(n) + 1);
        const char danach = static_cast<int>(kurz.Ziffern.size()) > n
                                ? kurz.Ziffern[static_cast<std::size_t>(n)]
                                : '0';
        if (danach != '4' && danach != '5') {
            while (!kurz.Ziffern.empty() && kurz.Ziffern.back() == '0')
                kurz.Ziffern.pop_back();
            return Runden(std::move(kurz), n);
        }
    }
    return Runden(Dezimalziffern(betrag), n);
}

// Few digits of a magnitude between 1e-15 and 1e15, the figures of a pass: they are worked out
// in double arithmetic and written straight into the text, without the x87 unit's long double
// steps and without a TDezimal. The double nearest to `betrag`, the power of ten it is scaled
// by (a negative one is the double nearest to it: a product is much quicker than a quotient) and
// the product are each rounded once, so the scaled value lies within 5e-12 of a unit of the n-th
// digit from `betrag`'s; where it is further than SchnellSpielraum from a half and from the ends
// of its range, the 18-digit expansion rounds to the same digits. False otherwise (and for a
// separator longer than a few bytes): the long way then.
constexpr int SchnellHoechstensStellen = 4;
constexpr double SchnellSpielraum = 1e-6;
constexpr double NegativeZehnerpotenzen[] = {1e0,   1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,
                                             1e-8,  1e-9,  1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15,
                                             1e-16, 1e-17, 1e-18, 1e-19, 1e-20, 1e-21, 1e-22};
bool SchnellFestkomma(long double betrag, int n, bool negativ, std::string_view dezimaltrenner,
                      std::string& text) {
    if (n > SchnellHoechstensStellen || dezimaltrenner.size() > 4 ||
        !(betrag >= 1e-15L && betrag < 1e15L))
        return false;
    const auto wert = static_cast<double>(betrag);
    const double* zehnerpotenzen = ZahlenIntern::ExakteZehnerpotenzen;
    const auto inStellen =
        InStellen(wert, n, zehnerpotenzen[n - 1], zehnerpotenzen[n], SchnellSpielraum,
                  [wert, zehnerpotenzen](int k) -> std::optional<double> {
                      return wert * (k >= 0 ? zehnerpotenzen[k] : NegativeZehnerpotenzen[-k]);
                  });
    if (!inStellen)
        return false;
    const auto [skaliert, exponentGefunden] = *inStellen;
    int exponent = exponentGefunden;
    const double oben = zehnerpotenzen[n];
    // Below 10^4 the whole part and the fraction are exact.
    const auto ganz = static_cast<std::int64_t>(skaliert);
    const double rest = skaliert - static_cast<double>(ganz);
    if (std::fabs(rest - 0.5) < SchnellSpielraum)
        return false;
    std::int64_t ziffern = ganz + (rest > 0.5 ? 1 : 0);
    if (ziffern == static_cast<std::int64_t>(oben)) {
        // 9.96 to two digits: 10, one place higher.
        ziffern /= 10;
        ++exponent;
    }
    // The n digits, trailing zeros included: fixed-point text shows them all.
    char stellen[SchnellHoechstensStellen];
    for (int i = n - 1; i >= 0; --i) {
        stellen[i] = static_cast<char>('0' + ziffern % 10);
        ziffern /= 10;
    }
    char puffer[48];
    char* p = puffer;
    if (negativ)
        *p++ = '-';
    auto trenner = [&p, dezimaltrenner] {
        p = std::copy(dezimaltrenner.begin(), dezimaltrenner.end(), p);
    };
    if (exponent <= 0) {
        // 0,00dd: the separator, zeros up to the first digit, the digits.
        *p++ = '0';
        trenner();
        p = std::fill_n(p, -exponent, '0');
        p = std::copy(stellen, stellen + n, p);
    } else if (exponent >= n) {
        // dd00: no decimals.
        p = std::copy(stellen, stellen + n, p);
        p = std::fill_n(p, exponent - n, '0');
    } else {
        p = std::copy(stellen, stellen + exponent, p);
        trenner();
        p = std::copy(stellen + exponent, stellen + n, p);
    }
    text.assign(puffer, p);
    return true;
}

} // namespace

std::string FormatSignifikant(int n, long double wert, std::string_view dezimaltrenner) {
    n = std::clamp(n, 1, 18);
    if (std::isnan(wert))
        return "-";
    if (std::isinf(wert))
        return wert < 0 ? "-∞" : "∞";
    const long double betrag = std::fabs(wert);
    if (std::string schnell; SchnellFestkomma(betrag, n, wert < 0, dezimaltrenner, schnell))
        return schnell;
    TDezimal zahl;
    if (betrag >= KleinsterBetrag)
        zahl = Gerundet(betrag, n);
    std::string text = zahl.Exponent > GroessterFestkommaExponent
                           ? Exponentform(zahl, n, dezimaltrenner)
                           : Festkomma(zahl, std::max(n - zahl.Exponent, 0), dezimaltrenner);
    if (wert < 0 && !zahl.Ziffern.empty())
        text.insert(text.begin(), '-');
    return text;
}

std::string FormatPreis(double wert, std::string_view dezimaltrenner) {
    if (std::isnan(wert))
        return "-";
    if (std::isinf(wert))
        return wert < 0 ? "-∞" : "∞";
    constexpr int Stellen = 8;
    TDezimal zahl = Runden(Dezimalziffern(std::fabs(wert)), Stellen);
    const std::string vorzeichen = std::signbit(wert) && !zahl.Ziffern.empty() ? "-" : "";
    if (zahl.Exponent > GroessterFestkommaExponent)
        return vorzeichen + Exponentform(zahl, Stellen, dezimaltrenner);
    // Then to two decimals; a price that rounds away entirely loses its sign.
    zahl = Runden(zahl, zahl.Exponent + 2);
    return (zahl.Ziffern.empty() ? "" : vorzeichen) + Festkomma(zahl, 2, dezimaltrenner);
}

std::string FormatAllgemein(double wert, std::string_view dezimaltrenner) {
    if (!std::isfinite(wert))
        return FormatSignifikant(15, wert, dezimaltrenner);
    constexpr int Stellen = 15;
    const TDezimal zahl = Runden(Dezimalziffern(std::fabs(wert)), Stellen);
    if (zahl.Ziffern.empty())
        return "0"; // also for -0
    std::string text = wert < 0 ? "-" : "";
    // Fixed-point while the first digit stands between the 4th place after the separator and
    // the 15th before it; the exponent form keeps other magnitudes short.
    if (zahl.Exponent >= -3 && zahl.Exponent <= Stellen) {
        const int nachkomma = std::max(static_cast<int>(zahl.Ziffern.size()) - zahl.Exponent, 0);
        return text + Festkomma(zahl, nachkomma, dezimaltrenner);
    }
    text.push_back(zahl.Ziffern[0]);
    if (zahl.Ziffern.size() > 1) {
        text.append(dezimaltrenner);
        text.append(zahl.Ziffern.substr(1));
    }
    return text + "E" + std::to_string(zahl.Exponent - 1);
}

std::string FormatGanzzahlig(double wert, std::string_view dezimaltrenner) {
    // A whole number below 1e15 has at most 15 digits: the general form writes it as it is,
    // which the integer's own digits give without working out its decimal expansion (a batch
    // of many cases spent a sixth of its time there).
    if (std::fabs(wert) < 1e15 && std::trunc(wert) == wert) {
        if (wert == 0)
            return "0"; // also for -0
        char puffer[24];
        const auto ende =
            std::to_chars(puffer, puffer + sizeof puffer, static_cast<long long>(wert)).ptr;
        return std::string(puffer, ende);
    }
    return FormatAllgemein(wert, dezimaltrenner);
}
