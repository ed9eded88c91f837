#pragma once
// Decimal digits of a number and rounding on them, shared by the number texts.

#include <string>
#include <string_view>

// A magnitude as 0.Ziffern × 10^Exponent; no digits means zero.
struct TDezimal {
    std::string Ziffern;
    int Exponent = 0;
};

// The magnitude's decimal expansion to 18 significant digits, rounded to nearest.
TDezimal Dezimalziffern(long double betrag);

// Keeps `stellen` leading digits (none or fewer than none gives zero, or one when the cut
// rounds up); a first cut digit of 5 or more rounds up, away from zero, carrying as far as
// needed. Trailing zeros are dropped.
TDezimal Runden(TDezimal zahl, int stellen);

// Fixed-point text with exactly `nachkomma` decimals, at least one digit before the
// separator, no sign.
std::string Festkomma(const TDezimal& zahl, int nachkomma, std::string_view dezimaltrenner);

// "d,ddE+x" with the digits padded to `stellen`: the form for magnitudes too large for
// fixed-point text.
std::string Exponentform(const TDezimal& zahl, int stellen, std::string_view dezimaltrenner);
