#!/usr/bin/env bash
# mix.sh [SEED]: records each walk in benchmarks/mix (a run through a set piece, a run in each other area with its
# runner's perk, the boosters and the car, a challenge on the bike, the menus, and the chests and purchases) with both
# switches on and with each alone, and a visit to the settings that turns both off and on again, into build/mix; then
# measures them, lists the events that no walk played, and measures every loop's seam and every event alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seed=${1:-1}
folder=$root/build/mix
mkdir -p "$folder"
cmake --build "$root/build" --target mix_benchmark -j 2 >/dev/null

walks=(run city desert snow bike menus shop rebuild new_player)

# record WALK NAME MUSIC SOUND [TALLY]: 1 is on, -1 off. A tally ends with how often each event played.
record() {
    {
        echo "store MusicOn $3"
        echo "store SoundOn $4"
        sed -e "s|^include |include $root/tests/scenarios/|" "$root/benchmarks/mix/$1.play"
        [[ -z ${5:-} ]] || sed -n 's/^\(sound\|music\) \([A-Z][A-Za-z0-9_]*\).*/print sounds.\2/p' \
            "$root"/content/resources/sound/*.yaml
    } | "$root/build/playtest" --seed "$seed" --audio "$folder/$2.wav" - >"$folder/$2.txt"
}

jobs_list() {
    for walk in "${walks[@]}"; do
        echo "$walk $walk 1 1 tally"
        echo "$walk ${walk}_music 1 -1"
        echo "$walk ${walk}_effects -1 1"
    done
    echo "switches switches 1 1"
}
export -f record
export root seed folder
jobs_list | xargs -P "${JOBS:-2}" -L 1 bash -c 'record "$@"' record

status=0
for walk in "${walks[@]}"; do
    echo "== $walk"
    "$root/build/mix_benchmark" mix "$folder/$walk.wav" "$folder/${walk}_music.wav" "$folder/${walk}_effects.wav" ||
        status=1
done

echo "== the events that played, and how often"
sed -n 's/^\(sound\|music\) \([A-Z][A-Za-z0-9_]*\).*/\2/p' "$root"/content/resources/sound/*.yaml >"$folder/events.txt"
tallies=()
for walk in "${walks[@]}"; do
    # The tally is the last lines of the walk's output, one for each event.
    tail -n "$(wc -l <"$folder/events.txt")" "$folder/$walk.txt" >"$folder/$walk.tally"
    tallies+=("$folder/$walk.tally")
done
{
    printf '%-36s' event
    printf ' %7s' "${walks[@]}"
    printf '\n'
    paste "$folder/events.txt" "${tallies[@]}" | awk '{ printf "%-36s", $1; for (i = 2; i <= NF; ++i) printf " %7d", $i; printf "\n" }'
} | tee "$folder/tally.txt"
echo "== the events that no walk played"
never=$(paste "$folder/events.txt" "${tallies[@]}" | awk '{ sum = 0; for (i = 2; i <= NF; ++i) sum += $i; if (sum == 0) print $1 }')
echo "${never:-none}"

echo "== both switches off"
mapfile -t times <"$folder/switches.txt"
# From a moment after the switches go, which is when the sound that was ringing has been cut, until they come back.
"$root/build/mix_benchmark" silent "$folder/switches.wav" "$(awk "BEGIN { print ${times[0]} + 0.2 }")" "${times[1]}" || status=1
echo "== loops"
"$root/build/mix_benchmark" loops || status=1
echo "== each event alone"
"$root/build/mix_benchmark" events || status=1
exit $status
