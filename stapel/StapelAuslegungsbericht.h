#pragma once
// The batch program's design reports: one PDF file per case in a folder, named after the case.

#include "Auslegungsbericht.h"
#include "Programm.h"

#include <QString>
#include <optional>
#include <variant>

// Reads a letterhead file: {"firma": "…", "zeilen": ["…"], "logo": "datei"}, the logo relative
// to the file's folder. A German message naming the fault otherwise.
std::variant<TBriefkopf, QString> BriefkopfAusJson(const QString& datei);

// Registers the report writer with the batch program, and makes the application it needs for
// fonts (without a display) when there is none yet.
void AuslegungsberichteAnmelden();
