# A new player's first run that earns three keys gives the chest lesson its one chest and keeps the other two keys,
# however the game ends on the way: killed at any moment from the end of round's first frame, through its bar filling
# and giving the chest, to the chest prompt, or quit at that prompt. The relaunched game has the one chest and the two
# keys, and the lesson goes on with that chest.
#
#   first_keys.sh BUILD [FRAMES]   kills every FRAMES frames (6 by default) from the end of round's first frame
source "$(dirname "$0")/common.inc"
step=${2:-6}

# The runner completes his third mission about 90 s into the first run on the first of these seeds; whether he does on
# one seed changes with the content, so the first seed that does is taken.
seeds=(3 4 2 5)
first_run=$(
    cat <<'SCRIPT'
include new_player/first_start.inc
include new_player/story.inc
include new_player/first_run_start.inc
until active.GameFTUE/GoGoGo == 1 within 60
until events.taskCompleted == 3 within 200
autopilot off
until runner.state == Dead within 60
until panel.EOR == 1 within 4.5
expect events.taskCompleted == 3
SCRIPT
)

# What the relaunched game must show, and the lesson that it leads on to.
relaunched=$(
    cat <<'SCRIPT'
until panel.MainMenu == 1
expect store.ChestSlots == "False,True,False,False,False"
expect store.CompletedMissions == 2
until active.MenuFTUE/ChestMenuEntry == 1
tap ChestsButton
until active.MenuFTUE/Chests == 1
maybe tap StartButton
until active.FirstOpenButton == 1
include new_player/chest_rewards.inc
expect store.ChestSlots == "False,False,False,False,False"
expect store.CompletedMissions == 2
SCRIPT
)

# ended NAME ENDING: the first run played on a new profile to its end of round, which ENDING (lines joined by ';')
# ends; then the relaunch. Prints nothing when all is as it should be, else a line that says what was found.
ended() {
    local profile=$scratch/${1//[^a-z0-9]/_}
    { echo "$first_run" && tr ';' '\n' <<<"$2"; } |
        play --seed $seed --profile "$profile" >/dev/null 2>"$profile.out" ||
        { echo "$1: the first run did not end as planned: $(grep -v '^ *Info:' "$profile.out" | head -n 4 | tr -s ' \n' ' ')" && return; }
    play --profile "$profile" <<<"$relaunched" >/dev/null 2>"$profile.out" ||
        echo "$1: after the relaunch, $(grep -v '^ *Info:' "$profile.out" | head -n 2 | tr -s ' \n' ' ')"
    rm -rf "$profile" "$profile.out"
}

# The frames from the end of round's first to the chest prompt, which comes after the bar's chest and the two keys
# that follow it.
for seed in "${seeds[@]}"; do
    span=$({ echo "$first_run" && printf '%s\n' 'print time' 'until active.GameFTUE/ForcedChest == 1 within 20' \
        'print time'; } | play --seed "$seed" 2>/dev/null | awk 'NR == 1 { from = $1 } END { print int(($1 - from) * 60) }')
    ((span > 100)) && break
done
((span > 100)) || fail "on none of the seeds ${seeds[*]} did the first run complete three missions and reach its chest prompt"

cases=("killed at once|kill" "killed 0.5 s into the end of round|wait 0.5;kill"
    "killed as the bar gives its chest|until sounds.UI_EOR_KeyBarFilled == 1 within 10;kill"
    "quit at the chest prompt|until active.GameFTUE/ForcedChest == 1 within 20;quit")
for ((frames = step; frames <= span + 30; frames += step)); do
    cases+=("killed $frames frames into the end of round|killAfter $frames;wait 20")
done

ended_as() {
    ended "${1%%|*}" "${1#*|}"
}
in_threes ended_as "${cases[@]}"
problems=$(cat "$scratch"/*.result)
[[ -z $problems ]] || fail "of ${#cases[@]} ways to end the first run, $(wc -l <<<"$problems") went wrong:
$problems"
echo "${#cases[@]} ways to end the first run, from its end of round's first frame to $span frames later:" \
    "each came back with one chest and two keys"
