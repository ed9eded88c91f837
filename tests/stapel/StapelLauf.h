#pragma once
// Runs of the batch program in-process, for the tests: its exit status and what it wrote.

#include "Csv.h"
#include "Programm.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

struct TLauf {
    int Status;
    std::string Ausgabe;
    std::string Fehler;
};

inline TLauf Starten(const std::vector<std::string>& argumente, const std::string& eingabe = "") {
    std::istringstream ein(eingabe);
    std::ostringstream aus;
    std::ostringstream fehler;
    const int status = StapelProgramm(argumente, ein, aus, fehler);
    return {status, aus.str(), fehler.str()};
}

inline std::vector<std::vector<std::string>> CsvSaetze(const std::string& text) {
    std::istringstream strom(text);
    TCsvLeser leser(strom);
    std::vector<std::vector<std::string>> saetze;
    std::vector<std::string> felder;
    while (leser.Lesen(felder))
        saetze.push_back(felder);
    return saetze;
}

// Writes a temporary file that is removed again at the end of the test.
struct TDatei {
    std::filesystem::path Pfad;
    TDatei(const std::string& name, const std::string& inhalt)
        : Pfad(std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_" + name)) {
        std::ofstream(Pfad, std::ios::binary) << inhalt;
    }
    ~TDatei() { std::filesystem::remove(Pfad); }
    std::string operator*() const { return Pfad.string(); }
};
