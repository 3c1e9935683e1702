#!/usr/bin/env bash
# Installs the Debian packages that are missing. "testy" adds what the test
# suite needs (the Firebird server, GoogleTest). Safe to run again.
set -euo pipefail

pakiety=(cmake make g++ pkg-config qt6-base-dev qt6-translations-l10n
         firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils
         fonts-dejavu-core paps ghostscript)
if [ "${1:-}" = "testy" ]; then
    # LibreOffice reads the printouts back in the tests; Liberation fonts
    # carry the Polish letters.
    pakiety+=(firebird3.0-server libgtest-dev googletest xvfb xdotool libreoffice-writer-nogui fonts-liberation2)
    # The benchmarks of bench/ that use Google Benchmark.
    pakiety+=(libbenchmark-dev)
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
