#!/usr/bin/env bash
# Packs the Windows release from a cross build:
#   release.sh <cross build folder> <Qt for Windows prefix> <release folder>
# The release folder gets the program folder (both programs, the DLLs they import, the Qt
# plugins their Qt modules load, Qt's German translation), a ZIP of it and the NSIS installer.
#
# Which DLLs go in is read from the programs themselves: every DLL a program or plugin imports
# that is found in Qt or in the MinGW run-time is copied, and its own imports in turn; what is
# found nowhere there is part of Windows. Which plugins go in is Qt's own record of the plugins
# of each Qt module (its CMake files), for the Qt modules the programs import.
set -euo pipefail

KREUZ=$(realpath "$1")
QT_PREFIX=$(realpath "$2")
RELEASE=$(realpath -m "$3")
HIER=$(dirname "$(realpath "$0")")
WURZEL=$(realpath "$HIER/../..")
RC=$WURZEL/resources/TessavoAktivkohleBeladung.rc
PROGRAMME=(TessavoAktivkohleBeladung.exe TessavoAktivkohleStapel.exe)

# Version and maker from the program's version resource.
rc_wert() { sed -n "s/^ *VALUE \"$1\", \"\(.*\)\"\r\{0,1\}$/\1/p" "$RC" | head -1; }
VERSION=$(rc_wert ProductVersion)
HERSTELLER=$(rc_wert CompanyName)
BESCHREIBUNG=$(rc_wert FileDescription)
if [ -z "$VERSION" ] || [ -z "$HERSTELLER" ]; then
    echo "release.sh: Version oder Hersteller fehlt in $RC" >&2
    exit 1
fi
KURZVERSION=${VERSION%.0} # 1.0.0.0 -> 1.0.0
NAME=TessavoAktivkohle-$KURZVERSION-windows-x64
ORDNER=$RELEASE/$NAME

# Where imported DLLs are looked for: Qt, the compiler's run-time (libstdc++, libgcc) and the
# MinGW libraries (winpthread).
GCC_ORDNER=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
SUCHORDNER=("$QT_PREFIX/bin" "$GCC_ORDNER" /usr/x86_64-w64-mingw32/lib /usr/x86_64-w64-mingw32/bin)

importe() {
    x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: \(.*\)$/\1/p' | tr -d '\r'
}

finden() {
    local ordner treffer
    for ordner in "${SUCHORDNER[@]}"; do
        [ -d "$ordner" ] || continue
        treffer=$(find "$ordner" -maxdepth 1 -type f -iname "$1" | head -1)
        if [ -n "$treffer" ]; then
            echo "$treffer"
            return
        fi
    done
}

