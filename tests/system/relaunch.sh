# Consent and the language are remembered from launch to launch, and consent can be forgotten.
source "$(dirname "$0")/common.inc"

launch() {
    play --profile "$scratch/profile" --locale pt_BR "$@"
}

launch <<'SCRIPT'
press ConsentPopup.OnAgreeButtonPress
SCRIPT

# Nothing asks for consent any more, so the splash waits out its patience.
launch <<'SCRIPT'
wait 2.5
expect active.Consent/Form == 0
expect panel.Splash == 1
until panel.Loading == 1 within 0.6
SCRIPT

title_in() {
    play --profile "$scratch/profile" --locale "$1" <<<$'wait 0.2\nprint text.Tagline'
}
english=$(title_in en_GB)
[[ $(title_in pt_BR) != "$english" ]] || fail "a Portuguese device was spoken to in English"

launch <<'SCRIPT'
include hub.inc
tap SettingsButton
press LocManager.SetLanguage English
SCRIPT
[[ $(title_in pt_BR) == "$english" ]] || fail "the chosen language was not kept"

launch <<'SCRIPT'
until panel.MainMenu == 1
tap SettingsButton
press UISettings.ShowPrivacySettings
tap Window/Forget
press OVIKPopUp.ForgetMe
SCRIPT

launch <<'SCRIPT'
until active.Consent/Form == 1 within 1
SCRIPT
