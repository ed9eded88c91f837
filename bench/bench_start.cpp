// Start-up benchmark: starts the program (start_programm) and the bare Qt window
// (start_nackt) alternately, each with a fresh empty configuration folder, and takes from
// each run the time from the start of the process to the window painted for the first time,
// and the resident memory at that point (and the processor time of the whole run). Prints the
// medians and the ratios of the program to the bare window as rows of one table. Then the
// program alone starts on a settings file of each kind of EinstellungsDateien.h (an ordinary
// one, one just under the size limit, one just over it), which shows what reading the settings
// adds to the start.
//
// Usage: bench_start [runs]   (default 11; the display is whatever QT_QPA_PLATFORM says)

#include "EinstellungsDateien.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct TMessung {
    double ZeitMs = 0; // process start to first paint
    double RssMiB = 0; // VmRSS then
    double HwmMiB = 0; // VmHWM then
    double EndeMs = 0; // process start to its exit
    double CpuMs = 0;  // processor time of the whole process, user and system
};

long long Jetzt() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// One start of `programm` with XDG_CONFIG_HOME set to a new folder, empty or holding the
// settings file of the kind given.
bool Starten(const char* programm, TMessung& messung,
             const einstellungsdateien::TArt* einstellungen = nullptr) {
    char vorlage[] = "/tmp/aktivkohle-start-XXXXXX";
    if (mkdtemp(vorlage) == nullptr)
        return false;
    const std::filesystem::path ordner = std::filesystem::path(vorlage) / "Tessavo mbH";
    const std::filesystem::path datei = ordner / "Aktivkohle.ini";
    if (einstellungen != nullptr) {
        std::filesystem::create_directory(ordner);
        std::ofstream(datei, std::ios::binary) << einstellungsdateien::Inhalt(*einstellungen);
    }
    const std::string konfiguration = std::string("XDG_CONFIG_HOME=") + vorlage;
    std::vector<char*> umgebung;
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::strncmp(*e, "XDG_CONFIG_HOME=", 16) != 0)
            umgebung.push_back(*e);
    }
    umgebung.push_back(const_cast<char*>(konfiguration.c_str()));
    umgebung.push_back(nullptr);

    int rohr[2];
    if (pipe(rohr) != 0)
        return false;
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    char* argumente[] = {const_cast<char*>(programm), nullptr};

    pid_t kind = 0;
    const long long beginn = Jetzt();
    const int fehler = posix_spawn(&kind, programm, &aktionen, nullptr, argumente, umgebung.data());
    posix_spawn_file_actions_destroy(&aktionen);
    close(rohr[1]);
    if (fehler != 0) {
        close(rohr[0]);
        return false;
    }
    std::string zeile;
    char puffer[256];
    ssize_t n = 0;
    while ((n = read(rohr[0], puffer, sizeof puffer)) > 0)
        zeile.append(puffer, static_cast<std::size_t>(n));
    close(rohr[0]);
    int status = 0;
    rusage verbrauch{};
    wait4(kind, &status, 0, &verbrauch);
    const long long ende = Jetzt();
    // A file over the limit must have been moved aside, any other one read where it lies. The
    // program's quit closes its window, which writes the settings: a file at the limit keeps
    // its sections then.
    bool richtig = true;
    if (einstellungen != nullptr) {
        bool beiseite = false;
        for (const auto& eintrag : std::filesystem::directory_iterator(ordner))
            beiseite =
                beiseite || eintrag.path().filename().string().starts_with("Aktivkohle.zu-gross-");
        richtig = beiseite == (*einstellungen == einstellungsdateien::TArt::UeberDerGrenze);
        if (*einstellungen == einstellungsdateien::TArt::AnDerGrenze)
            richtig = richtig && std::filesystem::file_size(datei) + 1024 >
                                     static_cast<std::uintmax_t>(EinstellungsDateiGrenze);
    }
    std::filesystem::remove_all(vorlage);

    long long gezeichnet = 0;
    long rss = 0;
    long hwm = 0;
    if (std::sscanf(zeile.c_str(), "%lld %ld %ld", &gezeichnet, &rss, &hwm) != 3 ||
        !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !richtig)
        return false;
    messung.ZeitMs = static_cast<double>(gezeichnet - beginn) / 1e6;
    messung.EndeMs = static_cast<double>(ende - beginn) / 1e6;
    messung.CpuMs =
        (static_cast<double>(verbrauch.ru_utime.tv_sec + verbrauch.ru_stime.tv_sec) * 1e3 +
         static_cast<double>(verbrauch.ru_utime.tv_usec + verbrauch.ru_stime.tv_usec) / 1e3);
    messung.RssMiB = static_cast<double>(rss) / 1024.0;
    messung.HwmMiB = static_cast<double>(hwm) / 1024.0;
    return true;
}

