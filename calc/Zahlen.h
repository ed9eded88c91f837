#pragma once
// Reading numbers typed by the user, independent of the C library's locale.

#include <cstdint>
#include <optional>
#include <string_view>

// Decimal number: blanks around it, optional sign, digits with at most one separator
// ("12," and ",5" are numbers), optional exponent (E or e, optional sign, digits).
// No digit grouping, no "inf"/"nan"/hexadecimal; overflow is no number.
std::optional<double> TextZuDouble(std::string_view text, std::string_view dezimaltrenner);

// Whole number: blanks before it, optional sign, decimal digits, nothing after them,
// within the signed 32-bit range.
std::optional<std::int32_t> TextZuInteger(std::string_view text);
