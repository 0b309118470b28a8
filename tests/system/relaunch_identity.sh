# A profile built by play, relaunched to the hub at once, 5 hours, a day and three days later: each launch changes only
# the stored keys that a launch is meant to change, and every timer and count on screen is where it should be.
source "$(dirname "$0")/common.inc"
profile=$scratch/profile
start=2030-01-07T10:00:00

# A run, chests bought, unlocked and opened, a map step, a perk, a costume, a boost that puts on another costume, a
# challenge lost so that its wait runs, a mission swapped, a daily reward claimed, and the starter pack on offer.
build_by_play() {
    cat <<'SCRIPT'
include veteran.inc
store Coins 250000
store Gems 900
store Berrys 400
store MagnetTokens 30
store CarTokens 30
store ShieldTokens 30
store DoubleCoinTokens 30
store CompletedMissions 2
store HasBoughtFPP 0
store fppLastDay "01/07/2030 09:00:00"
store DailyRewardLastClaimTime "01/07/2030 00:00:00"
store JungleUpgrades "1,1,1,0"
until panel.DailyRewards == 1
wait 1
tap Day1
until panel.DailyRewards == 0 within 3
wait 1

press UIMenuScreen.StartLevel 0
until runner.state == Running
autopilot on
wait 45
autopilot off
press PauseButton.Pause
press ReturnToMenuNotifier.TriggerEOR
until active.EOR/Exit == 1
wait 3
press ReturnToMenuNotifier.ReturnToMenuUIAnalytic eor_home
until panel.MainMenu == 1
wait 2
maybe press PopupsManager.OnInterstitialPress
maybe press PopupWindowUI.PopupCancelled
wait 1

tap ChestsButton
wait 1.5
press UIChestScreen.BuyChest
press UIChestScreen.StartOpenChest
wait 1
press UIChestScreen.OpenFreeChest
tap Video/Window/Success
include chest_rewards.inc
press UIChestScreen.OpenLegendaryChest
include chest_rewards.inc
key escape
until panel.MainMenu == 1 within 10
wait 1

press UIMenuScreen.OpenMapScreen
until panel.Upgrade == 1
wait 2
press UIEnvironmentUpgradeButton.Upgrade
wait 3
tap BackButton
until panel.MainMenu == 1 within 20
wait 1

tap CharactersButton
wait 2
tap UpgradePerk
wait 1
tap CostumesTab
wait 1.5
tap Costume1
wait 1
press UICharactersScreen.BuyCostume
wait 2
tap Costume0
wait 1
tap Expand
wait 1
press UICostumeUpgradeItem.UpgradeItem
wait 2
key escape
until panel.MainMenu == 1 within 5
wait 1

press UIMenuScreen.OpenChallenges
wait 1
press ChallengeItem.AttemptChallenge
until panel.HUD == 1
wait 1
press PauseButton.Pause
press ReturnToMenuNotifier.TriggerEOR
until active.Titles/Lost == 1
wait 1
press UIChallengeEOR.EORButtonNext
until panel.Challenges == 1
wait 1
key escape
until panel.MainMenu == 1 within 5
wait 1

tap AchievementsButton
wait 0.5
press UIDailyMissionMenu.SkipMission
wait 1
key escape
until panel.MainMenu == 1 within 5
wait 1
SCRIPT
}

# Back on the hub, where an offer may be waiting.
back='until panel.MainMenu == 1 within 10;wait 2;maybe press PopupWindowUI.PopupCancelled;wait 1'

# What the player sees, as "WHAT|PROBE" or "WHAT|PROBE|timer" (read with the clock), and the lines between, as
# "screen|LINES" that lead to the next screen, or "claim|LINES" that claim the day's reward when it is due.
shown=(
    "best score|text.Record/Best/Value" "coins|text.Counters/Coins/Body/Value" "gems|text.Counters/Gems/Body/Value"
    "berries|text.Counters/Berries/Body/Value" "starter pack on the hub|text.Offer/Body/Face/Time|timer"
    "daily reward|panel.DailyRewards|daily"
    "claim|$(printf 'maybe tap Day%d;' {1..7})maybe until active.Rewards/Item == 1 within 3;repeat 60 touch 0.5 0.87"
    "screen|wait 2;maybe press PopupsManager.OnInterstitialPress;$back"
    "screen|tap ChestsButton;wait 1.5" "chest unlocking|text.OpeningSlot/HasChest/Timer/Time|timer"
    "free chest|text.FreeTimer/Time|timer" "keys|text.Keys" "screen|key escape;$back"
    "screen|tap Counters/Coins;until panel.Store == 1 within 2;wait 1"
    "starter pack in the shop|text.StarterPack/Timer/Time|timer" "pack of the day|text.SmallPack/Title"
    "pack of the day's time|text.SmallPack/Timer/Time|timer" "screen|tap BackButton;$back"
    "screen|press UIMenuScreen.OpenChallenges;wait 1" "challenge wait|text.ChallengeRow/Timer/Time|timer"
    "screen|key escape;$back;tap CharactersButton;wait 2" "costume|text.CostumeName"
    "perk step|text.UpgradePerk/Body/Face/Caption/Cost" "screen|key escape;$back"
    "screen|tap AchievementsButton;wait 0.5" "mission bought with gems|text.Mission/Description"
)

