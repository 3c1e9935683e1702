#!/usr/bin/env bash
# Installs what is missing, builds what the packages hold and makes the two
# Debian packages, kalvet (the workstation) and kalvet-serwer (the machine
# with the shared database), into build/pakiety/; lintian checks both.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/zaleznosci.sh pakiety
. scripts/katalog-budowy.sh
przygotuj_katalog build
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j "$(nproc)" --target Kalvet Wexon szablon_kv szablony_wydrukow podrecznik ikony_aplikacji \
    kroniki_pakietow
rm -f build/pakiety/*.deb
(cd build && cpack -G DEB > /dev/null)
for deb in build/pakiety/*.deb; do
    lintian --fail-on error "$deb"
    echo "$deb"
done
