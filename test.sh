#!/usr/bin/env bash
# test.sh [release|sanitize] [CTEST ARGUMENT...]: builds everything and runs the tests.
set -euo pipefail
cd "$(dirname "$0")"
preset=release
if [[ ${1-} == release || ${1-} == sanitize ]]; then
    preset=$1
    shift
fi
cmake/build.sh "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
