#!/usr/bin/env bash
# tidy.sh [JOBS] [FILE_REGEX...]: runs clang-tidy, with the checks in .clang-tidy, over every source of the game, its
# tools, tests, benchmarks and fuzzers (or over those that match a regex), and fails on any finding.
# It reads the release build's compile_commands.json, configuring the build first if need be. A whole pass takes about
# 65 minutes of processor time (23 minutes with 3 jobs), which is why CI does not run it.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc)}
shift || true

[[ -f build/compile_commands.json ]] || cmake --preset release --log-level=WARNING >/dev/null

# The precompiled headers are built by clang 16, whose files an older clang-tidy cannot read, so it is given the
# same commands with the header included as text. The fuzzers are only built with the sanitizers; they are read
# with the flags of a benchmark, which links the same game.
mkdir -p build/tidy
python3 - build/compile_commands.json build/tidy/compile_commands.json <<'EOF'
import glob, json, os, shlex, sys

commands = []
for entry in json.load(open(sys.argv[1])):
    if entry["file"].endswith("cmake_pch.hxx.cxx"):
        continue
    words, kept = shlex.split(entry["command"]), []
    while words:
        if words[:2] == ["-Xclang", "-include-pch"]:
            del words[:4]
        else:
            kept.append(words.pop(0))
    entry["command"] = shlex.join(kept)
    commands.append(entry)
benchmark = next(entry for entry in commands if "/benchmarks/" in entry["file"])
for fuzzer in sorted(glob.glob("fuzz/*.cpp")):
    path = os.path.abspath(fuzzer)
    command = benchmark["command"].replace(benchmark["file"], path)
    commands.append(dict(benchmark, file=path, command=command))
json.dump(commands, open(sys.argv[2], "w"), indent=1)
EOF

tidy=$(command -v clang-tidy-16 || command -v clang-tidy)
runner=$(command -v run-clang-tidy-16 || command -v run-clang-tidy)
# Flags that clang 16 knows and an older clang-tidy does not are not findings. The runner prints each command and
# clang-tidy counts what it left out; only the findings are shown.
set +e
"$runner" -clang-tidy-binary "$tidy" -p build/tidy -j "$jobs" -quiet -extra-arg=-Wno-unknown-warning-option \
    "${@:-/(src|tools|tests|benchmarks|fuzz)/}" 2>&1 |
    grep -v -e "^$tidy " -e '^[0-9]* warnings\? generated\.$' -e '^Suppressed [0-9]* warnings' \
        -e '^Use -header-filter=' -e '^[0-9]* warnings\? treated as errors\.$'
exit "${PIPESTATUS[0]}"
