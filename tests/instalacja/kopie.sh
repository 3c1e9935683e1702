#!/usr/bin/env bash
# kalvet-serwer kopia | kopie | odtworz on the machine's Firebird server, on
# a database and a backup folder of their own in a temporary folder (never
# the server's /var/lib/kalvet-serwer nor /var/backups):
#   - a backup is checked, restores with gbak -c to the same rows, is listed,
#     and its date is in the database for the workstations' user;
#   - a backup that fails or does not restore leaves no file;
#   - a backup killed half-way leaves no file under a backup's name and the
#     older ones as they were; a second run meanwhile is refused;
#   - retention keeps the newest of the last days and months;
#   - odtworz refuses while someone is attached, unless --teraz; the data
#     come back as at the backup, the old database stays beside it.
# Arguments: the source folder, the built template database. Needs root and
# the server (KALVET_TEST_SERWER, ISC_USER/ISC_PASSWORD); else skipped (77).
set -euo pipefail

if [ -z "${KALVET_TEST_SERWER:-}" ]; then
    echo "Pominięty: bez KALVET_TEST_SERWER"
    exit 77
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "Pominięty: kopie bazy serwera wymagają roota"
    exit 77
fi
zrodla="$(cd "$1" && pwd)"
szablon="$2"
kopie_bazy="$zrodla/instalacja/serwer/kopie-bazy"
gbak_prawdziwy="$(command -v gbak)"

blad() {
    echo "BŁĄD: $*" >&2
    exit 1
}
krok() { echo "== $*"; }

tmp="$(mktemp -d /tmp/kalvet-kopie.XXXXXX)"
chmod 0755 "$tmp"
uzytkownik="KOPIE_TEST_$$"
haslo="Kopie$$x"
sprzataj() {
    [ -z "${pid_sesji:-}" ] || kill "$pid_sesji" 2> /dev/null || true
    echo "drop user $uzytkownik; commit;" | isql-fb -q -b "localhost:$baza" > /dev/null 2>&1 || true
    rm -rf "$tmp"
}
trap sprzataj EXIT

install -d -m 0770 -o firebird -g firebird "$tmp/dane"
baza="$tmp/dane/kv.fdb"
folder="$tmp/kopie"
install -m 0660 -o firebird -g firebird "$szablon" "$baza"
export KALVET_SERWER_KONF="$tmp/Kalvet.conf"
ustawienia() { # Dzienne, Miesieczne
    printf '[Baza]\nUzytkownik=%s\nHaslo=nieuzywane\n\n[Kopie]\nBaza=%s\nFolder=%s\nDzienne=%s\nMiesieczne=%s\n' \
        "$uzytkownik" "$baza" "$folder" "$1" "$2" > "$KALVET_SERWER_KONF"
}
ustawienia 14 12

sql() { # database; statements on stdin
    isql-fb -q -b "localhost:$1"
}
jako_uzytkownik() { # database; statements on stdin
    ISC_USER="$uzytkownik" ISC_PASSWORD="$haslo" isql-fb -q -b "localhost:$1"
}
wartosc() { # database, query of one value
    sql "$1" <<< "set heading off; $2;" | awk 'NF { $1 = $1; print; exit }'
}
wiersze() { # database: "TABLE rows" of Kalvet's tables
    local t
    for t in FIRMA KONTRAHENT NOTA; do
        echo "$t $(wartosc "$1" "select count(*) from $t")"
    done
}
kopie_nazwy() { (cd "$folder" && ls kv-*.fbk 2> /dev/null | LC_ALL=C sort) || true; }

echo "create user $uzytkownik password '$haslo'; commit;" | sql "$baza" > /dev/null
sql "$baza" > /dev/null << 'SQL'
insert into FIRMA (NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, KODPOCZTOWY, NIP, TELEFON)
  values ('Biuro Żółć', '', '', '', '', '', '', '');
insert into KONTRAHENT (IDFIRMA, NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, KODPOCZTOWY, NIP, TELEFON, AKTYWNY)
  select max(IDFIRMA), 'Odbiorca', '', '', '', '', '', '', '', 'Y' from FIRMA;
