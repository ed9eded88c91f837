#pragma once
// Every file the program writes goes through SicherSchreiben: the new contents are written to a
// temporary file beside the target, checked to the last byte, and only then put in its place.
// A full disk, a missing permission or a target that is no regular file (a device, a pipe, a
// folder, also behind a symbolic link) leave whatever stood there exactly as it was.

#include <QByteArray>
#include <QString>
#include <optional>

// What stands at a path, seen through symbolic links.
enum class TDateiArt { Fehlt, Regulaer, Ordner, Andere };
TDateiArt DateiArt(const QString& pfad);

// Replaces (or creates) the regular file `datei` by `inhalt`. Nothing on success, else the
// reason in German as a sentence ("Es fehlt die Berechtigung, dort zu schreiben.").
std::optional<QString> SicherSchreiben(const QString& datei, const QByteArray& inhalt);
