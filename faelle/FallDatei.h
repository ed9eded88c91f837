#pragma once
// The case file: a small JSON document, versioned, with numbers written locale-free.
//
//   {
//       "format": "Tessavo Aktivkohle-Fall",
//       "version": 1,
//       "medium": "Wasser",
//       "liste": "PAK + sonst.",
//       "volumenstrom_m3_h": 10,
//       "aktivkohle_inhalt_kg": 100,
//       "preis_euro_kg": 2.5,
//       "konzentrationen": [ { "stoff": "Naphthalin", "konzentration": 50 }, ... ],
//       "ergebnisse": { ... }
//   }
//
// A file is checked whole before its case is handed out: a caller gets either a complete,
// valid case or one German message that names the file and the first problem. The results
// block is written for people and scripts and never read. Keys the reader does not know are
// ignored, so a note added by hand does no harm.

#include "Fall.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>
#include <variant>

// The file name ending and the MIME type of case files.
inline constexpr const char* FallEndung = "aktivkohle";
inline constexpr const char* FallMimeTyp = "application/x-tessavo-aktivkohle";
// A case file is a few kilobytes; anything far larger is no case file, and reading it whole
// would only cost memory. Every reader of case files refuses a larger one.
inline constexpr qint64 FallGroessteDatei = 1 << 20;
// The newest format version this program reads. Version 2 adds optional blocks (project data,
// units, filter and carbon, own substances); a file without them reads as version 1 did.
inline constexpr int FallVersion = 2;

// The version a case is written with: 1 unless it carries something only version 2 knows, so
// that a case that uses nothing new still opens in older copies of the program.
int NoetigeFallVersion(const TFall& fall);

// The document for a case; `ergebnisse` goes under "ergebnisse" unless it is empty.
QByteArray FallAlsJson(const TFall& fall, const QJsonObject& ergebnisse = {});

// Checks a document; the message (without the file name) names the first problem.
std::variant<TFall, QString> FallAusJson(const QByteArray& json);

// Reads and checks a case file. The message names the file: "Die Datei „…“ kann nicht
// geöffnet werden: …".
std::variant<TFall, QString> FallLesen(const QString& dateiname);

// Writes a case file atomically: the old file stays whole until the new one is complete.
// Nothing on success, else a German message naming the file and the reason.
std::optional<QString> FallSchreiben(const QString& dateiname, const TFall& fall,
                                     const QJsonObject& ergebnisse = {});