insert into NOTA (IDFIRMA, IDKONTRAHENT, DATA, NUMER, OBCIAZYLISMY, UZNALISMY, TRESC, MIESIAC, ROK)
  select max(IDFIRMA), max(IDKONTRAHENT), 45356, 1, 100, 0, 'pierwsza', 3, 2024 from KONTRAHENT;
insert into NOTA (IDFIRMA, IDKONTRAHENT, DATA, NUMER, OBCIAZYLISMY, UZNALISMY, TRESC, MIESIAC, ROK)
  select max(IDFIRMA), max(IDKONTRAHENT), 45357, 2, 0, 250.5, 'druga', 3, 2024 from KONTRAHENT;
commit;
SQL

# gbak as the script sees it: a broken restore, a workstation attaching
# during the restore, or a backup that does not report its end (it sleeps
# after writing the file), on request.
mkdir "$tmp/bin"
export GBAK_PRAWDZIWY="$gbak_prawdziwy" BAZA_TESTU="$baza"
cat > "$tmp/bin/gbak" << 'GBAK'
#!/bin/bash
case " $* " in
*" -c "*)
    [ -z "${ZEPSUTE_ODTWORZENIE:-}" ] || { echo "gbak: ERROR: zepsute" >&2; exit 1; }
    if [ -n "${SESJA_W_TRAKCIE:-}" ]; then
        setsid bash -c 'sleep 60 | isql-fb -q "localhost:$0"' "$BAZA_TESTU" > /dev/null 2>&1 < /dev/null &
        echo $! > "$SESJA_W_TRAKCIE"
        # Only the session's own attachment counts: the engine's garbage
        # collector and cache writer are listed too, from the start.
        for _ in $(seq 1 100); do
            [ "$(echo 'select count(*) from mon$attachments where mon$attachment_id <> current_connection
                         and coalesce(mon$system_flag, 0) = 0;' |
                isql-fb -q -b "localhost:$BAZA_TESTU" | awk 'NF { v = $1 } END { print v }')" -ge 1 ] &&
                { touch "$SESJA_W_TRAKCIE.podlaczona"; break; }
            sleep 0.2
        done
    fi
    ;;
*" -b "*)
    if [ -n "${WOLNA_KOPIA:-}" ]; then
        "$GBAK_PRAWDZIWY" "$@"
        touch "$WOLNA_KOPIA"
        sleep 120
        exit 0
    fi
    ;;
esac
exec "$GBAK_PRAWDZIWY" "$@"
GBAK
chmod 755 "$tmp/bin/gbak"

