#!/usr/bin/env bash
# Builds the fuzz targets with clang from the main project (-DAKTIVKOHLE_FUZZ=ON) and runs each
# for a bounded time (default 60 s) on a copy of its seed corpus; an input that takes more than
# 10 s counts as a hang. Everything it makes, the corpora it grows and any input that made a
# target fail (crash-*, leak-*, timeout-*), stays in the build folder (build-fuzz/, or
# $FUZZ_BUILD_DIR). Exits non-zero as soon as a target fails.
# Usage: tests/fuzz/fuzz.sh [seconds] [target ...]
#        (targets: zahlen format durchlauf fall stapel einstellungen fenster; default all)
set -euo pipefail
hier="$(cd "$(dirname "$0")" && pwd)"
wurzel="$(cd "$hier/../.." && pwd)"
sekunden="${1:-60}"
shift || true
ziele=("$@")
[ ${#ziele[@]} -gt 0 ] || ziele=(zahlen format durchlauf fall stapel einstellungen fenster)
bau="${FUZZ_BUILD_DIR:-$wurzel/build-fuzz}"
mkdir -p "$bau"
bau="$(cd "$bau" && pwd)"

# The build runs instrumented tools (the bitmap drawer); their leaks at exit are no finding.
cache=()
if command -v ccache >/dev/null; then
    cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
CC=clang CXX=clang++ cmake -S "$wurzel" -B "$bau" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DAKTIVKOHLE_FUZZ=ON -DAKTIVKOHLE_BUILD_TESTS=OFF -DAKTIVKOHLE_BUILD_BENCH=OFF \
    "${cache[@]}" >/dev/null
if ! ASAN_OPTIONS=detect_leaks=0 cmake --build "$bau" -j"$(nproc)" --target fuzz_alle \
    >"$bau/bau.log" 2>&1; then
    tail -n 30 "$bau/bau.log"
    echo "building the fuzz targets failed; see $bau/bau.log"
    exit 1
fi

export QT_QPA_PLATFORM=offscreen
# The settings target writes and syncs a whole file for every input; in a RAM disk the sync
# costs nothing, which triples its speed.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
for ziel in "${ziele[@]}"; do
    korpus="$bau/korpus-$ziel"
    funde="$bau/funde-$ziel"
    mkdir -p "$korpus" "$funde"
    cp -n "$hier/korpus/$ziel/"* "$korpus/" 2>/dev/null || true
    # A file just over the size limit, too large to keep among the seeds in the repository.
    if [ "$ziel" = einstellungen ] && [ ! -e "$korpus/gross" ]; then
        { printf '[General]\nTop=5\n;'; head -c 65600 /dev/zero | tr '\0' x; } >"$korpus/gross"
    fi
    # And one just under it, full of sections of the user's that every close must keep.
    if [ "$ziel" = einstellungen ] && [ ! -e "$korpus/abschnitte" ]; then
        { printf '[General]\nTop=5\n'; seq 0 3000 | awk '{
              abschnitt = "[Filter" $1 "]\nNotiz=Charge " $1 "\n"
              groesse += length(abschnitt)
              if (groesse > 65000) exit
              printf "%s", abschnitt }'; } >"$korpus/abschnitte"
    fi
    echo "fuzz_$ziel: $sekunden s"
    # The targets with Qt keep a process-wide application, window and QSettings cache, which
    # the leak check would scan after nearly every input, and fontconfig leaves a little at
    # exit: off for them (in libFuzzer and at exit), on for the others.
    # Settings files are tried up to a little over the size limit of the store (64 KiB).
    # The batch program's input grows to megabytes from a few bytes (see fuzz_stapel.cpp); its
    # memory must stay far below libFuzzer's default limit of 2048 MB whatever it reads.
    lecks=1
    laenge=512
    speicher=2048
    case "$ziel" in
    einstellungen) lecks=0 laenge=66000 ;;
    fenster) lecks=0 laenge=4096 ;;
    fall) laenge=4096 ;;
    stapel) laenge=4096 speicher=512 ;;
    esac
    # A target's dictionary (tests/fuzz/<target>.dict) gives the mutations the words of its
    # input format.
    woerter=()
    if [ -e "$hier/$ziel.dict" ]; then
        woerter=(-dict="$hier/$ziel.dict")
    fi
    status=0
    ASAN_OPTIONS="detect_leaks=$lecks${ASAN_OPTIONS:+:$ASAN_OPTIONS}" \
        "$bau/tests/fuzz/fuzz_$ziel" -max_total_time="$sekunden" -max_len="$laenge" -timeout=10 \
        -rss_limit_mb="$speicher" \
        -detect_leaks="$lecks" -print_final_stats=1 -artifact_prefix="$funde/" "${woerter[@]}" "$korpus" \
        >"$bau/fuzz_$ziel.log" 2>&1 || status=$?
    grep -E 'stat::number_of_executed_units|ERROR|SUMMARY|Done' "$bau/fuzz_$ziel.log" || true
    if [ "$status" -ne 0 ]; then
        echo "fuzz_$ziel found a fault (exit status $status); see $bau/fuzz_$ziel.log and $funde/"
        exit 1
    fi
done
