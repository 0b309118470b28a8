#!/usr/bin/env bash
# The most memory resident at once while drawn: four runs from the hub, one in each area in turn, each played for RUN_SECONDS
# (40) by the autopilot, then left to crash and followed by the results screen, and back to the hub. Prints a line of
# `playtest --stats` after each part, whose `rss_peak_mb` is the process's highest so far. After ./test.sh.
#
# Drawn as in speed.sh: Mesa's software renderer with CPUS rasteriser threads (8), the process held to that many
# processors from FIRST_CPU (0), at 540 x 960.
set -euo pipefail
cd "$(dirname "$0")/.."
cpus=${CPUS:-8} first=${FIRST_CPU:-0}

tour() {
    printf '%s\n' "store LevelReached 4" "include $PWD/tests/scenarios/hub.inc" mark "print stats"
    for area in 1 2 3 4; do
        if ((area > 1)); then
            printf '%s\n' "press UIMenuScreen.TransitionRightButton" "wait 3"
        fi
        printf '%s\n' "press UIMenuScreen.StartLevel 0" "until runner.state == Running within 30" "autopilot on" \
            "wait ${RUN_SECONDS:-40}" "autopilot off" "until panel.Continue == 1 within 120" "print stats" \
            "press ContinuePanel.DontContinue" "maybe tap Interstitial/Window/Close" \
            "until active.EOR/Exit == 1 within 20" "wait 6" "print stats" "key escape" \
            "maybe tap Interstitial/Window/Close" "until panel.MainMenu == 1 within 60" "wait 3" "print stats"
    done
}

labels=(hub)
for area in 1 2 3 4; do
    labels+=("area $area, run" "area $area, results" "area $area, hub")
done
tour | env GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS="$cpus" taskset -c "$first-$((first + cpus - 1))" \
    build/playtest --size 540x960 --render - |
    while IFS= read -r line; do
        printf '%-22s%s\n' "${labels[0]:-}" "$line"
        labels=("${labels[@]:1}")
    done
