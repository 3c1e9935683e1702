#!/usr/bin/env bash
# Sourced by the run and test commands. przygotuj_katalog FOLDER [SOURCES]:
# a build folder moved or copied from another path (or made from another
# source tree) keeps a CMake cache that names the old paths, and CMake then
# stops on it; the stale cache goes and the folder is configured afresh.
# SOURCES: the folder of the CMake project when it is not the top one.
przygotuj_katalog() {
    local katalog="$1" pamiec="$1/CMakeCache.txt" zrodla="${2:-.}"
    [ -f "$pamiec" ] || return 0
    local byl_katalog byly_zrodla
    byl_katalog="$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$pamiec")"
    byly_zrodla="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$pamiec")"
    if [ "$byl_katalog" != "$(cd "$katalog" && pwd -P)" ] || [ "$byly_zrodla" != "$(cd "$zrodla" && pwd -P)" ]; then
        echo "Folder $katalog pochodzi z innej ścieżki ($byl_katalog): konfiguracja od nowa"
        rm -rf "$pamiec" "$katalog/CMakeFiles"
    fi
}
