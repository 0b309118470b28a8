# Killed at random moments, the game starts again, with the store as the last frame that was written left it.
bash "$(dirname "$0")/../../benchmarks/soak.sh" --build "$1" kill 5
