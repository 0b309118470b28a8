# Every kind of purchase, spend and reward, made through its screen on an advanced profile, and each step of a new
# player's lessons that pays, killed at once or a second later: the relaunched game has both the goods and their
# price, or neither, and a second later it has all that was shown as received, as a normal quit leaves it.
#
#   transactions.sh BUILD [TIMES]   with TIMES, each transaction is also killed TIMES times at a random frame inside it
source "$(dirname "$0")/common.inc"
times=${2:-0}

# A player well into the game, with plenty to spend, on the hub with the day's reward and the starter pack behind them.
advanced=$(printf 'store %s\n' "HasBoughtIAP 1" "HasBoughtFPP 1" 'DailyRewardLastClaimTime "01/08/2030 00:00:00"' \
    "Coins 250000" "Gems 900" "Berrys 400" "MagnetTokens 30" "CarTokens 30" "ShieldTokens 30" "DoubleCoinTokens 30")
hub=$'until panel.MainMenu == 1\nwait 2'

# Lines of a script are written with ';' between them in the table.
lines() {
    tr ';' '\n' <<<"$1"
}

# A run that completes its mission, the third key, and ends in a fall with a score.
run='press UIMenuScreen.StartLevel 0;until runner.state == Running;autopilot on;wait 45;autopilot off'
run+=';until panel.Continue == 1 within 90;press ContinuePanel.DontContinue;until active.EOR/Exit == 1;wait 3'
home='press ReturnToMenuNotifier.ReturnToMenuUIAnalytic eor_home;until panel.MainMenu == 1'
earned='HighScore Coins ChestSlots CompletedMissions AchievementsProgress_CollectCoins'
earned+=' AchievementsProgress_CompleteMissions'
# A challenge lost, so that its wait runs.
challenge='press UIMenuScreen.OpenChallenges;wait 1;press ChallengeItem.AttemptChallenge;until panel.HUD == 1'
lost="$challenge;wait 1;press PauseButton.Pause;press ReturnToMenuNotifier.TriggerEOR;until active.Titles/Lost == 1"
lost+=';wait 1;press UIChallengeEOR.EORButtonNext;until panel.Challenges == 1;wait 1'
rewards='until active.Rewards/Item == 1 within 5;repeat 60 touch 0.5 0.87;until panel.RewardUnlock == 0 within 2'
chests='tap ChestsButton;wait 1.5'
shop='tap Counters/Coins;until panel.Store == 1 within 2;wait 1'
paid='press PopupWindowUI.PopupConfirmed;tap Purchase/Window/Success'
ok='wait 1;press PopupWindowUI.PopupConfirmed'
costumes='tap CharactersButton;wait 2;tap CostumesTab;wait 1.5;tap Costume1;wait 1'
trophies='store AchievementsProgress_OpenChests 130;store AchievementsCurrentUnlocked_OpenChests 3'
claim='press AchievementItem.ClaimReward;until berries == 425 within 2'
starter='store HasBoughtIAP 0;store HasBoughtFPP 0;store fppLastDay "01/07/2030 09:00:00"'
starter+=';store JungleUpgrades "1,1,1,1"'
chest='Berrys Coins Gems MagnetTokens AchievementsProgress_OpenChests'

