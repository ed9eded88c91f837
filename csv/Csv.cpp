#include "Csv.h"

#include "Zahlen.h"

#include <algorithm>
#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
constexpr std::size_t Lesemenge = 1 << 16;
constexpr std::string_view Bom = "\xEF\xBB\xBF";

// The characters that end a plain run of a field's text: the separator, the quote and the
// line breaks. Reading and writing look each character up here.
std::array<bool, 256> BesondereZeichen(char trenner) {
    std::array<bool, 256> besonders{};
    for (const char c : {trenner, '"', '\n', '\r'})
        besonders[static_cast<unsigned char>(c)] = true;
    return besonders;
}
// The place of the first of the characters `besonders` marks (the separator, the quote, the
// line breaks) in [i, ende), or `ende`. Where the processor compares 16 bytes at once, it looks
// at 16 characters per step: a field's end is found without a branch per character, whose
// outcome, at fields of every length, the processor guessed wrong once per field.
std::size_t BisZumBesonderen(const char* daten, std::size_t i, std::size_t ende, char trenner,
                             const std::array<bool, 256>& besonders) {
#if defined(__SSE2__)
    const __m128i trennerJe = _mm_set1_epi8(trenner);
    const __m128i anfuehrungJe = _mm_set1_epi8('"');
    const __m128i lfJe = _mm_set1_epi8('\n');
    const __m128i crJe = _mm_set1_epi8('\r');
    while (i + 16 <= ende) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(daten + i));
        const __m128i treffer = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(block, trennerJe), _mm_cmpeq_epi8(block, anfuehrungJe)),
            _mm_or_si128(_mm_cmpeq_epi8(block, lfJe), _mm_cmpeq_epi8(block, crJe)));
        if (const auto maske = static_cast<unsigned>(_mm_movemask_epi8(treffer)); maske != 0)
            return i + static_cast<std::size_t>(std::countr_zero(maske));
        i += 16;
    }
#else
    (void)trenner;
#endif
    while (i < ende && !besonders[static_cast<unsigned char>(daten[i])])
        ++i;
    return i;
}
} // namespace

TCsvLeser::TCsvLeser(std::istream& eingabe, std::string_view vorlauf)
    : m_Eingabe(eingabe), m_Puffer(std::max(Lesemenge, vorlauf.size())) {
    std::copy(vorlauf.begin(), vorlauf.end(), m_Puffer.begin());
    m_Ende = vorlauf.size();
    DialektErkennen();
    m_Besonders = BesondereZeichen(m_Dialekt.Trenner);
}

bool TCsvLeser::Nachfuellen() {
    if (m_Eof)
        return false;
    if (m_Pos > 0) {
        std::memmove(m_Puffer.data(), m_Puffer.data() + m_Pos, m_Ende - m_Pos);
        m_Ende -= m_Pos;
        m_Basis += m_Pos;
        m_Pos = 0;
    }
    // Only the first line grows the buffer (it is looked at whole, up to GroessteZeile);
    // records are taken from it as they are read.
    if (m_Ende == m_Puffer.size())
        m_Puffer.resize(m_Puffer.size() * 2);
    if (m_VorDemLesen)
        m_VorDemLesen();
    m_Eingabe.read(m_Puffer.data() + m_Ende,
                   static_cast<std::streamsize>(m_Puffer.size() - m_Ende));
    const auto gelesen = static_cast<std::size_t>(m_Eingabe.gcount());
    if (gelesen == 0) {
        m_Eof = true;
        return false;
    }
    m_Ende += gelesen;
    return true;
}

void TCsvLeser::DialektErkennen() {
    // The whole first line must be in the buffer to look at it.
    auto zeilenende = [this] {
        return std::find(m_Puffer.begin() + static_cast<std::ptrdiff_t>(m_Pos),
                         m_Puffer.begin() + static_cast<std::ptrdiff_t>(m_Ende), '\n');
    };
    while (zeilenende() == m_Puffer.begin() + static_cast<std::ptrdiff_t>(m_Ende) &&
           m_Ende - m_Pos <= GroessteZeile && Nachfuellen()) {
    }
    const std::string_view anfang(m_Puffer.data() + m_Pos, m_Ende - m_Pos);
    m_Dialekt = TCsvDialekt::International();
    m_Dialekt.Bom = anfang.starts_with(Bom);
    if (m_Dialekt.Bom)
        m_Pos += Bom.size();
    bool inAnfuehrung = false;
    for (std::size_t i = m_Pos; i < m_Ende; ++i) {
        const char c = m_Puffer[i];
        if (c == '"') {
            inAnfuehrung = !inAnfuehrung;
        } else if (!inAnfuehrung && c == ';') {
            const bool bom = m_Dialekt.Bom;
            m_Dialekt = TCsvDialekt::Deutsch();
            m_Dialekt.Bom = bom;
        } else if (!inAnfuehrung && c == '\n') {
            m_Dialekt.CrLf = i > m_Pos && m_Puffer[i - 1] == '\r';
            break;
        }
    }
}

