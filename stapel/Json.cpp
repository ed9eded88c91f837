#include "Json.h"

#include "Utf8.h"

#include <charconv>
#include <cmath>

void JsonText(std::string& ziel, std::string_view text) {
    // JSON is UTF-8: a text not well-formed is written with U+FFFD in its faulty places.
    std::string ersetzt;
    for (std::size_t i = 0, teil = 0; i < text.size();) {
        const std::size_t laenge = Utf8Folge(text, i, teil);
        if (laenge == 0) {
            ersetzt.assign(text);
            Utf8Ersetzen(ersetzt);
            text = ersetzt;
            break;
        }
        i += laenge;
    }
    ziel.push_back('"');
    for (const char c : text) {
        switch (c) {
        case '"':
            ziel.append("\\\"");
            break;
        case '\\':
            ziel.append("\\\\");
            break;
        case '\n':
            ziel.append("\\n");
            break;
        case '\r':
            ziel.append("\\r");
            break;
        case '\t':
            ziel.append("\\t");
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                constexpr char hex[] = "0123456789abcdef";
                ziel.append("\\u00");
                ziel.push_back(hex[(c >> 4) & 0xF]);
                ziel.push_back(hex[c & 0xF]);
            } else {
                ziel.push_back(c);
            }
        }
    }
    ziel.push_back('"');
}

// A number at full precision (the shortest text that reads back to the same double);
// null where there is none.
void JsonZahl(std::string& ziel, std::optional<double> wert) {
    if (!wert || !std::isfinite(*wert)) {
        ziel.append("null");
        return;
    }
    char puffer[32];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, *wert).ptr;
    ziel.append(puffer, ende);
}
