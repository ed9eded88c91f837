#pragma once
// The per-user settings: the six per-medium values and the main window's position, read once
// at start-up and written once at close. On Windows they live in the registry key
// HKEY_CURRENT_USER\Software\Tessavo mbH\Aktivkohle (as the program always kept them),
// elsewhere in an INI file at the standard configuration place ("Tessavo mbH/Aktivkohle").

#include "Einstellungswerte.h"

#include <QString>
#include <functional>
#include <optional>

// `werte` holds the start values on entry. If the key cannot be opened, all eight become the
// fallback values; if it is too damaged to be read (a settings file far larger than the store
// writes, which is then moved aside), they become the fallback values too and the accessor's
// "Fehler beim Holen der Daten für 'AktivkohlePreisWasser'" is reported. Otherwise every stored
// value replaces its start value; a value of the wrong type or length is reported through `fehler`
// with the accessor's text ("Ungültiger Datentyp für 'AktivkohlePreisLuft'") and keeps its start
// value, and reading goes on.
void EinstellungenLesen(TEinstellungswerte& werte,
                        const std::function<void(const QString&)>& fehler);

// Writes all eight values; a failed write leaves the stored settings as they were. Returns the
// accessor's error text ("Fehler beim Setzen der Daten für 'AktivkohlePreisWasser'") when they
// cannot be written, nothing on success.
std::optional<QString> EinstellungenSchreiben(const TEinstellungswerte& werte);

#ifndef _WIN32
// The settings file outside Windows: Aktivkohle.ini in the folder "Tessavo mbH" of the
// user's configuration folder ($XDG_CONFIG_HOME, else ~/.config). Looked up at every call,
// so a changed XDG_CONFIG_HOME applies at once.
QString EinstellungsDatei();
#endif
