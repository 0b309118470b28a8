# From the splash through a run and its crash back to the hub; the run's coins are still there at the next launch.
source "$(dirname "$0")/common.inc"

grep -v -i consent "$scenarios/veteran.inc" >"$scratch/script"
cat >>"$scratch/script" <<'SCRIPT'
store DailyRewardLastClaimTime "01/08/2030 00:00:00"
store HasBoughtFPP 1
until panel.Splash == 1
press ConsentPopup.OnAgreeButtonPress
until panel.Loading == 1
until panel.MainMenu == 1
expect coins == 0
press UIMenuScreen.StartLevel 0
until runner.state == Running

autopilot on
wait 60
expect runner.state != Dead
autopilot off
until panel.Continue == 1 within 90
print runner.coins
press ContinuePanel.DontContinue
press PopupsManager.OnInterstitialPress
until panel.EOR == 1
until active.EOR/Exit == 1
print text.CoinsWon
press ReturnToMenuNotifier.ReturnToMenuUIAnalytic eor_home
until scene == MainMenu
until panel.MainMenu == 1
print coins
expect errors == 0
kill
SCRIPT

counts=$(play --profile "$scratch/profile" --seed 1 <"$scratch/script")
{ read -r collected && read -r counted && read -r wallet; } <<<"$counts"
[[ $counted == "+$collected" ]] || fail "the run collected $collected coins, and its end counted $counted"
((collected > 0 && wallet >= collected)) || fail "the run collected $collected coins, and the wallet holds $wallet"

play --profile "$scratch/profile" <<SCRIPT
until panel.MainMenu == 1
expect coins == $wallet
SCRIPT
