#!/usr/bin/env bash
# Installs the Debian packages that are missing. "testy" adds what the test
# suite needs (the Firebird server, GoogleTest). Safe to run again.
set -euo pipefail

# LibreOffice builds the manual and serves "Zapisz PDF" and direct printing;
# rsvg-convert (librsvg2-bin) draws the icons into PNG at build time;
# xdg-utils hands documents to the desktop (xdg-open) and a note to the
# mail program (xdg-email).
pakiety=(cmake make g++ pkg-config ccache qt6-base-dev qt6-translations-l10n
         firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils
         fonts-dejavu-core libreoffice-writer-nogui librsvg2-bin xdg-utils)
if [ "${1:-}" = "testy" ]; then
    # LibreOffice reads the printouts and the spreadsheet export back in the
    # tests, pdftotext (poppler-utils) their pages and the manual; Liberation
    # fonts carry the Polish letters. Google Benchmark for the benchmarks.
    pakiety+=(firebird3.0-server libgtest-dev googletest xvfb xdotool libreoffice-calc-nogui
              fonts-liberation2 poppler-utils libbenchmark-dev)
    # The menu entries and the AppStream metadata are checked by the
    # desktop's own validators. The installation test compares the windows'
    # pixels (ImageMagick), brings up the loopback of its own network
    # namespace (iproute2) and reads the programs' headers (file).
    pakiety+=(desktop-file-utils appstream imagemagick iproute2 file)
    # The fuzz targets (scripts/fuzz.sh): clang with libFuzzer and the
    # sanitizers' run-time, which Debian keeps in libclang-rt-14-dev.
    pakiety+=(clang clang-14 libclang-rt-14-dev)
fi

if [ "${1:-}" = "testy" ] || [ "${1:-}" = "pakiety" ]; then
    # The Debian packages: CPack reads the libraries the programs link
    # through dpkg-shlibdeps (dpkg-dev); lintian checks the packages.
    pakiety+=(dpkg-dev lintian)
fi

if [ "${1:-}" = "zrzuty" ]; then
    # The pictures of the manual (scripts/zrzuty-podrecznika.sh).
    pakiety+=(xvfb xdotool imagemagick)
fi

brakujace=()
for p in "${pakiety[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || brakujace+=("$p")
done
[ ${#brakujace[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    echo "Instalacja pakietów wymaga uprawnień roota (sudo): ${brakujace[*]}"
    sudo="sudo"
fi
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${brakujace[@]}"
