#!/usr/bin/env bash
# Installs what is missing, builds what it runs (Kalvet, Wexon, the
# template database and the manual) and starts Kalvet on its local database
# (no Firebird server needed). Arguments go to Kalvet.
set -euo pipefail
cd "$(dirname "$0")/.."
# Before anything else: without a display there is nothing to build for.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Brak ekranu (DISPLAY nie ustawione): uruchom pod Xvfb (pakiet xvfb): xvfb-run -a scripts/uruchom.sh" >&2
    exit 1
fi
bash scripts/zaleznosci.sh
. scripts/katalog-budowy.sh
przygotuj_katalog build
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j "$(nproc)" --target Kalvet Wexon szablon_kv podrecznik
exec build/bin/Kalvet "$@"
