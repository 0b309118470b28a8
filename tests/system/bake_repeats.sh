# Baking again from nothing gives the very bytes that the build's own bake gave.
source "$(dirname "$0")/common.inc"

"$build/bake" --quiet --out "$scratch/data" --cache "$scratch/cache"
diff --recursive "$build/data" "$scratch/data"
