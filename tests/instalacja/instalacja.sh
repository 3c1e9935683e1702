#!/usr/bin/env bash
# Installs both packages with apt on a copy-on-write copy of this machine
# (an overlay of / in mount, network, process and IPC namespaces of its
# own: the machine, its packages and its Firebird server stay as they were)
# and plays an office there:
#   - apt installs kalvet and kalvet-serwer, resolving their dependencies;
#     the server package starts from its own Firebird server on 127.0.0.1;
#   - anna, a member of the group kalvet, starts Kalvet by its menu entry's
#     command under Xvfb until the main window shows, with the database made
#     in the shared data folder; piotr, another member, opens that database;
#     obcy, outside the group, cannot;
#   - Wexon, by its menu entry's command, writes the network line as a
#     member and as root (what the menu's pkexec action runs), leaving the
#     file to the group; obcy cannot write it; anna's and piotr's Kalvet each reach the server's database as
#     the Kalvet user with their own copy of the credentials, and one sees
#     what the other wrote; that user reads nothing of another database and
#     creates none;
#   - the nightly backup's timer is enabled; its service and kalvet-serwer
#     kopia make checked backups that gbak -c restores, and kalvet-serwer
#     odtworz brings one back with the workstations' data;
#   - removing and purging both packages leaves the data and the backups.
# Arguments: the folder with the packages, the source folder, a folder for
# the log and the screenshot. Needs root; without namespaces or overlayfs
# it is skipped (exit code 77).
set -euo pipefail

blad() {
    echo "BŁĄD: $*" >&2
    exit 1
}

case "${1:-}" in
--na-ekranie)
    # On the X server of xvfb-run, as the user: the menu entry's command
    # until the main window shows, then SIGTERM (the program's own end).
    polecenie="$2"
    zrzut="$3"
    $polecenie > "$HOME/kalvet.log" 2>&1 &
    pid=$!
    okno() {
        local w=""
        for _ in $(seq 1 120); do
            kill -0 "$pid" 2> /dev/null || { cat "$HOME/kalvet.log" >&2; blad "Kalvet zakończył się"; }
            w=$(xdotool search --onlyvisible --name "$1" 2> /dev/null | head -n 1) || true
            [ -n "$w" ] && { echo "$w"; return 0; }
            sleep 0.5
        done
        blad "nie pojawiło się okno $1"
    }
    w=$(okno '^O programie$')
    for _ in $(seq 1 20); do
        xdotool search --onlyvisible --name '^O programie$' > /dev/null 2>&1 || break
        xdotool mousemove --window "$w" 20 20 windowfocus --sync "$w" 2> /dev/null || true
        xdotool key --clearmodifiers Return
        sleep 0.5
    done
    glowne=$(okno '^Kalvet ver')
    echo "okno główne: $(xdotool getwindowname "$glowne")"
    if [ -n "$zrzut" ] && command -v import > /dev/null; then
        sleep 1
        import -window root "$HOME/$zrzut"
    fi
    # A workstation that stays: the window's pixels on each request
    # (a file zrob-N in the home folder), until koniec.
    if [ "${4:-}" = czuwaj ]; then
        while [ ! -e "$HOME/koniec" ]; do
            for zadanie in "$HOME"/zrob-*; do
                [ -e "$zadanie" ] || continue
                n="${zadanie##*-}"
                import -window "$glowne" rgb:- | sha1sum > "$HOME/obraz-$n"
                rm -f "$zadanie"
            done
            kill -0 "$pid" 2> /dev/null || blad "Kalvet zakończył się"
            sleep 0.2
        done
    fi
    kill -TERM "$pid"
    for _ in $(seq 1 40); do kill -0 "$pid" 2> /dev/null || break; sleep 0.5; done
    kill -0 "$pid" 2> /dev/null && blad "Kalvet nie zakończył się na SIGTERM"
    exit 0
    ;;

