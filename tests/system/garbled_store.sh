# With every stored value out of range, of the wrong type or garbled, the game raises no error and gets nowhere stuck.
bash "$(dirname "$0")/../../benchmarks/soak.sh" --build "$1" store all
