# The monkey plays from empty and from advanced profiles, raising no error and finding no screen without a way out.
bash "$(dirname "$0")/../../benchmarks/soak.sh" --build "$1" monkey 0.2 4
