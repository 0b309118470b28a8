# Each bundle missing, cut short or with a flipped byte: the game says which file. The flip in the version that made an
# entry is one that the zip reader never looks at.
bash "$(dirname "$0")/../../benchmarks/soak.sh" --build "$1" bundles 1 7 central.made-by
