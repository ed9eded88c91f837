#include "FormatSignifikant.h"

#include "Dezimal.h"

#include <algorithm>
#include <cmath>

namespace {
// Fixed-point texts stop here; beyond it they would run to hundreds of digits.
constexpr int GroessterFestkommaExponent = 18; // magnitudes below 1e18
// Digits below the 18th place after the separator are not kept: smaller magnitudes are zero.
constexpr long double KleinsterBetrag = 1e-18L;
} // namespace

std::string FormatSignifikant(int n, long double wert, std::string_view dezimaltrenner) {
    n = std::clamp(n, 1, 18);
    if (std::isnan(wert))
        return "-";
    if (std::isinf(wert))
        return wert < 0 ? "-∞" : "∞";
    const long double betrag = std::fabs(wert);
    TDezimal zahl;
    if (betrag >= KleinsterBetrag)
        zahl = Runden(Dezimalziffern(betrag), n);
    const std::string vorzeichen = (wert < 0 && !zahl.Ziffern.empty()) ? "-" : "";
    if (zahl.Exponent > GroessterFestkommaExponent)
        return vorzeichen + Exponentform(zahl, n, dezimaltrenner);
    const int nachkomma = std::max(n - zahl.Exponent, 0);
    return vorzeichen + Festkomma(zahl, nachkomma, dezimaltrenner);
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
    // A whole number below 1e15 has at most 15 digits: the general form writes it as it is.
    return FormatAllgemein(wert, dezimaltrenner);
}