# Copies the DLLs that the given files import, and theirs, into the program folder.
declare -A GESEHEN=()
abhaengigkeiten_kopieren() {
    local offen=("$@") datei dll klein quelle
    while [ ${#offen[@]} -gt 0 ]; do
        datei=${offen[0]}
        offen=("${offen[@]:1}")
        while IFS= read -r dll; do
            klein=${dll,,}
            [ -n "${GESEHEN[$klein]:-}" ] && continue
            GESEHEN[$klein]=1
            quelle=$(finden "$dll")
            [ -z "$quelle" ] && continue # a DLL of Windows itself
            cp "$quelle" "$ORDNER/"
            offen+=("$ORDNER/$(basename "$quelle")")
        done < <(importe "$datei")
    done
}

# The plugins of a Qt module, as Qt's CMake files record them: "type/name.dll" per line.
modul_plugins() {
    local modul=$1
    cat "$QT_PREFIX"/lib/cmake/"$modul"/*PluginTargets-release.cmake 2>/dev/null |
        sed -n 's|.*IMPORTED_LOCATION_RELEASE "${_IMPORT_PREFIX}/\(\./\)\{0,1\}plugins/\([^"]*\.dll\)".*|\2|p'
}

rm -rf "$ORDNER" "$RELEASE/$NAME.zip" "$RELEASE/$NAME.exe"
mkdir -p "$ORDNER"
for programm in "${PROGRAMME[@]}"; do
    quelle=$(find "$KREUZ" -maxdepth 2 -type f -name "$programm" | head -1)
    if [ -z "$quelle" ]; then
        echo "release.sh: $programm fehlt in $KREUZ" >&2
        exit 1
    fi
    cp "$quelle" "$ORDNER/"
    x86_64-w64-mingw32-strip "$ORDNER/$programm"
done
abhaengigkeiten_kopieren "${PROGRAMME[@]/#/$ORDNER/}"

# Plugins of the Qt modules now in the folder. Only the platform plugin Qt starts with on
# Windows (the others are for tests and special set-ups), and no "generic" input plugins, which
# Qt loads only when asked to on the command line.
plugins=()
for dll in "$ORDNER"/Qt6*.dll; do
    modul=$(basename "$dll" .dll)
    while IFS= read -r plugin; do
        case $plugin in
            platforms/qwindows.dll) ;;
            platforms/* | generic/*) continue ;;
        esac
        mkdir -p "$ORDNER/plugins/$(dirname "$plugin")"
        cp "$QT_PREFIX/plugins/$plugin" "$ORDNER/plugins/$plugin"
        plugins+=("$ORDNER/plugins/$plugin")
    done < <(modul_plugins "$modul")
done
if [ ! -f "$ORDNER/plugins/platforms/qwindows.dll" ]; then
    echo "release.sh: das Windows-Plattform-Plugin fehlt in $QT_PREFIX" >&2
    exit 1
fi
abhaengigkeiten_kopieren "${plugins[@]}"
x86_64-w64-mingw32-strip "$ORDNER"/*.dll "${plugins[@]}"

# Qt's German translation, for Qt's own dialogs and buttons; qt.conf tells Qt where its plugins
# and translations are, relative to the program folder.
mkdir -p "$ORDNER/translations"
uebersetzung=$(dpkg -L qt6-translations-l10n | grep '/qtbase_de\.qm$' | head -1)
cp "$uebersetzung" "$ORDNER/translations/"
printf '[Paths]\r\nPrefix = .\r\nPlugins = plugins\r\nTranslations = translations\r\n' >"$ORDNER/qt.conf"
cp "$WURZEL/paket/copyright" "$ORDNER/copyright.txt"

(cd "$RELEASE" && zip -qr9 "$NAME.zip" "$NAME")

# The installer. Its uninstaller removes exactly the files installed, deepest first, so that a
# folder chosen by the user keeps everything else; the user's settings stay in the registry.
liste=$RELEASE/dateien.nsh
{
    (cd "$ORDNER" && find . -type f | sort -r) | while IFS= read -r datei; do
        datei=${datei#./}
        printf 'Delete "$INSTDIR\\%s"\n' "${datei//\//\\}"
    done
    (cd "$ORDNER" && find . -mindepth 1 -type d | sort -r) | while IFS= read -r ordner; do
        ordner=${ordner#./}
        printf 'RMDir "$INSTDIR\\%s"\n' "${ordner//\//\\}"
    done
} >"$liste"
makensis -V2 -INPUTCHARSET UTF8 \
    "-DVERSION=$VERSION" "-DKURZVERSION=$KURZVERSION" "-DHERSTELLER=$HERSTELLER" \
    "-DBESCHREIBUNG=$BESCHREIBUNG" "-DQUELLE=$ORDNER" "-DDATEILISTE=$liste" \
    "-DSYMBOL=$KREUZ/resources/windows/TessavoAktivkohleBeladung.ico" \
    "-DAUSGABE=$RELEASE/$NAME.exe" \
    "$HIER/installer.nsi"
rm -f "$liste"

echo "Release: $ORDNER"
echo "         $RELEASE/$NAME.zip ($(du -h "$RELEASE/$NAME.zip" | cut -f1))"
echo "         $RELEASE/$NAME.exe ($(du -h "$RELEASE/$NAME.exe" | cut -f1))"
