#!/usr/bin/env bash
# fairness.sh [SECONDS] [SEEDS] [AREA...]: how often the autopilot, which needs 0.3 s to react, survives in each area.
# One seed lays one track in every area, so each area has seeds of its own: AREA, AREA + 4, AREA + 8 and so on.
# fairness.sh --alone [SECONDS] [SEEDS] [AREA...]: how soon a runner whom nobody steers crashes once it reaches the
# first obstacle, and how often that is within SECONDS (30 by default).
# fairness.sh --kits: the autopilot plays every kit once with each of its layouts, as each runner, with instant revives,
# and names the layouts on which it crashed.
set -euo pipefail
cd "$(dirname "$0")/.."

# Prints the kit at each crash in the run through every kit, and "end" once the run has reached its dead end.
play_all_kits() {
    local crash
    crash=$(mktemp)
    printf '%s\n' "maybe until panel.Continue == 1 within 20" "print panel.Continue" "print runner.kit" \
        "maybe until panel.Continue == 0 within 5" >"$crash"
    printf '%s\n' "store LevelReached 4" "store CharactersUnlocked 3" "store CurrentCharacter $1" "store HasSeenZenna 1" \
        "include $PWD/tests/scenarios/hub.inc" "debug ToggleInstantRespawns" "debug PlayAllKitsInSequence" \
        "until scene == Game_Endless within 5" "until runner.state == Running" "autopilot on" \
        "repeat 200 include $crash" "print panel.EOR" |
        build/playtest --seed 1 - 2>&1 | grep -v '^ *Info:' |
        awk -v runner="$1" 'NR % 2 == 1 && NF == 1 {continued = $0; next} continued == 1 {print "  runner " runner ": " $0}
                            END {if ($0 == 1) print "  runner " runner ": end"}'
    rm -f "$crash"
}

if [[ ${1:-} == --kits ]]; then
    export -f play_all_kits
    results=$(seq 0 3 | xargs -P "${JOBS:-$(nproc)}" -I RUNNER bash -c "play_all_kits RUNNER")
    for runner in 0 1 2 3; do
        ends=$(grep -c "runner $runner: end" <<<"$results" || true)
        crashes=$(grep "runner $runner: " <<<"$results" | grep -vc ": end$" || true)
        echo "runner $runner: $crashes crashes in every kit and layout$( ((ends)) || echo ', and it never reached the end')"
    done
    grep -v ": end$" <<<"$results" || true
    exit
fi

alone=0
if [[ ${1:-} == --alone ]]; then
    alone=1
    shift
fi
seconds=${1:-$((alone ? 30 : 120))} seeds=${2:-20}
areas=("${@:3}")
((${#areas[@]})) || areas=(1 2 3 4)

start_run() {
    printf '%s\n' "store LevelReached 4" "store CurrentLevel $1" "store HasSeenZenna 1" \
        "include $PWD/tests/scenarios/run.inc"
}

# Prints where the runner crashed, or nothing.
run_once() {
    {
        start_run "$1"
        printf '%s\n' "autopilot on" "maybe until runner.state == Dead within $3" \
            "maybe until runner.state == Running within 1" "print runner.state" "print time" "print runner.kit" \
            "print runner.x"
    } | build/playtest --seed "$2" - 2>&1 |
        awk -v seed="$2" 'NR == 1 && $0 == "Running" {exit} {seen = seen " " $0} END {if (seen) print "  seed " seed ":" seen}' ||
        true
}

# Prints the seconds from reaching the first obstacle to the crash, or "none" for a runner still running after a
# minute, and where it crashed.
run_alone() {
    {
        start_run "$1"
        printf '%s\n' "until runner.obstacle < 2 within 120" "print time" "maybe until runner.state == Dead within 60" \
            "print runner.state" "print time" "print runner.kit"
    } | build/playtest --seed "$2" - 2>&1 |
        awk -v seed="$2" 'NR == 1 {met = $0} NR == 2 {state = $0} NR == 3 {crash = $0} NR == 4 {kit = $0}
                          END {printf "%s %s %s\n", seed, state == "Dead" ? sprintf("%.1f", crash - met) : "none", kit}'
}
export -f start_run run_once run_alone

for area in "${areas[@]}"; do
    if ((alone)); then
        times=$(seq "$area" 4 $((seeds * 4)) | xargs -P "${JOBS:-$(nproc)}" -I SEED bash -c "run_alone $area SEED" | sort -n)
        awk -v area="$area" -v limit="$seconds" -v seeds="$seeds" '
            $2 != "none" && $2 <= limit {++soon}
            $2 != "none" {sum += $2; ++crashed; if ($2 > longest) longest = $2}
            END {printf "area %s: crashed within %s s of the first obstacle in %d of %d seeds; mean %.1f s, longest %.1f s\n",
                        area, limit, soon, seeds, crashed ? sum / crashed : 0, longest}' <<<"$times"
        awk '{printf "  seed %s: %s s in %s\n", $1, $2, $3}' <<<"$times"
    else
        crashes=$(seq "$area" 4 $((seeds * 4)) | xargs -P "${JOBS:-$(nproc)}" -I SEED bash -c "run_once $area SEED $seconds")
        echo "area $area: survived $seconds s in $((seeds - $(grep -c . <<<"$crashes" || true))) of $seeds seeds"
        [[ -z $crashes ]] || echo "$crashes"
    fi
done
