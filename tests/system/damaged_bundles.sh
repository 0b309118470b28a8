# Each bundle missing, cut short or with a flipped byte: the game says which file.
bash "$(dirname "$0")/../../benchmarks/soak.sh" --build "$1" bundles 1 7
