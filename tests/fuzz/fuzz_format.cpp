// The number texts over arbitrary doubles and long doubles: never a crash, never a long text,
// and a finite fixed-point text reads back close to the value.
#include "FormatSignifikant.h"
#include "Zahlen.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 9)
        return 0;
    double wert;
    std::memcpy(&wert, daten + 1, sizeof wert);
    const int stellen = 1 + daten[0] % 18;
    const std::string text = FormatSignifikant(stellen, wert, ",");
    if (text.size() > 48)
        std::abort();
    if (std::isfinite(wert) && std::fabs(wert) >= 1e-17 && std::fabs(wert) < 1e17 &&
        stellen <= 15) {
        const auto zurueck = TextZuDouble(text, ",");
        if (!zurueck || std::fabs(*zurueck - wert) > std::fabs(wert) * std::pow(10.0, 1 - stellen))
            std::abort();
    }
    if (FormatPreis(wert, ".").size() > 48 ||
        FormatGanzzahlig(std::nearbyint(wert), ",").size() > 48)
        std::abort();
    if (groesse >= 1 + sizeof(long double)) {
        long double lang;
        std::memcpy(&lang, daten + 1, sizeof lang);
        if (FormatSignifikant(stellen, lang, ",").size() > 48)
            std::abort();
    }
    return 0;
}
