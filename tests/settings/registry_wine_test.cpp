// The registry back end on Windows, built with mingw-w64 and run under Wine in a prefix of
// its own: what the registry holds after a write (types and exact bytes), the round trip,
// the first start, a key with only "Top", and values of the wrong type or length.
// Plain C++ without a test framework; every failed check prints a line and fails the run.

#include "EinstellungsZugriff.h"
#include "RegistryZugriff.h"

#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace {

// Runs the settings code against a real registry key and checks both ends of it. Schreiben and
// Lesen go through TRegistryZugriff, while RohSetzen and RohLesen reach the same key with plain
// Win32 calls, so a mistake shared by writing and reading still shows. Each case deletes the key
// first and so does not depend on the one before. Failures are counted here without stopping the
// run, and main turns the count into the exit code.
int fehlschlaege = 0;

void Pruefe(bool gut, const std::string& was) {
    if (!gut) {
        ++fehlschlaege;
        std::printf("FEHLER: %s\n", was.c_str());
    }
}

// Widens char by char without decoding, so it suits only ASCII names such as "Top".
std::wstring Breit(const std::string& s) {
    return std::wstring(s.begin(), s.end());
}

// The result is ignored because a key that does not exist is already the state wanted here.
void SchluesselLoeschen() {
    RegDeleteTreeW(HKEY_CURRENT_USER, RegistrySchluesselPfad);
}

// Writes a value straight into the key, bypassing the back end.
void RohSetzen(const std::string& name, DWORD typ, const std::vector<BYTE>& daten) {
    HKEY schluessel = nullptr;
    // Creates the key or opens an existing one without emptying it. NurTop needs the first,
    // FehlerhafterWert the second, where the other stored values must stay.
    Pruefe(RegCreateKeyExW(HKEY_CURRENT_USER, RegistrySchluesselPfad, 0, nullptr, 0, KEY_WRITE,
                           nullptr, &schluessel, nullptr) == ERROR_SUCCESS,
           "key for raw write");
    Pruefe(RegSetValueExW(schluessel, Breit(name).c_str(), 0, typ, daten.data(),
                          static_cast<DWORD>(daten.size())) == ERROR_SUCCESS,
           "raw write of " + name);
    RegCloseKey(schluessel);
}

struct TRohwert {
    DWORD typ = REG_NONE;
    std::vector<BYTE> daten;
};

TRohwert RohLesen(const std::string& name) {
    TRohwert wert;
    // Goes in as the buffer's capacity and comes back as the size of the data. The values read
    // here have at most 8 bytes; one over 64 would fail the check.
    DWORD laenge = 64;
    wert.daten.resize(laenge);
    const LONG ergebnis =
        RegGetValueW(HKEY_CURRENT_USER, RegistrySchluesselPfad, Breit(name).c_str(),
                     RRF_RT_ANY | RRF_NOEXPAND, &wert.typ, wert.daten.data(), &laenge);
    Pruefe(ergebnis == ERROR_SUCCESS, "raw read of " + name);
    // Cut to the real size, since callers compare the whole vector; after a failed read it is
    // empty and matches no expected value.
    wert.daten.resize(ergebnis == ERROR_SUCCESS ? laenge : 0);
    return wert;
}

// Takes the lowest byte first: 250 in 4 bytes gives FA 00 00 00.
std::vector<BYTE> Bytes(std::uint64_t bits, int anzahl) {
    std::vector<BYTE> daten;
    for (int i = 0; i < anzahl; ++i, bits >>= 8)
        daten.push_back(static_cast<BYTE>(bits & 0xFF));
    return daten;
}

// The bit pattern is kept, not the rounded value: 1.0 gives 00 00 00 00 00 00 F0 3F.
std::vector<BYTE> DoubleBytes(double d) {
    return Bytes(std::bit_cast<std::uint64_t>(d), 8);
}

// Goes through the unsigned type to keep the two's complement pattern: -5 gives FB FF FF FF.
std::vector<BYTE> IntegerBytes(std::int32_t i) {
    return Bytes(std::bit_cast<std::uint32_t>(i), 4);
}

