#!/usr/bin/env bash
# Installs what is missing, starts the Firebird server on 127.0.0.1 and runs
# the whole test suite twice: in the normal build (build/) and in the build
# with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/), then
# every fuzz target for a bounded time (scripts/fuzz.sh, 30 s each, or
# KALVET_FUZZ_SEKUNDY). Any failure or sanitizer report fails the command.
# KALVET_SERWER_GOTOWY=1 uses a server that already runs on 127.0.0.1
# (with the password of ISC_PASSWORD) instead of setting one up.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/zaleznosci.sh testy

export ISC_USER=SYSDBA
export ISC_PASSWORD="${ISC_PASSWORD:-bluecanoe}"
if [ "${KALVET_SERWER_GOTOWY:-}" != 1 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo env ISC_PASSWORD="$ISC_PASSWORD" bash scripts/serwer-firebird.sh
fi

export KALVET_TEST_SERWER=1
export QT_QPA_PLATFORM=offscreen
# Stop at the first report. The leak check stays on; the suppressions name
# only what the Qt and Firebird client libraries keep until the process ends.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# intercept_tls_get_addr=0: the checker's own reading of threads' dynamic
# TLS crashed it ("Tracer caught signal 11") after widget tests that open
# the date field's calendar; the leak check itself stays.
export LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0:intercept_tls_get_addr=0"

zestaw() {
    local katalog="$1"
    shift
    local poczatek=$SECONDS
    bash scripts/buduj.sh "$katalog" "$@"
    local zbudowane=$SECONDS
    (cd "$katalog" && ctest --output-on-failure --timeout 600 -j "$(nproc)")
    echo "$katalog: budowa $((zbudowane - poczatek)) s, testy $((SECONDS - zbudowane)) s"
}

zestaw build
zestaw build-asan -DKALVET_SANITIZE=ON

# The parsers of outside input, each fuzzed from its seeds for a while.
poczatek=$SECONDS
bash scripts/fuzz.sh "${KALVET_FUZZ_SEKUNDY:-30}"
echo "fuzz: $((SECONDS - poczatek)) s"
