# The Debian packages the two set-up scripts need, and a helper that installs the missing ones.
# Sourced by run.sh (building and running) and test.sh (that and everything the tests use).

# Building the program and running it: compiler and build tools, Qt with its platform plugins,
# its German translations and the fonts the window asks for.
BAU_PAKETE=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-translations-l10n libgl-dev
    fonts-dejavu-core fonts-liberation2
)

# Only the tests, benchmarks and fuzzing: test frameworks, the German locale, a virtual display
# and its tools, PDF and CUPS printing, the Windows registry test (mingw-w64 and Wine), the
# package check (lintian too), and clang with its sanitizer and fuzzer run-times.
TEST_PAKETE=(
    libgtest-dev libbenchmark-dev python3 dpkg-dev
    locales
    xvfb xauth xdotool xclip openbox imagemagick
    poppler-utils cups printer-driver-cups-pdf
    g++-mingw-w64-x86-64 wine64
    desktop-file-utils appstream lintian shared-mime-info libxml2-utils
    clang libclang-rt-dev
)

als_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs those of the given packages that are missing.
pakete_installieren() {
    local fehlend=() p
    for p in "$@"; do
        if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]; then
            fehlend+=("$p")
        fi
    done
    if [ ${#fehlend[@]} -gt 0 ]; then
        echo "Installiere fehlende Pakete: ${fehlend[*]}"
        als_root apt-get update
        als_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
            "${fehlend[@]}"
    fi
}

# The tests run under a German locale too.
deutsche_locale_erzeugen() {
    if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
        als_root sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
        grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen ||
            echo 'de_DE.UTF-8 UTF-8' | als_root tee -a /etc/locale.gen >/dev/null
        als_root locale-gen
    fi
}