krok "kopia: sprawdzona, odtwarzalna przez gbak -c, zapisana w bazie"
wynik=$(bash "$kopie_bazy" kopia) || blad "kopia: $wynik"
[ "$(kopie_nazwy | wc -l)" -eq 1 ] || blad "nie jedna kopia: $(kopie_nazwy)"
pierwsza=$(kopie_nazwy)
[ -f "$folder/$pierwsza.sprawdzona" ] || blad "kopia bez znacznika sprawdzenia"
[ "$(stat -c '%a %U %G' "$folder")" = "750 root firebird" ] || blad "folder kopii: $(stat -c '%a %U %G' "$folder")"
[ "$(stat -c '%a %U %G' "$folder/$pierwsza")" = "640 root firebird" ] || blad "plik kopii: $(stat -c '%a %U %G' "$folder/$pierwsza")"
install -d -m 0770 -o firebird -g firebird "$tmp/gbak"
gbak -c "$folder/$pierwsza" "localhost:$tmp/gbak/kv.fdb" || blad "gbak -c nie odtworzył kopii"
[ "$(wiersze "$tmp/gbak/kv.fdb")" = "$(wiersze "$baza")" ] || blad "gbak -c: inne wiersze niż w bazie"
grep -q 'Biuro Żółć' <<< "$(echo "select NAZWA1 from FIRMA;" | sql "$tmp/gbak/kv.fdb")" || blad "gbak -c: brak firmy"
# The date as the file's name gives it, read by the workstations' user.
s=${pierwsza#kv-}
s=${s%.fbk}
oczekiwana="${s:0:4}-${s:4:2}-${s:6:2} ${s:9:2}:${s:11:2}:${s:13:2}"
zapis=$(jako_uzytkownik "$baza" <<< "set heading off; select cast(DATA as varchar(24)) || ' ' || PLIK from KOPIASERWERA;" |
    awk 'NF { $1 = $1; print }') || blad "użytkownik stanowisk nie czyta daty kopii"
[ "$zapis" = "$oczekiwana.0000 $pierwsza" ] || blad "data kopii w bazie: '$zapis', oczekiwana '$oczekiwana $pierwsza'"
lista=$(bash "$kopie_bazy" kopie)
grep -Eq "^$oczekiwana +[0-9.]+[KM]?B +tak +$pierwsza\$" <<< "$lista" || blad "kopie: $lista"
[ -z "$(ls -A "$folder/.robocze")" ] || blad "pliki robocze zostały: $(ls -A "$folder/.robocze")"

krok "kopia nieudana: kod, komunikat, żadnego pliku"
ustawienia 14 12
przypadki=("ZEPSUTE_ODTWORZENIE=1|$baza|nie daje się odtworzyć"
           "BRAK=|$tmp/dane/nie-ma.fdb|niedostępna")
for przypadek in "${przypadki[@]}"; do
    IFS='|' read -r zmienna baza_przypadku komunikat <<< "$przypadek"
    sed -i "s|^Baza=.*|Baza=$baza_przypadku|" "$KALVET_SERWER_KONF"
    if wynik=$(env "$zmienna" PATH="$tmp/bin:$PATH" bash "$kopie_bazy" kopia 2>&1); then
        blad "kopia udała się ($przypadek): $wynik"
    fi
    grep -q "$komunikat" <<< "$wynik" || blad "nie ten komunikat ($przypadek): $wynik"
    [ "$(kopie_nazwy)" = "$pierwsza" ] || blad "nieudana kopia zostawiła plik: $(kopie_nazwy)"
    [ -z "$(ls -A "$folder/.robocze")" ] || blad "nieudana kopia zostawiła pliki robocze"
done
ustawienia 14 12
[ "$(wartosc "$baza" "select PLIK from KOPIASERWERA")" = "$pierwsza" ] || blad "nieudana kopia zmieniła zapis w bazie"

krok "kopia przerwana w połowie; druga w tym czasie odmówiona"
suma=$(sha1sum "$folder/$pierwsza" "$folder/$pierwsza.sprawdzona")
WOLNA_KOPIA="$tmp/zapisana" PATH="$tmp/bin:$PATH" setsid bash "$kopie_bazy" kopia > "$tmp/przerwana.log" 2>&1 &
pid_kopii=$!
for _ in $(seq 1 150); do
    [ -e "$tmp/zapisana" ] && break
    sleep 0.2
done
[ -e "$tmp/zapisana" ] || { cat "$tmp/przerwana.log"; blad "kopia nie zapisała pliku"; }
if wynik=$(bash "$kopie_bazy" kopia 2>&1); then
    blad "druga kopia w czasie pierwszej: $wynik"
fi
grep -q "trwa inna kopia" <<< "$wynik" || blad "druga kopia: $wynik"
{
    kill -KILL -- "-$pid_kopii"
    wait "$pid_kopii"
} 2> /dev/null || true
[ "$(kopie_nazwy)" = "$pierwsza" ] || blad "przerwana kopia pod nazwą kopii: $(kopie_nazwy)"
[ "$(sha1sum "$folder/$pierwsza" "$folder/$pierwsza.sprawdzona")" = "$suma" ] || blad "starsza kopia zmieniona"
[ -n "$(ls -A "$folder/.robocze")" ] || blad "przerwana kopia nie zostawiła pliku roboczego"
wynik=$(bash "$kopie_bazy" kopia) || blad "kopia po przerwanej: $wynik"
[ -z "$(ls -A "$folder/.robocze")" ] || blad "plik roboczy przerwanej kopii został"
druga=$(kopie_nazwy | tail -n 1)
[ "$druga" != "$pierwsza" ] && [ -f "$folder/$druga.sprawdzona" ] || blad "brak kopii po przerwanej"

krok "porządki: wszystkie z ostatnich dni, najnowsza z ostatnich miesięcy"
# Older backups: copies of a checked one under older names; the one of
# 23 February without its mark (a run killed while it was checked).
for n in 20250105-020000 20250110-020000 20250220-020000 20250221-020000 20250222-010000 20250222-230000 20250223-020000; do
    cp -p "$folder/$pierwsza" "$folder/kv-$n.fbk"
    [ "$n" = 20250223-020000 ] || cp -p "$folder/$pierwsza.sprawdzona" "$folder/kv-$n.fbk.sprawdzona"
done
ustawienia 3 3
wynik=$(bash "$kopie_bazy" kopia) || blad "kopia z porządkami: $wynik"
dzisiejsza=$(kopie_nazwy | tail -n 1)
zostaly=$(kopie_nazwy | tr '\n' ' ')
# Today's three, both of 22 February and the 21st (the three days),
# January's newest (the third month); not the unchecked one of the 23rd.
[ "$zostaly" = "kv-20250110-020000.fbk kv-20250221-020000.fbk kv-20250222-010000.fbk kv-20250222-230000.fbk \
$pierwsza $druga $dzisiejsza " ] || blad "po porządkach zostały: $zostaly"
[ "$(ls "$folder"/*.sprawdzona | wc -l)" -eq 7 ] || blad "znaczniki usuniętych kopii zostały"
ustawienia 14 12

krok "odtworz: odmowa przy podłączonym stanowisku, --teraz odtwarza"
# After the backup: a note changed, one added.
sql "$baza" > /dev/null <<< "update NOTA set TRESC = 'zmieniona' where NUMER = 1;
    insert into NOTA (IDFIRMA, IDKONTRAHENT, DATA, NUMER, OBCIAZYLISMY, UZNALISMY, TRESC, MIESIAC, ROK)
    select max(IDFIRMA), max(IDKONTRAHENT), 45358, 3, 1, 0, 'trzecia', 3, 2024 from KONTRAHENT; commit;"
po_kopii=$(wiersze "$baza")
# A workstation's attachment, open until its input closes.
mkfifo "$tmp/sesja"
jako_uzytkownik "$baza" < "$tmp/sesja" > /dev/null 2>&1 &
pid_sesji=$!
exec 8> "$tmp/sesja"
for _ in $(seq 1 50); do
    [ "$(wartosc "$baza" "select count(*) from mon\$attachments where mon\$user = '$uzytkownik'")" = 1 ] && break
    sleep 0.2
done
if wynik=$(bash "$kopie_bazy" odtworz "$dzisiejsza" 2>&1); then
    blad "odtworzenie przy podłączonym stanowisku: $wynik"
fi
grep -q "pracują stanowiska: $uzytkownik" <<< "$wynik" && grep -q -- "--teraz" <<< "$wynik" || blad "odmowa: $wynik"
[ "$(wiersze "$baza")" = "$po_kopii" ] || blad "odmowa zmieniła bazę"
[ "$(ls "$tmp/dane")" = kv.fdb ] || blad "odmowa zostawiła pliki: $(ls "$tmp/dane")"
wynik=$(bash "$kopie_bazy" odtworz --teraz "$dzisiejsza") || blad "odtworz --teraz: $wynik"
exec 8>&-
kill "$pid_sesji" 2> /dev/null || true
pid_sesji=""
[ "$(wartosc "$baza" "select TRESC from NOTA where NUMER = 1")" = pierwsza ] || blad "nie wróciła treść sprzed zmiany"
[ "$(wartosc "$baza" "select count(*) from NOTA")" = 2 ] || blad "nie te noty po odtworzeniu"
stara=$(cd "$tmp/dane" && ls kv-[0-9]*-[0-9]*.fdb)
[[ "$stara" =~ ^kv-[0-9]{8}-[0-9]{6}\.fdb$ ]] || blad "poprzednia baza: $(ls "$tmp/dane")"
[ "$(wiersze "$tmp/dane/$stara")" = "$po_kopii" ] || blad "poprzednia baza nie jest ta sprzed odtworzenia"
[ ! -e "${baza}_" ] || blad "została baza tymczasowa"
[ "$(stat -c '%U %G' "$baza")" = "firebird firebird" ] || blad "właściciel odtworzonej bazy"
[ "$(wartosc "$baza" "select PLIK from KOPIASERWERA")" = "$dzisiejsza" ] || blad "ostatnia kopia w odtworzonej bazie"

krok "odtworz: kopia innej bazy odmówiona"
install -d -m 0770 -o firebird -g firebird "$tmp/obca"
echo "create database 'localhost:$tmp/obca/inna.fdb'; create table INNA (X integer); commit;" | isql-fb -q -b
gbak -b "localhost:$tmp/obca/inna.fdb" "$tmp/inna.fbk"
if wynik=$(bash "$kopie_bazy" odtworz "$tmp/inna.fbk" 2>&1); then
    blad "odtworzona kopia innej bazy: $wynik"
fi
grep -q "nie zawiera danych programu Kalvet (brak tabel: FIRMA KONTRAHENT NOTA)" <<< "$wynik" || blad "odmowa: $wynik"
[ "$(wartosc "$baza" "select TRESC from NOTA where NUMER = 1")" = pierwsza ] || blad "odmowa zmieniła bazę"
[ "$(ls "$tmp"/dane/kv-*.fdb | wc -l)" -eq 1 ] && [ ! -e "${baza}_" ] || blad "odmowa zostawiła pliki: $(ls "$tmp/dane")"

krok "odtworz: stanowisko podłączone w czasie odtwarzania, odmowa"
przed=$(wiersze "$baza")
kod=0
wynik=$(SESJA_W_TRAKCIE="$tmp/sesja-w-trakcie" PATH="$tmp/bin:$PATH" bash "$kopie_bazy" odtworz "$dzisiejsza" 2>&1) ||
    kod=$?
kill -- "-$(cat "$tmp/sesja-w-trakcie")" 2> /dev/null || true
[ -e "$tmp/sesja-w-trakcie.podlaczona" ] || blad "sesja w trakcie odtwarzania nie podłączyła się w 20 s"
[ "$kod" -ne 0 ] || blad "odtworzenie przy stanowisku podłączonym w trakcie: $wynik"
grep -q "pracują stanowiska" <<< "$wynik" || blad "odmowa: $wynik"
[ "$(wiersze "$baza")" = "$przed" ] || blad "odmowa zmieniła bazę"
[ "$(ls "$tmp"/dane/kv-*.fdb | wc -l)" -eq 1 ] && [ ! -e "${baza}_" ] || blad "odmowa zostawiła pliki: $(ls "$tmp/dane")"
echo "select 1 from rdb\$database;" | sql "$baza" > /dev/null || blad "baza po odmowie niedostępna"

krok "odtworz archiwum spoza folderu, bez praw użytkownika: prawa nadane"
install -m 0660 -o firebird -g firebird "$szablon" "$tmp/obca/kv.fdb"
echo "insert into FIRMA (NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, KODPOCZTOWY, NIP, TELEFON)
      values ('Z archiwum', '', '', '', '', '', '', ''); commit;" | sql "$tmp/obca/kv.fdb" > /dev/null
gbak -b "localhost:$tmp/obca/kv.fdb" "$tmp/ArchiwumKalvet.gbk_kv"
chmod 0600 "$tmp/ArchiwumKalvet.gbk_kv"
sleep 1 # the next dated name
wynik=$(bash "$kopie_bazy" odtworz "$tmp/ArchiwumKalvet.gbk_kv") || blad "odtworz archiwum: $wynik"
grep -q 'Z archiwum' <<< "$(jako_uzytkownik "$baza" <<< "select NAZWA1 from FIRMA;")" ||
    blad "użytkownik stanowisk nie czyta odtworzonej bazy"
echo "insert into FIRMA (NAZWA1, NAZWA2, ULICA, NUMERDOMU, MIEJSCOWOSC, KODPOCZTOWY, NIP, TELEFON)
      values ('Ze stanowiska', '', '', '', '', '', '', ''); commit;" | jako_uzytkownik "$baza" > /dev/null ||
    blad "użytkownik stanowisk nie pisze do odtworzonej bazy"
[ "$(ls "$tmp"/dane/kv-*.fdb | wc -l)" -eq 2 ] || blad "poprzednie bazy: $(ls "$tmp/dane")"
[ -z "$(ls -A "$folder/.robocze")" ] || blad "kopia archiwum została w folderze roboczym"
echo "Kopie bazy w porządku"
