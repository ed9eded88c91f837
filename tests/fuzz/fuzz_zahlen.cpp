// The two conversions of typed numbers on arbitrary text, with both separators.
#include "Zahlen.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    for (const char* trenner : {",", ".", "٫"}) {
        if (const auto wert = TextZuDouble(text, trenner); wert && !std::isfinite(*wert))
            std::abort(); // accepted numbers are always finite
    }
    if (const auto ganz = TextZuInteger(text)) {
        // An accepted whole number is also a decimal number of the same value.
        const auto dezimal = TextZuDouble(text, ",");
        if (!dezimal || *dezimal != static_cast<double>(*ganz))
            std::abort();
    }
    return 0;
}
