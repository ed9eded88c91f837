// The batch program: cases per second through reading, the pass and writing, without and with
// the breakthrough order, beside Python's csv module merely reading the same file in the same
// run; and the peak memory of whole runs of the program over 10 000 and 1 000 000 lines, which
// must not differ. The batch and Python are both timed in processor time: on a machine that
// other work shares, wall-clock time counts the other work too, and the two would not compare.

#include "Programm.h"
#include "Stoffliste.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Tables written once per run and removed at its end.
class TTabellen {
public:
    ~TTabellen() {
        for (const auto& [zeilen, pfad] : m_Pfade)
            std::filesystem::remove(pfad);
    }

    // A German table of `zeilen` air cases with every substance of the list measured.
    const std::string& Luft(long zeilen) {
        auto& pfad = m_Pfade[zeilen];
        if (!pfad.empty())
            return pfad;
        pfad =
            (std::filesystem::temp_directory_path() /
             ("stapel_bench_" + std::to_string(::getpid()) + "_" + std::to_string(zeilen) + ".csv"))
                .string();
        InitStofflisten();
        std::ofstream datei(pfad, std::ios::binary);
        datei << "Name;Medium;Liste;Volumenstrom;AK-Inhalt;Preis";
        for (int i = 1; i <= ListenLaenge(TListe::Luft); ++i)
            datei << ';' << StoffListeLuft[static_cast<std::size_t>(i)].Name;
        datei << "\r\n";
        unsigned zufall = 14;
        auto naechste = [&zufall] {
            zufall = zufall * 1103515245u + 12345u;
            return (zufall >> 8) % 5000;
        };
        for (long zeile = 1; zeile <= zeilen; ++zeile) {
            datei << "Filter " << zeile << ";Luft;;" << 50 + naechste() << ',' << naechste() % 10
                  << ';' << 100 + naechste() << ";2,50";
            for (int i = 1; i <= ListenLaenge(TListe::Luft); ++i)
                datei << ';' << 1 + naechste() << (i % 3 ? "" : ",5");
            datei << "\r\n";
        }
        return pfad;
    }

private:
    std::map<long, std::string> m_Pfade;
};

TTabellen Tabellen;
constexpr long Zeilen = 100000;

void Stapel(benchmark::State& state) {
    const std::string& tabelle = Tabellen.Luft(Zeilen);
    for (auto _ : state) {
        std::ofstream nichts("/dev/null", std::ios::binary);
        std::istringstream keineEingabe;
        std::ostringstream fehler;
        if (StapelProgramm({tabelle}, keineEingabe, nichts, fehler) != 0)
            state.SkipWithError(fehler.str().c_str());
    }
    state.SetItemsProcessed(state.iterations() * Zeilen);
}
BENCHMARK(Stapel)->Unit(benchmark::kMillisecond);

// The same with the breakthrough order of every case (--konkurrenz), over fewer lines: the
// competitive model costs far more than the pass.
void StapelKonkurrenz(benchmark::State& state) {
    constexpr long zeilen = 10000;
    const std::string& tabelle = Tabellen.Luft(zeilen);
    for (auto _ : state) {
        std::ofstream nichts("/dev/null", std::ios::binary);
        std::istringstream keineEingabe;
        std::ostringstream fehler;
        if (StapelProgramm({"--konkurrenz", tabelle}, keineEingabe, nichts, fehler) != 0)
            state.SkipWithError(fehler.str().c_str());
    }
    state.SetItemsProcessed(state.iterations() * zeilen);
}
BENCHMARK(StapelKonkurrenz)->Unit(benchmark::kMillisecond);

// Python's csv module reading the same table and doing nothing with it; the processor time is
// taken inside Python, so its start-up does not count.
void PythonLesen(benchmark::State& state) {
    const std::string& tabelle = Tabellen.Luft(Zeilen);
    const std::string befehl = "python3 -c \"import csv, sys, time\n"
                               "t = time.process_time()\n"
                               "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                               "    for satz in csv.reader(f, delimiter=';'): pass\n"
                               "print(time.process_time() - t)\" " +
                               tabelle;
    for (auto _ : state) {
        FILE* python = ::popen(befehl.c_str(), "r");
        double sekunden = -1;
        if (python == nullptr || std::fscanf(python, "%lf", &sekunden) != 1) {
            if (python)
                ::pclose(python);
            state.SkipWithError("python3 nicht gefunden");
            break;
        }
        ::pclose(python);
        state.SetIterationTime(sekunden);
    }
    state.SetItemsProcessed(state.iterations() * Zeilen);
}
BENCHMARK(PythonLesen)->Unit(benchmark::kMillisecond)->UseManualTime();

// A whole run of the program as its own process, output to /dev/null; its peak resident
// memory as the kernel counts it.
void Spitzenspeicher(benchmark::State& state) {
    const std::string& tabelle = Tabellen.Luft(state.range(0));
    long kib = 0;
    for (auto _ : state) {
        const pid_t kind = ::fork();
        if (kind == 0) {
            if (!std::freopen("/dev/null", "w", stdout))
                ::_exit(127);
            ::execl(STAPEL_PROGRAMM, STAPEL_PROGRAMM, tabelle.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        rusage verbrauch{};
        if (kind < 0 || ::wait4(kind, &status, 0, &verbrauch) != kind || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("Lauf des Programms fehlgeschlagen");
            break;
        }
        kib = verbrauch.ru_maxrss;
    }
    state.counters["Spitzenspeicher_KiB"] = static_cast<double>(kib);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Spitzenspeicher)
    ->Arg(10000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
