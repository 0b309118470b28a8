# One round of the game itself, in a real window, by real mouse and key events. Its log tells which screen is up.
source "$(dirname "$0")/common.inc"
[[ ${IN_VIRTUAL_DISPLAY-} ]] || {
    IN_VIRTUAL_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1200x24" bash "$0" "$@"
    exit
}

export XDG_DATA_HOME=$scratch ALSOFT_DRIVERS=null
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
profile=$scratch/wildtrail
play --profile "$profile" <<'SCRIPT'
include veteran.inc
store HasBoughtIAP 1
store DailyRewardLastClaimTime "01/01/9000 00:00:00"
wait 0.1
SCRIPT

# The desktop's own libraries (D-Bus, the GL driver) keep a few allocations until the process ends.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 "$build/wildtrail" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Wildtrail')
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool windowfocus --sync "$window"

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
kill $game
wait $game || fail "the game did not close cleanly"

play --profile "$profile" <<'SCRIPT'
wait 0.1
expect store.HighScore > 0
SCRIPT
