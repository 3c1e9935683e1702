#!/usr/bin/env bash
# Installs what is missing, builds, starts the Firebird server on 127.0.0.1
# and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/zaleznosci.sh testy
bash scripts/buduj.sh

export ISC_USER=SYSDBA
export ISC_PASSWORD="${ISC_PASSWORD:-bluecanoe}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo env ISC_PASSWORD="$ISC_PASSWORD" bash scripts/serwer-firebird.sh

export KALVET_TEST_SERWER=1
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure --timeout 600 -j "$(nproc)"
