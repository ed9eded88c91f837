#pragma once
// CAS registry numbers: at most ten digits in three groups, 2 to 7 digits, then 2, then one
// check digit ("71-43-2" is benzene). The check digit is the sum of the other digits, each
// multiplied by its place counted from the right (1, 2, 3, ...), modulo 10; it catches every
// single mistyped digit and most swapped neighbours.

#include <string>
#include <string_view>

struct TCasPruefung {
    // The number in its one written form: groups joined by hyphens, no leading zeros
    // ("0000071-43-2" and "71432" both give "71-43-2"). Empty when the text is no valid number.
    std::string Kanonisch;
    // Why the text is no valid CAS number, as a German sentence; empty when it is one.
    std::string Fehler;

    bool Gueltig() const { return Fehler.empty(); }
};

// Accepts the hyphenated form ("71-43-2", also with leading zeros as some databases pad the
// first group to seven digits) and the plain digits of a table column ("71432",
// "0000071432"); blanks around the number are ignored.
TCasPruefung CasPruefen(std::string_view text);
