#!/usr/bin/env bash
# Makes the pictures of the user manual from the real program: Kalvet from
# build/ (or the build folder given) with a demonstration database
# (scripts/dane-zrzutow.sql) in a program folder of its own, on an X server
# of its own (Xvfb), each window taken with ImageMagick's import. Writes the
# PNG files into announcements/podrecznik/; commit them with the manual. A
# picture whose size changes needs its frame in podrecznik.fodt changed to
# match (the manual's test checks the proportions).
set -euo pipefail
skrypt="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
cd "$(dirname "$skrypt")/.."
zrodla=$(pwd)
cel="$zrodla/announcements/podrecznik"

# Second stage, on the X server that xvfb-run started.
if [ "${1:-}" = "--na-ekranie" ]; then
    tmp="$2"
    kalvet_pid=""
    zakoncz() {
        if [ -n "$kalvet_pid" ]; then
            kill "$kalvet_pid" 2>/dev/null || true
            for _ in 1 2 3 4 5 6 7 8 9 10; do kill -0 "$kalvet_pid" 2>/dev/null || break; sleep 0.5; done
            kill -9 "$kalvet_pid" 2>/dev/null || true
        fi
    }
    trap zakoncz EXIT

    # The window whose title matches, once it is on the screen.
    okno() {
        local w=""
        for _ in $(seq 1 60); do
            w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
            [ -n "$w" ] && { echo "$w"; return 0; }
            sleep 0.5
        done
        echo "Nie pojawiło się okno: $1" >&2
        return 1
    }
    bez_okna() {
        for _ in $(seq 1 40); do
            xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
            sleep 0.5
        done
        echo "Okno nie zostało zamknięte: $1" >&2
        return 1
    }
    # Keys go to the window under the pointer and with the focus.
    klawisz() {
        xdotool mousemove --window "$1" 20 20 windowfocus --sync "$1" 2>/dev/null || true
        shift
        xdotool key --clearmodifiers "$@"
    }
    zdjecie() {
        sleep 1
        import -window "$1" -strip "$cel/$2"
        echo "  $2: $(identify -format '%wx%h' "$cel/$2")"
    }

    LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8 FIREBIRD_LOCK="$tmp/blokady" \
        "$tmp/bin/Kalvet" "$tmp/praca" > "$tmp/kalvet.log" 2>&1 &
    kalvet_pid=$!

    w=$(okno '^O programie$')
    zdjecie "$w" o-programie.png
    # A key sent before the window has the keyboard is lost: again while
    # the window is there.
    for _ in $(seq 1 20); do
        xdotool search --onlyvisible --name '^O programie$' >/dev/null 2>&1 || break
        klawisz "$w" Return
        sleep 0.5
    done
    bez_okna '^O programie$'

    glowne=$(okno '^Kalvet ver')
    zdjecie "$glowne" okno-glowne.png

    klawisz "$glowne" F5
    w=$(okno 'Edycja pozycji noty')
    zdjecie "$w" okno-noty.png
    klawisz "$w" Escape
    bez_okna 'Edycja pozycji noty'

    klawisz "$glowne" alt+u
    sleep 0.5
    xdotool key Return
    w=$(okno '^Firmy')
    zdjecie "$w" okno-firm.png
    klawisz "$w" F5
    d=$(okno 'Edycja firmy')
    zdjecie "$d" okno-danych-firmy.png
    klawisz "$d" Escape
    bez_okna 'Edycja firmy'
    klawisz "$w" Escape
    bez_okna '^Firmy'

    # The note's print question, with its e-mail button and the original
    # and copy: Tab from the list to the fifth button, Drukuj.
    klawisz "$glowne" Tab Tab Tab Tab Tab space
    w=$(okno '^Drukowanie$')
    zdjecie "$w" okno-drukowania.png
    klawisz "$w" Escape
    bez_okna '^Drukowanie$'
    exit 0
fi

budowa="${1:-build}"
for p in Xvfb xvfb-run xdotool import identify isql-fb; do
    command -v "$p" > /dev/null || bash scripts/zaleznosci.sh zrzuty
done
if [ ! -d "$budowa" ]; then
    cmake -S . -B "$budowa" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
fi
cmake --build "$budowa" -j 2 --target Kalvet szablon_kv

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/bin/dane" "$tmp/praca" "$tmp/blokady" "$cel"
cp "$budowa/bin/Kalvet" "$budowa"/bin/szablon*.rtf "$tmp/bin/"
cp "$budowa/bin/kv" "$tmp/bin/dane/kv.fdb"
FIREBIRD_LOCK="$tmp/blokady" isql-fb -q -b -user SYSDBA -i scripts/dane-zrzutow.sql "$tmp/bin/dane/kv.fdb"
# The archive warning off: the status bar as a user sees it most days.
cat > "$tmp/praca/Config.ini" <<KONIEC
[Ustawienia]
IDFirma=1
WierszPodwojny=1
OstatnieArchiwum=$(date +%Y-%m-%d)
KONIEC

echo "Zdjęcia okien do $cel:"
xvfb-run -a -s "-screen 0 1000x620x24 -nolisten tcp -noreset" "$skrypt" --na-ekranie "$tmp"
