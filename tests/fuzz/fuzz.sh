#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time (default 60 s) on a copy
# of its seed corpus; an input that takes more than 10 s counts as a hang. Usage:
# tests/fuzz/fuzz.sh [seconds]
set -euo pipefail
hier="$(cd "$(dirname "$0")" && pwd)"
sekunden="${1:-60}"
bau="${FUZZ_BUILD_DIR:-$hier/../../build-fuzz}"
CXX=clang++ cmake -S "$hier" -B "$bau" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$bau" -j"$(nproc)" >/dev/null
for ziel in zahlen format durchlauf einstellungen; do
    korpus="$bau/korpus-$ziel"
    mkdir -p "$korpus"
    cp -n "$hier/korpus/$ziel/"* "$korpus/" 2>/dev/null || true
    echo "fuzz_$ziel: $sekunden s"
    # QSettings keeps the files it parsed in a process-wide cache, which the leak check would
    # scan after nearly every input: off for the settings target, on for the others.
    lecks=1
    [ "$ziel" = einstellungen ] && lecks=0
    "$bau/fuzz_$ziel" -max_total_time="$sekunden" -max_len=512 -timeout=10 -detect_leaks="$lecks" \
        -print_final_stats=1 "$korpus" 2>&1 |
        grep -E 'stat::number_of_executed_units|ERROR|SUMMARY|Done' || true
    # libFuzzer leaves a crash-* file behind for anything it finds.
    if ls ./crash-* ./leak-* ./timeout-* >/dev/null 2>&1; then
        echo "fuzz_$ziel found a fault"; exit 1
    fi
done
