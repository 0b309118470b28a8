#!/usr/bin/env bash
# Tries hard to lose progress or to leave the player stuck. The system tests kills, transactions, full_disk,
# garbled_store, damaged_bundles and monkey run each form small; the fuzzers run briefly in the sanitize preset's tests.
#
#   benchmarks/soak.sh [--build DIR] kill [TIMES]        killed with SIGKILL at random moments of play, shopping and
#                                                        saving (200); each relaunch must reach the game with the store
#                                                        as the last logged frame left it, or the write that followed
#   benchmarks/soak.sh [--build DIR] transactions [TIMES]  each kind of purchase, spend and reward, and each step of a
#                                                        new player's way from the first run to the costume lesson,
#                                                        killed TIMES times (20) at a random frame inside it, as well
#                                                        as at once and a second after; each relaunch has the goods
#                                                        and their price (or the lesson that gave them), or neither
#                                                        (the system test transactions runs it without TIMES)
#   benchmarks/soak.sh [--build DIR] store [each|all]    every stored key garbled in turn (each), or all at once (all),
#                                                        with out-of-range, wrongly typed and broken values; the game
#                                                        must neither raise an error nor get stuck
#   benchmarks/soak.sh [--build DIR] bundles [TIMES] [SEED] [FIELD]  each bundle missing, cut short and with flipped
#                                                        bytes: TIMES random cuts and flips of each (3), and a flip in
#                                                        every field of its zip records (or in FIELD alone, e.g.
#                                                        central.made-by); the message names the file
#   benchmarks/soak.sh [--build DIR] full [MINUTES]      the monkey plays MINUTES (5) on a disk that takes no more
#                                                        bytes; the game says once that progress is not being saved,
#                                                        and the old save stays whole
#   benchmarks/soak.sh [--build DIR] monkey [HOURS] [SEEDS] [FIRST]  the monkey plays HOURS simulated hours (10) over
#                                                        SEEDS seeds (20) from FIRST on (1), half from an empty profile,
#                                                        half from an advanced one; several can run side by side
#   benchmarks/soak.sh [--build DIR] fuzz [SECONDS]      each reader under the fuzzer (600 s each; needs --build of the
#                                                        preset "sanitize")
#
# DIR is the build folder (build by default; build-sanitize for the monkey under the sanitizers). Cases run one at a
# time. Each failure is printed with what was played and the game's output, and the status is then 1.
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
build=$project/build
if [[ ${1:-} == --build ]]; then
    build=$(cd "$2" && pwd)
    shift 2
fi
form=${1:?"usage: soak.sh [--build DIR] kill|transactions|store|bundles|full|monkey|fuzz [SIZE...]"}
shift
scenarios=$project/tests/scenarios
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# play [OPTION...] <<< SCRIPT: `include` finds the scenarios' shared files.
play() {
    sed "s|^ *include |&$scenarios/|" | "$build/playtest" "$@" -
}

# A player well into the game, with plenty to spend.
advanced() {
    echo "include veteran.inc"
    printf 'store %s\n' "LevelReached 4" "Coins 250000" "Gems 900" "Berrys 400" "MagnetTokens 30" \
        'DailyRewardLastClaimTime "01/08/2030 00:00:00"'
}

# What the game is doing when it is killed: a run, the shops and chests, or leaving and coming back, which saves.
killed_during() {
    case $1 in
        0) printf '%s\n' "include run.inc" "autopilot on" "wait 900" ;;
        1) printf '%s\n' "include hub.inc" "monkey 900" ;;
        2) echo "include hub.inc" && for _ in {1..2000}; do printf '%s\n' "focus off" "focus on"; done ;;
    esac
}

# older_frame HASH: where the store log last held that state after a frame (or as opened), and how many other states
# it went through since; nothing if it never held it.
older_frame() {
    local at
    at=$(grep -nE "^(opened|frame) $1$" "$scratch/before" | tail -n 1 | cut -d: -f1)
    [[ -n $at ]] || return 0
    echo "the state of line $at of $(wc -l <"$scratch/before"), followed by" \
        "$(tail -n +$((at + 1)) "$scratch/before" | cut -d' ' -f2 | sort -u | grep -cvx "$1") other states"
}

