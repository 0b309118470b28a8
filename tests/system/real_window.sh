# The main road in the game itself, in a real window, by real mouse and key events: consent, the hub, a round to its
# end, and the wallet after a relaunch. Its log tells which screen is up.
source "$(dirname "$0")/common.inc"
[[ ${IN_VIRTUAL_DISPLAY-} ]] || {
    IN_VIRTUAL_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1200x24" bash "$0" "$@"
    exit
}

export XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
profile=$scratch/wildtrail
{
    grep -v -i consent "$scenarios/veteran.inc"
    cat <<'SCRIPT'
store HasBoughtIAP 1
store DailyRewardLastClaimTime "01/01/9000 00:00:00"
wait 0.1
SCRIPT
} | play --profile "$profile"

# Each launch has a log of its own.
launch() {
    rm -f "$profile/wildtrail.log"
    # The desktop's own libraries (D-Bus, the GL driver) keep a few allocations until the process ends.
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 "$build/wildtrail" &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Wildtrail')
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool windowfocus --sync "$window"
}
close() {
    kill $game
    wait $game || fail "the game did not close cleanly"
}

# Places are in units of the 540 x 960 picture, from its top left.
point() { xdotool mousemove --window "$window" $(($1 * WIDTH / 540)) $(($2 * HEIGHT / 960)); }
click() { point "$1" "$2" && xdotool click 1; }
drag() { point "$1" "$2" && xdotool mousedown 1 sleep 0.1 && point "$3" "$4" && xdotool sleep 0.1 mouseup 1; }

# until_opened PANEL TIMES [COMMAND...]: repeats the command until that panel has opened so many times.
until_opened() {
    local panel=$1 times=$2 deadline=$((SECONDS + 180))
    shift 2
    until (($(grep -c "Panel.id = $panel\$" "$profile/wildtrail.log") >= times)); do
        ((SECONDS < deadline)) && kill -0 $game || fail "$panel did not open: $(tail -5 "$profile/wildtrail.log")"
        "$@"
        sleep 0.5
    done
}

# From the hub through one round, steered a little and then left to crash, and back to the hub.
play_round() {
    until_opened MainMenu 1
    until_opened LoadingWithTips 1 click 270 765
    until_opened HUD 2

    xdotool key Left sleep 0.4 key Right sleep 0.4 key Up sleep 0.4
    drag 270 600 270 800
    until_opened Pause 1 xdotool key Escape sleep 1
    sleep 1
    xdotool key Escape

    until_opened Continue 1
    until_opened EOR 1 click 270 765
    until_opened MainMenu 2 click 52 54
}

coins_stored() {
    play --profile "$profile" <<<$'wait 0.1\nprint store.Coins'
}

launch
# The loading screen waits for the consent form to be answered.
until_opened Loading 1 click 375 665
play_round
close
# A round may crash at its first obstacle before any coin; then play another.
wallet=$(coins_stored)
for attempt in 1 2 3; do
    ((wallet == 0)) || break
    launch
    play_round
    close
    wallet=$(coins_stored)
done
((wallet > 0)) || fail "four rounds left no coins in the wallet"

launch
until_opened MainMenu 1
close
play --profile "$profile" <<SCRIPT
until panel.MainMenu == 1
expect coins == $wallet
expect store.HighScore > 0
expect store.IS_CONSENT_GIVEN == 1
SCRIPT
