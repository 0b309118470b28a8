#!/usr/bin/env bash
# screenshots.sh [LANGUAGE] [SIZE] [TOUR...]: takes pictures of the game into build/screenshots/LANGUAGE-SIZE, and prints
# the labels that do not fit. A tour is a folder or a script in benchmarks/screenshots: screens, world, screens/shop.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
language=${1:-en} size=${2:-540x960}
tours=("${@:3}")
((${#tours[@]})) || tours=(screens world)

languages=(en pt zh-Hans zh-Hant fr de it ja ko ru es tr es-MX)  # In the order of LocLanguages.
column=$(printf '%s\n' "${languages[@]}" | grep -nx -- "$language" | cut -d: -f1) ||
    { echo "The languages are: ${languages[*]}" >&2; exit 2; }

folder=$root/build/screenshots/$language-$size
mkdir -p "$folder"
cd "$folder"

# A script with a line "# each: A B C" is played once for each of them, which stands for every @ in it.
play() {
    {
        echo "store CurrentLanguage $((column - 1))"
        sed -e "s/@/${2:-}/g" -e "s|^include |include $root/tests/scenarios/|" "$1"
    } | "$root/build/playtest" --size "$size" -
}
export -f play
export root size column

for tour in "${tours[@]}"; do
    find "$root/benchmarks/screenshots" -path "*/$tour/*.play" -o -path "*/$tour.play" | sort | while read -r script; do
        variants=$(sed -n 's/^# each: //p' "$script")
        for variant in ${variants:-once}; do
            printf '%s\0%s\0' "$script" "$variant"
        done
    done
done | xargs -0 -n 2 -P "${JOBS:-$(nproc)}" bash -c 'play "$@"' play
echo "The pictures are in $folder"
