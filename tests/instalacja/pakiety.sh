#!/usr/bin/env bash
# Makes both Debian packages from a built folder into a folder of its own
# and checks them: lintian finds no error, each holds what an installation
# needs, dependencies name what the programs link and load, the menu
# entries and the metadata of the installed tree pass the desktop's
# validators. Arguments: the build folder, and a folder that receives the
# checked packages (for the installation test).
set -euo pipefail
budowa="$1"
wynik="${2:-}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

blad() { echo "BŁĄD: $*" >&2; exit 1; }

(cd "$budowa" && cpack -G DEB -B "$tmp" > "$tmp/cpack.log") || { cat "$tmp/cpack.log"; blad "cpack"; }
stanowisko=("$tmp"/kalvet_*_*.deb)
serwer=("$tmp"/kalvet-serwer_*_all.deb)
[ -f "${stanowisko[0]}" ] || blad "brak pakietu kalvet"
[ -f "${serwer[0]}" ] || blad "brak pakietu kalvet-serwer"

for deb in "${stanowisko[0]}" "${serwer[0]}"; do
    lintian --fail-on error "$deb" || blad "lintian: $deb"
    echo "--- $(basename "$deb")"
    dpkg-deb -c "$deb" | awk '{print $6, $7, $8}'
done

# The workstation.
korzen="$tmp/kalvet"
dpkg-deb -x "${stanowisko[0]}" "$korzen"
for plik in usr/lib/kalvet/Kalvet usr/lib/kalvet/Wexon usr/share/kalvet/kv usr/share/kalvet/szablonnota.rtf \
            usr/share/kalvet/szablonrejestr.rtf usr/share/kalvet/Opisy.txt usr/share/kalvet/podrecznik.pdf \
            usr/share/icons/hicolor/scalable/apps/pl.merivan.Kalvet.svg \
            usr/share/icons/hicolor/48x48/apps/pl.merivan.Kalvet.png \
            usr/share/icons/hicolor/256x256/apps/pl.merivan.Wexon.png \
            usr/share/polkit-1/actions/pl.merivan.Wexon.policy usr/lib/tmpfiles.d/kalvet.conf \
            usr/share/doc/kalvet/copyright usr/lib/kalvet/dane-wspolne; do
    [ -f "$korzen/$plik" ] || blad "kalvet: brak $plik"
done
# The program folder's files resolve from inside it, as the programs see them.
for plik in kv szablonnota.rtf szablonrejestr.rtf podrecznik.pdf; do
    [ -f "$korzen/usr/lib/kalvet/$plik" ] || blad "kalvet: $plik nie prowadzi do pliku"
done
[ "$(readlink "$korzen/usr/lib/kalvet/fnet.cfg")" = /etc/kalvet/fnet.cfg ] || blad "fnet.cfg"
[ "$(readlink "$korzen/usr/lib/kalvet/Opisy.txt")" = /var/lib/Merivan/Kalvet/Opisy.txt ] || blad "Opisy.txt"
# The embedded engine's root: Classic mode, Debian's engine files.
grep -qx 'ServerMode = Classic' "$korzen/usr/lib/kalvet/firebird/firebird.conf" || blad "firebird.conf programu"
for plik in plugins intl firebird.msg plugins.conf; do
    cel=$(readlink "$korzen/usr/lib/kalvet/firebird/$plik") || blad "firebird/$plik programu nie jest dowiązaniem"
    [[ "$cel" == ../../*/firebird/3.0/"$plik" ]] && [ -e "/usr/lib/${cel#../../}" ] ||
        blad "firebird/$plik programu: $cel"
done
for program in kalvet wexon; do
    [ -x "$korzen/usr/bin/$program" ] || blad "kalvet: /usr/bin/$program"
done
cmp -s "$korzen/usr/share/kalvet/kv" "$budowa/bin/kv" || blad "kalvet: szablon bazy nie ten z budowy"
desktop-file-validate "$korzen"/usr/share/applications/*.desktop || blad "pozycje menu"
appstreamcli validate-tree --no-net "$korzen" || blad "metadane AppStream"
zalezne="$(dpkg-deb -f "${stanowisko[0]}" Depends)"
for pakiet in libfbclient2 firebird3.0-server-core libqt6widgets6 qt6-translations-l10n adduser; do
    grep -Eq "(^|, )$pakiet( |,|$)" <<< "$zalezne" || blad "kalvet: brak zależności $pakiet ($zalezne)"
done
grep -q libreoffice-writer <<< "$(dpkg-deb -f "${stanowisko[0]}" Recommends)" || blad "kalvet: Recommends"
grep -q ', stripped' <<< "$(file -L "$korzen/usr/lib/kalvet/Kalvet")" || blad "Kalvet nie okrojony"

# The server.
korzen="$tmp/serwer"
dpkg-deb -x "${serwer[0]}" "$korzen"
[ -x "$korzen/usr/sbin/kalvet-serwer" ] || blad "kalvet-serwer: /usr/sbin/kalvet-serwer"
cmp -s "$korzen/usr/share/kalvet-serwer/kv" "$budowa/bin/kv" || blad "kalvet-serwer: szablon bazy"
[ -x "$korzen/usr/lib/kalvet-serwer/kopie-bazy" ] || blad "kalvet-serwer: kopie-bazy"
for jednostka in kalvet-serwer-kopia.service kalvet-serwer-kopia.timer; do
    [ -f "$korzen/usr/lib/systemd/system/$jednostka" ] || blad "kalvet-serwer: brak $jednostka"
done
grep -q '^Persistent=true' "$korzen/usr/lib/systemd/system/kalvet-serwer-kopia.timer" ||
    blad "kalvet-serwer: licznik kopii nie nadrabia opuszczonej nocy"
zalezne="$(dpkg-deb -f "${serwer[0]}" Depends)"
for pakiet in firebird3.0-server firebird3.0-utils; do
    grep -Eq "(^|, )$pakiet( |,|$)" <<< "$zalezne" || blad "kalvet-serwer: brak zależności $pakiet"
done
if [ -n "$wynik" ]; then
    rm -rf "$wynik"
    mkdir -p "$wynik"
    cp "${stanowisko[0]}" "${serwer[0]}" "$wynik/"
fi
echo "Pakiety w porządku"
