#!/usr/bin/env bash
# Measures frames, scene changes and memory with the autopilot playing. Run it on a quiet machine, after ./test.sh.
# Each line of figures is `playtest --stats`; docs/performance.md has the budgets and the last results.
#
# Drawn forms use Mesa's software renderer with CPUS rasteriser threads (8), and the whole process is held to that many
# processors (taskset, from the first one by default; FIRST_CPU moves them), at 540 x 960.
set -euo pipefail
cd "$(dirname "$0")/.."
cpus=${CPUS:-8} first=${FIRST_CPU:-0}
play=(build/playtest --size 540x960)
drawn=(env GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS="$cpus" taskset -c "$first-$((first + cpus - 1))" "${play[@]}" --render)

scenarios() {
    sed "s|^ *include |&$PWD/tests/scenarios/|"
}

# measure LABEL PLAYTEST... <<< SCRIPT
measure() {
    printf '%-28s' "$1"
    scenarios | "${@:2}" --stats -
}

# field NAME <<< JSON
field() {
    sed -n "s/.*\"$1\":\([0-9.]*\).*/\1/p"
}

run_in_area() {
    printf '%s\n' "store LevelReached 4" "store CurrentLevel $1" "include run.inc" "autopilot on" mark "wait $2"
}

areas=(jungle city desert snow)
for i in "${!areas[@]}"; do
    run_in_area $((i + 1)) 240 | measure "${areas[i]}, not drawn" "${play[@]}"
done
for i in "${!areas[@]}"; do
    run_in_area $((i + 1)) "${DRAWN_SECONDS:-60}" | measure "${areas[i]}, drawn" "${drawn[@]}"
done
printf '%s\n' "include hub.inc" mark "wait 5" | measure "hub, drawn" "${drawn[@]}"

# A scene change from the moment it is asked for until the new scene plays. Without drawing, the frames' total is the
# engine's and the game's own work for it: the frames that only wait for the loading screen's pace cost a few
# hundredths of a millisecond each. Drawn, the slowest frame is the hitch that the player sees.
change_to_menu=("include veteran.inc" "until panel.Splash == 1 within 10" mark "until panel.MainMenu == 1 within 60")
change_to_run=("include hub.inc" mark "press UIMenuScreen.StartLevel 0" "until runner.state == Running")
change_of_area=("store LevelReached 4" "include hub.inc" "press UIMenuScreen.TransitionRightButton" "wait 3" mark
    "press UIMenuScreen.StartLevel 0" "until runner.state == Running")
change_to_hub=("include run.inc" "wait 5" "key escape" "press ReturnToMenuNotifier.TriggerEOR"
    "until active.EOR/Exit == 1" mark "press ReturnToMenuNotifier.ReturnToMenuUIAnalytic eor_home"
    "until panel.MainMenu == 1")
scene_change() {
    local label=$1 script not_drawn shown
    script=$(printf '%s\n' "${@:2}" | scenarios)
    not_drawn=$("${play[@]}" --stats - <<<"$script")
    shown=$("${drawn[@]}" --stats - <<<"$script")
    printf '%-20s work %7.1f ms in %4d frames (slowest %6.1f ms, scene load %6.1f ms); drawn, slowest frame %6.1f ms\n' \
        "$label" "$(field frame_ms_total <<<"$not_drawn")" "$(field frames <<<"$not_drawn")" \
        "$(field frame_ms_max <<<"$not_drawn")" "$(field scene_load_ms_max <<<"$not_drawn")" \
        "$(field frame_ms_max <<<"$shown")"
}
scene_change "splash to menu" "${change_to_menu[@]}"
scene_change "menu to run" "${change_to_run[@]}"
scene_change "menu to another area" "${change_of_area[@]}"
scene_change "run to menu" "${change_to_hub[@]}"

# From the start of the process until the splash screen has been drawn, as the wall clock sees it. The simulated
# seconds are the frames of the game's own pace that a real launch would wait on top.
start=$(date +%s%N)
seen=$(printf '%s\n' "until panel.Splash == 1 within 10" "print time" "print graphics" kill | "${drawn[@]}" -)
echo "launch to splash, drawn     $((($(date +%s%N) - start) / 1000000)) ms, $(head -1 <<<"$seen") s simulated," \
    "on $(tail -1 <<<"$seen") with $cpus threads"

echo "baked content               $(($(du -sb build/data | cut -f1) / 1000000)) MB"
