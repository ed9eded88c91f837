#!/usr/bin/env bash
# Installs the build into a temporary prefix, validates the desktop entry and the AppStream
# file, builds the Debian package and unpacks it into a clean root to check its contents and
# dependencies, runs lintian on it (any error fails the test), asks the unpacked batch program
# for its version and starts the window program from the unpacked package the way its desktop
# entry says, under a virtual X display, to see that the entry's window class names the
# program's window. Arguments: <source dir> <build dir>
set -euo pipefail
quelle="$1"
bau="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fehler=0
pruefe() { # <file> inside a root
    if [ -e "$1" ]; then echo "ok: ${1#"$tmp"}"; else echo "FEHLT: ${1#"$tmp"}"; fehler=1; fi
}

desktop-file-validate "$quelle/resources/com.example.TessavoAktivkohle.desktop"
appstreamcli validate --no-net "$quelle/resources/com.example.TessavoAktivkohle.metainfo.xml"

xmllint --noout "$quelle/resources/com.example.TessavoAktivkohle.mime.xml"

cmake --install "$bau" --prefix "$tmp/prefix" >/dev/null
for datei in bin/TessavoAktivkohleBeladung bin/TessavoAktivkohleStapel \
    share/applications/com.example.TessavoAktivkohle.desktop \
    share/metainfo/com.example.TessavoAktivkohle.metainfo.xml \
    share/mime/packages/com.example.TessavoAktivkohle.xml \
    share/icons/hicolor/scalable/apps/com.example.TessavoAktivkohle.svg; do
    pruefe "$tmp/prefix/$datei"
done
for groesse in 16 24 32 48 64 128 256; do
    pruefe "$tmp/prefix/share/icons/hicolor/${groesse}x${groesse}/apps/com.example.TessavoAktivkohle.png"
done

# The installed MIME description gives case files their type, by name and by content, and the
# desktop entry offers the program for that type.
update-mime-database "$tmp/prefix/share/mime" >/dev/null
mimetyp="application/x-tessavo-aktivkohle"
if ! grep -q "^50:$mimetyp:\*\.aktivkohle" "$tmp/prefix/share/mime/globs2"; then
    echo "MIME-Typ fehlt für *.aktivkohle"; fehler=1
fi
if ! grep -q "Tessavo Aktivkohle-Fall" "$tmp/prefix/share/mime/magic"; then
    echo "Inhaltserkennung fehlt für $mimetyp"; fehler=1
fi
if ! grep -q "^MimeType=.*$mimetyp;" "$tmp/prefix/share/applications/com.example.TessavoAktivkohle.desktop" ||
    ! grep -q "^Exec=.* %f$" "$tmp/prefix/share/applications/com.example.TessavoAktivkohle.desktop"; then
    echo "Desktop-Eintrag nimmt keine Fall-Dateien"; fehler=1
fi

(cd "$tmp" && cpack -G DEB -B "$tmp/cpack" --config "$bau/CPackConfig.cmake" >/dev/null)
paket="$(ls "$tmp"/cpack/*.deb)"
abhaengig="$(dpkg-deb -f "$paket" Depends)"
echo "Depends: $abhaengig"
for noetig in libqt6widgets6 libqt6printsupport6 libqt6svg6; do
    case "$abhaengig" in *"$noetig"*) ;; *) echo "Abhängigkeit fehlt: $noetig"; fehler=1 ;; esac
done
# Each package once: "libqt6svg6, libqt6svg6 (>= 6.4)" makes apt and lintian complain.
doppelt="$(tr ',|' '\n\n' <<<"$abhaengig" | awk '{print $1}' | sed '/^$/d' | sort | uniq -d)"
if [ -n "$doppelt" ]; then echo "Abhängigkeit doppelt: $doppelt"; fehler=1; fi
for feld in Homepage Maintainer; do
    wert="$(dpkg-deb -f "$paket" "$feld")"
    echo "$feld: $wert"
done
[[ "$(dpkg-deb -f "$paket" Homepage)" == https://* ]] || { echo "Homepage fehlt"; fehler=1; }
# A maintainer is a name and an address in angle brackets, not a bare address.
mit_namen='^[^<@]*[[:alpha:]][^<@]* <[^<>@]+@[^<>]+>$'
[[ "$(dpkg-deb -f "$paket" Maintainer)" =~ $mit_namen ]] || { echo "Maintainer ohne Namen"; fehler=1; }

dpkg -x "$paket" "$tmp/wurzel"
for datei in bin/TessavoAktivkohleBeladung bin/TessavoAktivkohleStapel \
    share/applications/com.example.TessavoAktivkohle.desktop \
    share/mime/packages/com.example.TessavoAktivkohle.xml \
    share/icons/hicolor/48x48/apps/com.example.TessavoAktivkohle.png \
    share/doc/tessavo-aktivkohle/copyright \
    share/doc/tessavo-aktivkohle/changelog.gz; do
    pruefe "$tmp/wurzel/usr/$datei"
done
# Every program has its manual page.
for programm in "$tmp"/wurzel/usr/bin/*; do
    pruefe "$tmp/wurzel/usr/share/man/man1/${programm##*/}.1.gz"
done
# Nothing from the tests or the benchmarks in the package.
if find "$tmp/wurzel" -iname '*test*' -o -iname '*bench*' | grep .; then
    echo "Tests oder Benchmarks im Paket"; fehler=1
fi

# lintian's errors fail the test; its warnings and notes are shown.
if ! lintian --fail-on error --no-tag-display-limit "$paket"; then
    echo "lintian meldet Fehler"; fehler=1
fi

# The batch program from the package runs without a display and names the package's version.
version="$(dpkg-deb -f "$paket" Version)"
stapel_version="$(env -u DISPLAY -u WAYLAND_DISPLAY "$tmp/wurzel/usr/bin/TessavoAktivkohleStapel" --version)" ||
    { echo "TessavoAktivkohleStapel --version endet mit Fehler"; fehler=1; }
echo "Version: $stapel_version"
if [ "$stapel_version" != "TessavoAktivkohleStapel $version" ]; then
    echo "TessavoAktivkohleStapel --version nennt nicht die Paketversion $version"; fehler=1
fi

# Start the program from the unpacked package with the desktop entry's command line and wait for
# a window whose class is the entry's StartupWMClass: the desktop then ties the window to the
# entry (one icon in the dock, the entry's name and icon).
eintrag="$tmp/wurzel/usr/share/applications/com.example.TessavoAktivkohle.desktop"
befehl="$(sed -n 's/^Exec=//p' "$eintrag" | sed 's/ %[fFuU]//g')"
klasse="$(sed -n 's/^StartupWMClass=//p' "$eintrag")"
echo "Exec: $befehl, StartupWMClass: $klasse"
if [ -z "$klasse" ]; then
    echo "StartupWMClass fehlt"; fehler=1
else
    mkdir -p "$tmp/home"
    if ! HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" PATH="$tmp/wurzel/usr/bin:$PATH" \
        xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
            $1 &
            programm=$!
            fenster="$(timeout 30 xdotool search --sync --class "^$2\$" | head -1)"
            kill "$programm"; wait "$programm" 2>/dev/null
            [ -n "$fenster" ]' starter "$befehl" "$klasse"; then
        echo "Kein Fenster der Klasse $klasse nach dem Start aus dem Desktop-Eintrag"; fehler=1
    fi
fi
exit $fehler
