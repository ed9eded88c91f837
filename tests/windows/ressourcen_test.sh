#!/bin/sh
# Compiles the Windows resource script as a Windows build does, reads the compiled resources
# back into text and checks the icon group and the version record.
#   ressourcen_test.sh <windres> <script.rc> <folder with the .ico> <work folder> <HerstellerDaten.h>
set -eu
windres=$1 skript=$2 symbolordner=$3 arbeit=$4 hersteller=$5
mkdir -p "$arbeit"
"$windres" -I "$symbolordner" -i "$skript" -O res -o "$arbeit/ressourcen.res"
"$windres" -i "$arbeit/ressourcen.res" -O rc > "$arbeit/zurueckgelesen.rc"

fehler=0
erwarten() {
    if ! grep -qF -- "$1" "$arbeit/zurueckgelesen.rc"; then
        echo "not in the compiled resources: $1"
        fehler=1
    fi
}
# One icon group with an image for each size the title bar, taskbar and shell views use.
erwarten '"IDI_ICON1" 14 /* RT_GROUP_ICON */'
erwarten 'Has 8 elements'
# Width and height of each image as octal bytes; 256 pixels are written as 0.
for groesse in 020 024 030 040 050 060 100 000; do
    erwarten "\"\\$groesse\\$groesse\\000\\000\", 1, 32,"
done
# The version record: 1.0.0.0, English (United States), code page 1252, the maker and the
# program's description.
erwarten 'FILEVERSION 1, 0, 0, 0'
erwarten 'PRODUCTVERSION 1, 0, 0, 0'
erwarten 'VALUE "FileVersion", "1.0.0.0"'
erwarten 'VALUE "ProductVersion", "1.0.0.0"'
erwarten 'BLOCK "040904E4"'
erwarten 'VALUE "Translation", 0x409, 1252'
erwarten 'VALUE "CompanyName", L"Tessavo Gesellschaft f\374r Umwelttechnik mbH"'
erwarten 'VALUE "FileDescription", L"Tessavo Aktivkohle: Absch\344tzung der Standzeit von Aktivkohle-Filtern"'
# The maker's name is the one the program shows everywhere else.
if ! grep -qF 'Firmenname = "Tessavo Gesellschaft für Umwelttechnik mbH"' "$hersteller"; then
    echo "the maker's name in the resources differs from the one in $hersteller"
    fehler=1
fi
if [ "$fehler" -ne 0 ]; then
    echo "--- compiled resources read back:"
    grep -v '^ *0x' "$arbeit/zurueckgelesen.rc" | head -60
fi
exit "$fehler"
