# The developer menu's wipes leave nothing of a veteran's progress behind: after "Wipe and quit" the relaunch finds
# every setting unset, and after "Reset progress" the game goes on as a new player's, also once relaunched.
source "$(dirname "$0")/common.inc"

progress=$(printf 'store %s\n' "Coins 5000" "Gems 40" 'ChestSlots "False,True,True,False,False"' \
    "CompletedMissions 2" "LevelReached 2" "CurrentLevel 2" "CharactersUnlocked 1" 'JungleUpgrades "3,3,3,3"' \
    'CityUpgrades "2,1,0,0"' "DravikLvl 4" "ZennaLvl 3" 'DravikCostumeLevels "1,1,0,0/0,0,0,0/0,0,0,0"' \
    "HighScore 12345")

# Wipe and quit: the game asks to end, and ends at once or a second later.
for delay in 0 1; do
    play --profile "$scratch/wiped$delay" >/dev/null <<SCRIPT || fail "the wipe did not ask to quit"
$progress
include hub.inc
debug ClearData
expect quitting == 1
wait $delay
quit
SCRIPT
    # Read before the relaunch starts the game. The region is the device's, not progress.
    left=$(play --profile "$scratch/wiped$delay" <<<'print storeDump' | grep -Ev '^[^ ]+ 0?$|^(Reg|Region) ') || true
    [[ -z $left ]] || fail "after the wipe and a quit $delay s later, the relaunch found:
$left"
done

# Reset progress, then on as the new player that the game now takes the player for, and relaunched.
play --profile "$scratch/reset" >/dev/null <<SCRIPT || fail "the reset did not lead to a new player's game"
$progress
include hub.inc
debug ToggleDebugMenu
tap Reset
until scene == Game_Endless within 10
until panel.MainMenu == 1 within 10
wait 2
SCRIPT
play --profile "$scratch/reset" <<'SCRIPT' >/dev/null || fail "after the reset and a relaunch, the above was found"
expect store.AchievementsProgress_UpgradePerks == 0
expect store.AchievementsProgress_UpgradeCostumes == 0
expect store.DravikLvl <= 1
expect store.ZennaLvl <= 1
expect store.DravikCostumeLevels == "0,0,0,0/0,0,0,0/0,0,0,0"
expect store.Coins == 0
expect store.ChestSlots == "False,False,False,False,False"
expect store.CompletedMissions == 0
expect store.JungleUpgrades == "0,0,0,0"
expect store.CityUpgrades == "0,0,0,0"
expect store.LevelReached == 1
expect store.HighScore == 0
include new_player/first_start.inc
until panel.MainMenu == 1 within 20
expect active.MenuFTUE/FirstRunPlay == 1
SCRIPT
echo "both wipes left a new player's game"
