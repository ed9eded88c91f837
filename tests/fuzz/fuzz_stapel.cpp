// The batch program fed arbitrary input on its standard input: the first byte chooses the
// output form and the breakthrough order, the second how often the input's last line is
// repeated after it (up to 4 MiB, made as it is read, so endless lines and quotes never
// closed reach the reader's bounds while the input itself stays small). The output is
// checked as it is written: JSON must be UTF-8 throughout. Run with -rss_limit_mb, this shows
// the program's memory bounded whatever the input holds.
#include "Programm.h"
#include "Stapel.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// The input, then its last line again and again.
class TWiederholung : public std::streambuf {
public:
    TWiederholung(std::string text, std::size_t zusaetzlich) : m_Text(std::move(text)) {
        const auto zeile = m_Text.rfind('\n');
        m_Zeile = m_Text.substr(zeile == std::string::npos ? 0 : zeile + 1);
        if (m_Zeile.empty())
            m_Zeile = "x";
        m_Rest = zusaetzlich;
        setg(m_Text.data(), m_Text.data(), m_Text.data() + m_Text.size());
    }

protected:
    int_type underflow() override {
        if (m_Rest == 0)
            return traits_type::eof();
        m_Stueck.clear();
        while (m_Stueck.size() < 4096)
            m_Stueck += m_Zeile;
        const std::size_t laenge = std::min(m_Stueck.size(), m_Rest);
        m_Rest -= laenge;
        setg(m_Stueck.data(), m_Stueck.data(), m_Stueck.data() + laenge);
        return traits_type::to_int_type(m_Stueck[0]);
    }

private:
    std::string m_Text;
    std::string m_Zeile;
    std::string m_Stueck;
    std::size_t m_Rest = 0;
};

// Keeps nothing of the output but what it still has to check.
class TPruefendeAusgabe : public std::streambuf {
public:
    explicit TPruefendeAusgabe(bool utf8) : m_Utf8(utf8) {}
    // Checks the rest; aborts on a fault.
    void Ende() { Pruefen(m_Offen.size()); }

protected:
    std::streamsize xsputn(const char* text, std::streamsize laenge) override {
        if (m_Utf8) {
            m_Offen.append(text, static_cast<std::size_t>(laenge));
            // Up to the last ASCII byte every sequence is complete.
            const auto ascii = std::find_if(m_Offen.rbegin(), m_Offen.rend(), [](char c) {
                return static_cast<unsigned char>(c) < 0x80;
            });
            Pruefen(static_cast<std::size_t>(m_Offen.rend() - ascii));
        }
        return laenge;
    }
    int_type overflow(int_type zeichen) override {
        if (zeichen != traits_type::eof()) {
            const char c = traits_type::to_char_type(zeichen);
            xsputn(&c, 1);
        }
        return traits_type::not_eof(zeichen);
    }

private:
    void Pruefen(std::size_t bis) {
        std::string teil = m_Offen.substr(0, bis);
        if (Utf8Ersetzen(teil))
            std::abort();
        m_Offen.erase(0, bis);
    }

    bool m_Utf8;
    std::string m_Offen;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 2)
        return 0;
    std::vector<std::string> argumente;
    const char* formate[] = {"csv", "json", "bericht"};
    const int format = daten[0] % 3;
    argumente = {"--format", formate[format]};
    if (daten[0] & 4)
        argumente.emplace_back("--konkurrenz");
    const std::size_t zusaetzlich = std::size_t{daten[1]} << 14;

    TWiederholung quelle(std::string(reinterpret_cast<const char*>(daten) + 2, groesse - 2),
                         zusaetzlich);
    std::istream eingabe(&quelle);
    TPruefendeAusgabe ziel(format == 1);
    std::ostream ausgabe(&ziel);
    TPruefendeAusgabe meldungen(false);
    std::ostream fehler(&meldungen);
    StapelProgramm(argumente, eingabe, ausgabe, fehler);
    ziel.Ende();
    return 0;
}