void TCsvLeser::RestDerZeileUeberspringen() {
    for (;;) {
        if (m_Pos == m_Ende && !Nachfuellen())
            return;
        const char* anfang = m_Puffer.data() + m_Pos;
        const auto* umbruch = static_cast<const char*>(std::memchr(anfang, '\n', m_Ende - m_Pos));
        if (umbruch) {
            m_Pos += static_cast<std::size_t>(umbruch - anfang) + 1;
            ++m_NaechsteZeile;
            return;
        }
        m_Pos = m_Ende;
    }
}

bool TCsvLeser::Lesen(std::vector<std::string>& felder) {
    const char trenner = m_Dialekt.Trenner;
    for (;;) {
        if (m_Pos == m_Ende && !Nachfuellen())
            return false;
        m_Zeile = m_NaechsteZeile;
        m_Offen = false;
        m_ZeileZuLang = false;
        m_FeldZuLang = false;
        m_UmbruchVon = 0;
        m_UmbruchBis = 0;
        const std::size_t satzAnfang = m_Basis + m_Pos;
        long feldAnfangZeile = 0;
        std::size_t anzahl = 0;
        auto neuesFeld = [&]() -> std::string& {
            if (anzahl == felder.size())
                felder.emplace_back();
            std::string& feld = felder[anzahl++];
            feld.clear();
            return feld;
        };
        // The first field that ran over a line break is named in the messages.
        auto umbruchMerken = [&] {
            if (m_NaechsteZeile > feldAnfangZeile &&
                (m_UmbruchVon == 0 || m_UmbruchVon == feldAnfangZeile)) {
                m_UmbruchVon = feldAnfangZeile;
                m_UmbruchBis = m_NaechsteZeile;
            }
        };
        std::string* feld = &neuesFeld();
        bool angefuehrt = false; // the line holds a quoted field, so it is not empty
        // Inside a quoted field; after its closing quote; at the start of a field.
        enum class TZustand { Anfang, Frei, Angefuehrt, NachAnfuehrung } zustand = TZustand::Anfang;
        for (;;) {
            if (m_Basis + m_Pos - satzAnfang > GroessteZeile) {
                if (zustand == TZustand::Angefuehrt)
                    umbruchMerken();
                m_ZeileZuLang = true;
                RestDerZeileUeberspringen();
                break;
            }
            if (m_Pos == m_Ende && !Nachfuellen()) {
                m_Offen = zustand == TZustand::Angefuehrt;
                if (m_Offen)
                    umbruchMerken();
                break;
            }
            if (zustand == TZustand::Angefuehrt) {
                // Everything up to the next quote is the field's text, line breaks included;
                // looked for no further than the record's bound, so that a record too long is
                // cut in the line where it passes it.
                const std::size_t rest = GroessteZeile + 1 - (m_Basis + m_Pos - satzAnfang);
                const char* anfang = m_Puffer.data() + m_Pos;
                const char* ende = m_Puffer.data() + std::min(m_Ende, m_Pos + rest);
                const char* quote =
                    static_cast<const char*>(std::memchr(anfang, '"', ende - anfang));
                const char* bis = quote ? quote : ende;
                m_NaechsteZeile += std::count(anfang, bis, '\n');
                Anhaengen(*feld, anfang, static_cast<std::size_t>(bis - anfang));
                m_Pos += static_cast<std::size_t>(bis - anfang);
                if (quote) {
                    ++m_Pos;
                    zustand = TZustand::NachAnfuehrung;
                    umbruchMerken();
                }
                continue;
            }
            // Outside quotes: take the run of ordinary characters at once.
            const std::size_t i =
                BisZumBesonderen(m_Puffer.data(), m_Pos, m_Ende, trenner, m_Besonders);
            if (i > m_Pos) {
                Anhaengen(*feld, m_Puffer.data() + m_Pos, i - m_Pos);
                m_Pos = i;
                zustand = TZustand::Frei;
                continue;
            }
            const char c = m_Puffer[m_Pos++];
            if (c == '"') {
                if (zustand == TZustand::Anfang) {
                    zustand = TZustand::Angefuehrt;
                    angefuehrt = true;
                    feldAnfangZeile = m_NaechsteZeile;
                } else if (zustand == TZustand::NachAnfuehrung) {
                    Anhaengen(*feld, "\"", 1); // a doubled quote inside quotes
                    zustand = TZustand::Angefuehrt;
                } else {
                    Anhaengen(*feld, "\"", 1); // a stray quote inside a field is kept as it is
                }
            } else if (c == trenner) {
                feld = &neuesFeld();
                zustand = TZustand::Anfang;
            } else if (c == '\n') {
                ++m_NaechsteZeile;
                break;
            } else { // '\r': before LF it belongs to the line ending, alone it is kept
                if (m_Pos == m_Ende)
                    Nachfuellen();
                if (m_Pos < m_Ende && m_Puffer[m_Pos] == '\n') {
                    ++m_Pos;
                    ++m_NaechsteZeile;
                    break;
                }
                Anhaengen(*feld, "\r", 1);
                zustand = TZustand::Frei;
            }
        }
        felder.resize(anzahl);
        if (anzahl > 1 || !felder[0].empty() || angefuehrt || m_ZeileZuLang)
            return true;
        if (m_Pos == m_Ende && m_Eof)
            return false;
    }
}

