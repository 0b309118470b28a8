#!/usr/bin/env bash
# mix.sh [SEED]: records a run and a walk through the menus with both switches on and with each alone, and a visit to
# the settings that turns both off and on again, into build/mix; then measures them, and every loop's seam.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seed=${1:-1}
folder=$root/build/mix
mkdir -p "$folder"
cmake --build "$root/build" --target mix_benchmark -j 3 >/dev/null

# record SCRIPT NAME MUSIC SOUND [TALLY]: 1 is on, -1 off. A tally ends with how often each event played.
record() {
    {
        echo "store MusicOn $3"
        echo "store SoundOn $4"
        sed -e "s|^include |include $root/tests/scenarios/|" "$root/benchmarks/mix/$1.play"
        [[ -z ${5:-} ]] || sed -n 's/^\(sound\|music\) \([A-Z][A-Za-z0-9_]*\).*/print sounds.\2/p' \
            "$root"/content/resources/sound/*.yaml
    } | "$root/build/playtest" --seed "$seed" --audio "$folder/$2.wav" - >"$folder/$2.txt"
}
export -f record
export root seed folder

printf '%s\n' "run run 1 1 tally" "run run_music 1 -1" "run run_effects -1 1" "menus menus 1 1 tally" "menus menus_music 1 -1" \
    "menus menus_effects -1 1" "switches switches 1 1" | xargs -P "${JOBS:-3}" -L 1 bash -c 'record "$@"' record

status=0
for walk in run menus; do
    echo "== $walk"
    "$root/build/mix_benchmark" mix "$folder/$walk.wav" "$folder/${walk}_music.wav" "$folder/${walk}_effects.wav" ||
        status=1
done
echo "== the events that played, and how often"
sed -n 's/^\(sound\|music\) \([A-Z][A-Za-z0-9_]*\).*/\2/p' "$root"/content/resources/sound/*.yaml >"$folder/events.txt"
paste "$folder/events.txt" "$folder/run.txt" "$folder/menus.txt" | awk '{printf "%-36s run %3d  menus %3d\n", $1, $2, $3}'
echo "== both switches off"
mapfile -t times <"$folder/switches.txt"
# From a moment after the switches go, which is when the sound that was ringing has been cut, until they come back.
"$root/build/mix_benchmark" silent "$folder/switches.wav" "$(bc <<<"${times[0]} + 0.2")" "${times[1]}" || status=1
echo "== loops"
"$root/build/mix_benchmark" loops || status=1
exit $status