# NAME|KEYS|SETUP|TO|DEED|FINISH|VIEW: the stored KEYS (and what VIEW, a probe and the lines that show it, reads on the
# relaunched game) are the goods and the price. SETUP is stored before the first launch, TO leads to the screen, DEED
# is the transaction, and FINISH closes what it showed before a normal quit.
cases=(
    "perk step|Coins DravikLvl||tap CharactersButton;wait 2|tap UpgradePerk||"
    "chest|Coins ChestSlots||$chests|press UIChestScreen.BuyChest||"
    "chest, coins short|Coins Berrys ChestSlots|store Coins 100|$chests|\
        press UIChestScreen.BuyChest;wait 1;press PopupWindowUI.PopupConfirmed||"
    "costume|Coins DravikOwnedCostumes DravikCostume||$costumes|press UICharactersScreen.BuyCostume||"
    "costume boost|CarTokens DravikCostumeLevels DravikCostume|\
        store DravikOwnedCostumes \"dravik_trailblazer,dravik_frost_ranger\"|$costumes;tap Expand;wait 1|\
        press UICostumeUpgradeItem.UpgradeItem||"
    "next area|Berrys LevelReached CurrentLevel||swipe left;wait 1|\
        press UIEnvironmentUnlockScreen.UnlockNextEnvironment|until panel.MainMenu == 1 within 4|"
    "map step|Coins JungleUpgrades||press UIMenuScreen.OpenMapScreen;until panel.Upgrade == 1;wait 2|\
        press UIEnvironmentUpgradeButton.Upgrade|wait 2|"
    "challenge wait skipped|Berrys ChallengeWaitTimeStart_Dravik3A ChallengeLastWaitSkipped_Dravik3||$lost|\
        press ChallengeItem.UnlockWithBerries||"
    "challenge won|Gems Coins ChallengeBestScore_Dravik3||$challenge;autopilot on|\
        until active.Titles/Won == 1 within 120|\
        until active.NewBest == 1 within 5;press UIChallengeEOR.EORButtonNext;until panel.Challenges == 1|"
    "achievement|Berrys AchievementsCurrentUnlocked_OpenChests|$trophies|tap AchievementsButton;wait 0.5|$claim||"
    "achievement, then a map step|Berrys Coins JungleUpgrades AchievementsCurrentUnlocked_OpenChests|$trophies|\
        tap AchievementsButton;wait 0.5|$claim;key escape;wait 1;press UIMenuScreen.OpenMapScreen;\
        until panel.Upgrade == 1;wait 2;press UIEnvironmentUpgradeButton.Upgrade||"
    "mission swap|Gems||tap AchievementsButton;wait 0.5|\
        press UIDailyMissionMenu.SkipMission;until gems == 898 within 1||text.Mission/Description;\
        tap AchievementsButton;wait 0.5"
    "exchange|Coins Berrys||$shop|tap CoinShelf/Tile0/Buy;press PopupWindowUI.PopupConfirmed|$ok|"
    "pack of the day|Coins Gems Berrys DailyBought||$shop|press FPPPanel.BuyValuePack;$paid|$ok|"
    "berries for money|Berrys||$shop|tap BerryShelf/Tile0/Buy;$paid|$ok|"
    "starter pack|HasBoughtFPP $chest|$starter|wait 1|\
        press UIFPPMenuButton.OpenFPPPanel;press PopupWindowUI.PopupConfirmed;$paid|$ok;$rewards|"
    "legendary chest|$chest||$chests|press UIChestScreen.OpenLegendaryChest|$rewards|"
    "daily reward|Coins DailyRewardsDaysClaimed|store DailyRewardLastClaimTime \"01/07/2030 00:00:00\"|wait 0|\
        tap Day1|wait 2|"
    "end of round, coins doubled|$earned|store CompletedMissions 2|wait 0|\
        $run;press EOR.DoubleCurrency;tap Video/Window/Success|wait 2;$home|"
    "end of round, back on the hub|$earned|store CompletedMissions 2|wait 0|$run;$home||"
    "end of round, then a chest bought|$earned|store CompletedMissions 2|wait 0|\
        $run;$home;wait 2;$chests;press UIChestScreen.BuyChest||"
)

# A new player's way through the lessons, each step from a profile that has played the way up to it. A SETUP that
# begins with the first launch is played on an empty profile, in place of the advanced one.
first_launch='include new_player/first_start.inc;include new_player/story.inc'
first_run="$first_launch;include new_player/first_run_start.inc;include new_player/first_run_end.inc"
first_chest="$first_run;include new_player/first_run_leave.inc;include new_player/chest_screen.inc"
first_chest+=';include new_player/chest_rewards.inc;include new_player/reminders.inc'
free_play="$first_chest;include new_player/map_open.inc;include new_player/map_upgrade.inc"
for step in map_close second_run second_run_leave challenges free_play starter_offer; do
    free_play+=";include new_player/$step.inc"
