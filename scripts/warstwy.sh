#!/usr/bin/env bash
# Lists the includes between the program's folders and fails on one that
# runs upward. The order, lowest first; folders on one level may not
# include each other.
set -euo pipefail
cd "$(dirname "$0")/.."
declare -A poziom=([data]=0 [app]=1 [notes]=2 [parties]=2 [dialogs]=2
                   [printing]=3 [archive]=3 [announcements]=3 [program]=4)
lista=()
bledy=()
for folder in "${!poziom[@]}"; do
    for plik in "$folder"/*.h "$folder"/*.cpp "$folder"/*.inl; do
        [ -e "$plik" ] || continue
        for cel in $(sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([a-z]*\)/.*|\1|p' "$plik" | sort -u); do
            [ "$cel" = "$folder" ] && continue
            [ -n "${poziom[$cel]+x}" ] || continue
            lista+=("$folder -> $cel")
            [ "${poziom[$cel]}" -ge "${poziom[$folder]}" ] && bledy+=("$plik dołącza $cel/")
        done
    done
done
printf '%s\n' "${lista[@]}" | sort | uniq -c
if [ ${#bledy[@]} -gt 0 ]; then
    printf 'W górę: %s\n' "${bledy[@]}" >&2
    exit 1
fi
