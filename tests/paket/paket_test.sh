#!/usr/bin/env bash
# Installs the build into a temporary prefix, validates the desktop entry and the AppStream
# file, builds the Debian package and unpacks it into a clean root to check its contents and
# dependencies. Arguments: <source dir> <build dir>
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

cmake --install "$bau" --prefix "$tmp/prefix" >/dev/null
for datei in bin/TessavoAktivkohleBeladung \
    share/applications/com.example.TessavoAktivkohle.desktop \
    share/metainfo/com.example.TessavoAktivkohle.metainfo.xml \
    share/icons/hicolor/scalable/apps/com.example.TessavoAktivkohle.svg; do
    pruefe "$tmp/prefix/$datei"
done
for groesse in 16 24 32 48 64 128 256; do
    pruefe "$tmp/prefix/share/icons/hicolor/${groesse}x${groesse}/apps/com.example.TessavoAktivkohle.png"
done

(cd "$tmp" && cpack -G DEB -B "$tmp/cpack" --config "$bau/CPackConfig.cmake" >/dev/null)
paket="$(ls "$tmp"/cpack/*.deb)"
abhaengig="$(dpkg-deb -f "$paket" Depends)"
echo "Depends: $abhaengig"
for noetig in libqt6widgets6 libqt6printsupport6 libqt6svg6; do
    case "$abhaengig" in *"$noetig"*) ;; *) echo "Abhängigkeit fehlt: $noetig"; fehler=1 ;; esac
done
dpkg -x "$paket" "$tmp/wurzel"
pruefe "$tmp/wurzel/usr/bin/TessavoAktivkohleBeladung"
pruefe "$tmp/wurzel/usr/share/applications/com.example.TessavoAktivkohle.desktop"
pruefe "$tmp/wurzel/usr/share/icons/hicolor/48x48/apps/com.example.TessavoAktivkohle.png"
exit $fehler
