#pragma once
// The accessor through which the settings are read and written: one key with named Double
// and Integer values, as the Windows registry keeps them. Two back ends implement it, the
// registry itself on Windows and an INI file elsewhere. Qt-free, so that the registry back
// end and the logic above it can be built and tested with a plain Windows compiler.

#include "Einstellungswerte.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// A failed read or write; what() is the German text for the user (UTF-8).
class TEinstellungsFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The accessor's three error texts, with the value name in place of %s.
std::string TextUngueltigerDatentyp(std::string_view name);
std::string TextFehlerBeimHolen(std::string_view name);
std::string TextFehlerBeimSetzen(std::string_view name);

class TEinstellungsZugriff {
public:
    virtual ~TEinstellungsZugriff() = default;

    // Opens the settings key; with `anlegen` it is created with any missing part of its path.
    // Reads and writes work on the key opened last. Opening for reading throws
    // TEinstellungsFehler when the key exists but is too damaged to be read at all.
    virtual bool SchluesselOeffnen(bool anlegen) = 0;
    // Whether a value of this name exists, whatever its type.
    virtual bool WertVorhanden(std::string_view name) = 0;
    // The reads and writes throw TEinstellungsFehler with one of the texts above.
    virtual double DoubleLesen(std::string_view name) = 0;
    virtual std::int32_t IntegerLesen(std::string_view name) = 0;
    virtual void DoubleSchreiben(std::string_view name, double wert) = 0;
    virtual void IntegerSchreiben(std::string_view name, std::int32_t wert) = 0;
    // Makes the writes lasting. The registry stores each write at once; a file is replaced
    // whole here. Throws TEinstellungsFehler when that fails.
    virtual void Abschliessen() {}
};

// Reads the eight values through `zugriff` in their fixed order (see EinstellungenLesen).
void EinstellungenLesenUeber(TEinstellungsZugriff& zugriff, TEinstellungswerte& werte,
                             const std::function<void(const std::string&)>& fehler);

// Writes the eight values through `zugriff`; the first failure ends the writing and its
// text is returned.
std::optional<std::string> EinstellungenSchreibenUeber(TEinstellungsZugriff& zugriff,
                                                       const TEinstellungswerte& werte);