--wexon)
    # On the X server of xvfb-run: Wexon by its menu entry's command, the
    # server and the folder typed (and the database login, when given),
    # saved and confirmed.
    polecenie="$2" serwer="$3" sciezka="$4" login="${5:-}" haslo_bazy="${6:-}"
    $polecenie > "$HOME/wexon.log" 2>&1 &
    pid=$!
    okno() {
        local w=""
        for _ in $(seq 1 60); do
            w=$(xdotool search --onlyvisible --name "$1" 2> /dev/null | head -n 1) || true
            [ -n "$w" ] && { echo "$w"; return 0; }
            sleep 0.5
        done
        cat "$HOME/wexon.log" >&2
        blad "nie pojawiło się okno $1"
    }
    klawisze() {
        local w="$1"
        shift
        xdotool mousemove --window "$w" 5 5 windowfocus --sync "$w" 2> /dev/null || true
        xdotool "$@"
    }
    w=$(okno '^Konfiguracja stanowiska sieciowego$')
    sleep 0.5
    klawisze "$w" type --delay 20 "$serwer"
    xdotool key Tab
    xdotool type --delay 20 "$sciezka"
    if [ -n "$login" ]; then
        xdotool key Tab
        xdotool type --delay 20 "$login"
        xdotool key Tab
        xdotool type --delay 20 "$haslo_bazy"
    fi
    xdotool key Return
    w=$(okno '^Konfiguracja stanowiska$')
    sleep 0.5
    klawisze "$w" key alt+t
    sleep 1
    w=$(okno '^Konfiguracja stanowiska$')
    klawisze "$w" key Return
    for _ in $(seq 1 40); do kill -0 "$pid" 2> /dev/null || break; sleep 0.5; done
    kill -0 "$pid" 2> /dev/null && blad "Wexon nie zakończył się"
    wait "$pid" || true
    exit 0
    ;;

