#!/usr/bin/env bash
# Checks the Windows release under Wine against the Linux build of the same sources:
#   wine_tests.sh <release folder> <native build folder> [part ...]
# Parts: stapel, fenster (2 and 3), installer; all when none is named.
#
# 1. The Windows batch program writes byte for byte what the Linux one writes (standard output,
#    error output and exit status) on a table of cases: every list, both CSV notations, case
#    files, every format, with and without the competition columns, the breakthrough curves,
#    lab values as reported and a substance library with an own list.
# 2. The Windows window program starts on an X server with Qt's Windows platform plugin, shows
#    its main window (a screenshot is kept for looking at), reads its settings from the registry
#    and, after the window is closed, has written all eight values under
#    HKCU\Software\Tessavo mbH\Aktivkohle, doubles as REG_BINARY and integers as REG_DWORD.
# 3. A case file saved by the Linux window program opens in the Windows one, which saves it
#    again with the same bytes, and that file opens and saves in the Linux program the same.
#
# Each test runs in a Wine prefix of its own in a temporary folder; a test whose tools are
# missing is skipped with the reason. Exit status 0 when nothing failed.
set -uo pipefail

RELEASE=$(realpath "$1")
NATIV=$(realpath "$2")
shift 2
TEILE=" ${*:-stapel fenster installer} "
teil() { [[ $TEILE == *" $1 "* ]]; }
HIER=$(dirname "$(realpath "$0")")
EINGABEN=$HIER/eingaben
PROGRAMM_ORDNER=$(find "$RELEASE" -mindepth 1 -maxdepth 1 -type d -name 'TessavoAktivkohle-*' | head -1)
BILDER=$RELEASE/wine-tests
mkdir -p "$BILDER"

FEHLER=0
ok() { echo "  OK            $*"; }
fehler() {
    echo "  FEHLER        $*"
    FEHLER=$((FEHLER + 1))
}
uebersprungen() { echo "  ÜBERSPRUNGEN  $*"; }

ARBEIT=$(mktemp -d)
KINDER=()
aufraeumen() {
    local pid
    for pid in "${KINDER[@]}"; do kill "$pid" 2>/dev/null; done
    [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ] && wineserver -k 2>/dev/null
    rm -rf "$ARBEIT"
}
trap aufraeumen EXIT

if [ -z "$PROGRAMM_ORDNER" ]; then
    fehler "kein Programmordner in $RELEASE"
    exit 1
fi
if ! command -v wine >/dev/null; then
    uebersprungen "alle Tests unter Wine: wine ist nicht installiert (Debian: wine, wine64)"
    exit 0
fi

# A fresh prefix without the Mono and Gecko downloads, and without Wine's messages.
export WINEPREFIX=$ARBEIT/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
echo "Wine-Präfix wird angelegt ($(wine --version))"
DISPLAY='' timeout 300 wineboot -i >/dev/null 2>&1
wineserver -w

# --- 1. The batch program ----------------------------------------------------------------------

# name | arguments (word-split) | standard input ("-": none) | comparison ("nah": see below)
#
# The breakthrough-curve model's JSON gives its figures with every digit of the double. They come
# from exp, log and non-integer powers, which Windows' C run-time library and glibc round
# differently in the last bit now and then (seen: 1 unit in the last place, a relative 3e-16).
# Those cases compare the JSON's structure, texts and whole numbers exactly and its other numbers
# to a relative 1e-12; every text the program shows (CSV, the report, the window) stays byte for
# byte.
STAPEL_FAELLE=(
    "csv_deutsch|luft.csv|-"
    "csv_englisch|wasser_ckw.csv|-"
    "csv_pak_mit_bom|wasser_pak.csv|-"
    "csv_mehrere_dateien|luft.csv wasser_pak.csv|-"
    "csv_andere_schreibweise|luft.csv wasser_ckw.csv|-"
    "csv_konkurrenz|-k wasser_pak.csv wasser_ckw.csv|-"
    "csv_falldatei|fall.aktivkohle|-"
    "csv_standardeingabe|-|wasser_ckw.csv"
    "json|--format=json luft.csv wasser_ckw.csv wasser_pak.csv|-"
    "json_konkurrenz|-f json -k wasser_pak.csv fall.aktivkohle|-"
    "bericht|-f bericht luft.csv wasser_ckw.csv wasser_pak.csv fall.aktivkohle|-"
    "bericht_konkurrenz|-f bericht -k wasser_ckw.csv|-"
    "csv_durchbruch|-d kurven.csv|-"
    "json_durchbruch|-f json --durchbruch kurven.csv|-|nah"
    "csv_genau|-g --laborwert halb genau.csv|-"
    "json_genau|-f json --genau --laborwert=grenze genau.csv|-"
    "csv_stoffe|--stoffe stoffe.json eigene.csv|-"
    "json_stoffe_konkurrenz|-f json -k --stoffe=stoffe.json eigene.csv|-"
    "datei_fehlt|luft.csv fehlt.csv|-"
    "falsche_option|--farbe|-"
    "hilfe|--help|-"
    "version|--version|-"
)

