# On a full disk the game plays on, says once that progress is not being saved, and leaves the old save whole.
bash "$(dirname "$0")/../../benchmarks/soak.sh" --build "$1" full 1
