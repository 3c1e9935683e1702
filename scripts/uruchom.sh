#!/usr/bin/env bash
# Installs what is missing, builds and starts Kalvet on its local database
# (no Firebird server needed).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/zaleznosci.sh
bash scripts/buduj.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Brak ekranu (DISPLAY nie ustawione): uruchom pod Xvfb (pakiet xvfb): xvfb-run -a build/bin/Kalvet" >&2
    exit 1
fi
exec build/bin/Kalvet "$@"
