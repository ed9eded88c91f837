#pragma once
// Text form of every computed number: rounded to n significant digits (ties away from zero),
// fixed-point, with as many decimals as n significant digits need.

#include <string>
#include <string_view>

// `dezimaltrenner` is the locale's decimal separator (UTF-8). Values of 1e18 and more are
// written in exponent form ("1,2E+18"), infinities as "∞" and NaN as "-".
std::string FormatSignifikant(int n, long double wert, std::string_view dezimaltrenner);

// Price text: rounded to 8 significant digits, then to 2 decimals, ties away from zero
// (2.5 gives "2,50", 2.555 gives "2,56").
std::string FormatPreis(double wert, std::string_view dezimaltrenner);

// The general number form: up to 15 significant digits, no trailing zeros, fixed-point from
// 0,0001 up to below 1e15 ("125", "12,5", "0,0001"), an exponent beyond that ("1E15",
// "1,5E-5"). A value typed with at most 15 significant digits comes back as typed.
std::string FormatAllgemein(double wert, std::string_view dezimaltrenner);

// A rounded concentration in the general number form: whole numbers below 1e15 as plain
// digits, larger ones with 15 significant digits and an exponent ("1,23456789012346E18").
std::string FormatGanzzahlig(double wert, std::string_view dezimaltrenner);
