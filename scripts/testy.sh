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

testy_w() {
    (cd "$1" && ctest --output-on-failure --timeout 600 -j "$(nproc)")
}

# The normal build's suite runs beside an office's data as an installed
# Kalvet keeps it, a database in /var/lib/Merivan/Kalvet/Dane, in a mount
# namespace of its own (the machine's own folder, if any, stays hidden and
# untouched). It must pass and leave those files as they were, byte for
# byte: a build never works on the office's database.
testy_obok_biura() {
    if [ "$(id -u)" -ne 0 ] || ! unshare --mount true 2> /dev/null; then
        echo "$1: bez przestrzeni montowań, zestaw bez danych biura"
        testy_w "$1"
        return
    fi
    local punkt=""
    if [ ! -d /var/lib/Merivan ]; then
        mkdir /var/lib/Merivan
        punkt=/var/lib/Merivan
    fi
    local rc=0
    unshare --mount --propagation private bash -c '
        set -euo pipefail
        mount -t tmpfs -o mode=0755 kalvet-biuro /var/lib/Merivan
        mkdir -p /var/lib/Merivan/Kalvet/Dane
        cp "$1/bin/kv" /var/lib/Merivan/Kalvet/Dane/kv.fdb
        printf "Usługa biura\r\n" > /var/lib/Merivan/Kalvet/Opisy.txt
        stan() { (cd /var/lib/Merivan && find . -printf "%p %m %s\n" -type f -exec sha256sum {} + | sort); }
        przed=$(stan)
        rc=0
        (cd "$1" && ctest --output-on-failure --timeout 600 -j "$(nproc)") || rc=$?
        po=$(stan)
        if [ "$przed" != "$po" ]; then
            echo "BŁĄD: zestaw zmienił dane biura w /var/lib/Merivan:" >&2
            diff <(echo "$przed") <(echo "$po") >&2 || true
            exit 1
        fi
        exit "$rc"' _ "$1" || rc=$?
    [ -z "$punkt" ] || rmdir "$punkt"
    return "$rc"
}

zestaw() {
    local katalog="$1" uruchom="$2"
    shift 2
    local poczatek=$SECONDS
    bash scripts/buduj.sh "$katalog" "$@"
    local zbudowane=$SECONDS
    "$uruchom" "$katalog"
    echo "$katalog: budowa $((zbudowane - poczatek)) s, testy $((SECONDS - zbudowane)) s"
}

zestaw build testy_obok_biura
zestaw build-asan testy_w -DKALVET_SANITIZE=ON

# The parsers of outside input, each fuzzed from its seeds for a while.
poczatek=$SECONDS
bash scripts/fuzz.sh "${KALVET_FUZZ_SEKUNDY:-30}"
echo "fuzz: $((SECONDS - poczatek)) s"
