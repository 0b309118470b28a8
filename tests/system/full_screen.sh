# F11 in a real window, under a small window manager as on any desktop: the game fills the display, with its picture
# centred as in any wide window and clicks landing where they are aimed, and the next launch begins as the last was
# left. A second F11 goes back to the window.
source "$(dirname "$0")/common.inc"
[[ ${IN_VIRTUAL_DISPLAY-} ]] || {
    IN_VIRTUAL_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
    exit
}

export XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
profile=$scratch/wildtrail
display=1280x1024
evilwm -fn fixed &

launch() {
    rm -f "$profile/wildtrail.log"
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 "$build/wildtrail" &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Wildtrail')
    xdotool windowfocus --sync "$window"
}
close() {
    kill $game
    wait $game || fail "the game did not close cleanly"
}
size() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "${WIDTH}x$HEIGHT"
}
# expect_size WIDTHxHEIGHT: the window comes to that size within a few seconds.
expect_size() {
    for _ in $(seq 50); do
        [[ $(size) == "$1" ]] && return
        sleep 0.1
    done
    fail "the window is $(size), not $1"
}
stored() { play --profile "$profile" <<<$'wait 0.1\nprint store.FullScreen'; }

launch
windowed=$(size)
[[ $windowed != "$display" ]] || fail "the first launch already fills the display"
xdotool key F11
expect_size $display
# The consent form's Agree, at (375, 665) of the 540 x 960 picture, which is 576 x 1024 here and 352 from the left.
sleep 1
xdotool mousemove --window "$window" $((352 + 375 * 576 / 540)) $((665 * 1024 / 960)) click 1
for _ in $(seq 100); do
    grep -q 'Panel.id = Loading$' "$profile/wildtrail.log" && break
    sleep 0.3
done
grep -q 'Panel.id = Loading$' "$profile/wildtrail.log" || fail "a click on Agree in full screen did not answer the form"
close
[[ $(stored) == 1 ]] || fail "full screen was not remembered"

launch
expect_size $display
xdotool key F11
expect_size "$windowed"
close
[[ $(stored) == 0 ]] || fail "the window was not remembered"