void TAusgabePuffer::Leeren() {
    if (!m_Text.empty())
        m_Ziel.write(m_Text.data(), static_cast<std::streamsize>(m_Text.size()));
    m_Text.clear();
    m_Ziel.flush();
}

TCsvSchreiber::TCsvSchreiber(TAusgabePuffer& ausgabe, TCsvDialekt dialekt)
    : m_Ausgabe(ausgabe), m_Dialekt(std::move(dialekt)),
      m_Besonders(BesondereZeichen(m_Dialekt.Trenner)) {}

void TCsvSchreiber::Anfang() {
    if (m_Dialekt.Bom)
        m_Ausgabe.Text().append(Bom);
}

void TCsvSchreiber::Trennen() {
    if (!m_ErstesFeld)
        m_Ausgabe.Text().push_back(m_Dialekt.Trenner);
    m_ErstesFeld = false;
}

bool TCsvSchreiber::Schlicht(std::string_view text) const {
    // One look-up per character: find_first_of would search the four characters for each.
    return std::none_of(text.begin(), text.end(),
                        [this](char c) { return m_Besonders[static_cast<unsigned char>(c)]; });
}

void TCsvSchreiber::Anhaengen(std::string_view text) {
    std::string& aus = m_Ausgabe.Text();
    if (Schlicht(text)) {
        aus.append(text);
        return;
    }
    aus.push_back('"');
    for (const char c : text) {
        if (c == '"')
            aus.push_back('"');
        aus.push_back(c);
    }
    aus.push_back('"');
}

void TCsvSchreiber::Feld(std::string_view text) {
    Trennen();
    Anhaengen(text);
}

bool TCsvSchreiber::SiehtAusWieFormel(std::string_view text) const {
    const char erstes = text.empty() ? '\0' : text.front();
    if (erstes != '=' && erstes != '+' && erstes != '-' && erstes != '@' && erstes != '\t' &&
        erstes != '\r')
        return false;
    // "-5" or "+2,5" is read as the number it is; its sign starts no formula.
    const bool zahl = (text.front() == '-' || text.front() == '+') &&
                      text.find_first_of(" \t\r\n") == std::string_view::npos &&
                      TextZuDouble(text, m_Dialekt.Dezimaltrenner);
    return !zahl;
}

void TCsvSchreiber::Text(std::string_view text) {
    const std::size_t anfang = FeldAnfangen();
    m_Ausgabe.Text().append(text);
    FeldBeenden(anfang, true);
}

std::size_t TCsvSchreiber::FeldAnfangen() {
    Trennen();
    return m_Ausgabe.Text().size();
}

void TCsvSchreiber::FeldBeenden(std::size_t anfang, bool eingabetext) {
    std::string& aus = m_Ausgabe.Text();
    const std::string_view text(aus.data() + anfang, aus.size() - anfang);
    const bool formel = eingabetext && SiehtAusWieFormel(text);
    if (!formel && Schlicht(text))
        return;
    // Rare: the text is taken out and written again with its apostrophe or in quotes.
    m_Entschaerft.clear();
    if (formel)
        m_Entschaerft.push_back('\'');
    m_Entschaerft.append(text);
    aus.resize(anfang);
    Anhaengen(m_Entschaerft);
}

void TCsvSchreiber::Zeilenende() {
    m_Ausgabe.Text().append(m_Dialekt.CrLf ? "\r\n" : "\n");
    m_ErstesFeld = true;
    m_Ausgabe.Weiter();
}