done
stage='wait 1;touch 0.5 0.5;until panel.Characters == 1 within 3'
lesson_chest='until active.MenuFTUE/ChestMenuEntry == 1;tap ChestsButton;until active.MenuFTUE/Chests == 1'
lesson_chest+=';maybe tap StartButton;until active.FirstOpenButton == 1'
cases+=(
    "new player's first run|Coins HighScore ChestSlots AchievementsProgress_CompleteMissions|$first_launch|\
        wait 0|include new_player/first_run_start.inc;include new_player/first_run_end.inc||"
    "new player's first chest|Coins Berrys MagnetTokens ChestSlots MenuFTUE_Chests02 AchievementsProgress_OpenChests|\
        $first_run;include new_player/first_run_leave.inc|$lesson_chest|\
        include new_player/chest_rewards.inc||"
    "new player's map step|Coins JungleUpgrades|$first_chest|\
        maybe press PopupWindowUI.PopupConfirmed;include new_player/map_open.inc|\
        press UIEnvironmentUpgradeButton.Upgrade;until store.JungleUpgrades == \"1,0,0,0\" within 1||"
    "new player's perk lesson|Coins MenuFTUE_Perk|$free_play|wait 0|$stage;until active.MenuFTUE/Perk == 1||"
    "new player's perk step|Coins DravikLvl|$free_play|$stage;until active.MenuFTUE/Perk == 1|\
        tap UpgradePerk;until store.DravikLvl == 2 within 1||"
    "new player's costume step|MagnetTokens DravikCostumeLevels|$free_play;include new_player/perk.inc|\
        $stage;tap CostumesTab;until active.MenuFTUE/CostumeUpgrade == 1 within 1;tap Expand|\
        press UICostumeUpgradeItem.UpgradeItem;until store.DravikCostumeLevels != \"0,0,0,0/0,0,0,0/0,0,0,0\" within 1||"
)

# launch PROFILE <<< SCRIPT: the game on that profile, its output kept beside it.
launch() {
    play --profile "$1" >>"$1.out" 2>&1 || { echo "the game failed: $(tail -n 30 "$1.out")" && return 1; }
}

# probes KEYS VIEW: the lines that print the goods and the price.
probes() {
    printf 'print store.%s\n' $1
    [[ -z ${2:-} ]] || echo "print ${2%%;*}"
}

# attempt CASE PROFILE ENDING [ARMING]: the case played on a copy of PROFILE through TO, ARMING and DEED, then ENDING,
# and relaunched; prints a line "BEFORE|AFTER" for each of the goods and the price.
attempt() {
    local name keys setup to deed finish view ending=$3 copy=$2.$BASHPID
    IFS='|' read -r name keys setup to deed finish view <<<"$1"
    cp -a "$2" "$copy"
    { echo "$hub" && lines "$to" && probes "$keys" "$view" && lines "${4:-};$deed;$ending"; } |
        play --profile "$copy" >"$copy.before" 2>"$copy.out" ||
        { echo "! the game failed: $(tail -n 20 "$copy.out")" && return; }
    # The store is read once the relaunched game is on the hub, since what a launch makes of what it finds is what the
    # player gets: an end of round killed between its keys and the chest they fill gives the chest then. VIEW then
    # looks at the relaunched game.
    { echo "$hub" && probes "$keys" && { [[ -z $view ]] || { lines "${view#*;}" && echo "print ${view%%;*}"; }; }; } |
        play --profile "$copy" >"$copy.after" 2>"$copy.out" ||
        { echo "! the relaunched game failed: $(tail -n 20 "$copy.out")" && return; }
    paste -d'|' "$copy.before" "$copy.after"
    rm -rf "$copy" "$copy".*
}