double Median(std::vector<TMessung> messungen, double TMessung::*feld) {
    std::vector<double> werte;
    for (const TMessung& m : messungen)
        werte.push_back(m.*feld);
    std::sort(werte.begin(), werte.end());
    const std::size_t mitte = werte.size() / 2;
    return werte.size() % 2 == 1 ? werte[mitte] : (werte[mitte - 1] + werte[mitte]) / 2.0;
}

} // namespace

int main(int argc, char** argv) {
    const int laeufe = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    const char* plattform = std::getenv("QT_QPA_PLATFORM");
    const std::string anzeige = plattform != nullptr ? plattform : "default";

    std::vector<TMessung> programm;
    std::vector<TMessung> nackt;
    // One start of each first fills the file caches; it is not counted. Then the two take
    // turns, so a disturbance on the machine falls on both alike.
    for (int lauf = -1; lauf < laeufe; ++lauf) {
        TMessung p;
        TMessung n;
        const bool erstesZuerst = lauf % 2 == 0;
        const bool gut = erstesZuerst ? Starten(START_PROGRAMM, p) && Starten(START_NACKT, n)
                                      : Starten(START_NACKT, n) && Starten(START_PROGRAMM, p);
        if (!gut) {
            std::fprintf(stderr, "bench_start: a start failed (%s)\n", anzeige.c_str());
            return 1;
        }
        if (lauf >= 0) {
            programm.push_back(p);
            nackt.push_back(n);
        }
    }

    struct TZeile {
        const char* Name;
        double TMessung::*Feld;
        const char* Einheit;
    };
    const TZeile zeilen[] = {
        {"start-up to first paint", &TMessung::ZeitMs, "ms"},
        {"start-up to exit", &TMessung::EndeMs, "ms"},
        // Less disturbed by other work on the machine than the wall-clock times.
        {"processor time of the whole run", &TMessung::CpuMs, "ms"},
        {"VmRSS at first paint", &TMessung::RssMiB, "MiB"},
        {"VmHWM at first paint", &TMessung::HwmMiB, "MiB"},
    };
    for (const TZeile& z : zeilen) {
        const double unser = Median(programm, z.Feld);
        const double floor = Median(nackt, z.Feld);
        std::printf("| %s, %s (median of %d) | %.1f %s | %.1f %s | %.2f |\n", z.Name,
                    anzeige.c_str(), laeufe, unser, z.Einheit, floor, z.Einheit, unser / floor);
    }

    // The program on each kind of settings file, beside its start on an empty folder.
    for (const einstellungsdateien::TArt art : einstellungsdateien::Arten) {
        std::vector<TMessung> mitDatei;
        for (int lauf = -1; lauf < laeufe; ++lauf) {
            TMessung m;
            if (!Starten(START_PROGRAMM, m, &art)) {
                std::fprintf(stderr, "bench_start: a start on a settings file %s failed (%s)\n",
                             einstellungsdateien::Name(art), anzeige.c_str());
                return 1;
            }
            if (lauf >= 0)
                mitDatei.push_back(m);
        }
        std::printf("| start-up to first paint, %s, settings file %s (%zu bytes) (median of %d) "
                    "| %.1f ms | | %.2f of the first start |\n",
                    anzeige.c_str(), einstellungsdateien::Name(art),
                    einstellungsdateien::Inhalt(art).size(), laeufe,
                    Median(mitDatei, &TMessung::ZeitMs),
                    Median(mitDatei, &TMessung::ZeitMs) / Median(programm, &TMessung::ZeitMs));
        // The quit closes the window, which writes the settings.
        std::printf("| start-up to exit with the close, %s, settings file %s (median of %d) | "
                    "%.1f ms | | %.2f of the first start |\n",
                    anzeige.c_str(), einstellungsdateien::Name(art), laeufe,
                    Median(mitDatei, &TMessung::EndeMs),
                    Median(mitDatei, &TMessung::EndeMs) / Median(programm, &TMessung::EndeMs));
        std::printf("| VmHWM at first paint, %s, settings file %s (median of %d) | %.1f MiB | | "
                    "|\n",
                    anzeige.c_str(), einstellungsdateien::Name(art), laeufe,
                    Median(mitDatei, &TMessung::HwmMiB));
    }
    return 0;
}
