#!/bin/sh
# The window program's --help and --version with no display at all (over ssh, in a package
# check): each prints what it prints under a display and the program ends with status 0.
#   ohne_anzeige_test.sh <program> <version>
set -u
programm=$1
version=$2
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

fehler() {
    echo "FAIL: $*"
    exit 1
}

# The help as Qt's German translation writes it.
cat >"$arbeit/hilfe" <<TEXT
Aufruf: $programm [Optionen] [datei]
Tessavo Aktivkohle: Standzeit und Kosten von Aktivkohle-Filtern abschätzen.

Optionen:
  -h, --help     Zeigt Hilfe zu den Kommandozeilenoptionen an.
  --help-all     Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.
  -v, --version  Zeigt Versionsinformation an.

Argumente:
  datei          Ein Aktivkohle-Fall (*.aktivkohle), der geöffnet wird.
TEXT
echo "TessavoAktivkohleBeladung $version" >"$arbeit/version"

# Runs the program with the environment given before its arguments; stdout in $arbeit/aus.
aufrufen() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$arbeit" "$@" \
        >"$arbeit/aus" 2>"$arbeit/fehler"
}

for fall in "ohne Anzeige|" "unter einer Anzeige|QT_QPA_PLATFORM=offscreen"; do
    name=${fall%%|*}
    umgebung=${fall#*|}
    for aufruf in "--help hilfe" "-h hilfe" "--version version" "-v version" \
        "datei.aktivkohle --help hilfe"; do
        erwartet=${aufruf##* }
        argumente=${aufruf% *}
        # shellcheck disable=SC2086 # the arguments and the environment split at blanks
        aufrufen $umgebung "$programm" $argumente
        status=$?
        [ "$status" -eq 0 ] || fehler "$name, $argumente: status $status: $(cat "$arbeit/fehler")"
        cmp -s "$arbeit/aus" "$arbeit/$erwartet" ||
            fehler "$name, $argumente: printed
$(cat "$arbeit/aus")
expected
$(cat "$arbeit/$erwartet")"
    done
done

# An option the program does not know is still refused, with a display as before.
aufrufen QT_QPA_PLATFORM=offscreen "$programm" --unbekannt
[ $? -ne 0 ] || fehler "--unbekannt was accepted"
grep -q unbekannt "$arbeit/fehler" || fehler "--unbekannt not named: $(cat "$arbeit/fehler")"
echo "ok"
