#pragma once
// Case files of the window program as input of the batch: one case per file.

#include "StapelFall.h"

#include <istream>
#include <optional>
#include <string>
#include <string_view>

// Whether an input starting with `anfang` is a case file rather than a CSV table: its first
// character other than a byte-order mark or a blank opens a JSON object.
bool IstFalldatei(std::string_view anfang);

// Reads a case file into `fall`, its numbers written with `dezimaltrenner` as a user would
// type them. A named file is read by the window's reader, with its size limit; standard input
// ("-"), of which `vorlauf` has been taken already and `strom` holds the rest, within the same
// limit. Nothing on success, else the German message of the case file reader.
std::optional<std::string> FalldateiLesen(const std::string& datei, std::string_view vorlauf,
                                          std::istream& strom, std::string_view dezimaltrenner,
                                          TStapelFall& fall);