# Two JSON files alike up to the last digits of fractional numbers (relative 1e-12); names the
# first difference. Perl's JSON::PP is part of every Debian system's perl.
json_nah() { # linux file, windows file
    perl -MJSON::PP -e '
        sub lesen { local $/; open my $f, "<:raw", $_[0] or die "$_[0]: $!"; decode_json(<$f>) }
        sub gleich {
            my ($a, $b, $pfad) = @_;
            if (ref $a ne ref $b) { print "$pfad: Art\n"; return 0 }
            if (ref $a eq "HASH") {
                return 0 unless gleich(join(",", sort keys %$a), join(",", sort keys %$b), "$pfad\{}");
                for (sort keys %$a) { return 0 unless gleich($a->{$_}, $b->{$_}, "$pfad.$_") }
                return 1;
            }
            if (ref $a eq "ARRAY") {
                return 0 unless gleich(scalar @$a, scalar @$b, "$pfad\[]");
                for (0 .. $#$a) { return 0 unless gleich($a->[$_], $b->[$_], "$pfad\[$_]") }
                return 1;
            }
            return 1 if !defined $a && !defined $b;
            if (defined $a && defined $b && "$a" eq "$b") { return 1 }
            my $zahl = qr/^-?\d+(?:\.\d+)?(?:[eE][-+]?\d+)?$/;
            if (defined $a && defined $b && $a =~ $zahl && $b =~ $zahl && $a =~ /[.eE]/
                && abs($a - $b) <= 1e-12 * abs($a)) { return 1 }
            print "$pfad: ", $a // "null", " gegen ", $b // "null", "\n";
            return 0;
        }
        exit(gleich(lesen($ARGV[0]), lesen($ARGV[1]), "") ? 0 : 1);
    ' "$1" "$2"
}

stapel_lauf() { # program, arguments, input, output folder
    local programm=$1 argumente=$2 eingabe=$3 aus=$4
    mkdir -p "$aus"
    (
        cd "$EINGABEN" || exit 1
        # shellcheck disable=SC2086 # the arguments are words
        if [ "$eingabe" = - ]; then
            $programm $argumente </dev/null >"$aus/stdout" 2>"$aus/stderr"
        else
            $programm $argumente <"$eingabe" >"$aus/stdout" 2>"$aus/stderr"
        fi
        echo $? >"$aus/status"
    )
}

echo "Stapelprogramm: Windows gegen Linux"
teil stapel || STAPEL_FAELLE=()
STAPEL_WIN="timeout 120 wine $PROGRAMM_ORDNER/TessavoAktivkohleStapel.exe"
STAPEL_LINUX=$NATIV/stapel/TessavoAktivkohleStapel
for fall in "${STAPEL_FAELLE[@]}"; do
    IFS='|' read -r name argumente eingabe vergleich <<<"$fall"
    stapel_lauf "$STAPEL_LINUX" "$argumente" "$eingabe" "$ARBEIT/stapel/$name/linux"
    stapel_lauf "$STAPEL_WIN" "$argumente" "$eingabe" "$ARBEIT/stapel/$name/windows"
    unterschied=""
    for strom in stdout stderr status; do
        if [ "$strom" = stdout ] && [ "${vergleich:-}" = nah ]; then
            json_nah "$ARBEIT/stapel/$name/linux/$strom" "$ARBEIT/stapel/$name/windows/$strom" ||
                unterschied+=" $strom"
        elif ! cmp -s "$ARBEIT/stapel/$name/linux/$strom" "$ARBEIT/stapel/$name/windows/$strom"; then
            unterschied+=" $strom"
        fi
    done
    if [ ! -s "$ARBEIT/stapel/$name/linux/stdout" ] && [ ! -s "$ARBEIT/stapel/$name/linux/stderr" ]; then
        fehler "stapel $name: das Linux-Programm schrieb nichts"
    elif [ -n "$unterschied" ]; then
        fehler "stapel $name: verschieden in$unterschied"
        diff <(od -c "$ARBEIT/stapel/$name/linux/stdout") <(od -c "$ARBEIT/stapel/$name/windows/stdout") | head -6
        diff "$ARBEIT/stapel/$name/linux/stderr" "$ARBEIT/stapel/$name/windows/stderr" | head -6
    else
        ok "stapel $name ($(wc -c <"$ARBEIT/stapel/$name/linux/stdout") Bytes, Status $(cat "$ARBEIT/stapel/$name/linux/status"))"
    fi
done

# --- 2. and 3. The window program on an X server ------------------------------------------------

fenster_tests_moeglich() {
    local werkzeug
    for werkzeug in Xvfb openbox xdotool import convert; do
        if ! command -v "$werkzeug" >/dev/null; then
            echo "$werkzeug fehlt (Debian: xvfb, openbox, xdotool, imagemagick)"
            return 1
        fi
    done
}

# Waits for a visible window whose title contains the text; prints its id.
fenster_warten() { # title, seconds
    local ende=$((SECONDS + $2)) id
    while [ $SECONDS -lt $ende ]; do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 1
    done
    return 1
}

# Waits until the process has ended (up to the given seconds); kills it otherwise.
ende_warten() { # pid, seconds
    local ende=$((SECONDS + $2))
    while kill -0 "$1" 2>/dev/null; do
        if [ $SECONDS -ge $ende ]; then
            kill "$1" 2>/dev/null
            return 1
        fi
        sleep 1
    done
}

# Waits until the file is a new one (saving replaces it: a new inode).
datei_neu_warten() { # file, old inode, seconds
    local ende=$((SECONDS + $3))
    while [ $SECONDS -lt $ende ]; do
        if [ -f "$1" ] && [ "$(stat -c %i "$1")" != "$2" ]; then
            return 0
        fi
        sleep 1
    done
    return 1
}

TITEL="Tessavo Aktivkohle 2018"

# Starts a window program on the case file, saves with Ctrl+S and closes the window.
# Prints nothing; the result is the file. Returns non-zero with a reason on standard error.
fall_speichern() { # linux|windows, file, screenshot name
    local art=$1 datei=$2 pid id inode
    inode=$(stat -c %i "$datei")
    if [ "$art" = linux ]; then
        XDG_CONFIG_HOME=$ARBEIT/linux-einstellungen QT_QPA_PLATFORM=xcb \
            timeout 120 "$NATIV/TessavoAktivkohleBeladung" "$datei" >/dev/null 2>&1 &
    else
        timeout 120 wine "$PROGRAMM_ORDNER/TessavoAktivkohleBeladung.exe" -platform windows \
            "$(winepath -w "$datei")" >/dev/null 2>&1 &
    fi
    pid=$!
    KINDER+=("$pid")
    if ! id=$(fenster_warten "$TITEL" 90); then
        echo "das Fenster des $art-Programms erschien nicht" >&2
        kill "$pid" 2>/dev/null
        return 1
    fi
    sleep 2
    xdotool windowactivate --sync "$id" >/dev/null 2>&1
    xdotool key --clearmodifiers ctrl+s
    if ! datei_neu_warten "$datei" "$inode" 30; then
        import -window root "$BILDER/$3.png" 2>/dev/null
        echo "das $art-Programm hat den Fall nicht gespeichert (Bild: $BILDER/$3.png)" >&2
        kill "$pid" 2>/dev/null
        return 1
    fi
    import -window root "$BILDER/$3.png" 2>/dev/null
    xdotool windowactivate --sync "$id" >/dev/null 2>&1
    xdotool key --clearmodifiers alt+F4
    if ! ende_warten "$pid" 60; then
        echo "das $art-Programm endete nach dem Schließen nicht" >&2
        return 1
    fi
}

# One registry value as "TYPE DATA" from `reg query`.
registry_wert() {
    wine reg query 'HKCU\Software\Tessavo mbH\Aktivkohle' /v "$1" 2>/dev/null | tr -d '\r' |
        awk -v name="$1" '$1 == name { print $2, $3 }'
}

# A double as REG_BINARY data (8 bytes, little-endian), as `reg` writes and shows it.
double_hex() {
    perl -e 'print uc unpack("H*", pack("d<", $ARGV[0])), "\n"' "$1"
}

echo "Fensterprogramm unter Wine"
if ! teil fenster; then
    :
elif ! grund=$(fenster_tests_moeglich); then
    uebersprungen "Fensterprogramm und Falldateien: $grund"
else
    # An X server of its own on a free display, with a window manager for Alt+F4.
    exec 3>"$ARBEIT/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    KINDER+=($!)
    exec 3>&-
    for _ in $(seq 50); do [ -s "$ARBEIT/display" ] && break; sleep 0.2; done
    DISPLAY=:$(head -1 "$ARBEIT/display")
    export DISPLAY
    openbox --sm-disable >/dev/null 2>&1 &
    KINDER+=($!)
    sleep 2

    # A stored value the window must read: 250 m³/h of air, instead of the start value 100.
    wine reg add 'HKCU\Software\Tessavo mbH\Aktivkohle' /v VolumenstromLuft /t REG_BINARY \
        /d "$(double_hex 250)" /f >/dev/null 2>&1

    timeout 180 wine "$PROGRAMM_ORDNER/TessavoAktivkohleBeladung.exe" -platform windows \
        >"$ARBEIT/fenster.log" 2>&1 &
    pid=$!
    KINDER+=("$pid")
    if ! id=$(fenster_warten "$TITEL" 120); then
        fehler "fenster: das Hauptfenster erschien nicht"
        kill "$pid" 2>/dev/null
    else
        sleep 3
        import -window root "$BILDER/hauptfenster.png"
        farben=$(convert "$BILDER/hauptfenster.png" -format %k info:)
        geometrie=$(xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: //p')
        if [ "${farben:-0}" -ge 16 ]; then
            ok "fenster: Hauptfenster $geometrie, $farben Farben im Bild $BILDER/hauptfenster.png"
        else
            fehler "fenster: das Bild des Hauptfensters ist leer ($farben Farben)"
        fi
        xdotool windowactivate --sync "$id" >/dev/null 2>&1
        xdotool key --clearmodifiers alt+F4
        if ende_warten "$pid" 60; then
            ok "fenster: endet nach Alt+F4"
        else
            fehler "fenster: endete nach Alt+F4 nicht"
        fi

        # All eight values with their types; the stored one read back, the start values as
        # they were.
        erwartet=(
            "AktivkohlePreisWasser|REG_BINARY $(double_hex 1)"
            "AktivkohlePreisLuft|REG_BINARY $(double_hex 1)"
            "VolumenstromWasser|REG_BINARY $(double_hex 10)"
            "VolumenstromLuft|REG_BINARY $(double_hex 250)"
            "AktivkohleInhaltWasser|REG_DWORD 0x64"
            "AktivkohleInhaltLuft|REG_DWORD 0x64"
            "Top|REG_DWORD"
            "Left|REG_DWORD"
        )
        registry_fehler=""
        for eintrag in "${erwartet[@]}"; do
            name=${eintrag%%|*}
            soll=${eintrag#*|}
            ist=$(registry_wert "$name")
            case $ist in
                "$soll" | "$soll "*) ;;
                *) registry_fehler+=" $name=\"$ist\" (erwartet \"$soll\")" ;;
            esac
        done
        if [ -z "$registry_fehler" ]; then
            ok "registry: acht Werte unter HKCU\\Software\\Tessavo mbH\\Aktivkohle mit ihren Typen"
        else
            fehler "registry:$registry_fehler"
        fi
    fi

    # 3. The case file, Linux -> Windows -> Linux.
    mkdir -p "$ARBEIT/faelle"
    cp "$EINGABEN/fall.aktivkohle" "$ARBEIT/faelle/linux.aktivkohle"
    if ! grund=$(fall_speichern linux "$ARBEIT/faelle/linux.aktivkohle" fall-linux 2>&1); then
        fehler "falldatei: $grund"
    elif cmp -s "$EINGABEN/fall.aktivkohle" "$ARBEIT/faelle/linux.aktivkohle"; then
        fehler "falldatei: das Linux-Programm schrieb die Vorlage unverändert"
    else
        cp "$ARBEIT/faelle/linux.aktivkohle" "$ARBEIT/faelle/windows.aktivkohle"
        if ! grund=$(fall_speichern windows "$ARBEIT/faelle/windows.aktivkohle" fall-windows 2>&1); then
            fehler "falldatei: $grund"
        elif ! cmp -s "$ARBEIT/faelle/linux.aktivkohle" "$ARBEIT/faelle/windows.aktivkohle"; then
            fehler "falldatei: das Windows-Programm speicherte den Fall des Linux-Programms anders"
            diff "$ARBEIT/faelle/linux.aktivkohle" "$ARBEIT/faelle/windows.aktivkohle" | head -8
        else
            ok "falldatei: vom Linux-Programm gespeichert, im Windows-Programm geöffnet und gleich gespeichert"
            cp "$ARBEIT/faelle/windows.aktivkohle" "$ARBEIT/faelle/zurueck.aktivkohle"
            if ! grund=$(fall_speichern linux "$ARBEIT/faelle/zurueck.aktivkohle" fall-zurueck 2>&1); then
                fehler "falldatei zurück: $grund"
            elif ! cmp -s "$ARBEIT/faelle/windows.aktivkohle" "$ARBEIT/faelle/zurueck.aktivkohle"; then
                fehler "falldatei zurück: das Linux-Programm speicherte den Fall des Windows-Programms anders"
            else
                ok "falldatei: vom Windows-Programm gespeichert, im Linux-Programm geöffnet und gleich gespeichert"
            fi
        fi
    fi
fi

# --- 4. The installer ----------------------------------------------------------------------------

# Installs silently, checks the program folder, the start-menu entry and the file type, runs
# the installed batch program, and uninstalls: the files go, the user's settings and a file of
# the user's own in the program folder stay.
echo "Installationsprogramm"
INSTALLER=$(find "$RELEASE" -maxdepth 1 -name 'TessavoAktivkohle-*.exe' | head -1)
ZIEL="C:\\Program Files\\Tessavo Aktivkohle"
ZIEL_UNIX=$WINEPREFIX/drive_c/Program\ Files/Tessavo\ Aktivkohle
if ! teil installer; then
    :
elif [ -z "$INSTALLER" ]; then
    fehler "installer: kein Installationsprogramm in $RELEASE"
elif ! timeout 300 wine "$INSTALLER" /S || ! timeout 120 wineserver -w; then
    fehler "installer: die Installation schlug fehl"
else
    fehlt=""
    while IFS= read -r datei; do
        [ -f "$ZIEL_UNIX/$datei" ] || fehlt+=" $datei"
    done < <(cd "$PROGRAMM_ORDNER" && find . -type f | sed 's|^\./||')
    verknuepfung=$(wine reg query 'HKLM\Software\Classes\TessavoAktivkohle.Fall\shell\open\command' /ve 2>/dev/null | tr -d '\r')
    typ=$(wine reg query 'HKLM\Software\Classes\.aktivkohle' /ve 2>/dev/null | tr -d '\r')
    version=$(DISPLAY='' timeout 60 wine "$ZIEL\\TessavoAktivkohleStapel.exe" --version 2>/dev/null)
    if [ -n "$fehlt" ]; then
        fehler "installer: es fehlen$fehlt"
    elif [ ! -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tessavo Aktivkohle.lnk" ]; then
        fehler "installer: kein Eintrag im Startmenü"
    elif [[ $typ != *TessavoAktivkohle.Fall* ]] ||
        [[ $verknuepfung != *'Tessavo Aktivkohle\TessavoAktivkohleBeladung.exe" "%1"'* ]]; then
        fehler "installer: Dateityp .aktivkohle nicht eingetragen ($typ / $verknuepfung)"
    elif [ "$version" != "$("$STAPEL_LINUX" --version)" ]; then
        fehler "installer: das installierte Stapelprogramm läuft nicht ($version)"
    else
        ok "installer: Programmordner, Startmenü, Dateityp .aktivkohle; installiert läuft das Stapelprogramm"
    fi

    wine reg add 'HKCU\Software\Tessavo mbH\Aktivkohle' /v Left /t REG_DWORD /d 77 /f >/dev/null 2>&1
    echo "eigene Notiz" >"$ZIEL_UNIX/notiz.txt"
    if ! timeout 300 wine "$ZIEL\\Deinstallieren.exe" /S || ! timeout 120 wineserver -w; then
        fehler "deinstallation: schlug fehl"
    else
        rest=$(cd "$ZIEL_UNIX" && find . -mindepth 1 | sed 's|^\./||' | tr '\n' ' ')
        if [ "$rest" != "notiz.txt " ]; then
            fehler "deinstallation: im Programmordner bleibt \"$rest\" (erwartet nur notiz.txt)"
        elif wine reg query 'HKLM\Software\Classes\.aktivkohle' >/dev/null 2>&1; then
            fehler "deinstallation: der Dateityp .aktivkohle bleibt eingetragen"
        elif [ "$(registry_wert Left)" != "REG_DWORD 0x4d" ]; then
            fehler "deinstallation: die Einstellungen des Benutzers sind fort ($(registry_wert Left))"
        else
            ok "deinstallation: entfernt das Installierte, lässt Einstellungen und eigene Dateien"
        fi
    fi
fi

wineserver -k 2>/dev/null
if [ "$FEHLER" -gt 0 ]; then
    echo "$FEHLER Test(s) unter Wine fehlgeschlagen"
    exit 1
fi
echo "Alle Tests unter Wine bestanden"
