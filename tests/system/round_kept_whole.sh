# The end of round keeps the round whole: killed at any frame from just before it opens to well past the reveal of its
# score, or quit anywhere in that span, the relaunched game has both the round's coins and its best score, or neither.
# Every way a round ends is tried, each on a profile of its own.
#
#   round_kept_whole.sh BUILD [FRAMES]   kills every FRAMES frames (every frame by default)
source "$(dirname "$0")/common.inc"
step=${2:-1}

# From the end's first frame, past the score's count-up.
span=60
hub='until panel.MainMenu == 1;wait 1'
veteran=$(printf 'store %s\n' "HasBoughtIAP 1" "HasBoughtFPP 1" 'DailyRewardLastClaimTime "01/08/2030 00:00:00"' \
    "Coins 250000" "Berrys 100")
ready_to_crash='until runner.state == Running;autopilot on;wait 12;autopilot off'
crash_offer="press UIMenuScreen.StartLevel 0;$ready_to_crash;until panel.Continue == 1 within 60"
first_run='include new_player/first_run_start.inc;until active.GameFTUE/GoGoGo == 1 within 60;wait 2;autopilot off'

# NAME|SETUP|TO|DEED: SETUP makes the profile (a veteran's when it is empty), TO leads to the moment before the round
# ends, and DEED ends it. The sweep arms its kill between the two.
cases=(
    "a run||$crash_offer|press ContinuePanel.DontContinue"
    "a give-up||press UIMenuScreen.StartLevel 0;$ready_to_crash;press PauseButton.Pause|\
        press ReturnToMenuNotifier.TriggerEOR"
    "a revive||$crash_offer;press ContinuePanel.Continue true;$ready_to_crash;until panel.Continue == 1 within 60|\
        press ContinuePanel.DontContinue"
    "the first run|include new_player/first_start.inc;include new_player/story.inc|$first_run|\
        until runner.state == Dead within 60"
    "a second run from the results||$crash_offer;press ContinuePanel.DontContinue;until active.EOR/Exit == 1;\
        press RestartLevelNotifier.RestartLevel;until panel.HUD == 1;$ready_to_crash;until panel.Continue == 1 within 60|\
        press ContinuePanel.DontContinue"
)

lines() {
    tr ';' '\n' <<<"$1"
}

# kept PROFILE: the coins and the best score that the store holds, as a relaunch finds them.
kept() {
    play --profile "$1" <<<$'print store.Coins\nprint store.HighScore' | paste -sd' '
}

# attempt CASE BASE ARMING ENDING: the case played on a copy of BASE, ARMING before its DEED and ENDING after it; prints
# what the relaunch finds.
attempt() {
    local name setup to deed copy=$2.$BASHPID
    IFS='|' read -r name setup to deed <<<"$1"
    rm -rf "$copy" && cp -a "$2" "$copy"
    lines "$hub;$to;$3;$deed;$4" | play --seed 7 --profile "$copy" >"$copy.out" 2>&1 ||
        { echo "! the game failed: $(tail -n 20 "$copy.out")" && return; }
    kept "$copy"
    rm -rf "$copy" "$copy".*
}

# check CASE: a quit after the end for reference, then every frame of the span.
check() {
    local name setup to deed base
    IFS='|' read -r name setup to deed <<<"$1"
    base=$scratch/${name//[^a-z]/_}
    if [[ -z $setup ]]; then
        { echo "include veteran.inc" && echo "$veteran" && lines "$hub"; } | play --profile "$base" >/dev/null
    else
        lines "$setup" | play --profile "$base" >/dev/null
    fi || { echo "$name: the profile could not be made" && return; }
    local before after opens
    # Killed just before its end, the round has left what came before it, which for a second run is the first's.
    before=$(attempt "$1" "$base" "kill" "")
    after=$(attempt "$1" "$base" "print time" $'until panel.EOR == 1\nprint time\nwait 3\nquit')
    # The frame of the end of round's first, counted from the deed.
    opens=$(cp -a "$base" "$base.time" && lines "$hub;$to;print time;$deed;until panel.EOR == 1;print time" |
        play --seed 7 --profile "$base.time" 2>/dev/null | awk 'NR == 1 { from = $1 } END { print int(($1 - from) * 60 + 0.5) }')
    rm -rf "$base.time"
    [[ $after != '!'* && $after != "$before" && ${after#* } != "${before#* }" && ${after%% *} != "${before%% *}" ]] ||
        { echo "$name: a whole end of round, quit, left $after from $before" && return; }
    local frames inside=0 result
    for ((frames = opens - 2; frames <= opens + span; frames += step)); do
        result=$(attempt "$1" "$base" "killAfter $frames" "wait 5")
        if [[ $result == "$after" ]]; then
            inside=$((inside + 1))
        elif [[ $result != "$before" ]]; then
            echo "$name, killed $((frames - opens)) frames into the end of round: coins and best $result, not $before" \
                "or $after"
        fi
    done
    ((inside >= span / step)) || echo "$name: only $inside kills came after the end of round had opened"
    for frames in 0 1 6 12 17 18 19 30; do
        result=$(attempt "$1" "$base" "" "until panel.EOR == 1;wait $(awk "BEGIN { print $frames / 60 }");quit")
        [[ $result == "$after" ]] || echo "$name, quit $frames frames into the end of round: $result, not $after"
    done
}

# Each case says when it has been checked to the end.
checked_to_the_end() {
    check "$1" && echo "checked"
}
in_threes checked_to_the_end "${cases[@]}"
checked=$(cat "$scratch"/*.result | grep -cx checked) || true
problems=$(cat "$scratch"/*.result | grep -vx checked) || true
[[ -z $problems ]] || fail "$(wc -l <<<"$problems") things went wrong:
$problems"
((checked == ${#cases[@]})) || fail "only $checked of ${#cases[@]} ends of round were checked to the end"
every=$( ((step == 1)) && echo "every frame" || echo "every $step frames")
echo "${#cases[@]} ends of round, each whole after a kill at $every of its first second and a quit in it"
