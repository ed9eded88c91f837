/*
 * Turns typed text into a CAS number in its one written form, or into a German sentence saying
 * what is wrong with it. CasPruefen trims the text, refuses foreign characters and cuts the rest
 * into three groups, either at the hyphens or by counting from the end. Pruefziffer then strips
 * leading zeros, compares the check digit and joins the groups. The first failed check ends the
 * work, so later steps rely on what earlier ones established.
 */
#include "CasNummer.h"

#include "TextZeichen.h"

#include <algorithm>

namespace {

constexpr std::size_t GroessteLaengeErsterTeil = 7;

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

// Leaves Kanonisch empty. The text itself must not be empty, because Gueltig reads an empty
// message as success.
TCasPruefung Fehler(std::string text) {
    return {{}, std::move(text)};
}

// Digits without the leading zeros; "0" stays empty.
std::string_view OhneFuehrendeNullen(std::string_view ziffern) {
    const auto erste = ziffern.find_first_not_of('0');
    return erste == std::string_view::npos ? std::string_view{} : ziffern.substr(erste);
}

// The first two groups as one run of digits and the check digit: checks the sum and builds
// the written form.
TCasPruefung Pruefziffer(std::string_view vorne, std::string_view mitte, char pruef) {
    const std::string_view erster = OhneFuehrendeNullen(vorne);
    // Counted after the zeros are gone: "0000001" fills seven places but has one digit left and is
    // refused.
    if (erster.size() < 2)
        return Fehler("Der erste Teil einer CAS-Nummer hat mindestens zwei Ziffern ohne "
                      "führende Nullen.");
    const std::string ziffern = std::string(erster) + std::string(mitte);
    int summe = 0;
    // Places count from the right, so the dropped leading zeros change neither them nor the sum.
    // For "7143": 3*1 + 4*2 + 1*3 + 7*4 = 42, which asks for the check digit 2.
    int stelle = 1;
    for (auto it = ziffern.rbegin(); it != ziffern.rend(); ++it, ++stelle)
        summe += (*it - '0') * stelle;
    const char erwartet = static_cast<char>('0' + summe % 10);
    const std::string kanonisch = std::string(erster) + "-" + std::string(mitte) + "-" + pruef;
    if (erwartet != pruef)
        return Fehler("Die Prüfziffer stimmt nicht: zu " + std::string(erster) + "-" +
                      std::string(mitte) + " gehört die Prüfziffer " + erwartet + ", nicht " +
                      pruef + ".");
    return {kanonisch, {}};
}

} // namespace

TCasPruefung CasPruefen(std::string_view text) {
    const auto anfang = text.find_first_not_of(" \t");
    if (anfang == std::string_view::npos)
        return Fehler("Die CAS-Nummer ist leer.");
    text = text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);

    for (std::size_t i = 0; i < text.size();) {
        if (IstZiffer(text[i]) || text[i] == '-') {
            ++i;
            continue;
        }
        return Fehler("Das Zeichen „" + std::string(ZeichenBei(text, i)) +
                      "“ gehört nicht in eine CAS-Nummer; sie besteht aus Ziffern und "
                      "Bindestrichen, etwa 71-43-2.");
    }

    const auto striche = std::count(text.begin(), text.end(), '-');
    if (striche == 0) {
        // Plain digits: the last is the check digit, the two before it the middle group.
        if (text.size() < 5 || text.size() > 10)
            return Fehler("Eine CAS-Nummer ohne Bindestriche hat 5 bis 10 Ziffern.");
        // "71432" becomes "71", "43" and '2'; the length check above leaves the first group 2 to 7
        // digits.
        return Pruefziffer(text.substr(0, text.size() - 3), text.substr(text.size() - 3, 2),
                           text.back());
    }
    if (striche != 2)
        return Fehler("Eine CAS-Nummer hat drei durch Bindestriche getrennte Teile, etwa "
                      "71-43-2.");
    // With exactly two hyphens both searches succeed, and the groups hold nothing but digits. A
    // group can still be empty, as in "--2", which the length checks below catch.
    const auto strich1 = text.find('-');
    const auto strich2 = text.find('-', strich1 + 1);
    const std::string_view vorne = text.substr(0, strich1);
    const std::string_view mitte = text.substr(strich1 + 1, strich2 - strich1 - 1);
    const std::string_view pruef = text.substr(strich2 + 1);
    if (vorne.empty() || vorne.size() > GroessteLaengeErsterTeil)
        return Fehler("Der erste Teil einer CAS-Nummer hat 2 bis 7 Ziffern.");
    if (mitte.size() != 2)
        return Fehler("Der mittlere Teil einer CAS-Nummer hat genau zwei Ziffern.");
    if (pruef.size() != 1)
        return Fehler("Der letzte Teil einer CAS-Nummer ist eine einzelne Prüfziffer.");
    return Pruefziffer(vorne, mitte, pruef.front());
}
