# A seed and a script give one game, whether or not it is drawn; another seed gives another.
source "$(dirname "$0")/common.inc"

hash_of() {
    play "$@" <<'SCRIPT'
include run.inc
autopilot on
wait 6
print stateHash
SCRIPT
}

first=$(hash_of --seed 7 --size 180x320)
[[ $(hash_of --seed 7 --size 180x320) == "$first" ]] || fail "the same seed gave two games"
[[ $(hash_of --seed 7 --size 180x320 --render) == "$first" ]] || fail "drawing changed the game"
[[ $(hash_of --seed 8 --size 180x320) != "$first" ]] || fail "the seed changed nothing"
