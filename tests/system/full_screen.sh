# F11 in a real window: the game fills the display, with its picture centred as in any wide window, and the next
# launch begins as the last was left. A second F11 goes back to a window.
source "$(dirname "$0")/common.inc"
[[ ${IN_VIRTUAL_DISPLAY-} ]] || {
    IN_VIRTUAL_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
    exit
}

export XDG_DATA_HOME=$scratch ALSOFT_DRIVERS=null
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
profile=$scratch/wildtrail

launch() {
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 "$build/wildtrail" &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Wildtrail')
    xdotool windowfocus --sync "$window"
}
close() {
    kill $game
    wait $game || fail "the game did not close cleanly"
}
# expect_size WIDTHxHEIGHT: the window comes to that size within a few seconds.
expect_size() {
    local size
    for _ in $(seq 50); do
        eval "$(xdotool getwindowgeometry --shell "$window")"
        size=${WIDTH}x$HEIGHT
        [[ $size == "$1" ]] && return
        sleep 0.1
    done
    fail "the window is $size, not $1"
}
stored() { play --profile "$profile" <<<$'wait 0.1\nprint store.FullScreen'; }

launch
eval "$(xdotool getwindowgeometry --shell "$window")"
windowed=${WIDTH}x$HEIGHT
[[ $windowed != 1280x1024 ]] || fail "the first launch already fills the display"
xdotool key F11
expect_size 1280x1024
close
[[ $(stored) == 1 ]] || fail "full screen was not remembered"

launch
expect_size 1280x1024
xdotool key F11
expect_size "$windowed"
close
[[ $(stored) == 0 ]] || fail "the window was not remembered"
