#!/usr/bin/env bash
# Builds both programs for 64-bit Windows and packs the release (a folder, a ZIP and an NSIS
# installer), then checks the result under Wine.
#
# Debian ships no Qt for Windows, so qtbase is cross-compiled from Debian's own sources with
# MinGW-w64 into a cache folder outside the build tree; later runs reuse it while its version
# and options stay the same. Qt Svg cannot be built here, so the Windows build draws its pictures
# from PNGs that the native build rasterises.
#
#   ./windows.sh               everything: packages, Qt, programs, release, tests under Wine
#   ./windows.sh --ohne-tests  without the tests under Wine
#   ./windows.sh --nur-qt      only the packages and the cross-built Qt
#
# WINDOWS_JOBS sets the number of parallel compile jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")"
WURZEL=$PWD
source .ci/pakete.sh

NUR_QT=0
MIT_TESTS=1
for arg in "$@"; do
    case $arg in
        --nur-qt) NUR_QT=1 ;;
        --ohne-tests) MIT_TESTS=0 ;;
        -h | --help)
            sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'
            exit 0
            ;;
        *)
            echo "windows.sh: unbekannte Option $arg" >&2
            exit 2
            ;;
    esac
done

JOBS=${WINDOWS_JOBS:-$(nproc)}
QT_VERSION=6.4.2
CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/tessavo-windows
QT_PREFIX=$CACHE/qt-$QT_VERSION-mingw
TOOLCHAIN=$WURZEL/paket/windows/mingw-w64-x86_64.cmake
NATIV=$WURZEL/build-windows/nativ
KREUZ=$WURZEL/build-windows/kreuz
RELEASE=$WURZEL/build-windows/release

WINDOWS_PAKETE=(
    cmake g++ ninja-build pkg-config dpkg-dev zip
    qt6-base-dev qt6-svg-dev libqt6svg6 qt6-translations-l10n libgl-dev
    g++-mingw-w64-x86-64-posix wine wine64 nsis
    xvfb xauth openbox imagemagick xdotool
)

schritt() { printf '\n== %s (%s)\n' "$*" "$(date +%T)"; }

# Debian's sources for `apt-get source`: deb-src entries beside the existing deb entries.
quellen_eintragen() {
    if apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base'; then
        return
    fi
    local deb822=/etc/apt/sources.list.d/debian.sources
    if [ -f "$deb822" ] && grep -q '^Types: deb$' "$deb822"; then
        sed 's/^Types: deb$/Types: deb-src/' "$deb822" |
            als_root tee /etc/apt/sources.list.d/debian-quellen.sources >/dev/null
    elif grep -qs '^deb .*debian' /etc/apt/sources.list; then
        sed -n 's/^deb \(.*debian.*\)$/deb-src \1/p' /etc/apt/sources.list |
            als_root tee /etc/apt/sources.list.d/debian-quellen.list >/dev/null
    else
        echo "windows.sh: keine Debian-Paketquelle gefunden, für die deb-src eingetragen werden kann" >&2
        exit 1
    fi
    als_root apt-get update
}

# qtbase's options for the cross build: only what the programs use (Core, Gui, Widgets,
# PrintSupport), the bundled third-party libraries, no OpenGL, network, SQL or D-Bus. Debian
# removed the tablet sources; Direct2D stays on because PrintSupport's link needs its font engine.
QT_OPTIONEN=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DINPUT_opengl=no -DFEATURE_opengl_dynamic=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_direct2d1_1=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
)

# What a finished Qt in the cache must match: Debian's source version, the options and the
# toolchain. Written last, so an interrupted build is never taken for a finished one.
qt_kennung() {
    local quelle
    quelle=$(apt-cache showsrc qt6-base | sed -n 's/^Version: //p' | sort -V | tail -1)
    printf '%s\n' "qtbase $quelle" "${QT_OPTIONEN[@]}" | cat - "$TOOLCHAIN" | sha256sum | cut -c1-16
}

qt_bauen() {
    local kennung stempel=$QT_PREFIX/tessavo-qt-kennung
    kennung="$QT_VERSION $(qt_kennung)"
    if [ -f "$stempel" ] && [ "$(cat "$stempel")" = "$kennung" ]; then
        echo "Qt $QT_VERSION für Windows liegt schon in $QT_PREFIX"
        return
    fi
    # An interrupted build of the same Qt carries on where it stopped.
    local quellen=$CACHE/quellen bau=$CACHE/qt-bau
    if [ "$(cat "$bau/tessavo-qt-kennung" 2>/dev/null)" != "$kennung" ]; then
        rm -rf "$quellen" "$bau" "$QT_PREFIX"
        mkdir -p "$quellen" "$bau"
        (cd "$quellen" && apt-get source qt6-base)
        local src
        src=$(find "$quellen" -maxdepth 1 -mindepth 1 -type d -name 'qt*base*' | head -1)
        if [ -z "$src" ] || ! grep -qs "$QT_VERSION" "$src/.cmake.conf"; then
            echo "windows.sh: apt-get source qt6-base gab nicht Qt $QT_VERSION" >&2
            exit 1
        fi
        cmake -S "$src" -B "$bau" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
            -DCMAKE_INSTALL_PREFIX="$QT_PREFIX" "${QT_OPTIONEN[@]}"
        echo "$kennung" >"$bau/tessavo-qt-kennung"
    fi
    cmake --build "$bau" -j"$JOBS"
    cmake --install "$bau"
    echo "$kennung" >"$QT_PREFIX/tessavo-qt-kennung"
    rm -rf "$quellen" "$bau"
}

schritt "Pakete"
pakete_installieren "${WINDOWS_PAKETE[@]}"
quellen_eintragen

schritt "Qt $QT_VERSION für Windows"
qt_bauen
[ "$NUR_QT" = 1 ] && exit 0

# The build machine's own build of the project: SymbolRastern draws the pictures for the cross
# build, and the two Linux programs are what the tests under Wine compare with.
schritt "Linux-Programme und Bildzeichner"
cmake -S . -B "$NATIV" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DAKTIVKOHLE_BUILD_TESTS=OFF -DAKTIVKOHLE_BUILD_BENCH=OFF >/dev/null
cmake --build "$NATIV" -j"$JOBS" --target SymbolRastern TessavoAktivkohleStapel TessavoAktivkohleBeladung

schritt "Windows-Programme"
cmake -S . -B "$KREUZ" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$QT_PREFIX" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DAKTIVKOHLE_BUILD_TESTS=OFF -DAKTIVKOHLE_BUILD_BENCH=OFF \
    -DAKTIVKOHLE_SYMBOLRASTERN="$NATIV/resources/SymbolRastern" >/dev/null
cmake --build "$KREUZ" -j"$JOBS" --target TessavoAktivkohleBeladung TessavoAktivkohleStapel

schritt "Release"
paket/windows/release.sh "$KREUZ" "$QT_PREFIX" "$RELEASE"

if [ "$MIT_TESTS" = 1 ]; then
    schritt "Tests unter Wine"
    tests/windows/wine_tests.sh "$RELEASE" "$NATIV"
fi

printf '\nFertig nach %d min %02d s. Release in %s\n' $((SECONDS / 60)) $((SECONDS % 60)) "$RELEASE"