--w-korzeniu)
    # Inside the copy, as root.
    wynik=/mnt
    export ISC_USER=SYSDBA ISC_PASSWORD=bluecanoe LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive
    krok() { echo "== $*"; }
    # The command (input from stdin) must fail with the reason given.
    odmowa() {
        local powod="$1" odpowiedz
        shift
        if odpowiedz=$("$@" 2>&1); then
            blad "udało się: $*"
        fi
        grep -q "$powod" <<< "$odpowiedz" || blad "nie ta odmowa ($powod): $odpowiedz"
    }
    poczatek=$SECONDS

    mkdir -m 1777 /tmp/.X11-unix
    krok "serwer Firebird kopii na 127.0.0.1"
    bash /tmp/serwer-firebird.sh

    krok "apt instaluje kalvet i kalvet-serwer"
    apt-get install -y -q --no-install-recommends /tmp/pakiety/kalvet_*.deb /tmp/pakiety/kalvet-serwer_*.deb \
        > "$wynik/apt.log" 2>&1 || { cat "$wynik/apt.log"; blad "apt-get install"; }

    krok "przy domyślnym haśle SYSDBA kalvet-serwer odmawia i mówi, co zrobić"
    grep -q "ma hasło domyślne" "$wynik/apt.log" || { cat "$wynik/apt.log"; blad "brak odmowy przy haśle domyślnym"; }
    grep -q "dpkg-reconfigure firebird3.0-server" "$wynik/apt.log" || blad "odmowa nie mówi, jak zmienić hasło"
    [ ! -e /etc/kalvet-serwer/Kalvet.conf ] || blad "poświadczenia założone przy haśle domyślnym"
    ! grep -q "Stanowiska Kalvet" "$wynik/apt.log" || blad "kalvet-serwer skończył przy haśle domyślnym"
    ISC_PASSWORD=bluecanoe kalvet-serwer > /dev/null 2>&1 && blad "kalvet-serwer skończył przy haśle domyślnym"
    # The administrator changes it, as the message says; then it finishes.
    nowe_haslo=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
    printf "alter user SYSDBA password '%s';\ncommit;\n" "$nowe_haslo" |
        isql-fb -q -b localhost:/var/lib/kalvet-serwer/kv.fdb || blad "zmiana hasła SYSDBA"
    export ISC_PASSWORD="$nowe_haslo"
    kalvet-serwer > "$wynik/kalvet-serwer.log" 2>&1 || { cat "$wynik/kalvet-serwer.log"; blad "kalvet-serwer"; }
    sed -n '/Stanowiska Kalvet/,$p' "$wynik/kalvet-serwer.log"

    krok "folder danych, grupa, linia sieciowa, folder blokad"
    dane=/var/lib/Merivan/Kalvet/Dane
    [ "$(stat -c '%a %U %G' "$dane")" = "2770 root kalvet" ] || blad "folder danych: $(stat -c '%a %U %G' "$dane")"
    [ "$(stat -c '%a %U %G' /etc/kalvet/fnet.cfg)" = "664 root kalvet" ] || blad "fnet.cfg"
    [ "$(stat -c '%a %G' /run/kalvet)" = "2770 kalvet" ] || blad "/run/kalvet"
    grep -qw kalvet <<< "$(id -nG firebird)" || blad "firebird poza grupą kalvet"

    useradd -m -s /bin/bash -G kalvet anna
    useradd -m -s /bin/bash -G kalvet piotr
    useradd -m -s /bin/bash obcy
    polecenie=$(sed -n 's/^Exec=//p' /usr/share/applications/pl.merivan.Kalvet.desktop | head -n 1)
    # A display number of its own for each X server: xvfb-run -a picks the
    # same free number for two servers started together, and a server that
    # is still ending leaves its number looking free.
    nr_ekranu=100
    ekran() { # user, name of the screenshot
        nr_ekranu=$((nr_ekranu + 1))
        local dom
        dom=$(getent passwd "$1" | cut -d: -f6)
        runuser -u "$1" -- env -i HOME="$dom" PATH=/usr/bin:/bin LANG=C.UTF-8 \
            xvfb-run -n "$nr_ekranu" -s "-screen 0 1280x1024x24" bash /tmp/instalacja.sh --na-ekranie "$polecenie" "$2"
        if [ -n "$2" ] && [ -f "$dom/$2" ]; then
            cp "$dom/$2" "$wynik/"
        fi
    }

    krok "anna uruchamia Kalvet poleceniem pozycji menu: $polecenie"
    ekran anna okno-glowne-zainstalowane.png
    [ -f "$dane/kv.fdb" ] || blad "brak bazy w folderze danych"
    [ "$(stat -c '%G' "$dane/kv.fdb")" = kalvet ] || blad "baza nie należy do grupy kalvet"
    [ "$(( 0$(stat -c '%a' "$dane/kv.fdb") & 060 ))" -eq $(( 060 )) ] || blad "grupa nie pisze do bazy"
    [ -L /usr/lib/kalvet/kv ] && [ -f /usr/lib/kalvet/kv ] || blad "szablon instalacji zniknął"

    krok "root uruchamia Kalvet; folder blokad zostaje grupie"
    ekran root ""
    obce=$(find /run/kalvet -mindepth 1 \( ! -group kalvet -o ! -perm -g=rw \) -printf '%p %u:%g %m\n')
    [ -z "$obce" ] || blad "root zabrał grupie pliki blokad: $obce"
    grep -q "własnego folderu blokad" /root/kalvet.log || blad "root nie usłyszał, czemu ma własny folder blokad"

    # Statements as a user: on the server's database with the login the
    # user keeps, or on the local one through the installed program's
    # engine (Classic) and the group's lock folder, as a third process.
    baza_jako=lokalna
    jako() { # user, statements
        if [ "$baza_jako" = lokalna ]; then
            runuser -u "$1" -- env FIREBIRD=/usr/lib/kalvet/firebird FIREBIRD_LOCK=/run/kalvet ISC_USER=SYSDBA \
                isql-fb -q -b "$dane/kv.fdb" <<< "$2"
            return
        fi
        runuser -u "$1" -- bash -c '
            u=$(sed -n "s/^Uzytkownik=//p" ~/.config/Merivan/Kalvet.conf | tr -d "\r")
            h=$(sed -n "s/^Haslo=//p" ~/.config/Merivan/Kalvet.conf | tr -d "\r")
            ISC_USER="$u" ISC_PASSWORD="$h" isql-fb -q -b "$0"' "$serwerowa" <<< "$2"
    }
    # anna's and piotr's Kalvet open at once; each window changes on the
    # other's note, through the database's event.
    razem() {
        # The first company is the one the settings choose by default.
        jako anna "insert into KONTRAHENT (IDFIRMA, NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, KODPOCZTOWY, NIP,
                   TELEFON, AKTYWNY) values (1, 'Odbiorca', '', '', '', '', '', '', '', 'Y'); commit;" ||
            blad "odbiorca"
        dzien=$(( $(date +%s) / 86400 + 25569 ))
        nota() { # user, number
            jako "$1" "insert into NOTA (IDFIRMA, IDKONTRAHENT, DATA, NUMER, OBCIAZYLISMY, UZNALISMY, TRESC, MIESIAC, ROK)
                       select 1, max(IDKONTRAHENT), $dzien, $2, 100, 0, 'Nota $1', $(date +%-m), $(date +%Y)
                       from KONTRAHENT; commit;" || blad "nota $1"
        }
        for u in anna piotr; do
            rm -f /home/$u/koniec /home/$u/obraz-* /home/$u/zrob-*
            nr_ekranu=$((nr_ekranu + 1))
            runuser -u "$u" -- env -i HOME="/home/$u" PATH=/usr/bin:/bin LANG=C.UTF-8 \
                xvfb-run -n "$nr_ekranu" -s "-screen 0 1280x1024x24" bash /tmp/instalacja.sh --na-ekranie "$polecenie" "" czuwaj \
                > "/tmp/stanowisko-$u.log" 2>&1 &
        done
        obraz() { # N: both windows' pixels now
            touch /home/anna/zrob-$1 /home/piotr/zrob-$1
            for _ in $(seq 1 100); do
                [ -s /home/anna/obraz-$1 ] && [ -s /home/piotr/obraz-$1 ] && return 0
                sleep 0.3
            done
            cat /tmp/stanowisko-*.log >&2
            blad "brak obrazu okna $1"
        }
        rozne() { ! cmp -s "/home/$1/obraz-$2" "/home/$1/obraz-$3"; }
        for _ in $(seq 1 120); do
            [ "$(grep -l 'okno główne' /tmp/stanowisko-*.log 2> /dev/null | wc -l)" -eq 2 ] && break
            sleep 0.5
        done
        [ "$(grep -l 'okno główne' /tmp/stanowisko-*.log 2> /dev/null | wc -l)" -eq 2 ] ||
            { cat /tmp/stanowisko-*.log >&2; blad "nie oba okna główne naraz"; }
        # Both windows settle first: two pictures two seconds apart alike.
        n=0
        spokoj() {
            for _ in $(seq 1 15); do
                obraz $((n += 1))
                sleep 2
                obraz $((n += 1))
                if ! rozne anna $((n - 1)) $n && ! rozne piotr $((n - 1)) $n; then
                    return 0
                fi
            done
            blad "okna nie przestają się zmieniać"
        }
        # Then the window changes on the other's note, within 30 s.
        zmiana() { # who sees, whose note
            local przed=$n
            for _ in $(seq 1 30); do
                sleep 1
                obraz $((n += 1))
                rozne "$1" "$przed" "$n" && return 0
            done
            blad "$1 nie widzi noty $2"
        }
        spokoj
        nota anna 1
        zmiana piotr anny
        spokoj
        nota piotr 2
        zmiana anna piotra
        touch /home/anna/koniec /home/piotr/koniec
        wait
        cat /tmp/stanowisko-*.log
    }

    krok "anna i piotr naraz na bazie lokalnej: każde widzi notę drugiego przez zdarzenie"
    [ -f /usr/lib/kalvet/firebird/firebird.conf ] || blad "brak korzenia silnika programu"
    jako anna "insert into FIRMA (NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, KODPOCZTOWY, NIP, TELEFON)
              values ('Firma lokalna', '', '', '', '', '', '', ''); commit;" || blad "anna nie zapisała w bazie lokalnej"
    razem
    [ "$(jako piotr "select count(*) from NOTA;" | awk 'NF { v = $1 } END { print v }')" = 2 ] ||
        blad "noty anny i piotra w bazie lokalnej"
    obce=$(find /run/kalvet -mindepth 1 \( ! -group kalvet -o ! -perm -g=rw \) -printf '%p %u:%g %m\n')
    [ -z "$obce" ] || blad "pliki blokad poza grupą po pracy naraz: $obce"
    baza_jako=serwer

    krok "piotr (grupa) otwiera bazę folderu danych, obcy nie"
    zapytanie="select count(*) from FIRMA;"
    echo "$zapytanie" | runuser -u piotr -- env FIREBIRD_LOCK=/run/kalvet isql-fb -q -b "$dane/kv.fdb" \
        > /dev/null || blad "piotr nie otworzył bazy"
    runuser -u obcy -- test -r "$dane/kv.fdb" && blad "obcy czyta bazę"
    echo "$zapytanie" | odmowa 'Permission denied' runuser -u obcy -- env FIREBIRD_LOCK=/home/obcy \
        isql-fb -q -b "$dane/kv.fdb"

    krok "poświadczenia serwera"
    poswiadczenia=/etc/kalvet-serwer/Kalvet.conf
    [ "$(stat -c '%a %U' "$poswiadczenia")" = "600 root" ] || blad "plik poświadczeń"
    uzytkownik=$(sed -n 's/^Uzytkownik=//p' "$poswiadczenia")
    haslo=$(sed -n 's/^Haslo=//p' "$poswiadczenia")
    [ "$uzytkownik" = KALVET ] && [ ${#haslo} -ge 16 ] || blad "poświadczenia"
    # Nothing printed by the installation (apt's own log keeps it) shows the password.
    ! grep -rqF -- "$haslo" "$wynik/apt.log" "$wynik/kalvet-serwer.log" /var/log/apt/ || blad "hasło w dzienniku instalacji"
    [ "$(stat -c '%a %U' /var/lib/kalvet-serwer/kv.fdb)" = "660 firebird" ] || blad "baza serwera"

    krok "linia sieciowa: Wexon administratora i członka grupy ją zapisuje, obcy nie"
    runuser -u obcy -- sh -c 'printf x > /usr/lib/kalvet/fnet.cfg' 2> /dev/null && blad "obcy zapisał fnet.cfg"
    wexon=$(sed -n 's/^Exec=//p' /usr/share/applications/pl.merivan.Wexon.desktop | head -n 1)
    wexon_jako() { # user, server, folder[, database user, password]
        nr_ekranu=$((nr_ekranu + 1))
        runuser -u "$1" -- env -i HOME="$(getent passwd "$1" | cut -d: -f6)" PATH=/usr/bin:/bin LANG=C.UTF-8 \
            xvfb-run -n "$nr_ekranu" -s "-screen 0 1280x1024x24" bash /tmp/instalacja.sh --wexon "$wexon" "$2" "$3" \
            "${4:-}" "${5:-}"
        [ "$(cat /etc/kalvet/fnet.cfg)" = "$2:$3" ] || blad "Wexon ($1) nie zapisał fnet.cfg: $(cat /etc/kalvet/fnet.cfg)"
        [ "$(stat -c '%a %G' /etc/kalvet/fnet.cfg)" = "664 kalvet" ] ||
            blad "fnet.cfg po Wexonie ($1): $(stat -c '%a %U %G' /etc/kalvet/fnet.cfg)"
        [ -L /usr/lib/kalvet/fnet.cfg ] || blad "Wexon ($1) zastąpił dowiązanie"
    }
    # The administrator's Wexon (what pkexec runs) leaves the file to the
    # group and keeps no login in root's home.
    wexon_jako root localhost /var/lib/kalvet-serwer
    [ ! -e /root/.config/Merivan/Kalvet.conf ] || blad "Wexon roota zapisał login"
    # anna sets up her workstation as an ordinary user: the line and her
    # login, in her own folders.
    wexon_jako anna 127.0.0.1 /var/lib/kalvet-serwer "$uzytkownik" "$haslo"
    [ "$(stat -c '%U' /home/anna/.config)" = anna ] || blad "~/.config anny: $(stat -c '%U %a' /home/anna/.config)"
    [ "$(stat -c '%U %a' /home/anna/.config/Merivan)" = "anna 700" ] ||
        blad "~/.config/Merivan anny: $(stat -c '%U %a' /home/anna/.config/Merivan)"
    [ "$(stat -c '%U %a' /home/anna/.config/Merivan/Kalvet.conf)" = "anna 600" ] || blad "Kalvet.conf anny"
    tr -d '\r' < /home/anna/.config/Merivan/Kalvet.conf | grep -qx "Dla=127.0.0.1:/var/lib/kalvet-serwer" ||
        blad "login anny bez swojej linii: $(grep -v Haslo /home/anna/.config/Merivan/Kalvet.conf)"
    # piotr keeps the way of earlier instructions: a copy of the server's file.
    install -d -o piotr -g piotr -m 700 /home/piotr/.config /home/piotr/.config/Merivan
    install -o piotr -g piotr -m 600 "$poswiadczenia" /home/piotr/.config/Merivan/Kalvet.conf

    krok "anna i piotr: Kalvet na bazie serwera jako $uzytkownik"
    ekran anna okno-glowne-sieciowe.png
    ekran piotr ""
    # One writes, the other reads, each with its own credentials.
    serwerowa=127.0.0.1:/var/lib/kalvet-serwer/kv.fdb
    jako anna "insert into FIRMA (NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, KODPOCZTOWY, NIP, TELEFON)
              values ('Firma Anny', '', '', '', '', '', '', ''); commit;" || blad "anna nie zapisała"
    grep -q 'Firma Anny' <<< "$(jako piotr "select NAZWA1 from FIRMA;")" || blad "piotr nie widzi zmiany anny"

    krok "anna i piotr razem na bazie serwera: każde widzi notę drugiego przez zdarzenie"
    razem

    krok "$uzytkownik: nic z innej bazy, żadnej nowej bazy"
    echo "create database '127.0.0.1:/tmp/inna.fdb'; create table TAJNE (X integer); commit;" |
        isql-fb -q -b > /dev/null || blad "baza SYSDBA"
    echo "select * from TAJNE;" |
        odmowa 'no permission for SELECT' env ISC_USER=KALVET ISC_PASSWORD="$haslo" isql-fb -q -b 127.0.0.1:/tmp/inna.fdb
    echo "create database '127.0.0.1:/tmp/jego.fdb';" |
        odmowa 'no permission for CREATE' env ISC_USER=KALVET ISC_PASSWORD="$haslo" isql-fb -q -b
    [ ! -e /tmp/jego.fdb ] || blad "$uzytkownik założył bazę"
    echo "drop table NOTA;" |
        odmowa 'no permission' env ISC_USER=KALVET ISC_PASSWORD="$haslo" isql-fb -q -b "$serwerowa"

    krok "kalvet-serwer jeszcze raz: ta sama baza i to samo hasło"
    ponownie=$(kalvet-serwer) || blad "kalvet-serwer"
    ! grep -qF -- "$haslo" <<< "$ponownie" || blad "kalvet-serwer pokazał hasło"
    grep -q "Ścieżka dostępu do katalogu bazy: /var/lib/kalvet-serwer" <<< "$ponownie" ||
        blad "kalvet-serwer nie pokazał linii dla Wexona: $ponownie"
    [ "$(sed -n 's/^Haslo=//p' "$poswiadczenia")" = "$haslo" ] || blad "hasło zmienione"
    grep -q 'Firma Anny' <<< "$(jako piotr "select NAZWA1 from FIRMA;")" || blad "baza serwera zastąpiona"

    krok "kopie: licznik włączony, kopia jego usługi i kalvet-serwer kopia, odtworzenie"
    licznik=kalvet-serwer-kopia.timer
    [ -L "/etc/systemd/system/timers.target.wants/$licznik" ] || blad "licznik kopii nie jest włączony"
    # What the timer's service runs (systemd does not run in the copy).
    usluga=$(sed -n 's/^ExecStart=//p' /usr/lib/systemd/system/kalvet-serwer-kopia.service)
    $usluga > "$wynik/kopia-nocna.log" 2>&1 || { cat "$wynik/kopia-nocna.log"; blad "usługa kopii"; }
    kalvet-serwer kopia || blad "kalvet-serwer kopia"
    kopie=/var/backups/kalvet-serwer
    [ "$(stat -c '%a %U %G' "$kopie")" = "750 root firebird" ] || blad "folder kopii: $(stat -c '%a %U %G' "$kopie")"
    lista=$(kalvet-serwer kopie)
    echo "$lista"
    [ "$(grep -c ' tak ' <<< "$lista")" -eq 2 ] || blad "kalvet-serwer kopie: $lista"
    nocna=$(cd "$kopie" && ls kv-*.fbk | head -n 1)
    ostatnia=$(cd "$kopie" && ls kv-*.fbk | tail -n 1)
    grep -q "$ostatnia" <<< "$(jako piotr "select PLIK from KOPIASERWERA;")" || blad "stanowisko nie widzi daty kopii"
    gbak -c "$kopie/$nocna" 127.0.0.1:/tmp/z-kopii.fdb || blad "gbak -c nie odtworzył kopii nocnej"
    grep -q 'Firma Anny' <<< "$(echo "select NAZWA1 from FIRMA;" | isql-fb -q -b 127.0.0.1:/tmp/z-kopii.fdb)" ||
        blad "kopia nocna bez danych stanowisk"
    jako anna "insert into FIRMA (NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, KODPOCZTOWY, NIP, TELEFON)
              values ('Po kopii', '', '', '', '', '', '', ''); commit;" || blad "anna po kopii"
    kalvet-serwer odtworz "$nocna" || blad "kalvet-serwer odtworz"
    firmy=$(jako piotr "select NAZWA1 from FIRMA;") || blad "piotr nie czyta odtworzonej bazy"
    grep -q 'Firma Anny' <<< "$firmy" && ! grep -q 'Po kopii' <<< "$firmy" || blad "odtworzona baza: $firmy"
    [ "$(jako piotr "select count(*) from NOTA;" | awk 'NF { v = $1 } END { print v }')" = 2 ] ||
        blad "noty stanowisk po odtworzeniu"
    ls /var/lib/kalvet-serwer/kv-[0-9]*.fdb > /dev/null || blad "poprzednia baza nie została obok"

    krok "usunięcie pakietów zostawia dane"
    apt-get remove -y -q kalvet kalvet-serwer > "$wynik/apt-remove.log" 2>&1 || { cat "$wynik/apt-remove.log"; blad "remove"; }
    [ ! -e /usr/lib/kalvet/Kalvet ] || blad "program został"
    [ -f "$dane/kv.fdb" ] && [ -f /var/lib/kalvet-serwer/kv.fdb ] || blad "dane zniknęły przy usunięciu"
    apt-get purge -y -q kalvet kalvet-serwer > "$wynik/apt-purge.log" 2>&1 || { cat "$wynik/apt-purge.log"; blad "purge"; }
    [ ! -e /etc/kalvet ] && [ ! -e /etc/kalvet-serwer ] || blad "konfiguracja została po purge"
    [ -f "$dane/kv.fdb" ] && [ -f /var/lib/Merivan/Kalvet/Opisy.txt ] && [ -f /var/lib/kalvet-serwer/kv.fdb ] ||
        blad "dane zniknęły przy purge"
    [ -f "$kopie/$nocna" ] || blad "kopie zniknęły przy purge"
    [ ! -e "/etc/systemd/system/timers.target.wants/$licznik" ] && [ ! -e "/etc/systemd/system/$licznik" ] ||
        blad "licznik kopii został po purge"
    echo "Instalacja w porządku ($((SECONDS - poczatek)) s)"
    exit 0
    ;;

--w-przestrzeni)
    # In the new namespaces: the copy of / and what it needs.
    tmp="$2" pakiety="$3" zrodla="$4" wynik="$5"
    k="$tmp/korzen"
    mount -t overlay overlay -o "lowerdir=/,upperdir=$tmp/gora,workdir=$tmp/praca" "$k" || exit 77
    mount -t proc proc "$k/proc"
    mount --rbind /dev "$k/dev"
    mount -t tmpfs tmpfs "$k/dev/shm"
    mount --rbind /sys "$k/sys"
    mount -t tmpfs -o mode=1777 tmpfs "$k/tmp"
    mount -t tmpfs -o mode=755 tmpfs "$k/run"
    mount --bind "$wynik" "$k/mnt"
    ip link set lo up
    mkdir "$k/tmp/pakiety"
    cp "$pakiety"/*.deb "$k/tmp/pakiety/"
    cp "$zrodla/scripts/serwer-firebird.sh" "$k/tmp/"
    cp "$0" "$k/tmp/instalacja.sh"
    chmod 755 "$k/tmp/instalacja.sh"
    exec chroot "$k" bash /tmp/instalacja.sh --w-korzeniu
    ;;
esac

pakiety="$(cd "$1" && pwd)"
zrodla="$(cd "$2" && pwd)"
mkdir -p "$3"
wynik="$(cd "$3" && pwd)"
if [ "$(id -u)" -ne 0 ]; then
    echo "Pominięty: instalacja pakietów wymaga roota"
    exit 77
fi
if ! unshare --mount --net --pid --ipc --fork --propagation private true 2> /dev/null; then
    echo "Pominięty: brak przestrzeni nazw (unshare)"
    exit 77
fi
tmp="$(mktemp -d /var/tmp/kalvet-instalacja.XXXXXX)"
# The merged copy is mounted only inside the namespaces, so it is gone with
# them; the empty mount point goes by rmdir, never by a recursive removal.
trap 'rm -rf "$tmp/gora" "$tmp/praca"; rmdir "$tmp/korzen" "$tmp"' EXIT
mkdir "$tmp/gora" "$tmp/praca" "$tmp/korzen"
unshare --mount --net --pid --ipc --fork --propagation private \
    bash "$0" --w-przestrzeni "$tmp" "$pakiety" "$zrodla" "$wynik"
