/*
 * Finds ill-formed UTF-8 in a case's texts and puts U+FFFD in its place. `TexteAlsUtf8` passes the
 * texts and the messages to `Utf8Ersetzen`, which walks them with `Utf8Folge`. That function
 * judges a single sequence, and its result or `teil` tells the walk how far to step.
 */
#include "Utf8.h"

#include <utility>

// `i` must be below the text's length, since the first byte is read without a check; both loops of
// `Utf8Ersetzen` keep to that.
std::size_t Utf8Folge(std::string_view text, std::size_t i, std::size_t& teil) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char erstes = byte(0);
    teil = 1;
    if (erstes < 0x80)
        return 1;
    std::size_t laenge = 0;
    unsigned char von = 0x80; // the second byte's range; the others are 80..BF
    unsigned char bis = 0xBF;
    if (erstes >= 0xC2 && erstes <= 0xDF) {
        laenge = 2;
    } else if (erstes >= 0xE0 && erstes <= 0xEF) {
        laenge = 3;
        von = erstes == 0xE0 ? 0xA0 : 0x80; // no overlong forms
        bis = erstes == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (erstes >= 0xF0 && erstes <= 0xF4) {
        laenge = 4;
        von = erstes == 0xF0 ? 0x90 : 0x80;
        bis = erstes == 0xF4 ? 0x8F : 0xBF; // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    for (std::size_t k = 1; k < laenge; ++k) {
        if (i + k >= text.size())
            return 0;
        const unsigned char b = byte(k);
        if (k == 1 ? (b < von || b > bis) : (b < 0x80 || b > 0xBF))
            return 0;
        // Bytes accepted so far count as one part: E2 82 41 fails at 41 with `teil` 2, so one
        // U+FFFD stands for E2 82 and 41 is read afresh.
        teil = k + 1;
    }
    return laenge;
}

bool Utf8Ersetzen(std::string& text) {
    std::size_t teil = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t laenge = Utf8Folge(text, i, teil);
        if (laenge == 0)
            break;
        i += laenge;
    }
    // Well-formed text, the empty one included, ends here without a copy being made.
    if (i == text.size())
        return false;
    std::string ersetzt(text, 0, i);
    while (i < text.size()) {
        const std::size_t laenge = Utf8Folge(text, i, teil);
        if (laenge > 0) {
            ersetzt.append(text, i, laenge);
            i += laenge;
        } else {
            ersetzt.append("\uFFFD");
            i += teil;
        }
    }
    text = std::move(ersetzt);
    return true;
}

void TexteAlsUtf8(TStapelFall& fall) {
    std::string ersetzt;
    for (const auto& [name, text] :
         {std::pair<const char*, std::string*>{"Dateiname", &fall.Quelle},
          {"Name", &fall.Name},
          {"Medium", &fall.Medium},
          {"Liste", &fall.Liste},
          {"Volumenstrom", &fall.Eingabe.Volumenstrom},
          {"AK-Inhalt", &fall.Eingabe.AKInhalt},
          {"Preis", &fall.Eingabe.Preis}})
        if (Utf8Ersetzen(*text))
            ersetzt += (ersetzt.empty() ? "" : ", ") + std::string(name);
    // Messages that quote the input quote the same bytes.
    for (auto& meldung : fall.Meldungen)
        Utf8Ersetzen(meldung);
    // Added after the loop above, so it is not scanned itself; it holds field names, not input
    // bytes.
    if (!ersetzt.empty())
        fall.Meldungen.push_back("Kein gültiges UTF-8 in " + ersetzt +
                                 ": die fehlerhaften Bytes sind durch „\uFFFD“ ersetzt");
}
