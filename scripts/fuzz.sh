#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/, with clang into build-fuzz/) and runs
# each for the given number of seconds, two at a time; any crash, hang (an
# input that runs over 10 s), leak, sanitizer report or broken property
# fails the command.
#   scripts/fuzz.sh                 30 s a target (the test command's run)
#   scripts/fuzz.sh 3600            an hour a target
#   scripts/fuzz.sh 600 fuzz_silnik_rtf fuzz_plik_listy    only these
# Each target starts from its seeds (fuzz/seeds/<target>/) and the corpus
# of earlier runs (build-fuzz/korpus/<target>/, kept between runs). An input
# that failed is saved in build-fuzz/awarie/<target>/ and the report in
# build-fuzz/logi/<target>.log; once the fault is fixed, the input goes
# into fuzz/seeds/<target>/ so every later run tries it again.
set -euo pipefail
cd "$(dirname "$0")/.."
czas="${1:-30}"
shift || true
rownolegle="${KALVET_FUZZ_ROWNOLEGLE:-2}"

. scripts/katalog-budowy.sh
przygotuj_katalog build-fuzz fuzz
kompilator="$(command -v clang++ || command -v clang++-14 || true)"
if [ -z "$kompilator" ]; then
    echo "Brak kompilatora clang++ (scripts/zaleznosci.sh testy go instaluje)" >&2
    exit 1
fi
cmake -S fuzz -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$kompilator" > /dev/null
cmake --build build-fuzz -j "$(nproc)" > build-fuzz/budowa.log 2>&1 || { cat build-fuzz/budowa.log >&2; exit 1; }

cele=("$@")
[ ${#cele[@]} -eq 0 ] && mapfile -t cele < build-fuzz/cele.txt

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$(pwd)/fuzz/lsan.supp:print_suppressions=0"
# The targets' folders for files go where tmpfs is, when it is there.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm

uruchom() {
    local cel="$1"
    local korpus="build-fuzz/korpus/$cel" awarie="build-fuzz/awarie/$cel" log="build-fuzz/logi/$cel.log"
    mkdir -p "$korpus" "$awarie" build-fuzz/logi
    local opcje=(-max_total_time="$czas" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
                 -artifact_prefix="$awarie/")
    [ -f "fuzz/slowniki/$cel.dict" ] && opcje+=(-dict="fuzz/slowniki/$cel.dict")
    "build-fuzz/$cel" "${opcje[@]}" "$korpus" "fuzz/seeds/$cel" > "$log" 2>&1
}

# One line for each target: executions, their rate, coverage and corpus.
podsumowanie() {
    local cel="$1" log="build-fuzz/logi/$1.log"
    local ostatnia wykonan czasRun
    ostatnia=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
    wykonan=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    czasRun=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -n 1)
    printf '%-24s %6s s %10s wykonań %8s/s  cov %5s  ft %6s  korpus %s\n' "$cel" "${czasRun:-?}" "${wykonan:-?}" \
        "$(sed -n 's/.*exec\/s: \([0-9]*\).*/\1/p' <<< "$ostatnia")" \
        "$(sed -n 's/.*cov: \([0-9]*\).*/\1/p' <<< "$ostatnia")" \
        "$(sed -n 's/.*ft: \([0-9]*\).*/\1/p' <<< "$ostatnia")" \
        "$(sed -n 's/.*corp: \([0-9]*\/[0-9]*[a-zA-Z]*\).*/\1/p' <<< "$ostatnia")"
}

poczatek=$SECONDS
declare -A zadania=()
nieudane=()
zakonczony() {
    local pid="$1" status="$2" cel="${zadania[$1]}"
    unset "zadania[$pid]"
    if [ "$status" -ne 0 ]; then
        nieudane+=("$cel")
        echo "BŁĄD: $cel (kod $status), raport w build-fuzz/logi/$cel.log, wejście w build-fuzz/awarie/$cel/" >&2
        grep -E 'ERROR:|SUMMARY:|Niespełniony warunek|runtime error|Test unit written' "build-fuzz/logi/$cel.log" | head -n 20 >&2 || true
    fi
    podsumowanie "$cel"
}
czekaj_na_jeden() {
    local pid="" status=0
    wait -n -p pid "${!zadania[@]}" || status=$?
    zakonczony "$pid" "$status"
}
for cel in "${cele[@]}"; do
    while [ ${#zadania[@]} -ge "$rownolegle" ]; do czekaj_na_jeden; done
    uruchom "$cel" &
    zadania[$!]="$cel"
done
while [ ${#zadania[@]} -gt 0 ]; do czekaj_na_jeden; done

echo "Fuzz: ${#cele[@]} celów po $czas s, razem $((SECONDS - poczatek)) s"
if [ ${#nieudane[@]} -gt 0 ]; then
    echo "Cele z błędem: ${nieudane[*]}" >&2
    exit 1
fi
