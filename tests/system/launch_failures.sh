# The game itself ends with one clear sentence when it cannot start.
source "$(dirname "$0")/common.inc"
export XDG_DATA_HOME=$scratch
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

expect_failure 1 "There is no display" "$build/wildtrail"
expect_failure 1 "OpenGL ES 3" env SDL_VIDEODRIVER=dummy "$build/wildtrail"
expect_failure 1 "Another copy of the game is already running" flock "$scratch/wildtrail" "$build/wildtrail"

cp "$build/wildtrail" "$scratch/alone"
expect_failure 1 "$scratch/data/resources is missing" "$scratch/alone"
