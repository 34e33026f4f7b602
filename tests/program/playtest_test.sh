#!/usr/bin/env bash
# playtest's command line.
source "$(dirname "$0")/common.sh"

playtest=$build/playtest
solution=$(dirname "$0")/../solutions/level1.txt
unset DISPLAY

"$playtest" 1 "$solution" --shot "2000:$scratch/panel.png" --outlines >"$scratch/out"
grep -qx 'won [0-9]*' "$scratch/out" || fail "level 1 was not won"
[[ -s $scratch/panel.png ]] || fail "no shot after the outcome"
[[ ! -e $store ]] || fail "the player's store was touched"

"$playtest" 1 "$solution" --frames 50 --trace 30 >"$scratch/out"
[[ $(<"$scratch/out") == $'30 86.0 289.0\nundecided 50' ]] || fail "not the trace expected"

for bad in '9 tap 1 2' '9 up 1' '9 up 1 2 3' '4 up 1 2' 'x'; do
    printf '# A comment.\n5 down 1 2\n%s\n' "$bad" >"$scratch/script"
    expect_refusal "line 3" "$playtest" 1 "$scratch/script"
done
expect_refusal "from 1 to 20" "$playtest" 21 "$solution"
expect_refusal "usage" "$playtest" 1 "$solution" --trace
