#!/usr/bin/env bash
# Configures and builds everything into a build folder: build/ (the
# default), or the folder and the CMake options given, e.g.
#   scripts/buduj.sh build-asan -DKALVET_SANITIZE=ON
set -euo pipefail
cd "$(dirname "$0")/.."
katalog="${1:-build}"
shift || true
. scripts/katalog-budowy.sh
przygotuj_katalog "$katalog"
cmake -S . -B "$katalog" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" > /dev/null
cmake --build "$katalog" -j "$(nproc)"
