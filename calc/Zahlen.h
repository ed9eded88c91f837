#pragma once
// Reading numbers typed by the user, independent of the C library's locale.

#include <cstdint>
#include <optional>
#include <string_view>

// Whole number: blanks before it, optional sign, decimal digits, nothing after them,
// within the signed 32-bit range.
std::optional<std::int32_t> TextZuInteger(std::string_view text);

namespace ZahlenIntern {
// Powers of ten that a double holds exactly.
inline constexpr double ExakteZehnerpotenzen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// TextZuDouble for every text the quick reading below leaves.
std::optional<double> AllgemeinerText(std::string_view text, std::string_view dezimaltrenner);
} // namespace ZahlenIntern

// Decimal number: blanks around it, optional sign, digits with at most one separator
// ("12," and ",5" are numbers), optional exponent (E or e, optional sign, digits).
// No digit grouping, no "inf"/"nan"/hexadecimal; overflow is no number. The number goes to
// `wert`; false for a text that is none (`wert` unchanged).
//
// The common case is read here, inline because a table of many cases reads a dozen numbers per
// line: a text of 1 to 15 characters that is only digits and at most one one-character separator.
// Its digits as a whole number (at most 15 of them, below 2^53) and the power of ten of its places
// after the separator are both exact doubles, and their quotient, rounded once, is the double
// nearest to the text, as the full reading gives it. The value goes out through `wert` rather
// than in an optional: an optional put together from several ways through the code went back
// through memory, and the load waited for the two smaller stores on every number of a batch.
inline bool TextZuDouble(std::string_view text, std::string_view dezimaltrenner, double& wert) {
    if (text.size() - 1 < 15 && dezimaltrenner.size() == 1) {
        std::uint64_t ziffern = 0;
        std::size_t i = 0;
        auto ziffernLesen = [&] {
            for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
                ziffern = ziffern * 10 + static_cast<std::uint64_t>(text[i] - '0');
        };
        ziffernLesen();
        std::size_t nachkomma = 0;
        const bool getrennt = i < text.size() && text[i] == dezimaltrenner[0];
        if (getrennt) {
            const std::size_t komma = ++i;
            ziffernLesen();
            nachkomma = i - komma;
        }
        // At least one digit: a separator alone is no number.
        if (i == text.size() && text.size() > (getrennt ? 1u : 0u)) {
            // A whole number needs no division (by 1, which changes nothing).
            const auto betrag = static_cast<double>(ziffern);
            wert = nachkomma == 0 ? betrag : betrag / ZahlenIntern::ExakteZehnerpotenzen[nachkomma];
            return true;
        }
    }
    const std::optional<double> gelesen = ZahlenIntern::AllgemeinerText(text, dezimaltrenner);
    if (gelesen)
        wert = *gelesen;
    return gelesen.has_value();
}

// The same as an optional, for code that reads a number now and then.
inline std::optional<double> TextZuDouble(std::string_view text, std::string_view dezimaltrenner) {
    if (double wert = 0.0; TextZuDouble(text, dezimaltrenner, wert))
        return wert;
    return std::nullopt;
}
