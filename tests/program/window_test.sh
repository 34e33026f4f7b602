#!/usr/bin/env bash
# Plays in a real window with a real mouse: wins level 1, is killed, and finds level 2 open in a window of
# another size. Each click is repeated until the log shows its effect, so a slow machine does not matter.
source "$(dirname "$0")/common.sh"

# The picture's zoom in per cent, and the width of the bar to its left.
zoom=100 bar=0

point_at() {
    xdotool mousemove --window "$window" $((bar + $1 * zoom / 100)) $(((768 - $2) * zoom / 100))
}

# click_until X Y COMMAND...
click_until() {
    point_at "$1" "$2"
    xdotool click 1
    sleep 0.3
    "${@:3}"
}

# Each scene logs its width as it is built.
open_level_select() {
    await click_until 512 180 logged 2 WIDTH==
}

# A drag on the sky is logged as soon as the scene takes touches.
drag_is_logged() {
    point_at 600 700
    xdotool mousedown 1 mousemove_relative 5 0 mouseup 1
    logged 1 '6[0-9][0-9]\.'
}

work_level_1() {
    for button in "150 40" "240 520" "695 175"; do
        click_until $button true
    done
    logged 1 CURRENT_LEVEL===1
}

openbox &
await xdotool get_num_desktops

start_game
open_level_select
await click_until 280 585 logged 1 '-*5$'
await work_level_1
kill -KILL "$game"
wait "$game" || true
! grep -vE '^(main: |(WIDTH|HEIGHT|DEFAULT|CURRENT_LEVEL)==|-+[1-5]$|[0-9. ]+$)' "$scratch/out" ||
    fail "the log holds lines that are not the game's"

start_game
logged 1 CURRENT_LEVEL===1 || fail "the completion was lost"
xdotool windowsize --sync "$window" 712 384
zoom=50 bar=100
open_level_select
await drag_is_logged
click_until 535 585 true
! logged 3 WIDTH== || fail "level 3 is open"
await click_until 410 585 logged 3 WIDTH==
! logged 1 '-*5$' || fail "level 1 was opened in place of level 2"

# Minimised, the main thread sleeps without waking once; restored, it runs again.
wakings() { grep ^voluntary_ctxt_switches "/proc/$game/status"; }
is_asleep() {
    local before
    before=$(wakings)
    sleep 1
    [[ $(wakings) == "$before" ]]
}
! is_asleep || fail "the game is not running"
xdotool windowminimize --sync "$window"
await is_asleep
xdotool windowactivate --sync "$window"
await eval '! is_asleep'
quit_game
[[ ! -s $scratch/err ]] || fail "the game complained"
