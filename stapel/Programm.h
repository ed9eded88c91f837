#pragma once
// The batch program as a function of its arguments and three streams, so that tests run it
// in-process and the executable's main() is one call.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// Exit status: 0 when every case was computed without a message, 1 when an input could not be
// used (missing file, broken header, unknown column) or the command line is wrong, 2 when
// some cases carry messages.
int StapelProgramm(const std::vector<std::string>& argumente, std::istream& eingabe,
                   std::ostream& ausgabe, std::ostream& fehler);