# judge CASE HOW ALL REFERENCE RESULT: what is wrong with a result, one line each; ALL: all goods must have changed.
judge() {
    local name keys setup to deed finish view how=$2 all=$3 reference=$4
    IFS='|' read -r name keys setup to deed finish view <<<"$1"
    [[ $5 != '!'* ]] || { echo "$name, $how: ${5#! }" && return; }
    local labels=($keys) i=0 changed=() kept=() wrong=()
    [[ -z $view ]] || labels+=("${view%%;*}")
    while IFS='|' read -r was is; do
        local should
        should=$(sed -n "$((i + 1))p" <<<"$reference" | cut -d'|' -f2)
        if [[ $was == "$is" ]]; then
            kept+=("${labels[i]} $was")
        else
            changed+=("${labels[i]} $was to $is")
            [[ -z $reference || $is == "$should" ]] || wrong+=("${labels[i]} is $is, not $should")
        fi
        i=$((i + 1))
    done <<<"$5"
    if ((${#changed[@]} && ${#kept[@]})); then
        echo "$name, $how: only part was kept: changed $(Join "${changed[@]}"); unchanged $(Join "${kept[@]}")"
    elif ((all && ${#kept[@]})); then
        echo "$name, $how: lost: $(Join "${kept[@]}") (unchanged)"
    fi
    ((${#wrong[@]} == 0)) || echo "$name, $how: not as a normal quit leaves it: $(Join "${wrong[@]}")"
}

Join() {
    local joined
    joined=$(printf '%s; ' "$@")
    echo "${joined%; }"
}

# check CASE: the case's base profile, a normal quit for reference, and a kill at once and a second later.
check() {
    local name keys setup to deed finish view
    IFS='|' read -r name keys setup to deed finish view <<<"$1"
    local base=$scratch/${name//[^a-z]/_}
    if [[ $setup == *"$first_launch"* ]]; then
        lines "$setup" | launch "$base" || return 0
    else
        { printf '%s\n' "include veteran.inc" "$advanced" && lines "$setup" && echo "$hub"; } | launch "$base" ||
            return 0
    fi
    local reference
    reference=$(attempt "$1" "$base" "$finish;wait 1;quit")
    judge "$1" "after a normal quit" 1 "" "$reference"
    judge "$1" "killed a second later" 1 "$reference" "$(attempt "$1" "$base" 'wait 1;kill')"
    # Killed at once, or at a random frame from the first of the transaction's frames to a second after its last, it
    # has all or nothing; a case of two transactions in a row may rightly have the first alone.
    [[ $name != *', then '* ]] || return 0
    judge "$1" "killed at once" 0 "$reference" "$(attempt "$1" "$base" kill)"
    ((times)) || return 0
    local span
    cp -a "$base" "$base.span"
    span=$({ echo "$hub" && lines "$to;print time;$deed;print time"; } | play --profile "$base.span" 2>/dev/null |
        awk 'NR == 1 { from = $1 } END { print int(($1 - from) * 60) }')
    rm -rf "$base.span"
    for ((t = 0; t < times; t++)); do
        local frames=$((RANDOM % (span + 60)))
        judge "$1" "killed $frames frames into it" 0 "" "$(attempt "$1" "$base" 'wait 10;kill' "killAfter $frames")"
    done
}

# Each case says when it has been checked to the end.
checked_to_the_end() {
    check "$1" && echo "checked"
}
in_threes checked_to_the_end "${cases[@]}"
checked=$(cat "$scratch"/*.result | grep -cx checked) || true
((checked == ${#cases[@]})) || fail "only $checked of ${#cases[@]} transactions were checked to the end"
problems=$(cat "$scratch"/*.result | grep -vx checked) || true
[[ -z $problems ]] || fail "in ${#cases[@]} transactions, $(wc -l <<<"$problems") things went wrong:
$problems"
echo "${#cases[@]} transactions, each whole after a quit, a kill at once and a kill a second later$( ((times == 0)) ||
    echo ", and $times kills at random frames inside it")"
