#pragma once
// The batch program as a function of its arguments and three streams, so that tests run it
// in-process and the executable's main() is one call.

#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class TStoffbibliothek;

class TStapelAusgabe;
class TAusgabePuffer;

// The design report as one PDF file per case. Writing it takes fonts and a painter, which this
// library does not link: the program that offers "--format auslegungsbericht" registers the
// writer here. It gets the output folder and the letterhead file (empty: none) and returns the
// writer, or a German message why it cannot make one.
struct TBerichtsAusgabeWunsch {
    std::string Ordner;
    std::string Briefkopf;
    // The library of --stoffe as the run read it, whose own entries' sources a report names;
    // none without the option.
    const TStoffbibliothek* Bibliothek = nullptr;
    TAusgabePuffer* Puffer = nullptr; // for the names of the files written
    std::ostream* Fehler = nullptr;   // for cases without a report
};
using TBerichtsAusgabeFabrik =
    std::function<std::unique_ptr<TStapelAusgabe>(const TBerichtsAusgabeWunsch&, std::string&)>;
void BerichtsAusgabeAnmelden(TBerichtsAusgabeFabrik fabrik);

// Exit status: 0 when every case was computed without a message, 1 when an input could not be
// used (missing file, broken header, unknown column) or the command line is wrong, 2 when
// some cases carry messages.
int StapelProgramm(const std::vector<std::string>& argumente, std::istream& eingabe,
                   std::ostream& ausgabe, std::ostream& fehler);
