#pragma once
// Case files of the window program as input of the batch: one case per file.

#include "Stapel.h"

#include <optional>
#include <string>
#include <string_view>

// Whether an input starting with `anfang` is a case file rather than a CSV table: its first
// character other than a byte-order mark or a blank opens a JSON object.
bool IstFalldatei(std::string_view anfang);

// Reads a case file's whole text into `fall`, its numbers written with `dezimaltrenner` as a
// user would type them. Nothing on success, else the German message of the case file reader.
std::optional<std::string> FalldateiLesen(const std::string& inhalt,
                                          std::string_view dezimaltrenner, TStapelFall& fall);
