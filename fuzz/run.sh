#!/usr/bin/env bash
# run.sh BUILD_FOLDER bundle|table|bridge SECONDS: fuzzes one reader, in a build of the preset "sanitize".
set -euo pipefail
build=$1 reader=$2 seconds=$3
project=$(cd "$(dirname "$0")/.." && pwd)

corpus=$build/fuzz-corpus/$reader
mkdir -p "$corpus"
case $reader in
    bundle) cp "$build/data/Android/other" "$corpus" ;;
    table) find "$project/content/other" -name '*.tsv' -exec cp {} "$corpus" \; ;;
    bridge) cp "$project"/fuzz/bridge-seeds/* "$corpus" ;;
esac
"$build/${reader}_fuzzer" "$corpus" -max_total_time="$seconds" -timeout=20 -verbosity=0 -print_final_stats=1 \
    -artifact_prefix="$build/"
