#pragma once
// Random number texts as a user types them: 0 to 2 decimals, the given decimal separator.

#include <charconv>
#include <random>
#include <string>

inline std::string ZufallsZahltext(std::mt19937& zufall, const std::string& trenner, double von,
                                   double bis) {
    const double wert = std::uniform_real_distribution<double>(von, bis)(zufall);
    // Locale-free: a Qt application sets the C library's locale from the environment.
    char puffer[32];
    const auto ende =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, 6).ptr;
    std::string text(puffer, ende);
    text = text.substr(0, text.find('.') + 1 + zufall() % 3);
    if (text.back() == '.')
        text.pop_back();
    if (const auto punkt = text.find('.'); punkt != std::string::npos)
        text.replace(punkt, 1, trenner);
    return text;
}