soak_kill() {
    local times=${1:-200} profile=$scratch/profile activity status matched=0 written=0 early=0
    for ((i = 1; i <= times; i++)); do
        activity=$((RANDOM % 3))
        rm -f "$scratch/before" "$scratch/after"
        # Every third launch starts afresh; the others go on from what the last one left.
        ((i % 3 == 1)) && rm -rf "$profile"
        killed_during $activity | sed "s|^ *include |&$scenarios/|" >"$scratch/script"
        "$build/playtest" --profile "$profile" --seed "$i" --store-log "$scratch/before" "$scratch/script" \
            >"$scratch/killed" 2>&1 &
        sleep "$((RANDOM % 4)).$((RANDOM % 1000))"
        kill -KILL $! 2>/dev/null || true
        wait $! 2>/dev/null || true
        touch "$scratch/before"
        status=0
        play --profile "$profile" --store-log "$scratch/after" <<<'monkey 70' \
            >"$scratch/output" 2>&1 || status=$?
        # The state that the last frame (or the opening) left, and the one that a write after it was writing.
        local settled writing opened
        read -r settled writing < <(awk '$1 == "writing" { w = $2; next } { s = $2; w = "" }
            END { print (s == "" ? "-" : s), (w == "" ? "-" : w) }' "$scratch/before")
        opened=$(head -n 1 "$scratch/after" 2>/dev/null | cut -d' ' -f2)
        # A frame's changes reach the disk as one transaction: a kill during the write leaves the state before it,
        # which is the last frame's, and a kill after it, before the frame's line, leaves the state being written.
        # Any other state was lost or never written.
        if ((status != 0)); then
            fail "kill $i (activity $activity): the game did not start again: $(cat "$scratch/output")"
        elif compgen -G "$profile/*damaged*" >/dev/null; then
            fail "kill $i (activity $activity): the store was damaged: $(ls "$profile")"
        elif [[ $settled == - ]]; then
            early=$((early + 1))
        elif [[ $opened == "$settled" ]]; then
            matched=$((matched + 1))
        elif [[ $opened == "$writing" ]]; then
            local older
            older=$(older_frame "$opened")
            echo "kill $i (activity $activity): the store is as the write after the last logged frame left it," \
                "${older:+back to an older state, }${older:-a state new to the log}"
            written=$((written + 1))
        else
            local older
            older=$(older_frame "$opened")
            fail "kill $i (activity $activity): the store as reopened is" \
                "${older:+an older state, }${older:-a state that was never logged}; the log ended with" \
                "$(tail -n 3 "$scratch/before" | paste -sd ',');" "the killed game said: $(tail -n 5 "$scratch/killed")"
        fi
    done
    echo "killed $times times: $matched with the store as the last logged frame left it, $written as the write" \
        "after it left it, $early before it was opened"
}

soak_transactions() {
    bash "$project/tests/system/transactions.sh" "$build" "${1:-20}" || failures=$((failures + 1))
}

# The keys that a player's store holds, after playing a little of everything.
stored_keys() {
    { advanced && printf '%s\n' "until panel.MainMenu == 1" "press UIMenuScreen.StartLevel 0" \
        "until runner.state == Running" "autopilot on" "wait 60" "print storeKeys"; } |
        play | tail -n 1 | tr ' ' '\n'
}

garbage=(99 -1 -2147483648 2147483647 1.5 '"x"' '""' '"1,,x,-5,99999999999,"' '"99/99/9999 25:61:00"'
    '"2030-13-45T99:99:99"' '"-1"')

# try_store LABEL STORE-LINES: the monkey plays for a while on top of them.
try_store() {
    { advanced && printf '%s\n' "$2" "monkey 120"; } | play >"$scratch/output" 2>&1 ||
        fail "$1: $(cat "$scratch/output")"
}

soak_store() {
    local keys value
    mapfile -t keys < <(stored_keys)
    echo "${#keys[@]} stored keys"
    for value in "${garbage[@]}"; do
        if [[ ${1:-each} == all ]]; then
            try_store "every key set to $value" "$(printf "store %s $value\n" "${keys[@]}")"
        else
            for key in "${keys[@]}"; do
                try_store "$key set to $value" "store $key $value"
            done
        fi
    done
}

# try_bundle FILE HOW [AT]: the game, given content with that file damaged so, names it. A flip is at byte AT, or at
# a random one.
try_bundle() {
    local content=$scratch/content name=${1#"$build/data/"} output at=${3:-}
    rm -rf "$content"
    cp -al "$build/data" "$content"
    rm "$content/$name"
    case $2 in
        missing) ;;
        cut) head -c "$(($(stat -c %s "$1") * (RANDOM % 1000) / 1000))" "$1" >"$content/$name" ;;
        flipped*)
            cp "$1" "$content/$name"
            at=${at:-$(((RANDOM * 32768 + RANDOM) % $(stat -c %s "$1")))}
            printf "$(printf '\\%03o' $(($(od -An -tu1 -j "$at" -N 1 "$1") ^ 0x20)))" |
                dd of="$content/$name" bs=1 seek="$at" conv=notrunc status=none
            ;;
    esac
    # An area's own bundle loads only when a run there starts.
    local areas=(- jungle city desert snow) area=1
    for i in "${!areas[@]}"; do [[ $name == "Android/${areas[i]}" ]] && area=$i; done
    output=$({ advanced && printf '%s\n' "store CurrentLevel $area" "maybe until active.LoadFailureNotice == 1 within 20" \
        "maybe press UIMenuScreen.StartLevel 0" "maybe until active.LoadFailureNotice == 1 within 20" \
        "print text.Notice/Window/Message"; } | play --content "$content" --keep-going 2>&1) || true
    [[ $output == *"$name"* ]] || fail "$name, $2${at:+ at byte $at}: no message names it: $output"
}

