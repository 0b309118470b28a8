#!/usr/bin/env bash
# screenshots.sh [LANGUAGES] [SIZES] [TOUR...]: takes pictures of the game into build/screenshots/LANGUAGE-SIZE, and
# prints the labels that do not fit. Languages and sizes are lists with commas, as in "en,de,ru,ja" and "540x960,1600x900";
# the size "all" stands for a phone, a tall phone and a wide window. A tour is a folder or a script in
# benchmarks/screenshots: screens, world, screens/shop. JOBS games are played at once, 3 unless it says otherwise.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
wanted_languages=${1:-en} wanted_sizes=${2:-540x960}
tours=("${@:3}")
((${#tours[@]})) || tours=(screens world)
[[ $wanted_sizes == all ]] && wanted_sizes=540x960,1080x2340,1600x900

languages=(en pt zh-Hans zh-Hant fr de it ja ko ru es tr es-MX)  # In the order of LocLanguages.

# A script with a line "# each: A B C" is played once for each of them, which stands for every @ in it.
play() {
    local language=$1 size=$2 script=$3 variant=$4
    local column
    column=$(printf '%s\n' "${languages[@]}" | grep -nx -- "$language" | cut -d: -f1)
    cd "$root/build/screenshots/$language-$size"
    {
        echo "store CurrentLanguage $((column - 1))"
        sed -e "s/@/$variant/g" -e "s|^include |include $root/tests/scenarios/|" "$script"
    } | nice "$root/build/playtest" --size "$size" - | sed "s|^|$language-$size |"
}
export -f play
export root
export languages_list="${languages[*]}"

IFS=, read -ra chosen_languages <<<"$wanted_languages"
IFS=, read -ra chosen_sizes <<<"$wanted_sizes"
for language in "${chosen_languages[@]}"; do
    printf '%s\n' "${languages[@]}" | grep -qx -- "$language" || { echo "The languages are: ${languages[*]}" >&2; exit 2; }
    for size in "${chosen_sizes[@]}"; do
        [[ $size =~ ^[0-9]+x[0-9]+$ ]] || { echo "A size is WIDTHxHEIGHT, as in 540x960" >&2; exit 2; }
        mkdir -p "$root/build/screenshots/$language-$size"
    done
done

for language in "${chosen_languages[@]}"; do
    for size in "${chosen_sizes[@]}"; do
        for tour in "${tours[@]}"; do
            find "$root/benchmarks/screenshots" -path "*/$tour/*.play" -o -path "*/$tour.play" | sort |
                while read -r script; do
                    variants=$(sed -n 's/^# each: //p' "$script")
                    for variant in ${variants:-once}; do
                        printf '%s\0%s\0%s\0%s\0' "$language" "$size" "$script" "$variant"
                    done
                done
        done
    done
done | xargs -0 -n 4 -P "${JOBS:-3}" bash -c 'languages=($languages_list); play "$@"' play
echo "The pictures are in $root/build/screenshots"
