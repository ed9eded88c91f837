#pragma once
// The files opened or saved last, newest first, kept beside the per-medium values (the same
// registry key on Windows, the same INI file elsewhere) under "ZuletztGeoeffnet/Dateien".

#include <QString>
#include <QStringList>

inline constexpr int ZuletztGeoeffnetAnzahl = 8;

QStringList ZuletztGeoeffnetLesen();

// Puts `datei` in front (once), keeps at most ZuletztGeoeffnetAnzahl. The list keeps absolute
// names with links resolved; a file whose name cannot be made so is not put in.
void ZuletztGeoeffnetVorne(const QString& datei);

void ZuletztGeoeffnetEntfernen(const QString& datei);
