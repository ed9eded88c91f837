// The batch program: many cases from CSV tables, computed as the main window computes them.

#include "Programm.h"
#include "StapelAuslegungsbericht.h"

#include <iostream>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    // The streams carry bytes as they are, as on other systems: in Windows' text mode every line
    // end written would become CR LF, and reading standard input would stop at a Ctrl+Z.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    std::ios::sync_with_stdio(false);
    AuslegungsberichteAnmelden();
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    return StapelProgramm(argumente, std::cin, std::cout, std::cerr);
}
