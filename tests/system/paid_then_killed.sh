# What is paid for is the player's in the frame of the payment: a game killed while its success is still on screen
# comes back with both the goods and the record of them, and offers and pays nothing twice.
source "$(dirname "$0")/common.inc"

# killed_after DELAY NAME <<< SCRIPT: plays up to the payment on a profile of its own, and kills the game DELAY seconds
# after it; the profile is then $scratch/NAME-DELAY.
killed_after() {
    { cat && printf 'wait %s\nkill\n' "$1"; } | play --profile "$scratch/$2-$1" >/dev/null ||
        fail "$2 did not reach its payment"
}

# relaunch NAME-DELAY <<< SCRIPT
relaunch() {
    play --profile "$scratch/$1" || fail "after $1 was killed, the relaunch found the above"
}

for delay in 0 1; do
    # The starter pack, bought from the hub's offer with no coins or gems: its legendary chest pays at least 2000
    # coins and 12 gems beside the pack's 5000 and 25, and is opened before its pop-up is closed.
    killed_after $delay starter <<'SCRIPT'
include veteran.inc
store DailyRewardLastClaimTime "01/08/2030 00:00:00"
store JungleUpgrades "1,1,0,0"
store fppLastDay "01/07/2030 09:00:00"
until panel.MainMenu == 1
until active.FPP == 1 within 10
press PopupWindowUI.PopupConfirmed
press PopupWindowUI.PopupConfirmed
tap Purchase/Window/Success
until active.PurchaseSuccessful == 1 within 2
SCRIPT
    relaunch starter-$delay <<'SCRIPT'
until panel.MainMenu == 1
expect store.HasBoughtFPP == 1
expect coins >= 7000
expect gems >= 37
wait 3
expect panel.RewardUnlock == 0
expect panel.Popups == 0
SCRIPT

    # The day's value pack: bought, it is gone from the store, also after the relaunch.
    killed_after $delay daily <<'SCRIPT'
include hub.inc
tap StoreButton
until panel.Store == 1 within 2
until active.Packs == 1 within 1
press FPPPanel.BuyValuePack
press PopupWindowUI.PopupConfirmed
tap Purchase/Window/Success
until active.PurchaseSuccessful == 1 within 2
SCRIPT
    relaunch daily-$delay <<'SCRIPT'
until panel.MainMenu == 1
expect store.HasBoughtIAP_ValuePack01 == 1
expect berries == 60
tap StoreButton
until panel.Store == 1 within 2
wait 1
expect active.Packs == 0
SCRIPT

    # A challenge won for the first time pays 4 berries for its new best, and keeps that best with them, so that the
    # same result cannot earn the bonus again.
    killed_after $delay challenge <<'SCRIPT'
store HasBoughtIAP 1
include hub.inc
press UIMenuScreen.OpenChallenges
wait 1
press ChallengeItem.AttemptChallenge
until panel.HUD == 1
expect store.ChallengeBestScore_Dravik3 == -1
autopilot on
until berries == 4 within 120
SCRIPT
    relaunch challenge-$delay <<'SCRIPT'
until panel.MainMenu == 1
expect berries == 4
expect store.ChallengeBestScore_Dravik3 >= 1800
SCRIPT
done

# The chest lesson's chest, killed a second after it is opened and while its rewards are revealed: its content is
# paid once, the lesson is over with it, and the relaunched hub leads on to the map with no chest left to open.
for moment in 'wait 1' $'until panel.RewardUnlock == 1\nwait 4\ntouch 0.5 0.5\nwait 1'; do
    name=lesson-${moment%% *}
    rm -rf "$scratch/$name"
    play --profile "$scratch/$name" >/dev/null <<SCRIPT || fail "the lesson's chest was not opened"
include new_player/first_start.inc
include new_player/story.inc
include new_player/first_run_start.inc
include new_player/first_run_end.inc
include new_player/first_run_leave.inc
until active.MenuFTUE/Chests == 1
maybe tap StartButton
until active.FirstOpenButton == 1
expect berries == 0
tap FirstOpenButton
$moment
kill
SCRIPT
    # Launched twice: first on the store as the kill left it, which must already hold the lesson's end, since the
    # launch mends an older version's store that lacks it; then as an older version left the store, with the lesson
    # still on.
    for before in 'expect store.MenuFTUE_Chests02 == 1' 'store MenuFTUE_Chests02 0'; do
        play --profile "$scratch/$name" <<SCRIPT || fail "after the lesson's chest was killed ($moment; $before)"
$before
until panel.MainMenu == 1
expect berries == 15
expect store.MagnetTokens == 5
expect store.AchievementsProgress_OpenChests == 1
expect store.ChestSlots == "False,False,False,False,False"
maybe press PopupWindowUI.PopupConfirmed
until active.MenuFTUE/OpenMap == 1 within 5
expect store.MenuFTUE_Chests02 == 1
SCRIPT
    done
done