# look [CLAIM]: the lines that print what is shown; with CLAIM, the day's reward is claimed once it has been read.
look() {
    local entry what probe kind
    for entry in "${shown[@]}"; do
        IFS='|' read -r what probe kind <<<"$entry"
        if [[ $what == claim ]]; then
            [[ -z ${1:-} ]] || tr ';' '\n' <<<"$probe"
        elif [[ $what == screen ]]; then
            tr ';' '\n' <<<"$probe"
        elif [[ $kind == timer ]]; then
            printf '%s\n' "print $probe" "print clock"
        else
            echo "print $probe"
        fi
    done
}

# seen OUTPUT: the output of `look` as "WHAT|VALUE[|CLOCK]" lines.
seen() {
    local entry what probe kind
    exec 3<"$1"
    for entry in "${shown[@]}"; do
        IFS='|' read -r what probe kind <<<"$entry"
        [[ $what != screen && $what != claim ]] || continue
        local value clock=
        read -r value <&3
        [[ $kind != timer ]] || read -r clock <&3
        echo "$what|$value|$clock"
    done
    exec 3<&-
}

# The hub, once what a launch may open first (the day's reward, an offer, an advert) is out of the way.
hub=$'until panel.MainMenu == 1\nwait 3\nmaybe press PopupsManager.OnInterstitialPress\nmaybe press PopupWindowUI.PopupCancelled\nwait 1'

seconds() {
    date -u -d "$1" +%s
}

# remaining TIMER: its seconds; nothing for a timer that is not shown.
remaining() {
    [[ $1 =~ ^([0-9]+):([0-9]{2}):([0-9]{2})$ ]] || return 0
    echo $((10#${BASH_REMATCH[1]} * 3600 + 10#${BASH_REMATCH[2]} * 60 + 10#${BASH_REMATCH[3]}))
}

# clock_of SECONDS: as a timer shows them.
clock_of() {
    printf '%02d:%02d:%02d' $(($1 / 3600)) $(($1 / 60 % 60)) $(($1 % 60))
}

{ build_by_play && look && echo "print clock"; } |
    play --profile "$profile" --clock "$start" >"$scratch/built" 2>"$scratch/output" ||
    fail "building the profile: $(tail -n 30 "$scratch/output")"
seen "$scratch/built" >"$scratch/seen.0"
built=$(seconds "$(tail -n 1 "$scratch/built")")

problems=()
complain() {
    problems+=("$*")
}

# Keys that a launch is meant to change: which launch is even, and on a new day its objective and its pack.
each_launch=EverySecondLaunch
new_day='CurrentDaily|LastDailyMissionDate|DailyMissionProgress|DailyMissionGoalTier|StoreLastDay|CurrentDailyBundle|DailyBought'

for offset in 0 $((5 * 3600)) 86400 $((3 * 86400)); do
    label="+$((offset / 3600)) h"
    rm -rf "$profile.copy"
    cp -a "$profile" "$profile.copy"
    clock=$(date -u -d "@$((built + offset + 1))" +%Y-%m-%dT%H:%M:%S)
    play --profile "$profile.copy" <<<'print storeDump' >"$scratch/before"
    play --profile "$profile.copy" --clock "$clock" <<<"$hub"$'\nquit' >/dev/null 2>"$scratch/output" ||
        fail "$label: the relaunch failed: $(tail -n 30 "$scratch/output")"
    play --profile "$profile.copy" <<<'print storeDump' >"$scratch/after"
    allowed=$each_launch
    ((offset < 86400)) || allowed+="|$new_day"
    while read -r change; do
        complain "$label, the launch changed the store: $change"
    done < <(diff "$scratch/before" "$scratch/after" | grep '^[<>]' | grep -vE "^. ($allowed) ")

    # What is on screen, on a launch a minute later, against what the profile's build ended with.
    clock=$(date -u -d "@$((built + offset + 60))" +%Y-%m-%dT%H:%M:%S)
    { echo "$hub" && look $( ((offset < 86400)) || echo claim); } |
        play --profile "$profile.copy" --clock "$clock" >"$scratch/looked" 2>"$scratch/output" ||
        fail "$label: looking round failed: $(tail -n 30 "$scratch/output")"
    seen "$scratch/looked" >"$scratch/seen"
    while IFS='|' read -r what was then && IFS='|' read -r _ is now <&4; do
        if [[ $what == "daily reward" ]]; then
            # The day's reward was claimed at the start of the build, so the next is due a day later.
            [[ $is == $((offset >= 86400)) ]] || complain "$label, the day's reward is $( ((is)) || echo "not ")offered"
        elif [[ -z $then ]]; then
            [[ $is == "$was" || ($offset -ge 86400 && $what == "pack of the day") ]] ||
                complain "$label, the $what shows '$is' where it showed '$was'"
        elif ! [[ $offset -ge 86400 && $what == "pack of the day's time" ]]; then
            due=$(($(remaining "$was") - ($(seconds "$now") - $(seconds "$then"))))
            shows=$(remaining "$is")
            if ((due > 0)) && [[ -z $shows ]] || ((due > 0 && (shows < due - 2 || shows > due + 2))); then
                complain "$label, the $what shows '$is' where $(clock_of "$due") is left"
            elif ((due <= 0 && ${shows:-0} > 0)); then
                complain "$label, the $what shows '$is' where its time is up"
            fi
        fi
    done <"$scratch/seen.0" 4<"$scratch/seen"
done

((${#problems[@]} == 0)) || fail "$(printf '%s\n' "${problems[@]}")"
