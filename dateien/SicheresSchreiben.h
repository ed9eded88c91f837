#pragma once
// Every file the program writes goes through SicherSchreiben: the new contents are written to a
// temporary file beside the target, checked to the last byte, and only then put in its place.
// A full disk, a missing permission or a target that is no regular file (a device, a pipe, a
// folder, also behind a symbolic link) leave whatever stood there exactly as it was. A file
// that is replaced keeps its permissions and, where the program may give it back (run as
// root), its owner and group.
//
// Every file a user names is opened for reading through ZumLesenOeffnen: a pipe or a device is
// refused before it is opened, so that no read waits for a writer that never comes or runs
// through an endless device.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

// What stands at a path, seen through symbolic links. A link that leads nowhere is Fehlt.
enum class TDateiArt { Fehlt, Regulaer, Ordner, Andere };
TDateiArt DateiArt(const QString& pfad);

// Replaces (or creates) the regular file `datei` by `inhalt`. Nothing on success, else the
// reason in German as a sentence ("Es fehlt die Berechtigung, dort zu schreiben.").
std::optional<QString> SicherSchreiben(const QString& datei, const QByteArray& inhalt);

// Opens `datei` (the file name set in it) for reading when it is a regular file. Nothing on
// success, else the reason in German as a sentence ("Sie ist ein Ordner.").
std::optional<QString> ZumLesenOeffnen(QFile& datei);
