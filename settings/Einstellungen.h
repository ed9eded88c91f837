#pragma once
// The per-user settings: the six per-medium values and the main window's position, read once
// at start-up and written once at close. On Windows they live in the registry key
// HKEY_CURRENT_USER\Software\Tessavo mbH\Aktivkohle (as the program always kept them),
// elsewhere in an INI file at the standard configuration place ("Tessavo mbH/Aktivkohle").

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

struct TEinstellungswerte {
    double AktivkohlePreisWasser = 1.0;
    double AktivkohlePreisLuft = 1.0;
    double VolumenstromWasser = 10.0;
    double VolumenstromLuft = 100.0;
    std::int32_t AktivkohleInhaltWasser = 100;
    std::int32_t AktivkohleInhaltLuft = 100;
    std::int32_t Top = 100;
    std::int32_t Left = 100;
};

// Values used when there are no stored settings at all (first start of a user).
TEinstellungswerte EinstellungsFallback();

// `werte` holds the start values on entry. If the key cannot be opened, all eight become the
// fallback values. Otherwise every stored value replaces its start value; a value of the
// wrong type or length is reported through `fehler` with the accessor's text ("Ungültiger
// Datentyp für 'AktivkohlePreisLuft'") and keeps its start value, and reading goes on.
void EinstellungenLesen(TEinstellungswerte& werte,
                        const std::function<void(const QString&)>& fehler);

// Writes all eight values, replacing the stored settings whole. Returns the accessor's error
// text ("Fehler beim Setzen der Daten für 'AktivkohlePreisWasser'") when they cannot be
// written, nothing on success.
std::optional<QString> EinstellungenSchreiben(const TEinstellungswerte& werte);
