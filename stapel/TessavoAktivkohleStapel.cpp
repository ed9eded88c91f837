// The batch program: many cases from CSV tables, computed as the main window computes them.

#include "Programm.h"

#include <iostream>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    return StapelProgramm(argumente, std::cin, std::cout, std::cerr);
}
