/*
 * Keeps the settings as values of one registry key of the current user, worked on through a handle
 * that SchluesselOeffnen obtains and the destructor gives back. Reads go through Holen and writes
 * through Setzen, which turn a missing handle or a failed call into a TEinstellungsFehler naming
 * the value. The typed methods around them only convert between numbers and little-endian bytes.
 * SchluesselOeffnen has to come first: without an open key WertVorhanden answers false, and reads
 * and writes throw.
 */
#include "RegistryZugriff.h"

#include <bit>
#include <string>

namespace {

// The value names are plain ASCII.
std::wstring Breit(std::string_view name) {
    // Each byte becomes one wide character, which is correct for ASCII only; a UTF-8 umlaut would
    // turn into two wrong characters.
    return std::wstring(name.begin(), name.end());
}

} // namespace

TRegistryZugriff::~TRegistryZugriff() {
    Schliessen();
}

void TRegistryZugriff::Schliessen() {
    if (m_schluessel)
        RegCloseKey(m_schluessel);
    // Cleared so that a later call, such as the destructor's, does not close the same handle
    // again.
    m_schluessel = nullptr;
}

bool TRegistryZugriff::SchluesselOeffnen(bool anlegen) {
    // A reopen would otherwise overwrite the handle held so far and leak it.
    Schliessen();
    // Full access, as the program always asked: a key that can be read but not written
    // counts as missing.
    const REGSAM zugriff = KEY_READ | KEY_WRITE;
    LONG ergebnis;
    if (anlegen)
        ergebnis =
            RegCreateKeyExW(HKEY_CURRENT_USER, RegistrySchluesselPfad, 0, nullptr,
                            REG_OPTION_NON_VOLATILE, zugriff, nullptr, &m_schluessel, nullptr);
    else
        ergebnis =
            RegOpenKeyExW(HKEY_CURRENT_USER, RegistrySchluesselPfad, 0, zugriff, &m_schluessel);
    // After a failure the handle is null, which is what the other methods test for "no key open".
    if (ergebnis != ERROR_SUCCESS)
        m_schluessel = nullptr;
    return m_schluessel != nullptr;
}

bool TRegistryZugriff::WertVorhanden(std::string_view name) {
    return m_schluessel && RegQueryValueExW(m_schluessel, Breit(name).c_str(), nullptr, nullptr,
                                            nullptr, nullptr) == ERROR_SUCCESS;
}

void TRegistryZugriff::Holen(std::string_view name, DWORD typ, BYTE* ziel, DWORD laenge) {
    DWORD gefundenerTyp = REG_NONE;
    // Holds the buffer size on the way in and the number of bytes found on the way out. A
    // REG_BINARY value of 4 bytes read as a Double therefore succeeds with 4 here and is refused
    // below, because 4 is not 8.
    DWORD gelesen = laenge;
    // Data longer than the buffer fail here (ERROR_MORE_DATA) before their type is looked at.
    if (!m_schluessel || RegQueryValueExW(m_schluessel, Breit(name).c_str(), nullptr,
                                          &gefundenerTyp, ziel, &gelesen) != ERROR_SUCCESS)
        throw TEinstellungsFehler(TextFehlerBeimHolen(name));
    if (gefundenerTyp != typ || gelesen != laenge)
        throw TEinstellungsFehler(TextUngueltigerDatentyp(name));
}

double TRegistryZugriff::DoubleLesen(std::string_view name) {
    BYTE daten[8];
    Holen(name, REG_BINARY, daten, sizeof daten);
    std::uint64_t bits = 0;
    // Starts with the last byte, which is the highest: 1.0 is stored as 00 00 00 00 00 00 F0 3F
    // and gives 0x3FF0000000000000.
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | daten[i];
    return std::bit_cast<double>(bits);
}

std::int32_t TRegistryZugriff::IntegerLesen(std::string_view name) {
    BYTE daten[4];
    Holen(name, REG_DWORD, daten, sizeof daten);
    // The bytes are widened to unsigned before shifting, so a top byte of 0x80 or more does not
    // reach the sign bit of an int. FF FF FF FF becomes -1.
    const std::uint32_t bits = std::uint32_t{daten[0]} | std::uint32_t{daten[1]} << 8 |
                               std::uint32_t{daten[2]} << 16 | std::uint32_t{daten[3]} << 24;
    return std::bit_cast<std::int32_t>(bits);
}

void TRegistryZugriff::Setzen(std::string_view name, DWORD typ, const BYTE* daten, DWORD laenge) {
    if (!m_schluessel ||
        RegSetValueExW(m_schluessel, Breit(name).c_str(), 0, typ, daten, laenge) != ERROR_SUCCESS)
        throw TEinstellungsFehler(TextFehlerBeimSetzen(name));
}

void TRegistryZugriff::DoubleSchreiben(std::string_view name, double wert) {
    BYTE daten[8];
    auto bits = std::bit_cast<std::uint64_t>(wert);
    for (BYTE& b : daten) {
        b = static_cast<BYTE>(bits & 0xFF);
        bits >>= 8;
    }
    Setzen(name, REG_BINARY, daten, sizeof daten);
}

void TRegistryZugriff::IntegerSchreiben(std::string_view name, std::int32_t wert) {
    BYTE daten[4];
    auto bits = std::bit_cast<std::uint32_t>(wert);
    // Lowest byte first, the reverse of IntegerLesen: 200 is stored as C8 00 00 00.
    for (BYTE& b : daten) {
        b = static_cast<BYTE>(bits & 0xFF);
        bits >>= 8;
    }
    Setzen(name, REG_DWORD, daten, sizeof daten);
}
