// Writes the reference cases of the competitive model (see KonkurrenzReferenz.h) to standard
// output. Run it only when the model's results are meant to change, and say why in the commit.
//   konkurrenz_referenz > daten/konkurrenz_referenz.txt

#include "KonkurrenzReferenz.h"

#include <cmath>
#include <iostream>
#include <random>

int main() {
    std::mt19937_64 zufall(20261216);
    std::uniform_real_distribution<double> gleich(0.0, 1.0);
    const double volumenstroeme[] = {12.5, 100, 500};
    const double akInhalte[] = {80, 300, 1000};
    for (int nummer = 0; nummer < 2400; ++nummer) {
        TReferenzFall fall;
        fall.Liste = AlleListen[static_cast<std::size_t>(nummer % 3)];
        fall.Volumenstrom = volumenstroeme[(nummer / 3) % 3];
        fall.AKInhalt = akInhalte[(nummer / 9) % 3];
        fall.Holdup = nummer % 4 == 0 ? 0.001 * gleich(zufall) : 0.0;
        // Every third case mixes traces with large amounts, which makes the zones that need
        // the finest steps and the ones with more than one solution; one in five substances
        // is absent, one in ten at or below 0.9.
        const bool spuren = nummer % 3 == 1;
        for (int i = 0; i < ListenLaenge(fall.Liste); ++i) {
            const double wahl = gleich(zufall);
            double c = 0.0;
            if (wahl < 0.1)
                c = std::round(gleich(zufall));
            else if (wahl >= 0.3)
                c = spuren ? (gleich(zufall) < 0.5 ? 2.0 : std::round(1e5 + 9e5 * gleich(zufall)))
                           : std::round(std::pow(10.0, 6 * gleich(zufall)));
            fall.Konzentrationen.push_back(c);
        }
        const auto eingaben = ReferenzEingaben(fall);
        std::cout << ReferenzZeile(
                         fall, Konkurrenz(eingaben, fall.Volumenstrom, fall.AKInhalt, fall.Holdup))
                  << '\n';
    }
}
