#!/bin/sh
# Runs the registry test program under Wine in a fresh prefix and home of its own, then looks
# at what the key holds with Wine's own reg.exe, independently of the program's code.
# Arguments: the test program (.exe) and the Wine loader.
set -u
programm=$1
wine=$2

ordner=$(mktemp -d)
export WINEPREFIX="$ordner/prefix" HOME="$ordner/home" WINEDEBUG=-all
# No desktop entries, no Mono or Gecko: faster, and nothing outside the temporary folder.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
mkdir -p "$HOME"
wineserver=$(dirname "$wine")/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver || echo true)
aufraeumen() {
    "$wineserver" -k 2>/dev/null
    rm -rf "$ordner"
}
trap aufraeumen EXIT

"$wine" "$programm" 2>/dev/null || exit 1

schluessel=$("$wine" reg query 'HKCU\Software\Tessavo mbH\Aktivkohle' 2>/dev/null | tr -d '\r')
echo "$schluessel"
fehler=0
erwarte() {
    if ! printf '%s\n' "$schluessel" | grep -Eq "^ +$1 +$2 +$3\$"; then
        echo "FEHLER: reg.exe does not show $1 as $2 $3"
        fehler=1
    fi
}
erwarte AktivkohlePreisWasser REG_BINARY 9A9999999999B93F
erwarte AktivkohlePreisLuft REG_BINARY 0000000000000040
erwarte VolumenstromLuft REG_BINARY 0000000000006940
erwarte AktivkohleInhaltLuft REG_DWORD 0x4b
erwarte Top REG_DWORD 0xc8
erwarte Left REG_DWORD 0xfffff970
exit $fehler
