#pragma once
// The settings key in the Windows registry: HKEY_CURRENT_USER\Software\Tessavo mbH\Aktivkohle,
// Doubles as REG_BINARY of 8 bytes (IEEE 754, little-endian), Integers as REG_DWORD holding
// the signed 32-bit value, so that settings written by earlier versions of the program are
// read and the other way round. Win32 API only, no Qt.

#include "EinstellungsZugriff.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

class TRegistryZugriff : public TEinstellungsZugriff {
public:
    TRegistryZugriff() = default;
    TRegistryZugriff(const TRegistryZugriff&) = delete;
    TRegistryZugriff& operator=(const TRegistryZugriff&) = delete;
    ~TRegistryZugriff() override;

    bool SchluesselOeffnen(bool anlegen) override;
    bool WertVorhanden(std::string_view name) override;
    double DoubleLesen(std::string_view name) override;
    std::int32_t IntegerLesen(std::string_view name) override;
    void DoubleSchreiben(std::string_view name, double wert) override;
    void IntegerSchreiben(std::string_view name, std::int32_t wert) override;

private:
    void Schliessen();
    // Reads the value's data into `ziel` of `laenge` bytes and checks its type and length.
    void Holen(std::string_view name, DWORD typ, BYTE* ziel, DWORD laenge);
    void Setzen(std::string_view name, DWORD typ, const BYTE* daten, DWORD laenge);

    HKEY m_schluessel = nullptr;
};

// The key's path below HKEY_CURRENT_USER.
inline constexpr const wchar_t* RegistrySchluesselPfad = L"Software\\Tessavo mbH\\Aktivkohle";
