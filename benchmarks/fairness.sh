#!/usr/bin/env bash
# fairness.sh [SECONDS] [SEEDS] [AREA...]: how often the autopilot, which needs 0.3 s to react, survives in each area.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-120} seeds=${2:-20}
areas=("${@:3}")
((${#areas[@]})) || areas=(1 2 3 4)

# Prints where the runner crashed, or nothing.
run_once() {
    build/playtest --seed "$2" - <<SCRIPT 2>&1 | awk -v seed="$2" 'NR == 1 && $0 == "Running" {exit} {seen = seen " " $0}
                                                                  END {if (seen) print "  seed " seed ":" seen}' || true
store LevelReached 4
store CurrentLevel $1
store HasSeenZenna 1
include $PWD/tests/scenarios/run.inc
autopilot on
maybe until runner.state == Dead within $3
maybe until runner.state == Running within 1
print runner.state
print time
print runner.kit
print runner.x
SCRIPT
}
export -f run_once

for area in "${areas[@]}"; do
    crashes=$(seq "$seeds" | xargs -P "${JOBS:-$(nproc)}" -I SEED bash -c "run_once $area SEED $seconds")
    echo "area $area: survived $seconds s in $((seeds - $(grep -c . <<<"$crashes" || true))) of $seeds seeds"
    [[ -z $crashes ]] || echo "$crashes"
done