# number FILE AT SIZE: the little-endian number of SIZE bytes (2 or 4) at byte AT.
number() {
    od -An -tu"$3" -j "$2" -N "$3" "$1" | tr -d ' '
}

# zip_fields FILE: "NAME OFFSET" for a byte of each field of the first entry's headers and data and of the end record,
# its comment included. Many of these (versions, attributes, the comment) the zip reader never checks.
zip_fields() {
    local file=$1 size end central local_name local_extra central_name central_extra
    size=$(stat -c %s "$file")
    end=$(grep -obUaP 'PK\x05\x06' "$file" | tail -n 1 | cut -d: -f1)
    central=$(number "$file" $((end + 16)) 4)
    local_name=$(number "$file" 26 2) local_extra=$(number "$file" 28 2)
    central_name=$(number "$file" $((central + 28)) 2) central_extra=$(number "$file" $((central + 30)) 2)
    printf 'local.%s %d\n' signature 0 needed 4 flags 6 method 8 time 10 date 12 crc 14 packed-size 18 size 22 \
        name-length 26 extra-length 28 name 30
    ((local_extra == 0)) || echo "local.extra $((30 + local_name))"
    echo "data.first $((30 + local_name + local_extra))"
    echo "data.middle $(((30 + local_name + local_extra + central) / 2))"
    printf 'central.%s %d\n' signature 0 made-by 4 needed 6 flags 8 method 10 time 12 date 14 crc 16 packed-size 20 \
        size 24 name-length 28 extra-length 30 comment-length 32 disk 34 inner-attributes 36 outer-attributes 38 \
        local-offset 42 name 46 | awk -v at="$central" '{ print $1, $2 + at }'
    ((central_extra == 0)) || echo "central.extra $((central + 46 + central_name))"
    printf 'end.%s %d\n' signature 0 disk 4 central-disk 6 disk-entries 8 entries 10 central-size 12 \
        central-offset 16 comment-length 20 comment 22 | awk -v at="$end" '{ print $1, $2 + at }'
    echo "end.last $((size - 1))"
}

soak_bundles() {
    local times=${1:-3} only=${3:-} field at cases=0
    # A seed gives the same cuts and flips every time, as a test must.
    [[ -z ${2:-} ]] || RANDOM=$2
    for file in "$build"/data/* "$build"/data/Android/*; do
        [[ -f $file ]] || continue
        try_bundle "$file" missing
        for ((i = 0; i < times; i++)); do
            try_bundle "$file" cut
            try_bundle "$file" flipped
        done
        cases=$((cases + 1 + 2 * times))
        while read -r field at; do
            if [[ -z $only || $field == "$only" ]]; then
                try_bundle "$file" "flipped in $field" "$at"
                cases=$((cases + 1))
            fi
        done < <(zip_fields "$file")
    done
    echo "$cases damaged bundles tried"
}

# stored_as_opened PROFILE: the hash of what it holds. The game does not start, so nothing is written.
stored_as_opened() {
    rm -f "$scratch/opened"
    play --profile "$1" --store-log "$scratch/opened" </dev/null
    cut -d' ' -f2 "$scratch/opened"
}

soak_full() {
    local profile=$scratch/profile output
    { advanced && echo "wait 1"; } | play --profile "$profile" >/dev/null
    before=$(stored_as_opened "$profile")
    # Writing past the limit then fails, instead of ending the process.
    output=$( (
        trap '' XFSZ
        ulimit -f 0
        play --profile "$profile" <<<"monkey $((${1:-5} * 60))"$'\nexpect notSaving == 1' 2>&1
    )) || fail "on a full disk: $output"
    [[ $(stored_as_opened "$profile") == "$before" ]] ||
        fail "on a full disk the old save changed"
}

soak_monkey() {
    local hours=${1:-10} seeds=${2:-20} first=${3:-1}
    local seconds
    seconds=$(awk "BEGIN { print int($hours * 3600 / $seeds) }")
    for ((seed = first; seed < first + seeds; seed++)); do
        local start='wait 0'
        ((seed % 2 == 0)) && start=$(advanced)
        printf '%s\n' "$start" "monkey $seconds" | play --seed "$seed" >"$scratch/output" 2>&1 ||
            fail "monkey, seed $seed ($( ((seed % 2 == 0)) && echo advanced || echo empty) profile): $(tail -n 30 "$scratch/output")"
    done
    echo "the monkey played $hours hours over $seeds seeds from seed $first"
}

soak_fuzz() {
    for reader in bundle table bridge; do
        nice "$project/fuzz/run.sh" "$build" $reader "${1:-600}"
    done
}

[[ $(type -t "soak_$form") == function ]] || { echo "soak.sh: there is no form '$form'" >&2 && exit 2; }
"soak_$form" "$@"
((failures == 0)) || { echo "$failures failed" >&2 && exit 1; }