// Doubles compared bit for bit, so that -0 and 0 are told apart.
bool Gleich(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool Gleich(std::int32_t a, std::int32_t b) {
    return a == b;
}

// Compares just the members listed in EinstellungsTabelle. Zusatzwerte compares with == instead.
bool Bitgleich(const TEinstellungswerte& a, const TEinstellungswerte& b) {
    bool gleich = true;
    // Each entry holds a pointer to a double or an integer member, and its type picks the matching
    // overload of Gleich.
    for (const TEinstellung& einstellung : EinstellungsTabelle)
        std::visit([&](auto glied) { gleich = gleich && Gleich(a.*glied, b.*glied); },
                   einstellung.Glied);
    return gleich;
}

// What the registry must hold for a value: a Double as REG_BINARY of its 8 little-endian
// bytes, an Integer as REG_DWORD of its 4.
TRohwert Erwartet(double wert) {
    return {REG_BINARY, DoubleBytes(wert)};
}

TRohwert Erwartet(std::int32_t wert) {
    return {REG_DWORD, IntegerBytes(wert)};
}

// Reads over the start values and collects the error texts.
TEinstellungswerte Lesen(std::vector<std::string>& fehler) {
    TRegistryZugriff zugriff;
    TEinstellungswerte werte;
    EinstellungenLesenUeber(zugriff, werte,
                            [&](const std::string& text) { fehler.push_back(text); });
    return werte;
}

// An empty result means success, which is why callers check !Schreiben(...).
std::optional<std::string> Schreiben(const TEinstellungswerte& werte) {
    TRegistryZugriff zugriff;
    return EinstellungenSchreibenUeber(zugriff, werte);
}

void ErsterStart() {
    SchluesselLoeschen();
    std::vector<std::string> fehler;
    // Lesen must stand left of &&, because it fills the list that fehler.empty() then looks at.
    Pruefe(Bitgleich(Lesen(fehler), EinstellungsFallback()) && fehler.empty(),
           "first start: fallback values without errors");
}

// Writes the values, checks type and bytes of each stored one with a raw read, then reads them all
// back through the back end.
void Rundreise(const char* fall, const TEinstellungswerte& werte) {
    SchluesselLoeschen();
    Pruefe(!Schreiben(werte), std::string(fall) + ": write");
    for (const TEinstellung& einstellung : EinstellungsTabelle) {
        const std::string name(einstellung.Name);
        const TRohwert roh = RohLesen(name);
        const TRohwert soll =
            std::visit([&](auto glied) { return Erwartet(werte.*glied); }, einstellung.Glied);
        Pruefe(roh.typ == soll.typ && roh.daten == soll.daten,
               std::string(fall) + ": " + name + " is " +
                   (soll.typ == REG_BINARY ? "REG_BINARY of the 8" : "REG_DWORD of the 4") +
                   " little-endian bytes");
    }
    std::vector<std::string> fehler;
    Pruefe(Bitgleich(Lesen(fehler), werte) && fehler.empty(),
           std::string(fall) + ": reads back bit for bit");
}

// An existing key changes what absent values become: they keep the start values of
// TEinstellungswerte, whereas without a key ErsterStart expects EinstellungsFallback.
void NurTop() {
    SchluesselLoeschen();
    RohSetzen("Top", REG_DWORD, IntegerBytes(250));
    std::vector<std::string> fehler;
    TEinstellungswerte erwartet;
    erwartet.Top = 250;
    Pruefe(Bitgleich(Lesen(fehler), erwartet) && fehler.empty(),
           "key with only Top: Top read, the rest at start values");
}

// Values unlike both the start values and the fallbacks.
TEinstellungswerte Gespeichert() {
    // Because they differ, a value that was reset or not read at all shows up in the comparison.
    return {3.25, 4.5, 25.0, 333.0, 150, 90, -20, -1680};
}

// One faulty value: daten is stored under name with type typ, and text is the beginning of the
// error message expected for it.
struct TFehlerfall {
    const char* fall;
    const char* name;
    DWORD typ;
    std::vector<BYTE> daten;
    const char* text;
};

// Stores a full set of good values, spoils one of them and reads. One fault must give exactly one
// message and must not cost the other values.
void FehlerhafterWert(const TFehlerfall& f) {
    SchluesselLoeschen();
    Pruefe(!Schreiben(Gespeichert()), std::string(f.fall) + ": write");
    RohSetzen(f.name, f.typ, f.daten);
    std::vector<std::string> fehler;
    const TEinstellungswerte gelesen = Lesen(fehler);
    // For example "Ungültiger Datentyp für 'Left'".
    const std::string erwarteterText = std::string(f.text) + " für '" + f.name + "'";
    Pruefe(fehler.size() == 1 && fehler[0] == erwarteterText,
           std::string(f.fall) + ": error text " + (fehler.empty() ? "(none)" : fehler[0]));

    TEinstellungswerte erwartet = Gespeichert();
    const TEinstellungswerte start;
    // Only the member of the spoiled value is set back to its start value in the expected result.
    for (const TEinstellung& einstellung : EinstellungsTabelle)
        if (einstellung.Name == f.name)
            std::visit([&](auto glied) { erwartet.*glied = start.*glied; }, einstellung.Glied);
    Pruefe(Bitgleich(gelesen, erwartet),
           std::string(f.fall) + ": faulty value at its start value, the rest read");
}

// Without a buffer the call only asks whether the value can be found, whatever its type. Any
// failure counts as absent.
bool Vorhanden(const std::string& name) {
    return RegGetValueW(HKEY_CURRENT_USER, RegistrySchluesselPfad, Breit(name).c_str(), RRF_RT_ANY,
                        nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

// The exact input mode's values: absent while they keep their start values, written once
// changed, and overwritten (not left standing) when switched back.
void Zusatzwerte() {
    SchluesselLoeschen();
    TEinstellungswerte werte = EinstellungsFallback();
    Pruefe(!Schreiben(werte), "extra values: write at start values");
    for (const TEinstellung& einstellung : ZusatzEinstellungen)
        Pruefe(!Vorhanden(std::string(einstellung.Name)),
               "extra values: " + std::string(einstellung.Name) + " not written unchanged");
    werte.GenaueEingabe = 1;
    // Stays changed to the end, so the final read must bring back a 2 here beside the 0 of
    // GenaueEingabe.
    werte.EinheitLuft = 2;
    Pruefe(!Schreiben(werte), "extra values: write changed");
    const TRohwert an = RohLesen("GenaueEingabe");
    Pruefe(an.typ == REG_DWORD && an.daten == IntegerBytes(1), "extra values: REG_DWORD 1");
    Pruefe(!Vorhanden("Laborwert"), "extra values: an unchanged one stays absent");
    // 0 is the start value again, but leaving it unwritten would keep the stored 1, and the next
    // read would switch the mode back on.
    werte.GenaueEingabe = 0;
    Pruefe(!Schreiben(werte), "extra values: write switched back");
    const TRohwert aus = RohLesen("GenaueEingabe");
    Pruefe(aus.typ == REG_DWORD && aus.daten == IntegerBytes(0),
           "extra values: switched back overwrites");
    std::vector<std::string> fehler;
    Pruefe(Lesen(fehler) == werte && fehler.empty(), "extra values: read back");
}

} // namespace

int main() {
    constexpr auto intMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto intMax = std::numeric_limits<std::int32_t>::max();

    ErsterStart();
    Rundreise("fallbacks", EinstellungsFallback());
    // 0.1 and 1/3 have no exact binary form, so a detour through shortened decimal text would
    // change their last bits.
    Rundreise("decimal fractions", {0.1, 1.0 / 3.0, 2.555, 25.0, 1, 2, 3, 4});
    Rundreise("negative zero and extremes", {-0.0, 1e-300, DBL_MAX, -DBL_MAX, 0, 0, 0, 0});
    // REG_DWORD is unsigned, so negative numbers survive only as bit patterns: the smallest is
    // stored as 00 00 00 80.
    Rundreise("int32 extremes", {2, 2, 5, 200, intMin, intMax, intMin, intMax});
    Rundreise("negative positions", {2, 2, 5, 200, -1, 75, -20, -1680});
    NurTop();
    Zusatzwerte();

    // Which text is expected depends on the length: data too long for the target, 12 bytes for a
    // Double or 8 for an Integer, gives holen. Data that fits but has the wrong type or is too
    // short gives typ.
    const char* typ = "Ungültiger Datentyp";
    const char* holen = "Fehler beim Holen der Daten";
    const TFehlerfall faelle[] = {
        {"text in a Double", "AktivkohlePreisWasser", REG_SZ, {'2', 0, 0, 0}, typ},
        {"DWORD in a Double", "VolumenstromLuft", REG_DWORD, IntegerBytes(5), typ},
        {"Double of 4 bytes", "AktivkohlePreisWasser", REG_BINARY, {0, 0, 0x80, 0x3F}, typ},
        {"Double of 7 bytes", "VolumenstromLuft", REG_BINARY, {0, 0, 0, 0, 0, 0, 0xF0}, typ},
        {"Double of 12 bytes", "AktivkohlePreisWasser", REG_BINARY, std::vector<BYTE>(12, 0),
         holen},
        {"QWORD in an Integer", "AktivkohleInhaltWasser", REG_QWORD, Bytes(7, 8), holen},
        {"binary in an Integer", "Left", REG_BINARY, IntegerBytes(-5), typ},
        {"big-endian DWORD", "Left", REG_DWORD_BIG_ENDIAN, {0, 0, 0, 5}, typ},
        {"DWORD of 2 bytes", "AktivkohleInhaltWasser", REG_DWORD, {5, 0}, typ},
    };
    for (const TFehlerfall& f : faelle)
        FehlerhafterWert(f);

    // Left behind for the script's independent look with reg.exe.
    SchluesselLoeschen();
    // In this key Left or Top style positions are DWORDs too, so -1680 is stored as 0xFFFFF970.
    Pruefe(!Schreiben({0.1, 2.0, 5.0, 200.0, 200, 75, 200, -1680}), "final write");

    std::printf("%s\n", fehlschlaege == 0 ? "OK" : "FEHLGESCHLAGEN");
    return fehlschlaege == 0 ? 0 : 1;
}
