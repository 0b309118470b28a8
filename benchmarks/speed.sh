#!/usr/bin/env bash
# Measures frames, scene changes and memory with the autopilot playing. Run it on a quiet machine, after ./test.sh.
# Each line of figures is `playtest --stats`; docs/performance.md has the budgets and the last results.
set -euo pipefail
cd "$(dirname "$0")/.."

# measure LABEL [OPTION...] <<< SCRIPT
measure() {
    printf '%-28s' "$1"
    sed "s|^ *include |&$PWD/tests/scenarios/|" | build/playtest --stats "${@:2}" -
}

run_in_area() {
    printf '%s\n' "store LevelReached 4" "store CurrentLevel $1" "include run.inc" "autopilot on" mark "wait $2"
}

areas=(jungle city desert snow)
for i in "${!areas[@]}"; do
    run_in_area $((i + 1)) 240 | measure "${areas[i]}, not drawn"
done
for i in "${!areas[@]}"; do
    run_in_area $((i + 1)) "${DRAWN_SECONDS:-60}" | measure "${areas[i]}, drawn" --render
done
printf '%s\n' "include hub.inc" mark "wait 5" | measure "hub, drawn" --render

# In these, the slowest frame is the one that changes the scene.
printf '%s\n' "include hub.inc" | measure "splash to menu"
printf '%s\n' "include hub.inc" mark "press UIMenuScreen.StartLevel 0" "until runner.state == Running" | measure "menu to run"

start=$(date +%s%N)
printf '%s\n' "until panel.Splash == 1" kill | build/playtest --render -
echo "launch to splash, drawn     $((($(date +%s%N) - start) / 1000000)) ms"
