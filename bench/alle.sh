#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them all, printing one table: the calculation
# pass in the core and in the main window, the number text, the breakthrough order, the
# breakthrough curves with mass transfer, the two reports, case files, the substance library,
# the batch program, reading the settings and closing the window with settings files at the
# size limit, and the start-up time and memory beside a bare Qt window and on those settings
# files (offscreen, and under Xvfb when xvfb-run is installed). Medians of 5 repetitions;
# start-up medians of 11 starts.
# Usage: bench/alle.sh [build folder]   (default build-bench; machine should be quiet)
set -euo pipefail
wurzel="$(cd "$(dirname "$0")/.." && pwd)"
bau="${1:-$wurzel/build-bench}"
cmake -S "$wurzel" -B "$bau" -DCMAKE_BUILD_TYPE=Release -DAKTIVKOHLE_BUILD_TESTS=OFF >/dev/null
cmake --build "$bau" -j"$(nproc)" \
    --target bench_calc bench_konkurrenz bench_durchbruch bench_fenster bench_bericht \
    bench_auslegungsbericht \
    bench_faelle bench_start bench_stapel bench_einstellungen bench_bibliothek >/dev/null

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
konfiguration="$(mktemp -d)"
trap 'rm -rf "$konfiguration"' EXIT
export XDG_CONFIG_HOME="$konfiguration"

# One Google Benchmark binary: the median of each benchmark as a table row, with the
# benchmark's name turned into words by the sed script given.
gb() {
    local programm="$1" namen="$2"
    "$bau/bench/$programm" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        --benchmark_format=csv 2>/dev/null |
        awk -F, 'NR > 1 && $1 ~ /_median"?$/ {
                     gsub(/"/, "", $1); sub(/_median$/, "", $1)
                     wert = $3; einheit = $5
                     if (einheit == "ns" && wert >= 1000) { wert /= 1000; einheit = "us" }
                     if (einheit == "us") einheit = "µs"
                     printf "| %s | %.3g %s | | |\n", $1, wert, einheit }' |
        sed -E "$namen"
}

echo "| Measurement | This program | Bare Qt window | Ratio |"
echo "|---|---|---|---|"
gb bench_calc 's#^\| Durchlauf/([A-Za-z]+)#| pass in the core, \1#;
               s#^\| Formatieren#| FormatSignifikant, one number#'
gb bench_konkurrenz 's#^\| Fall/([A-Za-z]+)#| breakthrough order, full case, \1#;
                     s#^\| Spurenfall#| breakthrough order, traces beside large ones (Luft)#'
gb bench_durchbruch 's#^\| EinStoff/([A-Za-z]+)#| breakthrough curves, one substance (\1)#;
                     s#^\| ZwoelfStoffe/([A-Za-z]+)#| breakthrough curves, 12-substance water (\1)#;
                     s#sauber#clean carbon#; s#Rhein#Rhine water fouling#'
gb bench_fenster 's#^\| Berechnen/Durchlauf_([A-Za-z]+)#| pass in the window (method only), \1#;
                  s#^\| Berechnen/Klick_([A-Za-z]+)#| click on "Berechnen", \1#;
                  s#^\| Berechnen/Gezeichnet_([A-Za-z]+)#| click with the whole repaint, \1#'
gb bench_bericht 's#^\| Zwischenablage#| clipboard text#;
                  s#^\| SeiteImDruckerMass#| page layout in the printer font#;
                  s#^\| SeiteAufBild#| page drawn on an A4 image (200 dpi)#;
                  s#^\| DruckAlsPdf#| page printed to a PDF file#'
gb bench_auslegungsbericht 's#/0#, full air case#; s#/1#, 60-substance list#;
                            s#^\| Texte#| design report: texts from the computed case#;
                            s#^\| Setzen#| design report: pages laid out#;
                            s#^\| Zeichnen#| design report: pages drawn into the PDF writer#;
                            s#^\| PdfDatei#| design report: whole PDF file written#'
gb bench_faelle 's#^\| DateiLesen/([A-Za-z]+)#| case file read and checked, \1#;
                 s#^\| DateiSchreiben/([A-Za-z]+)#| case file written (with its flush), \1#;
                 s#^\| Fenster/Oeffnen_([A-Za-z]+)#| case opened in the window (with its pass), \1#;
                 s#^\| Fenster/Speichern_([A-Za-z]+)#| case saved from the window (with its pass), \1#'
gb bench_einstellungen 's#^\| Lesen/([A-Za-z]+)/iterations:[0-9]+#| settings read at start-up, file \1#;
                        s#^\| Schliessen/([A-Za-z]+)/iterations:[0-9]+#| main window closed (settings written), file \1#;
                        s#Gewoehnlich#ordinary#; s#AnDerGrenze#just under 64 KiB, sections kept#;
                        s#UeberDerGrenze#just over 64 KiB, moved aside#'
gb bench_bibliothek 's#^\| Laden#| substance library, 10 000 entries, loaded (lock, read, checked)#;
                     s#^\| JsonLesen#| substance library, 10 000 entries, parsed and checked alone#;
                     s#^\| FilternNachNamen#| substance library, filter as "Methylchlor" is typed (11 keystrokes)#;
                     s#^\| Speichern#| substance library, 10 000 entries, saved (lock, re-read, merge, write)#;
                     s#^\| JsonSchreiben#| substance library, 10 000 entries, JSON text alone#;
                     s#^\| Zusammenfuehren#| substance library, 10 000 entries, merge alone#'
# The batch program: cases per second (also with the breakthrough order) beside Python's csv
# module reading the same table, and the peak memory of whole runs over 10 000 and 1 000 000 lines.
"$bau/bench/bench_stapel" --benchmark_format=csv 2>/dev/null |
    awk -F, 'NR == 1 { for (i = 1; i <= NF; ++i) spalte[$i] = i; next }
             { gsub(/"/, "", $1) }
             $1 ~ /^Stapel(\/|$)/ { stapel = $spalte["items_per_second"]; printf "| batch program, 100 000 air cases read, computed, written | %.0f cases/s | | |\n", stapel }
             $1 ~ /^StapelKonkurrenz/ { printf "| batch program with --konkurrenz, 10 000 air cases | %.0f cases/s (%.1f µs per case) | | |\n", $spalte["items_per_second"], 1e6 / $spalte["items_per_second"] }
             $1 ~ /^PythonLesen/ { python = $spalte["items_per_second"]; printf "| Python csv module, merely reading the same table | %.0f lines/s | | |\n", python }
             $1 ~ /^Spitzenspeicher/ { split($1, teil, "/"); printf "| batch program, peak memory for %s lines | %.1f MiB | | |\n", teil[2], $spalte["\"Spitzenspeicher_KiB\""] / 1024 }
             END { if (stapel > 0 && python > 0) printf "| batch program beside Python reading the same table (time ÷ time, same run) | %.2f | | |\n", python / stapel }'
"$bau/bench/bench_start" 11 2>/dev/null
if command -v xvfb-run >/dev/null; then
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$bau/bench/bench_start" 11 \
        2>/dev/null
fi
