# Installs the Debian packages that building, testing and running need, only when one is
# missing, and makes sure the German locale exists (the tests use it). Sourced by the
# two set-up scripts; test.sh names the packages only its tests need in PAKETE_NUR_TEST first.
PAKETE=(
    cmake g++ make pkg-config python3 dpkg-dev
    qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-translations-l10n libgl-dev
    libgtest-dev libbenchmark-dev
    locales fonts-dejavu-core fonts-liberation2
    xvfb xauth xdotool xclip openbox imagemagick
    poppler-utils cups printer-driver-cups-pdf
    g++-mingw-w64-x86-64 wine64
    desktop-file-utils appstream
    clang libclang-rt-14-dev
)
PAKETE+=(${PAKETE_NUR_TEST[@]+"${PAKETE_NUR_TEST[@]}"})

als_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

fehlend=()
for p in "${PAKETE[@]}"; do
    if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]; then
        fehlend+=("$p")
    fi
done
if [ ${#fehlend[@]} -gt 0 ]; then
    echo "Installiere fehlende Pakete: ${fehlend[*]}"
    als_root apt-get update
    als_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${fehlend[@]}"
fi

if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    als_root sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | als_root tee -a /etc/locale.gen >/dev/null
    als_root locale-gen
fi
